#pragma once
// What a probe tells the start-up benchmark on its standard output: when its
// event loop first turned (CLOCK_MONOTONIC), and its own peak resident memory
// (its address space's high-water mark, which a parent's size cannot inflate
// as a child's rusage can).

#include <time.h>

#include <cstdio>
#include <cstring>

inline void ReportStarted() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("started: %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

inline void ReportPeakMemory() {
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0) std::fputs(line, stdout);
        std::fclose(status);
    }
}

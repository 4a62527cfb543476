#pragma once
// The process's own peak resident memory (its address space's high-water
// mark, which a parent's size cannot inflate as a child's rusage can),
// written to standard output for the start-up benchmark.

#include <cstdio>
#include <cstring>

inline void ReportPeakMemory() {
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0) std::fputs(line, stdout);
        std::fclose(status);
    }
}

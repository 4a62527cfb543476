// The program's start measured from outside, process launch included, as a
// ratio to a bare Qt window started the same way, and its peak memory.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double startMs = 0;  // launch to the first turn of the event loop
    double runMs = 0;    // launch to the end of the process
    double peakMB = 0;
};

// One start of an executable, waited for; it reports when it started and
// its peak memory on its standard output.
Run Launch(const std::string& path) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const char* argv[] = {path.c_str(), nullptr};
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, path.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
    close(out[0]);
    if (spawned != 0) return {};
    int status = 0;
    waitpid(pid, &status, 0);
    const auto t1 = std::chrono::steady_clock::now();
    Run run;
    run.runMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
    if (const auto at = report.find("started:"); at != std::string::npos) {
        const std::chrono::nanoseconds started(std::strtoll(report.c_str() + at + 8, nullptr, 10));
        run.startMs =
            std::chrono::duration<double, std::milli>(started - t0.time_since_epoch()).count();
    }
    if (const auto at = report.find("VmHWM:"); at != std::string::npos)
        run.peakMB = std::strtod(report.c_str() + at + 6, nullptr) / 1024.0;
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartUpRatio(benchmark::State& state) {
    const std::string dir = PELMORA_PROBE_DIR;
    std::vector<double> program, bare, programRun, bareRun, peak, barePeak;
    for (auto _ : state) {
        // Alternating, so that both see the same machine.
        const Run p = Launch(dir + "/program_probe");
        const Run b = Launch(dir + "/bare_probe");
        program.push_back(p.startMs);
        bare.push_back(b.startMs);
        programRun.push_back(p.runMs);
        bareRun.push_back(b.runMs);
        peak.push_back(p.peakMB);
        barePeak.push_back(b.peakMB);
    }
    state.counters["program_start_ms"] = Median(program);
    state.counters["bare_start_ms"] = Median(bare);
    state.counters["start_ratio"] = Median(program) / Median(bare);
    state.counters["run_ratio"] = Median(programRun) / Median(bareRun);
    state.counters["program_peak_MB"] = Median(peak);
    state.counters["bare_peak_MB"] = Median(barePeak);
}
BENCHMARK(BM_StartUpRatio)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

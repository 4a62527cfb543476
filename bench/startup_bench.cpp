// A new start of all six windows, and the process's peak memory.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>

#include "app/form1.h"
#include "app/program.h"
#include "bench/bench.h"
#include "shared/globals.h"

namespace {

void BM_StartUp(benchmark::State& state) {
    // The program is already running on entry, so each iteration stops it before starting it, and
    // the last one leaves it running for what follows.
    for (auto _ : state) {
        pelmora::StopProgram();
        pelmora::StartProgram();
        pelmora::Form1->show();
        QCoreApplication::processEvents();
    }
    state.counters["first_start_ms"] = pelmora::bench::first_start_ms;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, and it covers the whole process so far.
    state.counters["peak_rss_MB"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

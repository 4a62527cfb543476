// Timing of a full iron-powder pass with its widgets, and of the start-up.
// Run: build/bench/pelmora_bench (offscreen; no display needed).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdlib>

#include "app/form1.h"
#include "app/globals.h"
#include "app/program.h"
#include "platform/hint_window.h"

namespace {

// The first start of the process, from the application object to the first
// turn of the event loop with all six windows created and the main one shown.
double first_start_ms = 0;

void BM_IronPowderPass(benchmark::State& state) {
    pelmora::TForm1& f = *pelmora::Form1;
    f.Edit1->setText("10");
    f.Edit3->setText("7");
    f.Edit22->setText("10");
    f.Edit2->setText("10");
    for (auto _ : state) f.ComboBox1Change();
    benchmark::DoNotOptimize(f.Label249->text());
}
BENCHMARK(BM_IronPowderPass)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        pelmora::StopProgram();
        pelmora::StartProgram();
        pelmora::Form1->show();
        QCoreApplication::processEvents();
    }
    state.counters["first_start_ms"] = first_start_ms;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QElapsedTimer timer;
    timer.start();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setStyle(pelmora::platform::CreateProgramStyle());
    pelmora::StartProgram();
    pelmora::Form1->show();
    QCoreApplication::processEvents();
    first_start_ms = timer.nsecsElapsed() / 1e6;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pelmora::StopProgram();
    return 0;
}

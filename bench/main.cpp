// Runs the benchmarks on the started program. Run: build/bench/pelmora_bench
// (offscreen; no display needed).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdlib>

#include "app/form1.h"
#include "app/program.h"
#include "bench/bench.h"
#include "platform/look.h"
#include "shared/globals.h"

int main(int argc, char** argv) {
    // Qt picks its platform plugin when QApplication is constructed, so this must come first; a
    // value already set is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QElapsedTimer timer;
    timer.start();
    // Qt is told of the program name only, which leaves the benchmark flags in argc and argv for
    // Initialize.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setStyle(pelmora::platform::CreateProgramStyle());
    pelmora::StartProgram();
    pelmora::Form1->show();
    QCoreApplication::processEvents();
    pelmora::bench::first_start_ms = timer.nsecsElapsed() / 1e6;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs while the QApplication still exists.
    pelmora::StopProgram();
    return 0;
}

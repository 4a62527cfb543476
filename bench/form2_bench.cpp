// The three passes of the resonant-circuit window with its widgets.

#include <benchmark/benchmark.h>

#include "shared/globals.h"
#include "tools/form2.h"

namespace {

// The six inputs are filled once before the loop, so an iteration times only the three handlers,
// called directly one after another; the reported figure is their sum, not the cost of one.
void BM_ResonantCircuitPass(benchmark::State& state) {
    pelmora::TForm2& w = *pelmora::Form2;
    w.Edit1->setText("10");
    w.Edit2->setText("100");
    w.Edit3->setText("10");
    w.Edit4->setText("7000");
    w.Edit5->setText("100");
    w.Edit6->setText("7000");
    for (auto _ : state) {
        w.Edit1Change();
        w.Edit3Change();
        w.Edit5Change();
    }
    benchmark::DoNotOptimize(w.Label5->text());
}
BENCHMARK(BM_ResonantCircuitPass)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

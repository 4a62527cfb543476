// One pass of the copper-resistance window with its widgets, in either
// display system.

#include <benchmark/benchmark.h>

#include "app/form1.h"
#include "shared/globals.h"
#include "tools/form4.h"

namespace {

void BM_CopperResistancePass(benchmark::State& state) {
    const bool imperial = state.range(0) != 0;
    // Form1's menu items choose the display system, so it is switched before the inputs are
    // filled.
    pelmora::TMenuItem* system = imperial ? pelmora::Form1->inchfootAWG1 : pelmora::Form1->mmcm1;
    system->trigger();
    pelmora::TForm4& w = *pelmora::Form4;
    w.Edit1->setText("10");
    // Only the metric run types a diameter; the imperial run keeps whatever ComboBox2 holds.
    if (!imperial) w.ComboBox2->setEditText("0.5");
    for (auto _ : state) w.Edit1Change();
    benchmark::DoNotOptimize(w.Label3->text());
    // Form1 is shared by the benchmarks, so mm is selected again for those that follow.
    pelmora::Form1->mmcm1->trigger();
}
BENCHMARK(BM_CopperResistancePass)
    ->ArgName("imperial")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

// One full pass of the iron-powder page with its widgets.

#include <benchmark/benchmark.h>

#include "app/form1.h"
#include "shared/globals.h"

namespace {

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

}  // namespace

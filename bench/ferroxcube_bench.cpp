// One full pass of the Ferroxcube page with its widgets.

#include <benchmark/benchmark.h>

#include "app/form1.h"
#include "shared/globals.h"

namespace {

void BM_FerroxcubePass(benchmark::State& state) {
    pelmora::TForm1& f = *pelmora::Form1;
    f.Edit24->setText("100");
    f.Edit25->setText("1");
    f.Edit26->setText("10");
    for (auto _ : state) f.ComboBox16Change();
    benchmark::DoNotOptimize(f.Label184->text());
}
BENCHMARK(BM_FerroxcubePass)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

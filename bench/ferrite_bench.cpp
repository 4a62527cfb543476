// One full pass of the ferrite page with its widgets.

#include <benchmark/benchmark.h>

#include "app/form1.h"
#include "shared/globals.h"

namespace {

void BM_FerritePass(benchmark::State& state) {
    pelmora::TForm1& f = *pelmora::Form1;
    f.ComboBox6->SetItemIndex(8);  // F, which has loss data
    f.Edit17->setText("100");
    f.ComboBox13->SetItemIndex(1);  // kHz
    f.Edit18->setText("100");
    f.Edit28->setText("10");
    f.Edit19->setText("10");
    for (auto _ : state) f.ComboBox5Change();
    benchmark::DoNotOptimize(f.Label270->text());
}
BENCHMARK(BM_FerritePass)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

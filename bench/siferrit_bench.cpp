// One full pass of the SIFERRIT page with its widgets.

#include <benchmark/benchmark.h>

#include "app/form1.h"
#include "shared/globals.h"

namespace {

void BM_SiferritPass(benchmark::State& state) {
    pelmora::TForm1& f = *pelmora::Form1;
    f.Edit11->setText("100");
    f.Edit12->setText("1");
    f.Edit13->setText("10");
    for (auto _ : state) f.ComboBox3Change();
    benchmark::DoNotOptimize(f.Label100->text());
}
BENCHMARK(BM_SiferritPass)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

// One full pass of the unknown-core page with its widgets.

#include <benchmark/benchmark.h>

#include "app/form1.h"
#include "shared/globals.h"

namespace {

// The seven inputs are filled before the loop, so their cost stays out of the timing; an iteration
// is one direct call of Edit4Change, and the label is read once at the end.
void BM_UnknownCorePass(benchmark::State& state) {
    pelmora::TForm1& f = *pelmora::Form1;
    f.Edit20->setText("25");
    f.Edit4->setText("10");
    f.Edit6->setText("12.7");
    f.Edit7->setText("7.7");
    f.Edit21->setText("4.83");
    f.Edit27->setText("7");
    f.Edit5->setText("20");
    for (auto _ : state) f.Edit4Change();
    benchmark::DoNotOptimize(f.Label236->text());
}
BENCHMARK(BM_UnknownCorePass)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

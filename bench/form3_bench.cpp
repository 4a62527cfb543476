// One full pass of the AL and permeability window with its widgets.

#include <benchmark/benchmark.h>

#include "shared/globals.h"
#include "tools/form3.h"

namespace {

void BM_Form3Pass(benchmark::State& state) {
    pelmora::TForm3& w = *pelmora::Form3;
    w.Edit1->setText("20");
    w.Edit2->setText("10");
    w.Edit3->setText("12.7");
    w.Edit4->setText("7.7");
    w.Edit5->setText("4.83");
    w.Edit6->setText("0.05");
    for (auto _ : state) w.Edit1Change();
    benchmark::DoNotOptimize(w.Label5->text());
}
BENCHMARK(BM_Form3Pass)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

// The four conversions of the conversion window with its widgets.

#include <benchmark/benchmark.h>

#include "shared/globals.h"
#include "tools/form5.h"

namespace {

// One iteration runs four handlers, so the reported time is the sum of four conversions. The
// inputs are set once, and each iteration works on the same values.
void BM_ConversionPass(benchmark::State& state) {
    pelmora::TForm5& w = *pelmora::Form5;
    w.Edit1->setText("40");
    w.Edit2->setText("500");
    w.Edit3->setText("98.6");
    for (auto _ : state) {
        w.Edit1Change();
        w.Edit2Change();
        w.ComboBox3Change();
        w.Edit3Change();
    }
    benchmark::DoNotOptimize(w.Label4->text());
}
BENCHMARK(BM_ConversionPass)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

// Passes of the air-coil page's three groups, and a full display-system
// switch, with their widgets.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/form1.h"
#include "shared/globals.h"

namespace {

pelmora::TForm1& Page() {
    pelmora::TForm1& f = *pelmora::Form1;
    f.Edit14->setText("1");
    f.Edit15->setText("10");
    f.Edit16->setText("20");
    f.Edit8->setText("10");
    f.Edit9->setText("10");
    f.Edit10->setText("20");
    return f;
}

void BM_AirCoilTurnsPass(benchmark::State& state) {
    pelmora::TForm1& f = Page();
    for (auto _ : state) f.Edit14Change();
    benchmark::DoNotOptimize(f.Label178->text());
}
BENCHMARK(BM_AirCoilTurnsPass)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_AirCoilInductancePass(benchmark::State& state) {
    pelmora::TForm1& f = Page();
    for (auto _ : state) f.Edit8Change();
    benchmark::DoNotOptimize(f.Label57->text());
}
BENCHMARK(BM_AirCoilInductancePass)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_StraightWirePass(benchmark::State& state) {
    pelmora::TForm1& f = Page();
    f.mmcm1->Click();
    f.ComboBox21->setEditText("1");
    f.Edit23->setText("100");
    for (auto _ : state) f.ComboBox21Change();
    benchmark::DoNotOptimize(f.Label170->text());
}
BENCHMARK(BM_StraightWirePass)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// One switch per iteration, alternating, so that every run rebuilds the
// diameter input; with the deletion of the typed entry's editor that the
// event loop does after a switch to imperial display.
void BM_DisplaySystemSwitch(benchmark::State& state) {
    pelmora::TForm1& f = Page();
    bool imperial = false;
    for (auto _ : state) {
        imperial = !imperial;
        (imperial ? f.inchfootAWG1 : f.mmcm1)->Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    f.mmcm1->Click();
    benchmark::DoNotOptimize(f.Label170->text());
}
BENCHMARK(BM_DisplaySystemSwitch)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

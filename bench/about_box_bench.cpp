// The About window: filling the credits, a language switch by flag, and one
// step of the moving credits with its painting.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "about/about_box.h"
#include "app/form1.h"
#include "shared/globals.h"

namespace {

void BM_FillCredits(benchmark::State& state) {
    pelmora::TAboutBox& a = *pelmora::AboutBox;
    const QString codes[] = {"DE", "EN", "FR"};
    int k = 0;
    for (auto _ : state) a.FillCredits(codes[k++ % 3]);
    benchmark::DoNotOptimize(a.ScrollingCredits1->TextHeight());
}
BENCHMARK(BM_FillCredits)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// Relabels all six windows and recomputes the language-dependent pages.
void BM_FlagClick(benchmark::State& state) {
    pelmora::TAboutBox& a = *pelmora::AboutBox;
    int k = 0;
    for (auto _ : state) (k++ % 2 ? a.Image2Click() : a.Image4Click());
    a.Image2Click();
}
BENCHMARK(BM_FlagClick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// What the program does 20 times a second while the credits move.
void BM_CreditsStep(benchmark::State& state) {
    pelmora::TAboutBox& a = *pelmora::AboutBox;
    pelmora::Form1->Info1Click();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        a.ScrollingCredits1->Step();
        a.ScrollingCredits1->repaint();
    }
    a.OKButtonClick();
}
BENCHMARK(BM_CreditsStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

// The real error box over the iron-powder page, shown and answered again and
// again: its cost, and the resident memory it leaves once closed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/form1.h"
#include "shared/globals.h"
#include "tests/support/next_box.h"

namespace {

long ResidentKB() {
    long kb = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::atol(line + 6);
        std::fclose(status);
    }
    return kb;
}

// A non-number in the wanted inductance, its box drawn and answered; then a
// number again.
void OneBox(pelmora::TForm1& f) {
    pelmora::testing::AnswerNextBox();
    f.Edit1->setText("abc");
    f.Edit1->setText("10");
}

// Memory after 10 boxes and after 1000 (the time is that of the 1000): a box
// that costs nothing once closed leaves the two equal.
void BM_ErrorBoxMemory(benchmark::State& state) {
    pelmora::TForm1& f = *pelmora::Form1;
    long after10 = 0, after1000 = 0;
    for (auto _ : state) {
        for (int i = 1; i <= 1000; ++i) {
            OneBox(f);
            if (i == 10) after10 = ResidentKB();
        }
        after1000 = ResidentKB();
    }
    state.counters["rss_after_10_boxes_kB"] = double(after10);
    state.counters["rss_after_1000_boxes_kB"] = double(after1000);
    state.counters["growth_kB"] = double(after1000 - after10);
}
BENCHMARK(BM_ErrorBoxMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

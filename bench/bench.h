#pragma once
// Shared by the benchmarks: the program runs offscreen, started once by
// main() before any benchmark.

namespace pelmora::bench {

// The first start of the process, from the application object to the first
// turn of the event loop with all six windows created and the main one shown.
inline double first_start_ms = 0;

}  // namespace pelmora::bench

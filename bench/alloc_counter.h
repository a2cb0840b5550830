#pragma once

// Counts every allocation of the program it is linked into, so a benchmark can tell how much
// memory a piece of work really took.

#include <cstddef>

namespace zov::bench {

std::size_t LiveBytes();
// Starts a new peak at what is live now; PeakBytes then tells how far above that it went.
void ResetPeak();
std::size_t PeakBytes();

} // namespace zov::bench

// The most marks that one call of a walk lays. A line across most of the 32-bit range at
// a step of a few units would take hundreds of millions of marks, and as many canvas
// calls, in one call: such a walk leaves its marks out, as it leaves out marks too fine
// to show, and draws the rest of the symbol as before.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "dvarglob.h"

namespace topo::path {

inline constexpr long double kMostMarks = 1 << 26;

// Whether marks every Step along pts come to more than kMostMarks: the line's length over
// the step, within one mark of the count that a walk lays on it.
inline bool tooManyMarks(std::span<const RNn> pts, long double step) {
  long double length = 0;
  for (size_t i = 1; i < pts.size(); ++i) {
    const long double dx = static_cast<long double>(pts[i].X) - pts[i - 1].X;
    const long double dy = static_cast<long double>(pts[i].Y) - pts[i - 1].Y;
    length += std::sqrt(dx * dx + dy * dy);
  }
  return length / step > kMostMarks;
}

}  // namespace topo::path

// The most marks that one call of a walk lays. A line across most of the 32-bit range at
// a step of a few units would take hundreds of millions of marks, and as many canvas
// calls, in one call: such a walk leaves its marks out, as it leaves out marks too fine
// to show, and draws the rest of the symbol as before.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "dvarglob.h"
#include "line_notation.h"

namespace topo::path {

// The line's length over the step: within one mark of the count of marks that a walk
// lays every Step along pts.
inline long double marksAlong(std::span<const RNn> pts, long double step) {
  long double length = 0;
  for (size_t i = 1; i < pts.size(); ++i) {
    const long double dx = static_cast<long double>(pts[i].X) - pts[i - 1].X;
    const long double dy = static_cast<long double>(pts[i].Y) - pts[i - 1].Y;
    length += std::sqrt(dx * dx + dy * dy);
  }
  return length / step;
}

// Whether marks every Step along pts come to more than kMostElements.
inline bool tooManyMarks(std::span<const RNn> pts, long double step) {
  return marksAlong(pts, step) > kMostElements;
}

// The canvas calls of PrnOtmel(P, D, A, V): its count of dots, or the one stroke of a row
// too fine or too long.
inline long double rowCalls(double D, double V) {
  if (!(D > 0 && V > 0)) return 0;
  const double N = static_cast<double>(D / (5.0L * V));
  if (tooFine(N, D) || N > kMostElements) return 2;
  return std::max<long double>(0, std::rint(static_cast<long double>(N)));
}

}  // namespace topo::path

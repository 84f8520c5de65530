// Dirug and dir() of the short integer vectors, worked out once for the whole process.
//
// A digitised line is made of segments of a few units, so the same few hundred vectors
// come back on every line: a river of 2000 vertices takes its 1999 segments from fewer
// than fifty of them. Dirug sees only a segment's difference and dir() only its angle, so
// the length, direction, cosine and sine of every vector of up to kReach units on either
// axis are Dirug's and dir()'s own, bit for bit, taken once. Longer vectors are kept as
// ShortVectors keeps them.
#pragma once

#include "line_notation.h"

namespace topo::path {

class VectorTable {
 public:
  // Dirug(a.x, b.x, a.y, b.y, Len, Ang), with dir(Ang) when there is a direction; Ang is
  // NoDirection, and Len is left, when the points are equal.
  void dirug(Point a, Point b, double& Len, double& Ang, Dir& d);

  static constexpr int32_t kReach = 16;

 private:
  ShortVectors longer_;
};

}  // namespace topo::path

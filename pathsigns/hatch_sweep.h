// Which steps of a hatching are inked, answered a row at a time instead of by testing
// every edge at every step.
//
// A step's end (X, Y) is inked when Bounded counts it inside the ring and Croiser finds it
// near none of the outline's edges. Both are decided here exactly as those two routines
// decide them, with far less work:
//
//  - Bounded's crossings of one row Y depend on Y alone. The row's crossings are worked
//    out once, in Bounded's own arithmetic (its 32-bit products wrap as they always have),
//    and sorted; the steps of the row then read their side off the sorted crossings.
//  - Croiser can only find a point near an edge when the point lies within a reach of it:
//    its tolerance, the rounding of its four distances, and the snapping of Dirug's
//    directions to the axis (2.5e-7 of a length). Only the edges within reach of a step
//    are tested, and the others are provably not near. A tested one is decided in double
//    (Croiser's three distances are rounded dot and cross products of the vectors) where
//    every value keeps farther from a half than the double work can stray from Croiser's
//    extended one, and by the unchanged Croiser where not, or where Dirug would lay one of
//    its vectors on an axis.
//
// Rows are walked upwards, so the edges that reach a row are gathered by a sweep.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "dvarglob.h"

namespace topo::path {

// Points X_c = x0 + c * dx for c in [0, count) on the rows Y_r = y0 + r * dy, r in
// [0, count): all within 32 bits (the caller checks), dx and dy positive when count > 1.
struct Progression {
  int64_t first = 0, step = 1, count = 0;
  int64_t at(int64_t i) const { return first + i * step; }
};

class HatchSweep {
 public:
  HatchSweep(std::span<const RNn> pts, double tol, Progression rows, Progression cols);

  // The work that the sweep would do besides the steps themselves: the edges gathered on
  // every row and the near-tests of the steps within their reach, counted from the edges'
  // extents before any row is walked.
  long double work() const { return work_; }

  // Walks the rows upwards; for row r, inked(r, c) is called for every inked column c, in
  // increasing c.
  template <class Inked>
  void walk(Inked inked) {
    for (int64_t r = 0; r < rows_.count; ++r) {
      row(static_cast<int32_t>(rows_.at(r)));
      for (int64_t c : hits_) inked(r, c);
    }
  }

 private:
  struct RingEdge {
    int32_t xi, yi, xj, yj;  // as Bounded pairs P[i] with P[j]
    int32_t lo, hi;          // the rows it crosses: lo <= Y < hi
  };
  struct NearEdge {
    size_t j;  // the edge from P[j] to P[j + 1]
    double lo, hi, reach;
    // What Croiser takes of the edge: Dirug's length, rounded, and its vector; whether
    // Dirug laid it on an axis, when only Croiser itself can say.
    double ex, ey, invLen;
    int64_t roundedLen;
    bool snapped;
  };
  struct Span {
    int64_t from, to;
    size_t edge;  // in near_
  };

  void row(int32_t Y);
  bool nearAny(int32_t X, int32_t Y, const std::vector<size_t>& open) const;
  bool near(const NearEdge& g, int32_t X, int32_t Y) const;

  std::span<const RNn> pts_;
  double tol_;
  Progression rows_, cols_;
  std::vector<RingEdge> ring_;  // by lo
  std::vector<NearEdge> near_;  // by lo
  size_t ringNext_ = 0, nearNext_ = 0;
  std::vector<size_t> ringOpen_, nearOpen_, live_;
  std::vector<int64_t> cuts_;
  std::vector<Span> spans_;
  std::vector<int64_t> hits_;
  long double work_ = 0;
};

}  // namespace topo::path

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

#include <algorithm>
#include <bit>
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
  // byColumns: the near tests are gathered along the columns instead of the rows, for a
  // hatching whose lines are the columns (the vertical one), so that each line gathers
  // the edges within reach of it once.
  HatchSweep(std::span<const RNn> pts, double tol, Progression rows, Progression cols,
             bool byColumns);

  // The work that the sweep would do besides the steps themselves: the edges gathered on
  // every row or column and the near-tests of the steps within their reach, counted from
  // the edges' extents before any row is walked.
  long double work() const { return work_; }

  // Every inked point to inked(r, c): row by row, c rising in a row, or, by columns,
  // column by column, r rising in a column.
  template <class Inked>
  void walk(Inked inked) {
    if (!byColumns_) {
      for (int64_t r = 0; r < rows_.count; ++r) {
        const int32_t Y = static_cast<int32_t>(rows_.at(r));
        crossings(Y);
        gatherNear(Y);
        SpanCursor near;
        insideColumns([&](int64_t c) {
          const int32_t X = static_cast<int32_t>(cols_.at(c));
          if (!near.nearAny(*this, c, X, Y)) inked(r, c);
        });
      }
      return;
    }
    // Bounded's side of every step, row by row, one bit each (at most 2^26 of them),
    // then the near tests line by line.
    const int64_t R = rows_.count;
    std::vector<uint64_t> inside(static_cast<size_t>((R * cols_.count + 63) / 64));
    for (int64_t r = 0; r < R; ++r) {
      crossings(static_cast<int32_t>(rows_.at(r)));
      insideColumns([&](int64_t c) {
        const uint64_t bit = static_cast<uint64_t>(c * R + r);
        inside[bit / 64] |= uint64_t{1} << (bit % 64);
      });
    }
    for (int64_t c = 0; c < cols_.count; ++c) {
      const int32_t X = static_cast<int32_t>(cols_.at(c));
      gatherNear(X);
      SpanCursor near;
      // The set bits of the column, word by word.
      const uint64_t first = static_cast<uint64_t>(c * R), end = first + static_cast<uint64_t>(R);
      for (uint64_t w = first / 64; w * 64 < end; ++w) {
        uint64_t bits = inside[w];
        if (w * 64 < first) bits &= ~uint64_t{0} << (first - w * 64);
        if (end - w * 64 < 64) bits &= (uint64_t{1} << (end - w * 64)) - 1;
        for (; bits != 0; bits &= bits - 1) {
          const int64_t r = static_cast<int64_t>(w * 64 + std::countr_zero(bits) - first);
          const int32_t Y = static_cast<int32_t>(rows_.at(r));
          if (!near.nearAny(*this, r, X, Y)) inked(r, c);
        }
      }
    }
  }

 private:
  struct RingEdge {
    int32_t xi, yi, xj, yj;  // as Bounded pairs P[i] with P[j]
    int32_t lo, hi;          // the rows it crosses: lo <= Y < hi
  };
  struct NearEdge {
    size_t j;  // the edge from P[j] to P[j + 1]
    // Its extent, with the reach, across the lines that gather it.
    double lo, hi, reach;
    // What Croiser takes of the edge: Dirug's length, rounded, and its vector; whether
    // Dirug laid it on an axis, when only Croiser itself can say.
    double ex, ey;
    double invLen = 0;
    int64_t roundedLen = 0;
    bool snapped = false, measured = false;
  };
  // The indices along the line that an edge within reach can be near.
  struct Span {
    int64_t from, to;
    size_t edge;  // in near_
  };
  // The spans that hold an index, for indices that rise.
  struct SpanCursor {
    size_t next = 0;
    std::vector<size_t> open;
    bool nearAny(HatchSweep& s, int64_t i, int32_t X, int32_t Y);
  };

  // Bounded's crossings of the row Y, sorted, into cuts_.
  void crossings(int32_t Y);
  // f(c) for every column that the crossings count inside, c rising.
  template <class F>
  void insideColumns(F f) {
    size_t crossed = 0;
    for (int64_t c = 0; c < cols_.count;) {
      const int64_t X = cols_.at(c);
      while (crossed < cuts_.size() && cuts_[crossed] <= X) ++crossed;
      if ((cuts_.size() - crossed) % 2 == 0) {
        // Outside up to the next crossing.
        if (crossed == cuts_.size()) break;
        c = std::max(c + 1, firstAtOrAbove(cols_, static_cast<double>(cuts_[crossed])));
        continue;
      }
      f(c);
      ++c;
    }
  }
  // The edges within reach of the line at `at` (a row's y, or by columns a column's x),
  // as spans over the line's points, into spans_.
  void gatherNear(int64_t at);
  bool near(NearEdge& g, int32_t X, int32_t Y) const;

  static int64_t firstAtOrAbove(const Progression& p, double v);
  static int64_t lastAtOrBelow(const Progression& p, double v);

  std::span<const RNn> pts_;
  double tol_;
  Progression rows_, cols_;
  bool byColumns_;
  std::vector<RingEdge> ring_;  // by lo
  std::vector<NearEdge> near_;
  std::vector<uint32_t> nearOrder_;  // near_ by lo
  size_t ringNext_ = 0, nearNext_ = 0;
  std::vector<size_t> ringOpen_, nearOpen_;
  std::vector<int64_t> cuts_;
  std::vector<Span> spans_;
  long double work_ = 0;
};

}  // namespace topo::path

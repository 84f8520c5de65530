#include "hatch_sweep.h"

#include <algorithm>
#include <cmath>

#include "dmatemat.h"

namespace topo::path {

namespace {

// The first index i in [0, count) with first + i * step >= v (count when none); step > 0.
int64_t firstAtOrAbove(const Progression& p, long double v) {
  const long double i = std::ceil((v - p.first) / p.step);
  if (!(i > 0)) return 0;
  return i >= p.count ? p.count : static_cast<int64_t>(i);
}

// The last index i with first + i * step <= v, or -1.
int64_t lastAtOrBelow(const Progression& p, long double v) {
  const long double i = std::floor((v - p.first) / p.step);
  if (!(i >= 0)) return -1;
  return i >= p.count ? p.count - 1 : static_cast<int64_t>(i);
}

// How many of the progression's points lie in [lo, hi].
long double countIn(const Progression& p, long double lo, long double hi) {
  const int64_t a = firstAtOrAbove(p, lo), b = lastAtOrBelow(p, hi);
  return b >= a ? static_cast<long double>(b - a + 1) : 0;
}

}  // namespace

HatchSweep::HatchSweep(std::span<const RNn> pts, double tol, Progression rows, Progression cols)
    : pts_(pts), tol_(tol), rows_(rows), cols_(cols) {
  // A single row or column has no spacing; any positive one serves the index sums.
  if (rows_.count <= 1) rows_.step = 1;
  if (cols_.count <= 1) cols_.step = 1;

  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    const RNn a = pts[i], b = pts[i == 0 ? n - 1 : i - 1];
    if (a.Y == b.Y) continue;  // Bounded never counts a level edge
    ring_.push_back({a.X, a.Y, b.X, b.Y, std::min(a.Y, b.Y), std::max(a.Y, b.Y)});
    work_ += countIn(rows_, ring_.back().lo, ring_.back().hi - 1);
  }
  std::sort(ring_.begin(), ring_.end(),
            [](const RingEdge& a, const RingEdge& b) { return a.lo < b.lo; });

  // Croiser never finds a point near an edge when the tolerance is negative or no number;
  // a reach worked out for a tolerance of zero still holds every point it can find.
  const double tolerance = tol > 0 ? tol : 0.0;
  for (size_t j = 0; j + 1 < n; ++j) {
    const RNn a = pts[j], b = pts[j + 1];
    if (a == b) continue;  // Croiser finds nothing near an edge without a direction
    const double dx = std::fabs(double(b.X) - a.X), dy = std::fabs(double(b.Y) - a.Y);
    // A point near by Croiser lies within 1.25 tol + 1.25 of the edge, and 2e-6 of the
    // lengths more, which Dirug's snapping to the axis costs; with room to spare.
    const double reach = 1.5 * tolerance + 4 + 1e-5 * std::hypot(dx, dy);
    const double lo = std::min(a.Y, b.Y) - reach, hi = std::max(a.Y, b.Y) + reach;
    near_.push_back({j, lo, hi, reach});
    // The columns one row can hand to Croiser: the edge's stretch within reach of the
    // row, and the reach on either side.
    double width = dy > 0 ? std::min(dx, (2 * reach + double(rows_.step)) * dx / dy) : dx;
    width += 2 * reach + 2;
    const long double cols = std::min<long double>(cols_.count, width / cols_.step + 3);
    work_ += countIn(rows_, lo, hi) * (1 + cols);
  }
  std::sort(near_.begin(), near_.end(),
            [](const NearEdge& a, const NearEdge& b) { return a.lo < b.lo; });
}

void HatchSweep::row(int32_t Y) {
  hits_.clear();

  // Bounded's crossings of the row: X counts as inside when an odd number of them lie
  // beyond it. For a whole X, X < cut is X < ceil(cut), kept as an integer.
  while (ringNext_ < ring_.size() && ring_[ringNext_].lo <= Y) ringOpen_.push_back(ringNext_++);
  std::erase_if(ringOpen_, [&](size_t e) { return ring_[e].hi <= Y; });
  cuts_.clear();
  for (size_t e : ringOpen_) {
    const RingEdge& g = ring_[e];
    // Bounded's own arithmetic: the product wraps in 32 bits; the division and the sum
    // are extended.
    const uint32_t dy = static_cast<uint32_t>(Y) - static_cast<uint32_t>(g.yi);
    const uint32_t dx = static_cast<uint32_t>(g.xj) - static_cast<uint32_t>(g.xi);
    const int32_t product = static_cast<int32_t>(dy * dx);
    const int32_t span =
        static_cast<int32_t>(static_cast<uint32_t>(g.yj) - static_cast<uint32_t>(g.yi));
    const long double cut = static_cast<long double>(product) / span + g.xi;
    cuts_.push_back(static_cast<int64_t>(std::ceil(cut)));
  }
  std::sort(cuts_.begin(), cuts_.end());

  // The columns that each edge within reach of the row can be near.
  while (nearNext_ < near_.size() && near_[nearNext_].lo <= Y) nearOpen_.push_back(nearNext_++);
  std::erase_if(nearOpen_, [&](size_t e) { return near_[e].hi < Y; });
  spans_.clear();
  for (size_t e : nearOpen_) {
    const NearEdge& g = near_[e];
    const RNn a = pts_[g.j], b = pts_[g.j + 1];
    const double x1 = a.X, y1 = a.Y, x2 = b.X, y2 = b.Y, R = g.reach;
    double xa = std::min(x1, x2), xb = std::max(x1, x2);
    if (y1 != y2) {
      // The part of the edge within R of the row; the unit on each side covers the
      // rounding of this double work.
      const double t1 = (Y - R - y1) / (y2 - y1), t2 = (Y + R - y1) / (y2 - y1);
      const double ta = std::max(0.0, std::min(t1, t2)), tb = std::min(1.0, std::max(t1, t2));
      if (ta <= tb) {
        const double pa = x1 + ta * (x2 - x1), pb = x1 + tb * (x2 - x1);
        xa = std::min(pa, pb);
        xb = std::max(pa, pb);
      }
    }
    const int64_t from = std::max<int64_t>(0, firstAtOrAbove(cols_, xa - R - 1) - 1);
    const int64_t to = std::min(cols_.count - 1, lastAtOrBelow(cols_, xb + R + 1) + 1);
    if (from <= to) spans_.push_back({from, to, g.j});
  }
  std::sort(spans_.begin(), spans_.end(),
            [](const Span& a, const Span& b) { return a.from < b.from; });

  std::vector<size_t>& open = live_;
  open.clear();
  size_t crossed = 0, nextSpan = 0;
  for (int64_t c = 0; c < cols_.count;) {
    const int64_t X = cols_.at(c);
    while (crossed < cuts_.size() && cuts_[crossed] <= X) ++crossed;
    if ((cuts_.size() - crossed) % 2 == 0) {
      // Outside up to the next crossing.
      if (crossed == cuts_.size()) break;
      c = std::max(c + 1, firstAtOrAbove(cols_, cuts_[crossed]));
      continue;
    }
    while (nextSpan < spans_.size() && spans_[nextSpan].from <= c) {
      if (spans_[nextSpan].to >= c) open.push_back(nextSpan);
      ++nextSpan;
    }
    std::erase_if(open, [&](size_t s) { return spans_[s].to < c; });
    if (!nearAny(static_cast<int32_t>(X), Y, open)) hits_.push_back(c);
    ++c;
  }
}

bool HatchSweep::nearAny(int32_t X, int32_t Y, const std::vector<size_t>& open) const {
  for (size_t s : open) {
    const size_t j = spans_[s].j;
    bool near = false;
    Croiser(pts_[j].X, pts_[j].Y, pts_[j + 1].X, pts_[j + 1].Y, X, Y, tol_, near);
    if (near) return true;
  }
  return false;
}

}  // namespace topo::path

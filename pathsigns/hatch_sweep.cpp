#include "hatch_sweep.h"

#include <algorithm>
#include <cmath>

#include "dmatemat.h"
#include "numbers/numbers.h"
#include "vector_table.h"

namespace topo::path {

// The first index i in [0, count) with first + i * step >= v (count when none); step > 0.
// The quotient's rounding can only lower the index found when v is whole (the next
// index is then tested as well); where v is padded it stays far within the padding.
int64_t HatchSweep::firstAtOrAbove(const Progression& p, double v) {
  const double i = std::ceil((v - static_cast<double>(p.first)) / static_cast<double>(p.step));
  if (!(i > 0)) return 0;
  return i >= p.count ? p.count : static_cast<int64_t>(i);
}

// The last index i with first + i * step <= v, or -1.
int64_t HatchSweep::lastAtOrBelow(const Progression& p, double v) {
  const double i = std::floor((v - static_cast<double>(p.first)) / static_cast<double>(p.step));
  if (!(i >= 0)) return -1;
  return i >= p.count ? p.count - 1 : static_cast<int64_t>(i);
}

namespace {

// Whether Dirug might lay the vector (dx, dy) on the x axis although it is not level:
// below 0.05" of slope it does, and the direction it gives is then not the vector's.
// Taken with a wide margin, as only the decision in double relies on it.
bool snaps(double dx, double dy) {
  return dy != 0 && std::fabs(dy) < 1e-6 * (std::fabs(dx) + std::fabs(dy));
}

// Round64 of a value v worked out in double within err of the extended one, when the
// rounding cannot differ; -1 when it might.
int64_t roundedClear(double v, double err) {
  const double r = std::rint(v);
  return std::fabs(v - r) < 0.5 - err ? static_cast<int64_t>(r) : -1;
}

// About how many of the progression's points lie in [lo, hi], one more at most: an
// estimate of work, taken without a division.
long double countIn(const Progression& p, double lo, double hi, double perStep) {
  const double from = std::max(lo, double(p.first)), to = std::min(hi, double(p.at(p.count - 1)));
  return to >= from ? std::floor((to - from) * perStep) + 1 : 0;
}

}  // namespace

HatchSweep::HatchSweep(std::span<const RNn> pts, double tol, Progression rows, Progression cols,
                       bool byColumns)
    : pts_(pts), tol_(tol), rows_(rows), cols_(cols), byColumns_(byColumns) {
  // A single row or column has no spacing; any positive one serves the index sums.
  if (rows_.count <= 1) rows_.step = 1;
  if (cols_.count <= 1) cols_.step = 1;

  const size_t n = pts.size();
  const double perRow = 1.0 / static_cast<double>(rows_.step);
  for (size_t i = 0; i < n; ++i) {
    const RNn a = pts[i], b = pts[i == 0 ? n - 1 : i - 1];
    if (a.Y == b.Y) continue;  // Bounded never counts a level edge
    ring_.push_back({a.X, a.Y, b.X, b.Y, std::min(a.Y, b.Y), std::max(a.Y, b.Y)});
    work_ += countIn(rows_, ring_.back().lo, ring_.back().hi - 1, perRow);
  }
  std::sort(ring_.begin(), ring_.end(),
            [](const RingEdge& a, const RingEdge& b) { return a.lo < b.lo; });

  // The lines that gather the near edges, and the points along them.
  const Progression& lines = byColumns_ ? cols_ : rows_;
  const Progression& points = byColumns_ ? rows_ : cols_;
  const double perLine = 1.0 / static_cast<double>(lines.step);
  const double perPoint = 1.0 / static_cast<double>(points.step);
  // Croiser never finds a point near an edge when the tolerance is negative or no number;
  // a reach worked out for a tolerance of zero still holds every point it can find.
  const double tolerance = tol > 0 ? tol : 0.0;
  for (size_t j = 0; j + 1 < n; ++j) {
    const RNn a = pts[j], b = pts[j + 1];
    if (a == b) continue;  // Croiser finds nothing near an edge without a direction
    const double ex = double(b.X) - a.X, ey = double(b.Y) - a.Y;
    // A point near by Croiser lies within 1.25 tol + 1.25 of the edge (its distances are
    // rounded), and 2e-6 of the lengths more, which Dirug's laying of a vector on the axis
    // costs: a reach of 1.26 tol + 1.5 and 1e-5 of the length holds that.
    const double reach = 1.26 * tolerance + 1.5 + 1e-5 * (std::fabs(ex) + std::fabs(ey));
    const double u1 = byColumns_ ? a.X : a.Y, u2 = byColumns_ ? b.X : b.Y;
    const double lo = std::min(u1, u2) - reach, hi = std::max(u1, u2) + reach;
    near_.push_back({j, lo, hi, reach, ex, ey});
    // The points one line can hand to Croiser: the edge's stretch within reach of the
    // line, and the reach on either side.
    const double du = std::fabs(byColumns_ ? ex : ey), dv = std::fabs(byColumns_ ? ey : ex);
    double width = du > 0 ? std::min(dv, (2 * reach + double(lines.step)) * dv / du) : dv;
    width += 2 * reach + 1;
    const long double along = std::min<long double>(points.count, width * perPoint + 3);
    work_ += countIn(lines, lo, hi, perLine) * (1 + along);
  }
  nearOrder_.resize(near_.size());
  for (size_t e = 0; e < near_.size(); ++e) nearOrder_[e] = static_cast<uint32_t>(e);
  std::sort(nearOrder_.begin(), nearOrder_.end(),
            [&](uint32_t a, uint32_t b) { return near_[a].lo < near_[b].lo; });
}

void HatchSweep::crossings(int32_t Y) {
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
    // ceil(cut), from the nearest whole number: the extended ceil and the conversion to an
    // integer both switch the x87 rounding mode, which costs more than the rest together.
    // |cut| < 2^33, so the whole number converts exactly through a double.
    const long double whole = std::rint(cut);
    cuts_.push_back(static_cast<int64_t>(static_cast<double>(whole)) + (whole < cut ? 1 : 0));
  }
  std::sort(cuts_.begin(), cuts_.end());
}

void HatchSweep::gatherNear(int64_t at) {
  while (nearNext_ < nearOrder_.size() && near_[nearOrder_[nearNext_]].lo <= at)
    nearOpen_.push_back(nearOrder_[nearNext_++]);
  std::erase_if(nearOpen_, [&](size_t e) { return near_[e].hi < at; });
  const Progression& points = byColumns_ ? rows_ : cols_;
  spans_.clear();
  for (size_t e : nearOpen_) {
    const NearEdge& g = near_[e];
    const RNn a = pts_[g.j], b = pts_[g.j + 1];
    // u across the lines, v along them.
    const double u1 = byColumns_ ? a.X : a.Y, u2 = byColumns_ ? b.X : b.Y;
    const double v1 = byColumns_ ? a.Y : a.X, v2 = byColumns_ ? b.Y : b.X, R = g.reach;
    double va = std::min(v1, v2), vb = std::max(v1, v2);
    if (u1 != u2) {
      // The part of the edge within R of the line; half a unit on each side covers the
      // rounding of this double work.
      const double t1 = (at - R - u1) / (u2 - u1), t2 = (at + R - u1) / (u2 - u1);
      const double ta = std::max(0.0, std::min(t1, t2)), tb = std::min(1.0, std::max(t1, t2));
      if (ta <= tb) {
        const double pa = v1 + ta * (v2 - v1), pb = v1 + tb * (v2 - v1);
        va = std::min(pa, pb);
        vb = std::max(pa, pb);
      }
    }
    const int64_t from = firstAtOrAbove(points, va - R - 0.5);
    const int64_t to = lastAtOrBelow(points, vb + R + 0.5);
    if (from <= to) spans_.push_back({from, to, e});
  }
  std::sort(spans_.begin(), spans_.end(),
            [](const Span& a, const Span& b) { return a.from < b.from; });
}

bool HatchSweep::SpanCursor::nearAny(HatchSweep& s, int64_t i, int32_t X, int32_t Y) {
  while (next < s.spans_.size() && s.spans_[next].from <= i) {
    if (s.spans_[next].to >= i) open.push_back(next);
    ++next;
  }
  std::erase_if(open, [&](size_t k) { return s.spans_[k].to < i; });
  for (size_t k : open) {
    if (s.near(s.near_[s.spans_[k].edge], X, Y)) return true;
  }
  return false;
}

// Croiser(P[j], P[j + 1], (X, Y), tol): its three distances, the foot's from either end
// and the point's from the line, are |cos(a12 - a1p)| len1p, |cos(a12 + pi - a2p)| len2p
// and |sin(a12 + pi - a2p)| len2p, each rounded: the dot products of the edge's vector
// with the point's vectors from the ends, and the cross product, over the length. Dirug's
// directions are within 5e-16 of the vectors' own (unless it lays one on the axis) and its
// lengths within 1.2e-16 of theirs, so each extended distance lies within 1.3e-15 of its
// length of the exact one, and the double one within 4e-16 of it: 1e-14 of the lengths
// covers both.
bool HatchSweep::near(NearEdge& g, int32_t X, int32_t Y) const {
  const RNn a = pts_[g.j], b = pts_[g.j + 1];
  if (!g.measured) {
    // Dirug's length, taken for the edges that come within reach of a step only.
    const double len = dirugLength({a.X, a.Y}, {b.X, b.Y});
    g.invLen = 1.0 / len;
    g.roundedLen = Round64(len);
    g.snapped = snaps(g.ex, g.ey);
    g.measured = true;
  }
  // Croiser finds nothing at an end: the end's vector has no direction.
  if ((X == a.X && Y == a.Y) || (X == b.X && Y == b.Y)) return false;
  const double px1 = double(X) - a.X, py1 = double(Y) - a.Y;
  const double px2 = double(X) - b.X, py2 = double(Y) - b.Y;
  if (!g.snapped && !snaps(px1, py1) && !snaps(px2, py2)) {
    const double e1 = 1e-14 * (std::fabs(px1) + std::fabs(py1)) + 1e-9;
    const double e2 = 1e-14 * (std::fabs(px2) + std::fabs(py2)) + 1e-9;
    const int64_t along1 = roundedClear(std::fabs(g.ex * px1 + g.ey * py1) * g.invLen, e1);
    const int64_t along2 = roundedClear(std::fabs(g.ex * px2 + g.ey * py2) * g.invLen, e2);
    const int64_t off = roundedClear(std::fabs(g.ex * py2 - g.ey * px2) * g.invLen, e2);
    if (along1 >= 0 && along2 >= 0 && off >= 0) {
      return std::fabs(static_cast<long double>(g.roundedLen - (along1 + along2))) <= tol_ / 2.0L &&
             off <= tol_;
    }
  }
  bool found = false;
  Croiser(a.X, a.Y, b.X, b.Y, X, Y, tol_, found);
  return found;
}

}  // namespace topo::path

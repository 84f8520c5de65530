// Intersections of lines and segments, hit tests, point-in-polygon tests and the
// distance sort. Lengths and directions all come from Dirug.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "dmatemat.h"
#include "numbers/numbers.h"

namespace topo {

namespace {

constexpr double kTilt = 0.001;  // stands for a zero component of a normal

struct Segment {
  double len = 0, dir = 0;
};

// Length and direction from (x1, y1) to (x2, y2); false when they coincide.
bool segment(double x1, double y1, double x2, double y2, Segment& s) {
  Dirug(x1, x2, y1, y2, s.len, s.dir);
  return s.dir != NoDirection;
}

// The foot of P on the line P1P2 (direction a12, rounded length r12): the distances
// along the line from both ends and from the line, and whether the foot lies on the
// segment.
struct Foot {
  int64_t along1 = 0, along2 = 0, off = 0;
  int32_t x = 0, y = 0;
  bool onSegment = false;
};

bool foot(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Px, int32_t Py,
          const Segment& s12, Foot& f) {
  Segment s1p, s2p;
  if (!segment(X1, Y1, Px, Py, s1p)) return false;
  f.along1 =
      std::abs(Round64(std::cos(std::fabs(static_cast<long double>(s12.dir) - s1p.dir)) * s1p.len));
  if (!segment(X2, Y2, Px, Py, s2p)) return false;
  const long double d = std::fabs((s12.dir + kPi) - s2p.dir);
  f.along2 = std::abs(Round64(std::cos(d) * s2p.len));
  f.off = std::abs(Round64(std::sin(d) * s2p.len));
  f.onSegment = std::abs(Round64(s12.len) - (f.along1 + f.along2)) < 2;
  if (f.onSegment) {
    // The offsets stay below the segment's length; the sums wrap as the device sums do.
    f.x = wrapAdd(
        X1, static_cast<int32_t>(Round64(std::cos(static_cast<long double>(s12.dir)) * f.along1)));
    f.y = wrapAdd(
        Y1, static_cast<int32_t>(Round64(std::sin(static_cast<long double>(s12.dir)) * f.along1)));
  }
  return true;
}

// The terms of the line PaPb in the normal equations: its normal n with a zero component
// replaced by kTilt and c = -Pa.n; the sums of the equations take n n^T and -c n.
struct LineTerms {
  double nx, ny, c;
  long double nxnx() const { return static_cast<long double>(nx) * nx; }
  long double nxny() const { return static_cast<long double>(nx) * ny; }
  long double nyny() const { return static_cast<long double>(ny) * ny; }
  long double cnx() const { return -static_cast<long double>(c) * nx; }
  long double cny() const { return -static_cast<long double>(c) * ny; }
};

LineTerms lineTerms(double xa, double ya, double xb, double yb) {
  double nx = yb - ya, ny = xa - xb;
  if (nx == 0) nx = kTilt;
  if (ny == 0) ny = kTilt;
  return {
      nx, ny,
      static_cast<double>(-static_cast<long double>(xa) * nx - static_cast<long double>(ya) * ny)};
}

// The normal equations of the two lines P1P2 and P3P4, summed from 0 in that order; only
// the 2 by 2 block and the two elements that the solve reads are written.
void normalEquations(const double (&x)[4], const double (&y)[4], TMatrix5& A, TVector5& Bv) {
  const LineTerms p = lineTerms(x[0], y[0], x[1], y[1]), q = lineTerms(x[2], y[2], x[3], y[3]);
  A[0][0] = 0.0L + p.nxnx() + q.nxnx();
  A[0][1] = 0.0L + p.nxny() + q.nxny();
  A[1][0] = A[0][1];  // ny nx is nx ny: a product does not depend on the order of its factors
  A[1][1] = 0.0L + p.nyny() + q.nyny();
  Bv[0] = 0.0L + p.cnx() + q.cnx();
  Bv[1] = 0.0L + p.cny() + q.cny();
}

// The crossing of the lines P1P2 and P3P4 through the normal equations.
void crossing(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
              double Y4, double& RX, double& RY) {
  TMatrix5 A;
  TVector5 Bv, R{};
  normalEquations({X1, X2, X3, X4}, {Y1, Y2, Y3, Y4}, A, Bv);
  MGAUSS(2, A, Bv, R);
  RX = static_cast<double>(R[0]);
  RY = static_cast<double>(R[1]);
}

// The crossing (rx, ry) of the lines P1P2 and P3P4; when it lies in the ring it becomes
// (X, Y) with Found set.
void crossingInRing(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                    double Y4, std::span<const RDn> ring, double& rx, double& ry, double& X,
                    double& Y, bool& Found) {
  crossing(X1, Y1, X2, Y2, X3, Y3, X4, Y4, rx, ry);
  if (BoundedD(rx, ry, ring)) {
    X = rx;
    Y = ry;
    Found = true;
  }
}

}  // namespace

void Line2Croiser(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
                  int32_t X4, int32_t Y4, int32_t& X, int32_t& Y, bool& Found) {
  Found = false;
  X = 0;
  Y = 0;
  Segment s12;
  if (!segment(X1, Y1, X2, Y2, s12)) return;
  Foot f3, f4;
  if (!foot(X1, Y1, X2, Y2, X3, Y3, s12, f3)) return;
  if (!foot(X1, Y1, X2, Y2, X4, Y4, s12, f4)) return;
  Segment s34;
  if (!segment(X3, Y3, X4, Y4, s34)) return;
  if (std::abs(f3.off + f4.off - Round64(s34.len)) < 2 && f3.onSegment && f4.onSegment) {
    Found = true;
    X = Round((static_cast<long double>(f3.x) + f4.x) / 2);
    Y = Round((static_cast<long double>(f3.y) + f4.y) / 2);
  }
}

void Croiser(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Px, int32_t Py, double Tol,
             bool& Found) {
  Found = false;
  Segment s12;
  if (!segment(X1, Y1, X2, Y2, s12)) return;
  Foot f;
  if (!foot(X1, Y1, X2, Y2, Px, Py, s12, f)) return;
  Found =
      std::fabs(static_cast<long double>(Round64(s12.len) - (f.along1 + f.along2))) <= Tol / 2.0L &&
      f.off <= Tol;
}

void DoisLine(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
              double Y4, double& X, double& Y, bool& Found) {
  Found = false;
  const RDn ring[5] = {{X3, Y3}, {X2, Y2}, {X4, Y4}, {X1, Y1}, {X3, Y3}};
  double rx = 0, ry = 0;
  crossingInRing(X1, Y1, X2, Y2, X3, Y3, X4, Y4, ring, rx, ry, X, Y, Found);
}

EdgeCrossings::EdgeCrossings(double X1, double Y1, double X2, double Y2)
    : x1_(X1), y1_(Y1), x2_(X2), y2_(Y2) {
  const LineTerms e = lineTerms(X1, Y1, X2, Y2);
  edge_[0] = 0.0L + e.nxnx();
  edge_[1] = 0.0L + e.nxny();
  edge_[2] = 0.0L + e.nyny();
  edge_[3] = 0.0L + e.cnx();
  edge_[4] = 0.0L + e.cny();
}

void EdgeCrossings::cross(double X3, double Y3, double X4, double Y4, double& X, double& Y,
                          bool& Found) {
  Found = false;
  const LineTerms t = lineTerms(X3, Y3, X4, Y4);
  // The matrix is the edge's sums and the terms of this normal: the same normal, the same
  // matrix and pivots.
  if (!have_ || std::bit_cast<uint64_t>(t.nx) != std::bit_cast<uint64_t>(normal_[0]) ||
      std::bit_cast<uint64_t>(t.ny) != std::bit_cast<uint64_t>(normal_[1])) {
    have_ = false;
    const long double a00 = edge_[0] + t.nxnx(), a01 = edge_[1] + t.nxny(),
                      a11 = edge_[2] + t.nyny();
    first_ = pivots2(a00, a01, a01, a11);
    a0_[0][0] = static_cast<double>(a00);
    a0_[0][1] = a0_[1][0] = static_cast<double>(a01);
    a0_[1][1] = static_cast<double>(a11);
    haveLater_ = false;
    normal_ = {t.nx, t.ny};
    have_ = true;
  }
  TVector5 R;
  solve2(first_, a0_, later_, haveLater_, edge_[3] + t.cnx(), edge_[4] + t.cny(), R);
  const double rx = static_cast<double>(R[0]), ry = static_cast<double>(R[1]);
  const RDn ring[5] = {{X3, Y3}, {x2_, y2_}, {X4, Y4}, {x1_, y1_}, {X3, Y3}};
  if (BoundedD(rx, ry, ring)) {
    X = rx;
    Y = ry;
    Found = true;
  }
}

void CroiserNaz(double X1, double Y1, double X2, double Y2, double& Px, double& Py, double Tol,
                bool& Found) {
  Found = false;
  Segment s12, s1p;
  if (!segment(X1, Y1, X2, Y2, s12)) return;
  if (!segment(X1, Y1, Px, Py, s1p)) return;
  const double h = static_cast<double>(
      std::fabs(std::sin(std::fabs(static_cast<long double>(s12.dir) - s1p.dir)) * s1p.len));
  if (h > Tol) return;
  const long double across = s12.dir + kPi / 2;
  const double qx = static_cast<double>(Px + 2 * h * std::cos(across));
  const double qy = static_cast<double>(Py + 2 * h * std::sin(across));
  DoisLine(X1, Y1, X2, Y2, qx, qy, Px, Py, Px, Py, Found);
}

void DoisLineA(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
               double Y4, double& X, double& Y, bool& Found) {
  Found = false;
  Segment s34;
  // A segment without length has no direction and no rectangle around it: nothing
  // can lie on it.
  if (!segment(X3, Y3, X4, Y4, s34)) return;
  const long double side = s34.dir - kPi / 2;
  const double dx = static_cast<double>(s34.len * std::cos(side));
  const double dy = static_cast<double>(s34.len * std::sin(side));
  const RDn ring[5] = {{X3 + dx, Y3 + dy},
                       {X4 + dx, Y4 + dy},
                       {X4 - dx, Y4 - dy},
                       {X3 - dx, Y3 - dy},
                       {X3 + dx, Y3 + dy}};
  double rx = 0, ry = 0;
  crossingInRing(X1, Y1, X2, Y2, X3, Y3, X4, Y4, ring, rx, ry, X, Y, Found);
  if (GeoDistanse(rx, ry, X3, Y3) + GeoDistanse(rx, ry, X4, Y4) > 1.1 * s34.len) Found = false;
}

bool BoundedD(double X, double Y, std::span<const RDn> P) {
  bool inside = false;
  if (P.empty()) return false;
  const long double x = std::fabs(X), y = std::fabs(Y);
  size_t j = P.size() - 1;
  for (size_t i = 0; i < P.size(); j = i++) {
    const long double xi = std::fabs(P[i].X), yi = std::fabs(P[i].Y);
    const long double xj = std::fabs(P[j].X), yj = std::fabs(P[j].Y);
    if ((yi <= y && y < yj) || (yj <= y && y < yi)) {
      // A product or a cut that is not finite is a fault on the edge, and a fault counts
      // as a crossing; tested as it arises, without raising and catching it.
      const long double product = (y - yi) * (xj - xi);
      if (!std::isfinite(product)) {
        inside = !inside;
        continue;
      }
      const long double cut = product / (yj - yi) + xi;
      if (!std::isfinite(cut) || x < cut) inside = !inside;
    }
  }
  return inside;
}

bool Bounded(int32_t X, int32_t Y, std::span<const RNn> P) {
  bool inside = false;
  if (P.empty()) return false;
  size_t j = P.size() - 1;
  for (size_t i = 0; i < P.size(); j = i++) {
    const int32_t xi = P[i].X, yi = P[i].Y, xj = P[j].X, yj = P[j].Y;
    if ((yi <= Y && Y < yj) || (yj <= Y && Y < yi)) {
      // The product wraps in 32 bits; the division and the comparison are real.
      const uint32_t dy = static_cast<uint32_t>(Y) - static_cast<uint32_t>(yi);
      const uint32_t dx = static_cast<uint32_t>(xj) - static_cast<uint32_t>(xi);
      const int32_t product = static_cast<int32_t>(dy * dx);
      const int32_t span =
          static_cast<int32_t>(static_cast<uint32_t>(yj) - static_cast<uint32_t>(yi));
      if (static_cast<long double>(X) < static_cast<long double>(product) / span + xi)
        inside = !inside;
    }
  }
  return inside;
}

void SortMaxT(int32_t N, std::span<RPoint24> A) {
  if (N <= 1) return;
  if (static_cast<size_t>(N) > A.size())
    throw topo::RangeError("SortMaxT: " + std::to_string(N) + " points asked of an array of " +
                            std::to_string(A.size()));
  const size_t n = static_cast<size_t>(N);
  // Each point's distance from the first, with its place.
  std::vector<std::pair<double, size_t>> d(n);
  for (size_t i = 0; i < n; ++i) {
    const long double dx = static_cast<long double>(A[i].X) - A[0].X;
    const long double dy = static_cast<long double>(A[i].Y) - A[0].Y;
    d[i] = {static_cast<double>(std::sqrt(dx * dx + dy * dy)), i};
  }
  // The bubble passes swap two neighbours only when the later one is strictly nearer, so
  // equal distances keep their order; a distance that is not a number (a coordinate that
  // is not, or two infinities) compares with nothing, so such a point never moves and no
  // point passes it. Every run between such points thus ends in the stable order of its
  // distances, which a stable sort gives in O(n log n).
  const auto nearer = [](const auto& a, const auto& b) { return a.first < b.first; };
  for (size_t from = 0; from < n;) {
    if (std::isnan(d[from].first)) {
      ++from;
      continue;
    }
    size_t to = from;
    while (to < n && !std::isnan(d[to].first)) ++to;
    std::stable_sort(d.begin() + static_cast<std::ptrdiff_t>(from),
                     d.begin() + static_cast<std::ptrdiff_t>(to), nearer);
    from = to;
  }
  std::vector<RPoint24> sorted(n);
  for (size_t i = 0; i < n; ++i) sorted[i] = A[d[i].second];
  std::copy(sorted.begin(), sorted.end(), A.begin());
}

}  // namespace topo

// The crossing of two lines as DoisLine finds it, for the arcs through three points,
// which cross three pairs of half bisectors for every arc: the normal equations of the
// two lines solved for the two unknowns alone, on the stack, and the test that the
// crossing lies in the ring of the four points, all inline. DoisLine solves them with
// the general solver of up to five unknowns (two 5 x 5 matrices of 80-bit reals set and
// copied for each pair) and its checked divisions, half of the arcs' own time on a
// ragged line. Every operation here is DoisLine's, in its order and its precision (80-bit
// sums and products, the double roundings where it rounds), so the crossing is its own
// bit for bit; where one of its divisions would fail (a zero divisor or an overflow) this
// gives up, and the caller takes DoisLine itself, which raises as it always has.
#pragma once

#include <cmath>

namespace topo::scr {

// DoisLine(X1, Y1, X2, Y2, X3, Y3, X4, Y4, X, Y, Found) where it returns true; false
// (and nothing set) where DoisLine's own work must decide.
inline bool crossingOfLines(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                            double X4, double Y4, double& X, double& Y, bool& Found) {
  constexpr double kTilt = 0.001;  // DoisLine's stand-in for a zero component of a normal
  constexpr int kSolves = 3;
  constexpr long double kResidual = 1e-9L;
  // The normal equations: for each line the normal n (a zero component tilted) and
  // c = -Pa.n; A = sum n n^T, B = sum -c n.
  const double x[4] = {X1, X2, X3, X4}, y[4] = {Y1, Y2, Y3, Y4};
  long double a00 = 0, a01 = 0, a10 = 0, a11 = 0, b0 = 0, b1 = 0;
  for (int line = 0; line < 2; ++line) {
    const int p = 2 * line, q = 2 * line + 1;
    double nx = y[q] - y[p], ny = x[p] - x[q];
    if (nx == 0) nx = kTilt;
    if (ny == 0) ny = kTilt;
    const double c = static_cast<double>(-static_cast<long double>(x[p]) * nx -
                                         static_cast<long double>(y[p]) * ny);
    a00 += static_cast<long double>(nx) * nx;
    a01 += static_cast<long double>(nx) * ny;
    a10 += static_cast<long double>(ny) * nx;
    a11 += static_cast<long double>(ny) * ny;
    b0 += -static_cast<long double>(c) * nx;
    b1 += -static_cast<long double>(c) * ny;
  }
  // Elimination without pivoting, refined by up to two more solves on the residual.
  const auto quotient = [](long double n, long double d, long double& r) {
    if (d == 0.0L) return false;
    r = n / d;
    return static_cast<bool>(std::isfinite(r));
  };
  // r - (g0 c0 + g1 c1), the sum rounded to double at each step.
  const auto residual = [](double r, long double g0, long double g1, double c0, double c1) {
    double s = 0;
    s = static_cast<double>(s + g0 * c0);
    s = static_cast<double>(s + g1 * c1);
    return static_cast<double>(r - s);
  };
  const double d00 = static_cast<double>(a00), d01 = static_cast<double>(a01),
               d10 = static_cast<double>(a10), d11 = static_cast<double>(a11);
  double r0 = static_cast<double>(b0), r1 = static_cast<double>(b1);
  long double e00 = a00, e01 = a01, e10 = a10, e11 = a11, f0 = b0, f1 = b1;
  long double x0 = 0, x1 = 0;
  for (int solve = 1;; ++solve) {
    long double q = 0;
    if (!quotient(e10, e00, q)) return false;
    const double m = static_cast<double>(q);
    e10 = 0;
    e11 = e11 - e01 * m;
    f1 = f1 - f0 * m;
    if (!quotient(f1, e11, f1)) return false;
    double s = 0;
    s = static_cast<double>(s + e01 * f1);
    if (!quotient(f0 - s, e00, f0)) return false;
    // The new estimate, the rows back to their double values and the residual of each.
    x0 = x0 + f0;
    x1 = x1 + f1;
    e00 = d00, e01 = d01, e10 = d10, e11 = d11;
    r0 = residual(r0, f0, f1, d00, d01);
    r1 = residual(r1, f0, f1, d10, d11);
    if (solve == kSolves) break;
    f0 = r0;
    f1 = r1;
    if (!(std::fabs(r0) > kResidual) && !(std::fabs(r1) > kResidual)) break;
  }
  const double rx = static_cast<double>(x0), ry = static_cast<double>(x1);
  // Whether (rx, ry) lies in the ring P3 P2 P4 P1 P3, by the crossings of a ray on the
  // absolute values; an edge whose cut is not finite counts as a crossing.
  const double ring[5][2] = {{X3, Y3}, {X2, Y2}, {X4, Y4}, {X1, Y1}, {X3, Y3}};
  const long double px = std::fabs(rx), py = std::fabs(ry);
  bool inside = false;
  for (int i = 0, j = 4; i < 5; j = i++) {
    const long double xi = std::fabs(ring[i][0]), yi = std::fabs(ring[i][1]);
    const long double xj = std::fabs(ring[j][0]), yj = std::fabs(ring[j][1]);
    if ((yi <= py && py < yj) || (yj <= py && py < yi)) {
      const long double product = (py - yi) * (xj - xi);
      if (!std::isfinite(product)) {
        inside = !inside;
        continue;
      }
      const long double cut = product / (yj - yi) + xi;
      if (!std::isfinite(cut) || px < cut) inside = !inside;
    }
  }
  Found = false;
  if (inside) {
    X = rx;
    Y = ry;
    Found = true;
  }
  return true;
}

}  // namespace topo::scr

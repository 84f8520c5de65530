#include "fitted_dashes.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "dmatemat.h"
#include "line_notation.h"
#include "numbers/numbers.h"
#include "pen_steps.h"

namespace topo::path {

namespace {

// Relative to the segment's length: far below a canvas unit, far above rounding noise.
constexpr long double kSlack = 1e-9L;

Point plus(RNn p, Real d) {
  return {Round(p.X + static_cast<long double>(d.x)), Round(p.Y + static_cast<long double>(d.y))};
}
Point minus(RNn p, Real d) {
  return {Round(p.X - static_cast<long double>(d.x)), Round(p.Y - static_cast<long double>(d.y))};
}
Point at(RNn p) { return {p.X, p.Y}; }

// The n dashes between the end dashes of a stretch M long, each gap and dash made longer
// by whole canvas units so that together they take up M's remainder. With Absolute the
// remainder of a negative M counts by its size. Solid when the dashes would be too fine
// to lay one by one on a side of Len.
struct Fit {
  int64_t n;
  double gap, dash;
  bool solid = false;
};

Fit fit(double M, double Gap, double Dash, bool Absolute, double Len) {
  const double S = Gap + Dash;
  const long double q = divide(M, S);
  if (tooFine(q, Len)) return {0, Gap, Dash, true};
  // A negative count lays no dashes, however far below 64 bits it reaches.
  if (q <= -1) return {0, Gap, Dash};
  // Between -1 and the fine limit (under 2^44 for any 32-bit segment): truncated as
  // Trunc does, and the whole number converted exactly through double, which spares the
  // x87 control-word switch of a direct conversion.
  const long double t = std::trunc(q);
  const auto n = static_cast<int64_t>(static_cast<double>(t));
  double f = static_cast<double>(q - t);
  if (Absolute) f = std::fabs(f);
  if (n > 0) f = static_cast<double>(f / (2.0L * n));
  return {n, Gap + Round(f * static_cast<long double>(Gap)),
          Dash + Round(f * static_cast<long double>(Dash))};
}

// n times a gap and a dash from the pen, backwards when Sign is -1.
void layFit(Canvas& c, Real pen, const Fit& f, Dir a, int Sign) {
  const double gap = Sign * f.gap, dash = Sign * f.dash;
  for (int64_t k = 0; k < f.n; ++k) {
    blankStep(pen.x, pen.y, gap, a);
    inkedStep(c, pen.x, pen.y, dash, a);
  }
}

// The fit of the side from a to b; false when the side has no direction.
bool sideFit(ShortVectors& v, RNn a, RNn b, double Gap, double Dash, double& Len, double& Ang,
             Fit& f) {
  v.dirug(at(a), at(b), Len, Ang);
  if (Ang == NoDirection) return false;
  const double M = static_cast<double>(Len - static_cast<long double>(Dash) - Gap / 2.0L);
  f = fit(M, Gap, Dash, false, Len);
  return true;
}

// Whether the sides of a line lay more than kMostElements dashes together. A side lays
// at most |M / S| of them, and M is at most its length and the end dashes: a line whose
// sides are plainly short enough by |dx| + |dy| is not fitted twice.
bool tooManyDashes(std::span<const RNn> Pts, double Gap, double Dash) {
  const long double S = std::fabs(static_cast<long double>(Gap + Dash));
  const long double ends = std::fabs(static_cast<long double>(Dash)) + std::fabs(Gap / 2.0L) + 1;
  long double most = 0;
  for (size_t i = 0; i + 1 < Pts.size(); ++i) {
    most += std::fabs(static_cast<long double>(int64_t{Pts[i + 1].X} - Pts[i].X)) +
            std::fabs(static_cast<long double>(int64_t{Pts[i + 1].Y} - Pts[i].Y)) + ends;
  }
  if (S > 0 && most / S <= kMostElements) return false;
  long double dashes = 0;
  ShortVectors vectors;
  for (size_t i = 0; i + 1 < Pts.size(); ++i) {
    double Len = 0.0, Ang = 0.0;
    Fit f{};
    if (sideFit(vectors, Pts[i], Pts[i + 1], Gap, Dash, Len, Ang, f) && !f.solid && f.n > 0)
      dashes += f.n;
  }
  return dashes > kMostElements;
}

// A side of at most kQuickDashes dashes, worked out with QuickPen: the 80-bit pair costs
// more than the rest of the side together. The side is drawn only when every point is
// decided (and fits 32 bits), else the caller draws it with the extended pair.
constexpr int64_t kQuickDashes = 64;

bool quickSide(Canvas& c, RNn a, RNn b, const Fit& f, double Ang, double Dash) {
  if (f.n > kQuickDashes) return false;
  const QuickPen q(Ang);
  Point pts[4 + 2 * kQuickDashes];
  size_t n = 0;
  double e = 0.0, eh = 0.0;
  const Real h = q.step(Dash / 2.0L, eh);
  Real pen{a.X + h.x, a.Y + h.y};
  e = eh + QuickPen::sumError(pen);
  const auto put = [&](double x, double y, double err) {
    Point& p = pts[n++];
    return QuickPen::round(x, err, p.x) && QuickPen::round(y, err, p.y);
  };
  // stroke(a, rnd(pen)), stroke(b, minus(b, h)).
  if (!put(a.X, a.Y, 0) || !put(pen.x, pen.y, e) || !put(b.X, b.Y, 0) ||
      !put(b.X - h.x, b.Y - h.y, eh))
    return false;
  double eg = 0.0, ed = 0.0;
  const Real g = q.step(f.gap, eg), d = q.step(f.dash, ed);
  for (int64_t k = 0; k < f.n; ++k) {
    pen = {pen.x + g.x, pen.y + g.y};
    e += eg + QuickPen::sumError(pen);
    if (!put(pen.x, pen.y, e)) return false;
    pen = {pen.x + d.x, pen.y + d.y};
    e += ed + QuickPen::sumError(pen);
    if (!put(pen.x, pen.y, e)) return false;
  }
  for (size_t i = 0; i < n; i += 2) stroke(c, pts[i], pts[i + 1]);
  return true;
}

void side(Canvas& c, ShortVectors& v, RNn a, RNn b, double Gap, double Dash, bool solid) {
  double Len = 0.0, Ang = 0.0;
  Fit f{};
  if (!sideFit(v, a, b, Gap, Dash, Len, Ang, f)) return;
  if (f.solid || solid) {
    stroke(c, at(a), at(b));
    return;
  }
  // A vector kept with its extended pair (the short ones of a digitised line) is drawn
  // with it at once.
  const Dir* kept = v.dirugKept(at(a), at(b), Len, Ang);
  if (kept == nullptr && quickSide(c, a, b, f, Ang, Dash)) return;
  Dir d;
  v.dirug(at(a), at(b), Len, Ang, d);
  const Real h = offset(Dash / 2.0L, d);
  const Real pen{a.X + h.x, a.Y + h.y};
  stroke(c, at(a), rnd(pen));
  stroke(c, at(b), minus(b, h));
  layFit(c, pen, f, d, 1);
}

void oneSegment(Canvas& c, RNn p0, RNn p1, double Gap, double Dash) {
  if (p0 == p1) return;
  double Len = 0.0, Ang = 0.0;
  Dirug(p0.X, p1.X, p0.Y, p1.Y, Len, Ang);
  if (Ang == NoDirection || Len <= 0) return;
  const long double D = Dash, G = Gap;
  if (1.25L * (G + D) > Len) {
    const Real d = offset(D + G > Len ? Len / 3.0L : D / 2.0L, Ang);
    stroke(c, at(p0), plus(p0, d));
    stroke(c, at(p1), minus(p1, d));
    return;
  }
  const long double whole = 3.0L * D + 2.0L * G;
  const double k = whole > Len ? static_cast<double>(Len / whole) : 1.0;
  const double dash = static_cast<double>(k * D), gap = static_cast<double>(k * G);
  const double M = static_cast<double>(Len / 2.0L - 1.5L * dash - gap / 2.0L);
  const Fit f = fit(M, gap, dash, true, Len);
  // Laid from the middle both ways.
  if (f.solid || 2.0L * f.n > kMostElements) {
    stroke(c, at(p0), at(p1));
    return;
  }
  const Real A = along(real(at(p0)), Len / 2.0L - k * D / 2.0L, Ang);
  const Real B = along(real(at(p0)), k * D / 2.0L + Len / 2.0L, Ang);
  stroke(c, rnd(A), rnd(B));
  layFit(c, B, f, dirOf(Ang), 1);
  layFit(c, A, f, dirOf(Ang), -1);
  const long double h = Len / 2.0L - dash / 2.0L;
  if (h > dash) {
    // Exactly, h is never short of a dash and a gap: a shrunk pattern fills the segment
    // to the end, and an unshrunk one leaves at least that much. Only the rounding of the
    // shrink factor can make it look short, and it must not halve the end dashes then.
    const bool room = dash + static_cast<long double>(gap) <= h + kSlack * Len;
    const Real e = offset(room ? dash : dash / 2.0L, Ang);
    stroke(c, at(p0), plus(p0, e));
    stroke(c, at(p1), minus(p1, e));
  }
}

}  // namespace

}  // namespace topo::path

TOPO_EXPORT void PrnNaves(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double Gap,
                          double Dash) {
  using namespace topo::path;
  if (Pts.size() < 2) return;
  if (Pts.size() <= 3) {
    oneSegment(Canvas, Pts[0], Pts[1], Gap, Dash);
    return;
  }
  const bool solid = tooManyDashes(Pts, Gap, Dash);
  ShortVectors vectors;
  for (size_t i = 0; i + 1 < Pts.size(); ++i)
    side(Canvas, vectors, Pts[i], Pts[i + 1], Gap, Dash, solid);
}

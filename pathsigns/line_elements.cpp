/*
 * Draws small line, polygon, dot and arrow elements on a canvas, mostly by setting out points from
 * an anchor (X, Y) at distances along or across an angle in radians. Anchors mostly stay in
 * floating point until a point is rounded for drawing, so where the rounding happens decides which
 * ends coincide exactly. Nothing is kept between exported calls. The arrow heads alone share
 * state, an ArrowDirs that holds the directions of one angle: the exported versions make a new one
 * per call, while the topo::path versions take the caller's, so that many heads at one angle can
 * reuse it.
 */
#include "line_elements.h"

#include "dvarglob.h"
#include "line_notation.h"
#include "mark_bound.h"

using topo::Canvas;
using topo::Point;
using namespace topo::path;

namespace {

Point at(double X, double Y) { return {Round(X), Round(Y)}; }

}  // namespace

// --- Strokes and bars ---

TOPO_EXPORT void PrnOtks(Canvas& Canvas, double X, double Y, double L, double A) {
  stroke(Canvas, rnd(Real{X, Y}, L, A), at(X, Y));
}

TOPO_EXPORT void PrnOtksUkrp(Canvas& Canvas, double X, double Y, double L, double A, double R) {
  PrnOtks(Canvas, X, Y, L, A);
  // The disc's centre lies 8R past the stroke's end, so a gap of 7R stays open between them: L =
  // 10 and R = 2 put the centre 26 from the anchor and the disc's near edge at 24. The centre is
  // rounded to whole units before the disc is drawn.
  const double d = L + 8.0L * R;
  disc(Canvas, real(rnd(Real{X, Y}, d, A)), R);
}

TOPO_EXPORT void Tramvay(Canvas& Canvas, double X, double Y, double L, double A) {
  const Real p{X, Y};
  stroke(Canvas, rnd(p, L, A), rnd(p, L, turn(A, kPi)));
}

TOPO_EXPORT void Krest(Canvas& Canvas, double X, double Y, double L, double A) {
  const Real p{X, Y};
  const double back = turn(A, kPi);
  stroke(Canvas, rnd(p, L, A), rnd(p, L, back));
  // The cross bar's angles are reached by successive turns from back, not straight from A; another
  // order of additions could change the last bits and so a rounded end.
  const double left = turn(back, kPi / 2);
  stroke(Canvas, rnd(p, L, left), rnd(p, L, turn(left, kPi)));
}

TOPO_EXPORT void Monorels(Canvas& Canvas, double X, double Y, double L, double A) {
  const Real p{X, Y};
  // The four legs close into a rhombus of side L with q1 and q2 as its near corners. For A = 0 and
  // L = 10 they stand at -5 and 5, and the legs at 60° and 120° both end at (0, 8.66), the other
  // two at (0, -8.66).
  const Real q1 = along(p, -(L / 2.0L), A), q2 = along(p, L / 2.0L, A);
  const double a = turn(A, kPi / 2), b = turn(a, kPi);
  stroke(Canvas, rnd(q1), rnd(q1, L, turn(a, -kPi / 6)));
  stroke(Canvas, rnd(q2), rnd(q2, L, turn(a, kPi / 6)));
  stroke(Canvas, rnd(q1), rnd(q1, L, turn(b, kPi / 6)));
  stroke(Canvas, rnd(q2), rnd(q2, L, turn(b, -kPi / 6)));
}

TOPO_EXPORT void Valik(Canvas& Canvas, double X, double Y, double L, double A, uint8_t Half) {
  const Real p{X, Y};
  const double a = turn(A, kPi / 2);
  // Only the lowest bit of Half counts: 1 and 3 halve the bar, 2 leaves it at its full length of
  // 2L.
  const double l = (Half & 1) ? L / 2.0 : L;
  stroke(Canvas, rnd(p, l, a), rnd(p, l, turn(a, kPi)));
}

TOPO_EXPORT void PrnZapoved(Canvas& Canvas, double X, double Y, double L, double A, uint8_t Side) {
  // An odd Side turns the tick by +90°, an even one by -90°, so 2 acts as 0.
  const double a = turn(A, (Side & 1) ? kPi / 2 : -kPi / 2);
  stroke(Canvas, at(X, Y), rnd(Real{X, Y}, L, a));
}

TOPO_EXPORT void LotokLes(Canvas& Canvas, double X, double Y, double L, double A) {
  const Real p{X, Y};
  const double right = turn(A, kPi / 2);
  const Point e1 = rnd(p, L, right), e2 = rnd(p, L, turn(right, kPi));
  stroke(Canvas, e1, e2);
  // The arms start from the rounded ends of the bar, so they join it without a gap.
  stroke(Canvas, e1, rnd(e1, L, A));
  stroke(Canvas, e2, rnd(e2, L, A));
}

// --- Filled shapes ---

TOPO_EXPORT void Porogi(Canvas& Canvas, double X, double Y, double L, double A, uint8_t K) {
  const Real p{X, Y};
  const Point t0 = rnd(p, -L, A), t1 = rnd(p, L, A);
  // The base is 2L long and the apex stands K times L off it; K = 0 puts the apex on the base,
  // leaving a triangle without area.
  const Point t2 = rnd(p, static_cast<long double>(K) * L, turn(A, kPi / 2));
  fill(Canvas, {t0, t2, t1});
}

TOPO_EXPORT void StenkaPodporn(Canvas& Canvas, double X, double Y, double L, double A) {
  const Real p{X, Y};
  const long double third = L / 3.0L;
  // For L = 30 the base reaches 10 to either side of the anchor and the apex stands 30 away.
  fill(Canvas, {rnd(p, third, A), rnd(p, -third, A), rnd(p, L, turn(A, kPi / 2))});
}

TOPO_EXPORT void PrnPodprn(Canvas& Canvas, double X, double Y, double L, double W, double A) {
  const Point t2 = rnd(Real{X, Y}, L, A);
  // The only element whose angle sum is not stored before its cosine is taken.
  const long double across = A + kPi / 2;
  // W is half the base, not all of it. The same hx and hy are added and subtracted, so the base is
  // centred on the anchor before rounding.
  const double hx = static_cast<double>(W * std::cos(across));
  const double hy = static_cast<double>(W * std::sin(across));
  const Point t0{Round(static_cast<long double>(X) + hx), Round(static_cast<long double>(Y) + hy)};
  const Point t1{Round(static_cast<long double>(X) - hx), Round(static_cast<long double>(Y) - hy)};
  fill(Canvas, {t0, t1, t2});
}

TOPO_EXPORT void GryadaKam(Canvas& Canvas, double X, double Y, double L, double A, uint8_t K,
                           uint8_t Side) {
  const Real p{X, Y};
  const Point t0 = rnd(p, -L, A), t1 = rnd(p, L, A);
  // Here any nonzero Side counts, unlike the lowest-bit test in PrnZapoved, and it selects the
  // negative turn.
  const double a = turn(A, Side != 0 ? -kPi / 3 : kPi / 3);
  fill(Canvas, {t0, rnd(p, static_cast<long double>(K) * L, a), t1});
}

TOPO_EXPORT void OgradaMetall(Canvas& Canvas, double X, double Y, double L, double A) {
  const Real p{X, Y};
  const Point v0 = rnd(p, L, A), v1 = rnd(p, -L, A);
  const double n = turn(A, kPi / 2);
  const long double half = 0.5L * L;
  // The corners go round the outline in order. With A = 0 and L = 10 they are (10, 0), (-10, 0),
  // (-10, 5), (0, 10) and (10, 5).
  fill(Canvas, {v0, v1, rnd(v1, half, n), rnd(p, L, n), rnd(v0, half, n)});
}

namespace {

// One square of Estakada: side 2L along A about c, reaching 2L further out along n.
void estakadaSquare(Canvas& canvas, Real c, double L, double A, double n) {
  // The outer corners are measured from the rounded inner ones. The figure is a square only while
  // n is perpendicular to A.
  const Point v0 = rnd(c, L, A), v1 = rnd(c, -L, A);
  const long double out = 2.0L * L;
  fill(canvas, {v0, v1, rnd(v1, out, n), rnd(v0, out, n)});
}

}  // namespace

TOPO_EXPORT void Estakada(Canvas& Canvas, double X, double Y, double L, double A) {
  const double right = turn(A, kPi / 2), left = turn(A, -kPi / 2);
  const Real p1 = along(Real{X, Y}, L, right);
  estakadaSquare(Canvas, p1, L, A, right);
  // Measured from p1, not from the anchor: 2L back from +L gives -L. With L = 5 the squares cover
  // 5 to 15 on either side, leaving 10 clear between them.
  const Real p2 = along(p1, 2.0L * L, left);
  estakadaSquare(Canvas, p2, L, A, left);
}

// --- Circles, arcs and dots ---

TOPO_EXPORT void CircleM(Canvas& Canvas, double X, double Y, double R) {
  disc(Canvas, Real{X, Y}, R);
}

TOPO_EXPORT void BeregUkrp(Canvas& Canvas, double X, double Y, double L, double A, double R) {
  disc(Canvas, real(rnd(Real{X, Y}, L, A)), R);
}

TOPO_EXPORT void PrnOtmelNew(Canvas& Canvas, double X, double Y, double L, double A, double R) {
  const Real p{X, Y};
  disc(Canvas, p, R);
  disc(Canvas, real(rnd(p, L, turn(A, kPi / 4))), R);
  // A half turn less 45° is A + 135°, the mirror image of the second dot: for A = 0 and L = 10 the
  // two lie near (7, 7) and (-7, 7).
  disc(Canvas, real(rnd(p, L, turn(turn(A, kPi), -kPi / 4))), R);
}

TOPO_EXPORT void PrnOtmel(Canvas& Canvas, double X, double Y, double L, double A, double D) {
  // The count and spacing divide by D and by the count: a size that is not positive
  // would divide by zero or lay the row backwards.
  if (!(L > 0 && D > 0)) return;
  // N stays fractional, so the spacing S comes back to 5D whatever L is; only the count is
  // rounded. L = 23 and D = 1 give N = 4.6, S = 5 and five dots, at 0, 5, 10, 15 and 20.
  const double N = static_cast<double>(L / (5.0L * D));
  // Dots of almost no size and nearly no spacing, or more than kMostElements of them: the
  // row is drawn as the line it looks.
  if (tooFine(N, L) || N > kMostElements) {
    const Real p{X, Y};
    stroke(Canvas, rnd(p), rnd(p, L, A));
    return;
  }
  const double S = static_cast<double>(L / static_cast<long double>(N));
  double r = D;
  // Starts one spacing behind the anchor because the loop advances before it draws; the first dot
  // then falls on (X, Y).
  Real q = along(Real{X, Y}, -static_cast<long double>(S), A);
  const int32_t count = Round(N);
  for (int32_t k = 1; k <= count; ++k) {
    // Radii shrink as D / k until one is 0.55 or less, which then serves for the rest: D = 2 gives
    // 2, 1, 0.67, 0.5, 0.5 and so on.
    if (r > 0.55) r = D / k;
    q = along(q, S, A);
    disc(Canvas, q, r);
  }
}

TOPO_EXPORT void Perekat(Canvas& Canvas, double X, double Y, double R, double A, double B) {
  const Real p{X, Y};
  const long double r = R;
  const Dir a = dirOf(A);
  const Point d1{Round(r * a.c), Round(r * a.s)};
  const Point e = rnd(p, R, B);
  const double b2 = turn(B, kPi);
  const Dir b2d = dirOf(b2);
  const Point d2{Round(r * b2d.c), Round(r * b2d.s)};
  const Point f = rnd(p, R, b2);
  // f and d2 share a direction, so f + d2 lies about 2R from the anchor and f + d2 / 2 about 1.5R.
  // The integer halves drop the fraction toward zero, 7 giving 3 and -7 giving -3.
  Canvas.arc(e.x - d1.x, e.y - d1.y, f.x + d2.x, f.y + d2.y, e.x - d1.x / 2, e.y - d1.y / 2,
             f.x + d2.x / 2, f.y + d2.y / 2);
}

TOPO_EXPORT void PrnRodnikL(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  Canvas.ellipse(X - S, Y - S, X + S, Y + S);
  const int32_t h = S / 2;
  const auto turned = [&](int32_t u, int32_t v) {
    Point p;
    topo::RotPoint(X, Y, u, v, A, p.x, p.y);
    return p;
  };
  // Offsets are laid out unturned and then rotated by A about the centre. S = 10 gives h = 5 and a
  // zigzag through (0, 10), (5, 20), (0, 25) and (5, 30); the two strokes below meet it at its
  // second point.
  const Point tail[] = {turned(0, S), turned(h, 4 * h), turned(0, 5 * h), turned(h, 6 * h)};
  Canvas.polyline(tail);
  stroke(Canvas, turned((-h) / 2, S), turned(h, 4 * h));
  stroke(Canvas, turned(h / 2, S), turned(h, 4 * h));
}

// --- Arrow heads ---

namespace {

// Two barbs of length l from the point q, rounded to tip, back against the directions a1, a2.
void barbs(Canvas& canvas, Real q, Point tip, long double l, QuickDir& a1, QuickDir& a2) {
  // The far ends are measured from the unrounded q, so rounding the tip does not shift them.
  stroke(canvas, tip, a1.rnd(q, -l));
  stroke(canvas, tip, a2.rnd(q, -l));
}

}  // namespace

namespace topo::path {

// Builds the direction of slot k on first use and marks it in bit k of known_. Later calls ignore
// a, so each slot must keep to one angle.
QuickDir& ArrowDirs::known(unsigned k, double a) {
  if ((known_ & (1u << k)) == 0) {
    dirs_[k] = QuickDir(a);
    known_ |= 1u << k;
  }
  return dirs_[k];
}

QuickDir& ArrowDirs::along() { return known(0, A_); }
// Since barbs steps by -l, these reversed directions put the barb ends ahead of the tip along A,
// at ±30°; fore1 and fore2 put them behind it.
QuickDir& ArrowDirs::back1() { return known(1, turn(turn(A_, kPi), kPi / 6)); }
QuickDir& ArrowDirs::back2() { return known(2, turn(turn(A_, kPi), -kPi / 6)); }
QuickDir& ArrowDirs::fore1() { return known(3, turn(A_, kPi / 6)); }
QuickDir& ArrowDirs::fore2() { return known(4, turn(A_, -kPi / 6)); }

// The second head stands Round(l2 dir A) from the first.
void strlkarier(Canvas& Canvas, double X, double Y, Point Tip, ArrowDirs& A, double L,
                uint8_t Double2) {
  barbs(Canvas, Real{X, Y}, Tip, L * 1.0L, A.back1(), A.back2());
  if (Double2 == 0) return;
  const long double l2 = 0.75L * L;
  const Point o = A.along().scaled(l2);
  // The offset o is whole, so q keeps the fractions of X and Y. For L = 8 and A = 0 the second
  // head stands 6 further along A, with barbs 6 long.
  const Real q{X + o.x, Y + o.y};
  barbs(Canvas, q, rnd(q), l2, A.back1(), A.back2());
}

void strlkavan(Canvas& Canvas, double X, double Y, Point Tip, ArrowDirs& A, double L,
               uint8_t Double2) {
  barbs(Canvas, Real{X, Y}, Tip, L * 1.0L, A.fore1(), A.fore2());
  if (Double2 == 0) return;
  const long double l2 = 0.75L * L;
  const Point o = A.along().scaled(l2);
  // The second head trails the first against A, on the side where the barbs lie.
  const Real q{X - o.x, Y - o.y};
  barbs(Canvas, q, rnd(q), l2, A.fore1(), A.fore2());
}

}  // namespace topo::path

TOPO_EXPORT void strlkarier(Canvas& Canvas, double X, double Y, double A, double L,
                            uint8_t Double2) {
  ArrowDirs d(A);
  // Tip must be the rounding of the same X and Y, since the barbs start at Tip but end at points
  // measured from (X, Y).
  topo::path::strlkarier(Canvas, X, Y, {Round(X), Round(Y)}, d, L, Double2);
}

TOPO_EXPORT void strlkavan(Canvas& Canvas, double X, double Y, double A, double L,
                           uint8_t Double2) {
  ArrowDirs d(A);
  topo::path::strlkavan(Canvas, X, Y, {Round(X), Round(Y)}, d, L, Double2);
}

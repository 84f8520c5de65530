// Arrows on point arrays. The direction of the first segment decides everything: for
// coincident points there is none, and then nothing is drawn and nothing handed back.
#include "arrows_on_arrays.h"

#include <cmath>

#include "dmatemat.h"
#include "numbers/numbers.h"

using topo::Canvas;
using topo::Point;
using topo::RNn;
using topo::Round;
using topo::wrapAdd;
using topo::wrapSub;

namespace {

using topo::kPi;

// The direction of p -> q on the canvas, from +x towards +y; NoDirection when the
// points coincide.
double direction(RNn p, RNn q) {
  double len = 0.0, angle = 0.0;
  topo::Dirug(p.X, q.X, p.Y, q.Y, len, angle);
  return angle;
}

Point pointOf(RNn p) { return {p.X, p.Y}; }
RNn elementOf(Point p) { return {p.x, p.y}; }

// P + Round(dir * l), each coordinate rounded on its own.
Point along(Point p, long double l, double a) {
  return {wrapAdd(p.x, Round(l * std::cos(static_cast<long double>(a)))),
          wrapAdd(p.y, Round(l * std::sin(static_cast<long double>(a))))};
}

void stroke(Canvas& cv, Point from, Point to) {
  cv.moveTo(from.x, from.y);
  cv.lineTo(to.x, to.y);
}

// The two barbs of a head at tip t: 30 degrees off the shaft on either side, pointing
// back along it, the side +1 first. The whole coordinate is rounded, tip included.
void barbs(Canvas& cv, Point t, long double l, double a) {
  for (const int side : {1, -1}) {
    const long double b = a + side * kPi / 6.0L;
    stroke(cv, t, {Round(t.x - l * std::cos(b)), Round(t.y - l * std::sin(b))});
  }
}

// Shaft from half a head (or some other lead) beyond Pts[0] towards Pts[1], Len long;
// hands its tip back in Pts[1]. The caller has checked the direction.
Point shaft(Canvas& cv, std::span<RNn> pts, long double lead, double len, double a) {
  const Point s = along(pointOf(pts[0]), lead, a);
  const Point t = along(s, len, a);
  stroke(cv, s, t);
  pts[1] = elementOf(t);
  return t;
}

}  // namespace

TOPO_EXPORT void PrnStrelka1(Canvas& Canvas, std::span<RNn> Pts, int32_t Head, double Len) {
  if (Pts.size() < 2) return;
  const double a = direction(Pts[0], Pts[1]);
  if (a == topo::NoDirection) return;
  const Point t = shaft(Canvas, Pts, 0.5L * Head, Len, a);
  barbs(Canvas, t, Head, a);
}

TOPO_EXPORT void Strelka2(Canvas& Canvas, std::span<RNn> Pts, double Head, double Len) {
  if (Pts.size() < 2) return;
  const double a = direction(Pts[0], Pts[1]);
  if (a == topo::NoDirection) return;
  const long double head = Head;
  const Point t = shaft(Canvas, Pts, 0.5L * head, Len, a);
  barbs(Canvas, t, head, a);
  const Point b{wrapSub(t.x, Round(0.8L * head * std::cos(static_cast<long double>(a)))),
                wrapSub(t.y, Round(0.8L * head * std::sin(static_cast<long double>(a))))};
  barbs(Canvas, b, 0.8L * head, a);
}

TOPO_EXPORT void StrelkaSvjazi(Canvas& Canvas, std::span<RNn> Pts, int32_t R, double Len) {
  if (Pts.size() < 2) return;
  const double a = direction(Pts[0], Pts[1]);
  if (a == topo::NoDirection) return;
  const Point t = shaft(Canvas, Pts, 1.67L * R, Len, a);
  Canvas.ellipse(wrapSub(t.x, R), wrapSub(t.y, R), wrapAdd(t.x, R), wrapAdd(t.y, R));
}

TOPO_EXPORT void NaprTechenPrn(Canvas& Canvas, std::span<RNn> Pts, int32_t Head, double Len) {
  if (Pts.size() < 2) return;
  const double a = direction(Pts[0], Pts[1]);
  if (a == topo::NoDirection) return;
  const Point p0 = pointOf(Pts[0]);
  Point t = pointOf(Pts[1]);
  if (Len > 0) {
    t = along(p0, Len, a);
    Pts[1] = elementOf(t);
  }
  // The base of the wedge, 0.3 Head wide, lies across the direction at Pts[0].
  const long double w = 0.15L * Head;
  const long double left = a + kPi / 2.0L, right = a - kPi / 2.0L;
  const Point wedge[] = {{Round(p0.x - w * std::cos(left)), Round(p0.y - w * std::sin(left))},
                         {Round(p0.x - w * std::cos(right)), Round(p0.y - w * std::sin(right))},
                         t};
  Canvas.polygon(wedge);
  barbs(Canvas, t, Head, a);
}

TOPO_EXPORT void PrnVynoska(Canvas& Canvas, std::span<RNn> Pts, int32_t Head) {
  const size_t n = Pts.size();
  if (n < 2) return;
  Canvas.moveTo(Pts[0].X, Pts[0].Y);
  for (size_t i = 1; i < n; ++i) Canvas.lineTo(Pts[i].X, Pts[i].Y);
  const double a = direction(Pts[n - 2], Pts[n - 1]);
  if (a == topo::NoDirection) return;
  barbs(Canvas, pointOf(Pts[n - 1]), Head, a);
}

TOPO_EXPORT void PrnDrenaj(Canvas& Canvas, std::span<RNn> Pts, int32_t Head) {
  if (Pts.size() < 2) return;
  const double a = direction(Pts[0], Pts[1]);
  if (a == topo::NoDirection) return;
  const Point p1 = pointOf(Pts[1]);
  stroke(Canvas, pointOf(Pts[0]), p1);
  barbs(Canvas, p1, Head, a);
}

#include "segment_signs.h"

#include "screen_draw.h"

using topo::Canvas;
using topo::Point;
using topo::RNn;
using topo::Round;
using topo::wrapSub;
using topo::wrapAdd;
using namespace topo::scr;

namespace {

// A bar across the direction a, +-half px either side of p.
void crossBar(Canvas& cv, Point p, long double a, long double half) {
  stroke(cv, along(p, half, a + kPi / 2), along(p, -half, a + kPi / 2));
}

// The symbol point (U, V) about (X0, Y0) at the angle A: U along it, V across it.
struct Turned {
  Point origin;
  double angle;
  Point operator()(int32_t u, int32_t v) const {
    Point p;
    topo::RotPoint(origin.x, origin.y, u, v, angle, p.x, p.y);
    return p;
  }
};

}  // namespace

TOPO_EXPORT void NaprTechen(Canvas& Canvas, std::span<const RNn> Pts) {
  if (Pts.size() < 2) return;
  const Point p0 = pointOf(Pts[0]), p1 = pointOf(Pts[1]);
  stroke(Canvas, p0, p1);
  const Segment s = segmentOf(Pts[0], Pts[1]);
  if (s.hasDirection()) barbs(Canvas, p1, s.angle, kPi / 6, 6);
}

TOPO_EXPORT void Drenaj(Canvas& Canvas, std::span<const RNn> Pts) {
  if (Pts.size() < 2) return;
  NaprTechen(Canvas, Pts);
  const Segment s = segmentOf(Pts[0], Pts[1]);
  if (s.hasDirection()) crossBar(Canvas, pointOf(Pts[0]), s.angle, 4);
}

TOPO_EXPORT void D_PerehodPK(Canvas& Canvas, std::span<const RNn> Pts) {
  if (Pts.size() < 2) return;
  const Point p1 = pointOf(Pts[1]);
  stroke(Canvas, pointOf(Pts[0]), p1);
  const Segment s = segmentOf(Pts[0], Pts[1]);
  if (s.hasDirection()) crossBar(Canvas, p1, s.angle, 4);
}

TOPO_EXPORT void MestoShirn(Canvas& Canvas, std::span<const RNn> Pts) {
  if (Pts.size() < 2) return;
  const Segment s = segmentOf(Pts[0], Pts[1]);
  if (!s.hasDirection()) return;
  const Point p0 = pointOf(Pts[0]), p1 = pointOf(Pts[1]);
  stroke(Canvas, p0, p1);
  barbs(Canvas, p1, s.angle, kPi / 8, 6);
  const double back = static_cast<double>(s.angle + kPi);
  barbs(Canvas, p0, back, kPi / 8, 6);
}

TOPO_EXPORT void Parnik(Canvas& Canvas, std::span<const RNn> Pts) {
  if (Pts.size() < 2) return;
  const Segment s = segmentOf(Pts[0], Pts[1]);
  // Coincident points give the band no side to lie on.
  if (!s.hasDirection()) return;
  const double b = static_cast<double>(s.angle - kPi / 2);
  const int32_t ox = Round(2 * std::cos(static_cast<long double>(b)));
  const int32_t oy = Round(2 * std::sin(static_cast<long double>(b)));
  const Point p0 = pointOf(Pts[0]), p1 = pointOf(Pts[1]);
  const auto minus = [&](Point p) { return Point{wrapSub(p.x, ox), wrapSub(p.y, oy)}; };
  const auto plus = [&](Point p) { return Point{wrapAdd(p.x, ox), wrapAdd(p.y, oy)}; };
  polyline(Canvas, {p0, minus(p0), minus(p1), p1});
  polyline(Canvas, {p0, plus(p0), plus(p1), p1});
  const Point m =
      at((static_cast<long double>(p0.x) + p1.x) / 2, (static_cast<long double>(p0.y) + p1.y) / 2);
  stroke(Canvas, minus(m), plus(m));
}

TOPO_EXPORT void MostOs(Canvas& Canvas, std::span<const RNn> Pts, int32_t Code) {
  if (Pts.size() < 2) return;
  const Segment s = segmentOf(Pts[0], Pts[1]);
  // Coincident points give the bridge no direction (and the spanning codes no length).
  if (!s.hasDirection()) return;
  const int32_t l = (Code == 1574 || Code == 1578) ? Round(s.len) : 8;
  const int32_t l3 = wrapAdd(l, 3);
  const Turned r{pointOf(Pts[0]), s.angle};
  polyline(Canvas, {r(-3, -6), r(0, -3), r(l, -3), r(l3, -6)});
  polyline(Canvas, {r(-3, 6), r(0, 3), r(l, 3), r(l3, 6)});
}

TOPO_EXPORT void MostPesh(Canvas& Canvas, std::span<const RNn> Pts) {
  if (Pts.size() < 2) return;
  const Segment s = segmentOf(Pts[0], Pts[1]);
  if (!s.hasDirection()) return;
  const int32_t l = Round(s.len);
  const int32_t l3 = wrapAdd(l, 3);
  const Turned r{pointOf(Pts[0]), s.angle};
  polyline(Canvas, {r(-3, -3), r(0, 0), r(l, 0), r(l3, -3)});
  stroke(Canvas, r(-3, 3), r(0, 0));
  stroke(Canvas, r(l, 0), r(l3, 3));
}

TOPO_EXPORT void RodnikL(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  dot(Canvas, 2, {X, Y});
  const Turned r{{X, Y}, A};
  polyline(Canvas, {r(0, 2 * S), r(0, 3 * S), r(2 * S, 5 * S), r(-2 * S, 7 * S)});
}

TOPO_EXPORT void EshlLineDisp(Canvas& Canvas, int32_t X, int32_t Y) {
  const int32_t right = wrapAdd(X, 240), below = wrapAdd(Y, 3), above = wrapSub(Y, 3);
  stroke(Canvas, {X, Y}, {right, Y});
  stroke(Canvas, {X, below}, {right, below});
  for (int32_t j = 0; j <= 6; ++j) {
    const int32_t x = wrapAdd(X, 40 * j);
    stroke(Canvas, {x, below}, {x, above});
  }
}

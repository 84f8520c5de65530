#include "segment_signs.h"

#include "screen_draw.h"
#include "turns.h"

using topo::Canvas;
using topo::Point;
using topo::RNn;
using topo::Round;
using topo::wrapAdd;
using topo::wrapSub;
using namespace topo::scr;

namespace {

// A bar across the direction of t, +-half px either side of p.
void crossBar(Canvas& cv, Point p, const Turn& t, long double half) {
  Turn across;
  across.aimTurned(t, kPi / 2, 1);
  stroke(cv, across.along(p, half), across.along(p, -half));
}

// The cosine and sine of a barb's spread, each the double nearest.
struct Spread {
  explicit Spread(long double a)
      : angle(a), c(static_cast<double>(std::cos(a))), s(static_cast<double>(std::sin(a))) {}
  long double angle;
  double c, s;
};

// barbs() along the direction of t: two barbs of length l from the tip back along it, at
// +-spread off it.
void barbs(Canvas& cv, Point tip, const Turn& t, const Spread& spread, long double l) {
  Turn plus, minus;
  plus.aimRotated(t, spread.angle, spread.c, spread.s);
  minus.aimRotated(t, -spread.angle, spread.c, -spread.s);
  stroke(cv, tip, plus.along(tip, -l));
  stroke(cv, tip, minus.along(tip, -l));
}

const Spread& sixth() {
  static const Spread s(kPi / 6);
  return s;
}
const Spread& eighth() {
  static const Spread s(kPi / 8);
  return s;
}

// The symbol point (U, V) about (X0, Y0) at the angle A: U along it, V across it, as
// RotPoint turns it; in double where that decides the rounding.
struct Turned {
  Point origin;
  double angle;
  const Turn& turn;  // aimed at angle
  Point operator()(int32_t u, int32_t v) const {
    Point p;
    int64_t ox = 0, oy = 0;
    if (turn.rotated(u, v, ox, oy)) {
      p.x = static_cast<int32_t>(static_cast<uint32_t>(origin.x) + static_cast<uint64_t>(ox));
      p.y = static_cast<int32_t>(static_cast<uint32_t>(origin.y) + static_cast<uint64_t>(oy));
      return p;
    }
    topo::RotPoint(origin.x, origin.y, u, v, angle, p.x, p.y);
    return p;
  }
};

}  // namespace

TOPO_EXPORT void NaprTechen(Canvas& Canvas, std::span<const RNn> Pts) {
  if (Pts.size() < 2) return;
  const Point p0 = pointOf(Pts[0]), p1 = pointOf(Pts[1]);
  stroke(Canvas, p0, p1);
  Heading& h = headingOf(Pts[0], Pts[1]);
  if (h.seg.hasDirection()) barbs(Canvas, p1, h.turn, sixth(), 6);
}

TOPO_EXPORT void Drenaj(Canvas& Canvas, std::span<const RNn> Pts) {
  if (Pts.size() < 2) return;
  NaprTechen(Canvas, Pts);
  Heading& h = headingOf(Pts[0], Pts[1]);
  if (h.seg.hasDirection()) crossBar(Canvas, pointOf(Pts[0]), h.turn, 4);
}

TOPO_EXPORT void D_PerehodPK(Canvas& Canvas, std::span<const RNn> Pts) {
  if (Pts.size() < 2) return;
  const Point p1 = pointOf(Pts[1]);
  stroke(Canvas, pointOf(Pts[0]), p1);
  LazyHeading& h = lazyHeadingOf(Pts[0], Pts[1]);
  if (h.has) crossBar(Canvas, p1, h.turn, 4);
}

TOPO_EXPORT void MestoShirn(Canvas& Canvas, std::span<const RNn> Pts) {
  if (Pts.size() < 2) return;
  Heading& h = headingOf(Pts[0], Pts[1]);
  if (!h.seg.hasDirection()) return;
  const Point p0 = pointOf(Pts[0]), p1 = pointOf(Pts[1]);
  stroke(Canvas, p0, p1);
  barbs(Canvas, p1, h.turn, eighth(), 6);
  Turn back;
  back.aim(static_cast<double>(h.seg.angle + kPi));
  barbs(Canvas, p0, back, eighth(), 6);
}

TOPO_EXPORT void Parnik(Canvas& Canvas, std::span<const RNn> Pts) {
  if (Pts.size() < 2) return;
  const Segment s = headingOf(Pts[0], Pts[1]).seg;
  // Coincident points give the band no side to lie on.
  if (!s.hasDirection()) return;
  Turn side;
  side.aim(static_cast<double>(s.angle - kPi / 2));
  // (Round(2 cos b), Round(2 sin b)): 0 + 2 cos b is 2 cos b to the last bit.
  const Point o = side.along({0, 0}, 2);
  const int32_t ox = o.x, oy = o.y;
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
  Heading& h = headingOf(Pts[0], Pts[1]);
  const Segment s = h.seg;
  // Coincident points give the bridge no direction (and the spanning codes no length).
  if (!s.hasDirection()) return;
  const int32_t l = (Code == 1574 || Code == 1578) ? Round(s.len) : 8;
  const int32_t l3 = wrapAdd(l, 3);
  const Turned r{pointOf(Pts[0]), s.angle, h.turn};
  polyline(Canvas, {r(-3, -6), r(0, -3), r(l, -3), r(l3, -6)});
  polyline(Canvas, {r(-3, 6), r(0, 3), r(l, 3), r(l3, 6)});
}

TOPO_EXPORT void MostPesh(Canvas& Canvas, std::span<const RNn> Pts) {
  if (Pts.size() < 2) return;
  Heading& h = headingOf(Pts[0], Pts[1]);
  const Segment s = h.seg;
  if (!s.hasDirection()) return;
  const int32_t l = Round(s.len);
  const int32_t l3 = wrapAdd(l, 3);
  const Turned r{pointOf(Pts[0]), s.angle, h.turn};
  polyline(Canvas, {r(-3, -3), r(0, 0), r(l, 0), r(l3, -3)});
  stroke(Canvas, r(-3, 3), r(0, 0));
  stroke(Canvas, r(l, 0), r(l3, 3));
}

TOPO_EXPORT void RodnikL(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  dot(Canvas, 2, {X, Y});
  Turn t;
  t.aim(A);
  const Turned r{{X, Y}, A, t};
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

#include "vertex_signs.h"

#include <cmath>

#include "dmatemat.h"
#include "line_notation.h"
#include "numbers/numbers.h"
#include "rect_marks.h"

using topo::Canvas;
using topo::Point;
using topo::RNn;
using namespace topo::path;

namespace {

// The vertex signs build their points from integer points and real offsets whose
// products are stored as doubles before they are added; device sums wrap in 32 bits.

Point at(RNn p) { return {p.X, p.Y}; }

Point plus(Point q, Point d) { return {topo::wrapAdd(q.x, d.x), topo::wrapAdd(q.y, d.y)}; }

Point minus(Point q, Point d) {
  return {static_cast<int32_t>(static_cast<uint32_t>(q.x) - static_cast<uint32_t>(d.x)),
          static_cast<int32_t>(static_cast<uint32_t>(q.y) - static_cast<uint32_t>(d.y))};
}

// Rnd(Q + s dir a) of an integer point Q, the offset stored as a double first. The
// signs aim along turned directions that a zigzag takes once each: their points are
// worked out in double, and in extended precision only near a half.
Point shifted(Point q, long double s, double a) { return QuickDir(a).shifted(q, s); }

// The box Q - r .. Q + r of a circle round an integer point.
void discBox(Canvas& c, Point q, int32_t r) {
  const Point lo = minus(q, {r, r}), hi = plus(q, {r, r});
  c.ellipse(lo.x, lo.y, hi.x, hi.y);
}

void ringBox(Canvas& c, Point q, int32_t r) {
  const Point lo = minus(q, {r, r}), hi = plus(q, {r, r});
  c.arc(lo.x, lo.y, hi.x, hi.y, hi.x, hi.y, hi.x, hi.y);
}

// Length and direction of the segment from a to b; false when it has none.
bool segment(RNn a, RNn b, double& Len, double& Ang) {
  topo::Dirug(a.X, b.X, a.Y, b.Y, Len, Ang);
  return Ang != topo::NoDirection;
}
bool segment(ShortVectors& v, RNn a, RNn b, double& Len, double& Ang) {
  v.dirug(at(a), at(b), Len, Ang);
  return Ang != topo::NoDirection;
}

// Calls sign(i, from, to, Len, Ang) for each segment that has a direction; the others
// are left out whole.
template <class Sign>
void eachSegment(std::span<const RNn> Pts, Sign sign) {
  ShortVectors vectors;
  for (size_t i = 1; i < Pts.size(); ++i) {
    double Len = 0.0, Ang = 0.0;
    if (segment(vectors, Pts[i - 1], Pts[i], Len, Ang))
      sign(i, at(Pts[i - 1]), at(Pts[i]), Len, Ang);
  }
}

// Ri(offset(s, a)).
Point vec(QuickDir& a, long double s) { return a.shifted({0, 0}, s); }

// The directions of a segment's arrow heads, Ang + pi/6 and Ang - pi/6, taken once for
// all its heads.
struct Heads {
  explicit Heads(double Ang) : plus(turn(Ang, kPi / 6)), minus(turn(Ang, -kPi / 6)) {}
  QuickDir plus, minus;
};

// An arrow head at T: barbs from T to Rnd(T + s dir(Ang + pi/6)), then to
// Rnd(T + s dir(Ang - pi/6)). A negative s points the head along Ang.
void head(Canvas& c, Point t, long double s, Heads& h) {
  stroke(c, t, h.plus.shifted(t, s));
  stroke(c, t, h.minus.shifted(t, s));
}

}  // namespace

TOPO_EXPORT void CimetierPrn(Canvas& Canvas, std::span<const RNn> Pts, int32_t R) {
  if (Pts.empty()) return;
  for (size_t i = 1; i < Pts.size(); ++i) {
    if (Pts[i - 1].X >= 0 && Pts[i].X >= 0) stroke(Canvas, at(Pts[i - 1]), at(Pts[i]));
  }
  // A running mean that skips the second point, as the sign has always been placed.
  Real M = real(at(Pts[0]));
  for (size_t m = 2; m < Pts.size(); ++m) {
    const long double n = static_cast<long double>(m);
    M.x = static_cast<double>(M.x + (Pts[m].X - static_cast<long double>(M.x)) / n);
    M.y = static_cast<double>(M.y + (Pts[m].Y - static_cast<long double>(M.y)) / n);
  }
  const Point c{Round(M.x), Round(M.y)};
  stroke(Canvas, plus(c, {R, 0}), minus(c, {R, 0}));
  stroke(Canvas, minus(c, {0, R}), plus(c, {0, R}));
}

TOPO_EXPORT void PrnPerehodPK(Canvas& Canvas, std::span<const RNn> Pts, double W) {
  if (Pts.size() < 2) return;
  stroke(Canvas, at(Pts[0]), at(Pts[1]));
  double Len = 0.0, Ang = 0.0;
  if (!segment(Pts[0], Pts[1], Len, Ang)) return;
  const Real d = offset(0.5L * W, turn(Ang, kPi / 2));
  const long double x = Pts[1].X, y = Pts[1].Y;
  stroke(Canvas, {Round(x + d.x), Round(y + d.y)}, {Round(x - d.x), Round(y - d.y)});
}

TOPO_EXPORT void PrnMestoShirn3(Canvas& Canvas, std::span<const RNn> Pts, double L) {
  if (Pts.size() < 3) return;
  double Len = 0.0, Ang1 = 0.0, Ang2 = 0.0;
  if (!segment(Pts[0], Pts[1], Len, Ang1)) return;
  const Point mid = at(Pts[1]);
  stroke(Canvas, mid, shifted(mid, -static_cast<long double>(L), Ang1));
  if (!segment(Pts[1], Pts[2], Len, Ang2)) return;
  stroke(Canvas, mid, shifted(mid, L, Ang2));
}

TOPO_EXPORT void PrnLep10(Canvas& Canvas, std::span<const RNn> Pts, int32_t W, int32_t H,
                          double ArrowSize, uint8_t RoundPylon) {
  const double S1 = static_cast<double>(2.5L * ArrowSize);
  const double S2 = static_cast<double>(0.84L * ArrowSize);
  eachSegment(Pts, [&](size_t i, Point from, Point to, double Len, double Ang) {
    if (RoundPylon != 0) {
      discBox(Canvas, from, W);
    } else {
      PrnRectFill(Canvas, W / 2, H, from.x, from.y, Ang);
    }
    stroke(Canvas, from, to);
    if (Len < S1) return;
    QuickDir along(Ang);
    Heads heads(Ang);
    head(Canvas, along.shifted(from, S1), -static_cast<long double>(S2), heads);
    if (Len < 2 * static_cast<long double>(S1) || i + 1 == Pts.size()) return;
    head(Canvas, along.shifted(to, -static_cast<long double>(S1)), S2, heads);
  });
}

TOPO_EXPORT void PrnLep5(Canvas& Canvas, std::span<const RNn> Pts, int32_t W, int32_t H,
                         double ArrowSize, uint8_t RoundPylon, uint8_t Double2, uint8_t Dot) {
  const double S1 = static_cast<double>(4.0L * ArrowSize);
  const int32_t d = Round(0.1L * ArrowSize);
  const double B = static_cast<double>(0.75L * ArrowSize);
  eachSegment(Pts, [&](size_t, Point from, Point to, double Len, double Ang) {
    if (RoundPylon != 0) {
      discBox(Canvas, from, W);
      if (Dot != 0) discBox(Canvas, from, d);
    } else if (Dot != 0) {
      PrnRectFrame(Canvas, W, H, from.x, from.y, -Ang);
    } else {
      PrnRectFill(Canvas, W, H, from.x, from.y, -Ang);
    }
    QuickDir along(Ang);
    const Point inset = vec(along, W);
    stroke(Canvas, plus(from, inset), minus(to, inset));
    if (Len / 2 < S1) return;
    Heads heads(Ang);
    const Point back = vec(along, B);
    const Point t1 = along.shifted(from, S1);
    head(Canvas, t1, -static_cast<long double>(ArrowSize), heads);
    if (Double2 != 0) head(Canvas, minus(t1, back), -static_cast<long double>(B), heads);
    const Point t2 = along.shifted(to, -static_cast<long double>(S1));
    head(Canvas, t2, ArrowSize, heads);
    if (Double2 != 0) head(Canvas, plus(t2, back), B, heads);
  });
}

TOPO_EXPORT void PrnSvjaz5(Canvas& Canvas, std::span<const RNn> Pts, double D, uint8_t Filled) {
  const double S = static_cast<double>(4.0L * D);
  const int32_t r = Round(0.25L * D);
  const int32_t r2 = topo::wrapAdd(r, r);
  eachSegment(Pts, [&](size_t, Point from, Point to, double Len, double Ang) {
    QuickDir along(Ang);
    const Point inset = vec(along, r2);
    stroke(Canvas, plus(from, inset), minus(to, inset));
    if (Filled != 0) {
      discBox(Canvas, from, r2);
    } else {
      ringBox(Canvas, from, r2);
    }
    if (Len / 2 < S) return;
    discBox(Canvas, along.shifted(from, S), r);
    discBox(Canvas, along.shifted(to, -static_cast<long double>(S)), r);
  });
}

TOPO_EXPORT void PrnLotok5(Canvas& Canvas, std::span<const RNn> Pts, int32_t W, int32_t S) {
  const long double half = S / 2.0L;
  const int32_t dot = Round(S / 8.0L);
  // Rounded wide: the distance of the dot is only ever used as a real.
  const int64_t out = topo::Round64(W + half);
  ShortVectors vectors;
  for (size_t i = 1; i < Pts.size(); ++i) {
    double Len = 0.0, Ang = 0.0;
    // The supports stop at the first repeated point: the vertices after it get none.
    if (!segment(vectors, Pts[i - 1], Pts[i], Len, Ang)) return;
    const Point v = at(Pts[i - 1]);
    QuickDir a(Ang);
    const Point along = vec(a, S), back = vec(a, half);
    for (const double m : {turn(Ang, -kPi / 2), turn(Ang, kPi / 2)}) {
      QuickDir md(m);
      const Point side = vec(md, S);
      Point q = plus(minus(v, back), vec(md, W));
      Canvas.moveTo(q.x, q.y);
      q = plus(q, side);
      Canvas.lineTo(q.x, q.y);
      q = plus(q, along);
      Canvas.lineTo(q.x, q.y);
      q = minus(q, side);
      Canvas.lineTo(q.x, q.y);
      discBox(Canvas, plus(v, vec(md, static_cast<long double>(out))), dot);
    }
  }
}

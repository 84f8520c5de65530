#include "polyline_signs.h"

#include <array>
#include <vector>

#include "screen_draw.h"
#include "segment_signs.h"
#include "turns.h"

using topo::Canvas;
using topo::Point;
using topo::RNn;
using topo::wrapAdd;
using topo::wrapSub;
using namespace topo::scr;

namespace {

// A segment's direction, aimed once for each vector of a line.
struct Aimed {
  explicit Aimed(double a) { turn.aim(a); }
  Turn turn;
};

// A power line's segment: its direction from either end, aimed once for each vector.
struct BothWays {
  explicit BothWays(double a) {
    forth.aim(a);
    back.aim(a + kPi);
  }
  Turn forth, back;
};

// A tram line's segment: its direction and the two across it that its ticks reach by,
// Dirug taken only where a tick comes near a half or the walk near the segment's end.
struct Ticked {
  Ticked(RNn p, RNn q) {
    segment.of(p, q);
    has = p.X != q.X || p.Y != q.Y;
    if (!has) return;
    quickLen = along.aimAt(segment, p, q);
    right.aimTurned(along, kPi / 2, 1);
    left.aimTurned(right, kPi, 2);
  }
  LazySegment segment;
  Turn along, left, right;
  double quickLen = 0;  // within 4e-16 of it of Dirug's length
  bool has = false;
};

enum class Strip { None, Circles, PixelsAndCircles, CirclesEveryOther, DotsEveryOther };

Strip stripOf(int32_t code) {
  if (code >= 3860 && code <= 3862) return Strip::Circles;
  if (code == 3970 || code == 3971) return Strip::PixelsAndCircles;
  if (code == 4741) return Strip::DotsEveryOther;
  if (code >= 4740 && code <= 4743) return Strip::CirclesEveryOther;
  return Strip::None;
}

// marksAlong's test after the mark at dist = j * spacing: whether the rest of the segment
// is longer than the spacing, len - r > spacing with r the length of dist (cos a, sin a)
// in extended precision. That length is |dist| within 1e-18 of it, so away from the
// boundary by a billionth of len + spacing the test needs no extended cosine and sine.
// The walks' dist and spacing are whole multiples of a few pixels, exact in double, and
// dist never passes len + spacing: rest in double is within 1e-15 of len + spacing of the
// extended one, and twice the margin away from the boundary decides in double alone.
// The length there may be Dirug's or one within 1e-15 of it of Dirug's (a few more
// roundings, far inside the margin); exactLen() gives Dirug's own where the margin does
// not decide.
template <class ExactLen>
inline bool goesOn(Turn& t, double quickLen, ExactLen&& exactLen, long double dist,
                   long double spacing) {
  const double quick =
      quickLen - std::fabs(static_cast<double>(dist)) - static_cast<double>(spacing);
  const double margin = 2e-9 * (quickLen + static_cast<double>(spacing));
  if (quick > margin) return true;
  if (quick < -margin) return false;
  const double len = exactLen();
  const long double rest = len - std::fabs(dist) - spacing;
  const long double sure = 1e-9L * (len + spacing);
  if (rest > sure) return true;
  if (rest < -sure) return false;
  const long double dx = dist * t.cosine(), dy = dist * t.sine();
  return len - std::sqrt(dx * dx + dy * dy) > spacing;
}

}  // namespace

TOPO_EXPORT void D_Kontset(Canvas& Canvas, std::span<const RNn> Pts) {
  if (Pts.size() < 2) return;
  stroke(Canvas, pointOf(Pts[0]), pointOf(Pts[1]));
}

TOPO_EXPORT void TramLine(Canvas& Canvas, std::span<const RNn> Pts) {
  if (tooManyMarks(Pts, 10)) {
    solidLine(Canvas, Pts);
    return;
  }
  // A digitised river's segments of a few pixels take most of the 48 vectors of up to
  // three pixels each way: room for all of them.
  KeptSegments<Ticked, 6> segments;
  for (size_t i = 1; i < Pts.size(); ++i) {
    const RNn p = Pts[i - 1], q = Pts[i];
    if (!drawable(p, q)) continue;
    stroke(Canvas, pointOf(p), pointOf(q));
    Ticked& t = segments.of(p, q).extra();
    if (!t.has) continue;
    const auto dirugLen = [&t] { return t.segment.seg().len; };
    // marksAlong's walk: a tick across at j * 10 while the rest of the segment is longer
    // than 10, each end 2.5 off the point of the segment, as one sum rounded once.
    for (int64_t j = 0;; ++j) {
      const long double dist = j * 10.0L;
      stroke(Canvas, Turn::along(pointOf(p), dist, t.along, 2.5L, t.left),
             Turn::along(pointOf(p), dist, t.along, 2.5L, t.right));
      if (!goesOn(t.along, t.quickLen, dirugLen, dist, 10)) break;
    }
  }
}

TOPO_EXPORT void D_Polosa(Canvas& Canvas, std::span<const RNn> Pts, int32_t Code) {
  const Strip strip = stripOf(Code);
  if (strip == Strip::None) return;
  const bool withLine = Code >= 4740 && Code <= 4743;
  const long double spacing = strip == Strip::Circles ? 10 : 6;
  if (tooManyMarks(Pts, static_cast<double>(spacing))) {
    solidLine(Canvas, Pts);
    return;
  }
  KeptSegments<Aimed> segments;
  for (size_t i = 1; i < Pts.size(); ++i) {
    const RNn p = Pts[i - 1], q = Pts[i];
    if (!drawable(p, q)) continue;
    auto& kept = segments.of(p, q);
    const Segment& s = kept.seg;
    if (withLine) stroke(Canvas, pointOf(p), pointOf(q));
    if (!s.hasDirection()) continue;
    int32_t k = 0;
    Turn& t = kept.extra().turn;
    const auto dirugLen = [&s] { return s.len; };
    // marksAlong's walk, with its points through the turn: the marks at j * spacing
    // while the rest of the segment is longer than the spacing.
    for (int64_t j = 0;; ++j) {
      const long double dist = j * spacing;
      const bool odd = ++k % 2 == 1;
      const Point m = t.along(pointOf(p), dist);
      switch (strip) {
        case Strip::Circles:
          circle(Canvas, 2, m);
          break;
        case Strip::PixelsAndCircles:
          if (odd)
            Canvas.setPixel(m.x, m.y, 0);
          else
            circle(Canvas, 2, m);
          break;
        case Strip::CirclesEveryOther:
          if (odd) circle(Canvas, 2, m);
          break;
        case Strip::DotsEveryOther:
          if (odd) dot(Canvas, 2, m);
          break;
        case Strip::None:
          break;
      }
      if (!goesOn(t, s.len, dirugLen, dist, spacing)) break;
    }
  }
}

TOPO_EXPORT void D_Lep(Canvas& Canvas, std::span<const RNn> Pts, int32_t Code) {
  if (Code == 1152 || Code == 1154) {
    NaprTechen(Canvas, Pts);
    return;
  }
  KeptSegments<BothWays> segments;
  for (size_t i = 0; i < Pts.size(); ++i) {
    circle(Canvas, 2, pointOf(Pts[i]));
    if (i == 0 || !drawable(Pts[i - 1], Pts[i])) continue;
    auto& kept = segments.of(Pts[i - 1], Pts[i]);
    if (!kept.seg.hasDirection()) continue;
    const Point p = pointOf(Pts[i - 1]), q = pointOf(Pts[i]);
    BothWays& turns = kept.extra();
    stroke(Canvas, p, turns.forth.along(p, 10));
    stroke(Canvas, q, turns.back.along(q, 10));
  }
}

TOPO_EXPORT void Plosh(Canvas& Canvas, std::span<RNn> Pts, int32_t N, uint8_t& Done) {
  Done = 1;
  // The ring is the first N points of the host's array; anything else is not one.
  if (N < 1 || static_cast<size_t>(N) > Pts.size()) return;
  const size_t n = static_cast<size_t>(N);
  if (Pts[n - 1].X != Pts[0].X) Pts[n - 1] = Pts[0];
  std::vector<Point> ring(n);
  ring[0] = pointOf(Pts[0]);
  for (size_t j = 1; j < n; ++j) ring[j] = Pts[j].X < 0 ? ring[j - 1] : pointOf(Pts[j]);
  Canvas.polygon(ring);
}

TOPO_EXPORT void Cimetier(Canvas& Canvas, std::span<const RNn> Pts) {
  if (Pts.empty()) return;
  solidLine(Canvas, Pts);
  long double mx = Pts[0].X, my = Pts[0].Y;
  long double n = 2;
  for (size_t j = 2; j < Pts.size(); ++j, n += 1) {
    mx += (Pts[j].X - mx) / n;
    my += (Pts[j].Y - my) / n;
  }
  const Point m = at(mx, my);
  stroke(Canvas, {wrapAdd(m.x, 2), m.y}, {wrapSub(m.x, 2), m.y});
  stroke(Canvas, {m.x, wrapSub(m.y, 2)}, {m.x, wrapAdd(m.y, 2)});
}

TOPO_EXPORT void Figures(Canvas& Canvas, uint8_t Kind, std::span<const RNn> Pts) {
  const size_t corners = Kind == 3 ? 4 : Kind == 4 ? 3 : 0;
  if (corners == 0 || Pts.size() < corners) return;
  std::array<Point, 4> figure;
  for (size_t i = 0; i < corners; ++i) figure[i] = pointOf(Pts[i]);
  Canvas.polygon(std::span<const Point>(figure.data(), corners));
}

TOPO_EXPORT void Vynoska(Canvas& Canvas, std::span<const RNn> Pts) {
  const size_t n = Pts.size();
  if (n < 2) return;
  Canvas.moveTo(Pts[0].X, Pts[0].Y);
  for (size_t i = 1; i < n; ++i) Canvas.lineTo(Pts[i].X, Pts[i].Y);
  const Segment s = segmentOf(Pts[n - 2], Pts[n - 1]);
  if (!s.hasDirection()) return;
  barbs(Canvas, pointOf(Pts[n - 1]), s.angle, kPi / 6, 6);
}

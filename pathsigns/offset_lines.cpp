#include "offset_lines.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <new>
#include <optional>
#include <vector>

#include "dash_walker.h"
#include "dmatemat.h"
#include "line_notation.h"
#include "numbers/numbers.h"
#include "spline.h"

namespace topo::path {

namespace {

using LD = long double;
using Line = std::vector<RNn>;

enum Side : int { kLeft = -1, kRight = +1 };

constexpr int kSmooth = 10;

// Length and direction of the segment from a to b (A is NoDirection for equal points).
struct Segment {
  double D = 0.0;
  double A = NoDirection;
};

Segment segment(const RNn& a, const RNn& b) {
  Segment s;
  Dirug(a.X, b.X, a.Y, b.Y, s.D, s.A);
  return s;
}

Point point(const RNn& p) { return {p.X, p.Y}; }

// The directions of every segment of Pts, or nothing when one of them has none.
std::optional<std::vector<double>> directions(std::span<const RNn> Pts) {
  std::vector<double> a;
  a.reserve(Pts.size());
  ShortVectors vectors;
  for (size_t i = 1; i < Pts.size(); ++i) {
    double len = 0.0, ang = NoDirection;
    vectors.dirug(point(Pts[i - 1]), point(Pts[i]), len, ang);
    if (ang == NoDirection) return std::nullopt;
    a.push_back(ang);
  }
  return a;
}

// The integer vector of length H in the direction a.
RNn polar(double a, LD H) {
  const Point v = QuickDir(a).scaled(H);
  return {v.x, v.y};
}

// The normal offset of a segment of direction A at distance H on one side.
RNn normal(double A, LD H, Side side) {
  return polar(turn(A, static_cast<int>(side) * kPi / 2), H);
}

// The normals of one side of a line, kept by the segment's direction: a line whose
// segments come back to a few vectors (a digitised river) turns and takes the cosine of
// each direction once, and the normal of a segment serves both its vertices at one
// distance.
class Normals {
 public:
  explicit Normals(Side side) : side_(side) {}
  RNn of(double A, LD H) {
    const uint64_t bits = std::bit_cast<uint64_t>(A);
    const unsigned slot = static_cast<unsigned>((bits * 0x9E3779B97F4A7C15u) >> (64 - kBits));
    Kept* const kept = std::launder(reinterpret_cast<Kept*>(raw_));
    Kept& k = kept[slot];
    if (!(used_ & (1u << slot)) || k.bits != bits) {
      ::new (static_cast<void*>(&k))
          Kept{bits, QuickDir(turn(A, static_cast<int>(side_) * kPi / 2)), 0, {}, false};
      used_ |= 1u << slot;
    }
    // Equal distances give equal normals (+0 and -0 both round to nothing); a distance
    // that is no number never matches and raises where the normal is worked out.
    if (!k.hasV || !(k.h == H)) {
      const Point v = k.dir.scaled(H);
      k.v = {v.x, v.y};
      k.h = H;
      k.hasV = true;
    }
    return k.v;
  }

 private:
  struct Kept {
    uint64_t bits;
    QuickDir dir;
    LD h;
    RNn v;
    bool hasV;
  };
  static constexpr unsigned kBits = 5;
  const Side side_;
  // Slots are built when first used: a short line does not pay for clearing them all.
  uint32_t used_ = 0;
  alignas(Kept) unsigned char raw_[sizeof(Kept) << kBits];
};

RNn plus(const RNn& p, const RNn& o) { return {wrapAdd(p.X, o.X), wrapAdd(p.Y, o.Y)}; }
RNn minus(const RNn& p, const RNn& o) { return {wrapSub(p.X, o.X), wrapSub(p.Y, o.Y)}; }

// The offset line on one side of Pts, whose segments have the directions dirs, with the
// half-width H(i) at vertex i; nothing when a bisector has no direction.
std::optional<Line> offsetLine(std::span<const RNn> Pts, const std::vector<double>& dirs, Side side,
                               const std::function<LD(size_t)>& H) {
  const size_t n = Pts.size() - 1;
  Line line(Pts.size());
  // The offset vectors m of a line are integer vectors of about one length: the same few
  // come back at vertex after vertex.
  ShortVectors bisectors;
  Normals normals(side);
  for (size_t i = 0; i <= n; ++i) {
    const LD h = H(i);
    if (i == 0 || i == n) {
      line[i] = plus(Pts[i], normals.of(dirs[i == 0 ? 0 : n - 1], h));
      continue;
    }
    const RNn o1 = normals.of(dirs[i - 1], h);
    const RNn o2 = normals.of(dirs[i], h);
    const RNn m{Round((LD(o1.X) + o2.X) / 2), Round((LD(o1.Y) + o2.Y) / 2)};
    double len = 0.0;
    double a = NoDirection;
    Dir d;
    // From Pts[i] to Pts[i] + m, whose difference is m itself; polar(a, h) with the
    // bisector's kept cosine and sine.
    bisectors.dirug({0, 0}, {m.X, m.Y}, len, a, d);
    if (a == NoDirection) return std::nullopt;  // the line turns straight back
    line[i] = plus(Pts[i], {Round(h * d.c), Round(h * d.s)});
  }
  return line;
}

void strokeLine(Canvas& c, const Line& line) {
  c.moveTo(line[0].X, line[0].Y);
  for (size_t i = 1; i < line.size(); ++i) c.lineTo(line[i].X, line[i].Y);
}

int32_t count(std::span<const RNn> Pts) { return static_cast<int32_t>(Pts.size()); }

struct Sides {
  Line left, right;
};

// Both offset lines, or nothing for a line of fewer than two points or with a missing
// direction.
std::optional<Sides> sides(std::span<const RNn> Pts, const std::function<LD(size_t)>& H) {
  if (Pts.size() < 2) return std::nullopt;
  const auto dirs = directions(Pts);
  if (!dirs) return std::nullopt;
  auto right = offsetLine(Pts, *dirs, kRight, H);
  auto left = offsetLine(Pts, *dirs, kLeft, H);
  if (!right || !left) return std::nullopt;
  return Sides{std::move(*left), std::move(*right)};
}

std::optional<Sides> sides(std::span<const RNn> Pts, LD H) {
  return sides(Pts, [H](size_t) { return H; });
}

// Kind 10 smooths both lines, the left one first.
void smoothBoth(Sides& s, std::span<const RNn> Pts, uint8_t Kind) {
  if (Kind != kSmooth) return;
  PrnSpline(count(Pts), s.left);
  PrnSpline(count(Pts), s.right);
}

void strokeBoth(Canvas& c, const Sides& s) {
  strokeLine(c, s.left);
  strokeLine(c, s.right);
}

}  // namespace

}  // namespace topo::path

using namespace topo::path;

TOPO_EXPORT void PrnDoishParallel(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t W,
                                  uint8_t Kind) {
  auto both = sides(Pts, W);
  if (!both) return;
  if (Kind == kSmooth) {
    PrnSplineDraw(Canvas, count(Pts), both->left);
    PrnSplineDraw(Canvas, count(Pts), both->right);
    return;
  }
  strokeBoth(Canvas, *both);
}

TOPO_EXPORT void PrnDoishParallelDot(topo::Canvas& Canvas, std::span<const topo::RNn> Pts,
                                     double Gap, double Dash, int32_t W, uint8_t Kind) {
  auto both = sides(Pts, W);
  if (!both) return;
  smoothBoth(*both, Pts, Kind);
  // The two dashed lines are one call's elements.
  DashWalker right(Canvas, Gap, Dash), left(Canvas, Gap, Dash);
  if (tooManyElements({both->right, both->left}, right.roundsPerUnit())) {
    right.walkSolid(both->right);
    left.walkSolid(both->left);
    return;
  }
  right.walk(both->right);
  left.walk(both->left);
}

TOPO_EXPORT void PrnAvtoDor200(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t W) {
  if (Pts.size() < 2) return;
  const auto dirs = directions(Pts);
  if (!dirs) return;
  const size_t n = Pts.size() - 1;
  Line right(n + 1), left(n + 1);
  // A later segment overwrites the vertex it shares with the one before.
  for (size_t i = 1; i <= n; ++i) {
    const topo::RNn oR = normal((*dirs)[i - 1], W, kRight);
    const topo::RNn oL = normal((*dirs)[i - 1], W, kLeft);
    right[i - 1] = plus(Pts[i - 1], oR);
    right[i] = plus(Pts[i], oR);
    left[i - 1] = plus(Pts[i - 1], oL);
    left[i] = plus(Pts[i], oL);
  }
  std::vector<topo::Point> ring;
  ring.reserve(2 * n + 3);
  for (size_t i = 0; i <= n; ++i) ring.push_back(point(right[i]));
  for (size_t i = n + 1; i-- > 0;) ring.push_back(point(left[i]));
  ring.push_back(point(right[0]));
  Canvas.polygon(ring);
}

TOPO_EXPORT void ColoredGran(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t W) {
  if (Pts.size() < 2) return;
  const auto dirs = directions(Pts);
  if (!dirs) return;
  const auto right = offsetLine(Pts, *dirs, kRight, [W](size_t) { return LD(W); });
  if (!right) return;
  PrnAvtoDor200(Canvas, *right, W);
}

TOPO_EXPORT void PrnParnik(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double W) {
  if (Pts.size() < 2) return;
  const topo::RNn p0 = Pts[0], p1 = Pts[1];
  Segment s = segment(p0, p1);
  if (s.A == topo::NoDirection) return;
  const double H = static_cast<double>(0.3L * W);
  const topo::RNn r = normal(s.A, H, kLeft);

  Canvas.moveTo(p0.X, p0.Y);
  for (const topo::RNn& q : {minus(p0, r), minus(p1, r), p1}) Canvas.lineTo(q.X, q.Y);
  Canvas.moveTo(p0.X, p0.Y);
  for (const topo::RNn& q : {plus(p0, r), plus(p1, r), p1}) Canvas.lineTo(q.X, q.Y);

  const auto bar = [&](const topo::RNn& k) {
    stroke(Canvas, point(minus(k, r)), point(plus(k, r)));
  };
  if (s.D <= 3 * static_cast<LD>(W)) {
    bar({topo::Round((LD(p0.X) + p1.X) / 2), topo::Round((LD(p0.Y) + p1.Y) / 2)});
    return;
  }
  // Past this point the length exceeds 3 W. A width of zero or below would never use
  // the length up: such a greenhouse gets no bars.
  if (!(W > 0)) return;
  const topo::RNn step = polar(s.A, 2 * LD(W));
  // Nor does one with more bars, one every 2 W, than a call lays (unless its step rounds
  // to nothing and it gets one bar, below).
  if ((step.X != 0 || step.Y != 0) && s.D / (2 * LD(W)) > kMostElements) return;
  topo::RNn k = p0;
  do {
    k = plus(k, step);
    bar(k);
    // A step that rounds to nothing leaves every further bar on this one.
    if (step.X == 0 && step.Y == 0) return;
    s.D = static_cast<double>(s.D - 2 * LD(W));
  } while (s.D > 2 * LD(W));
}

TOPO_EXPORT void PrnReka(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double W0, double W1,
                         uint8_t Kind, uint32_t Fill) {
  const size_t n = Pts.size() - 1;
  auto both = sides(Pts, [&](size_t i) { return W0 + LD(i) * (LD(W1) - W0) / LD(n); });
  if (!both) return;
  smoothBoth(*both, Pts, Kind);
  if (Fill == 0) {
    strokeBoth(Canvas, *both);
    return;
  }
  std::vector<topo::Point> ring;
  ring.reserve(both->right.size() + both->left.size());
  for (const topo::RNn& p : both->right) ring.push_back(point(p));
  for (auto it = both->left.rbegin(); it != both->left.rend(); ++it) ring.push_back(point(*it));
  Canvas.polygon(ring);
}

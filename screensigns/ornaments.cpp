#include "ornaments.h"

#include <cmath>
#include <cstdint>

#include "screen_draw.h"
#include "turns.h"

using topo::Canvas;
using topo::Point;
using topo::RNn;
using topo::wrapAdd;
using namespace topo::scr;

namespace {

double plus(double a, long double b) { return static_cast<double>(a + b); }

// The directions that the marks of one segment turn by, all derived from the segment's
// direction a as the marks derive them (each stored as a double), each aimed when a mark
// first needs it: every mark of the segment turns by the same few directions, so their
// cosines and sines are taken once per segment instead of once per mark.
class Directions {
 public:
  enum Slot {
    Along,           // a
    Across,          // a + pi/2
    AcrossBack,      // (a + pi/2) + pi
    Slant,           // a - pi/6
    Three1,          // (a + pi/2) - pi/6
    Three2,          // ((a + pi/2) - pi/6) + pi/6
    TurnLeft,        // a - pi/4
    TurnLeftAcross,  // (a - pi/4) + pi/2
    TurnBack,        // a + pi
    TurnBackAcross,  // (a + pi) + pi/2
    kSlots
  };

  explicit Directions(double a) { angle_[Along] = a; }

  Turn& operator[](Slot k) {
    if (!(known_ & (1u << k))) {
      turns_[k].aim(angleOf(k));
      known_ |= 1u << k;
    }
    return turns_[k];
  }

 private:
  double angleOf(Slot k) {
    if (k == Along || (angled_ & (1u << k))) return angle_[k];
    const double a = angle_[Along];
    double v = a;
    switch (k) {
      case Along:
      case kSlots:
        break;
      case Across:
        v = plus(a, kPi / 2);
        break;
      case AcrossBack:
        v = plus(angleOf(Across), kPi);
        break;
      case Slant:
        v = plus(a, -kPi / 6);
        break;
      case Three1:
        v = plus(angleOf(Across), -kPi / 6);
        break;
      case Three2:
        v = plus(angleOf(Three1), kPi / 6);
        break;
      case TurnLeft:
        v = plus(a, -kPi / 4);
        break;
      case TurnLeftAcross:
        v = plus(angleOf(TurnLeft), kPi / 2);
        break;
      case TurnBack:
        v = plus(a, kPi);
        break;
      case TurnBackAcross:
        v = plus(angleOf(TurnBack), kPi / 2);
        break;
    }
    angle_[k] = v;
    angled_ |= 1u << k;
    return v;
  }

  double angle_[kSlots] = {};
  Turn turns_[kSlots];
  uint32_t known_ = 0, angled_ = 0;
};

// --- The five ornaments, each given its directions. ---

// A stroke of Len from the point in the direction A.
void DrawTick(Canvas& cv, int32_t X, int32_t Y, int32_t Len, Turn& A) {
  stroke(cv, A.along({X, Y}, Len), {X, Y});
}

// A bar of Len either side of the point: towards A and towards back = A + pi.
void DrawBar(Canvas& cv, int32_t X, int32_t Y, double Len, Turn& A, Turn& back) {
  stroke(cv, A.along({X, Y}, Len), back.along({X, Y}, Len));
}

// A dot of radius R and two of R/2, 6 and 12 away towards a1 = A - pi/6 and
// a2 = a1 + pi/6.
void DrawThreeCircles(Canvas& cv, int32_t X, int32_t Y, Turn& a1, Turn& a2, int32_t R) {
  dot(cv, R, {X, Y});
  const int32_t r = R / 2;
  dot(cv, r, a1.along({X, Y}, 6));
  dot(cv, r, a2.along({X, Y}, 12));
}

// The filled triangle with its base along A and its apex 3S away towards
// across = A + pi/2.
void DrawTriangle(Canvas& cv, int32_t X, int32_t Y, int32_t S, Turn& A, Turn& across) {
  const Point corners[] = {A.along({X, Y}, -S), across.along({X, Y}, 3.0L * S), A.along({X, Y}, S)};
  cv.polygon(corners);
}

void DrawHalfCircle(Canvas& cv, int32_t X, int32_t Y) {
  circle(cv, 3, {X, Y});
  cv.pie(X - 3, Y - 3, X + 3, Y + 3, X + 3, Y + 3, X - 3, Y - 3);
}

// --- The code tables. ---

enum class Mark {
  None,
  TickAcross,        // DrawTick(M, 4, A + pi/2)
  TickSlant,         // DrawTick(M, 4, A - pi/6)
  Dot,               // dot of radius 2
  Circle,            // circle outline of radius 2
  Bar3,              // DrawBar(M, 3.0, A + pi/2)
  Bar25,             // DrawBar(M, 2.5, A + pi/2)
  BarOrCircle,       // odd k: Bar25; even k: Circle
  ThreeCircles,      // DrawThreeCircles(M, A + pi/2, 2)
  Triangle,          // DrawTriangle(M, 2, A)
  TriangleTurning,   // odd k: DrawTriangle(M, 2, A - pi/4); even k: (M, 2, A + pi)
  HalfCircle,        // DrawHalfCircle(M)
  CircleOrSmallDot,  // odd k: Circle; even k: dot of radius 1
};

// The marks of a line of exactly two points, at its ends (and for ticks its middle).
enum class EndMarks { None, Ticks, Circles, Dots };

struct Row {
  int32_t lo, hi;
  Mark mark;
};

struct EndRow {
  int32_t lo, hi;
  EndMarks marks;
  bool noneAlong;  // the two-point line gets no marks along it
};

struct Table {
  std::span<const Row> rows;
  Mark otherwise;
  std::span<const EndRow> ends;
};

constexpr Row kPlainRows[] = {
    {401, 401, Mark::TickAcross},
    {840, 840, Mark::TickAcross},
    {860, 860, Mark::TickAcross},
    {870, 870, Mark::TickAcross},
    {880, 880, Mark::TickAcross},
    {890, 890, Mark::TickAcross},
    {1000, 1000, Mark::TickAcross},
    {1160, 1161, Mark::TickAcross},
    {1294, 1294, Mark::TickAcross},
    {1371, 1371, Mark::TickAcross},
    {1650, 1650, Mark::TickAcross},
    {1652, 1653, Mark::TickAcross},
    {1660, 1660, Mark::TickAcross},
    {1670, 1672, Mark::TickAcross},
    {1680, 1680, Mark::TickAcross},
    {1690, 1691, Mark::TickAcross},
    {1700, 1700, Mark::TickAcross},
    {2161, 2162, Mark::TickAcross},
    {2221, 2222, Mark::TickAcross},
    {2240, 2240, Mark::TickAcross},
    {2290, 2290, Mark::TickAcross},
    {2297, 2297, Mark::TickAcross},
    {2300, 2300, Mark::TickAcross},
    {2310, 2310, Mark::TickAcross},
    {2361, 2361, Mark::TickAcross},
    {2370, 2372, Mark::TickAcross},
    {3150, 3150, Mark::TickAcross},
    {3320, 3320, Mark::TickAcross},
    {3330, 3330, Mark::TickAcross},
    {3420, 3420, Mark::TickAcross},
    {3430, 3430, Mark::TickAcross},
    {4010, 4010, Mark::TickAcross},
    {4720, 4720, Mark::TickAcross},
    {4730, 4730, Mark::TickAcross},
    {4750, 4750, Mark::TickAcross},
    {770, 770, Mark::Dot},
    {811, 812, Mark::Dot},
    {815, 815, Mark::Dot},
    {820, 829, Mark::Dot},
    {1750, 1753, Mark::Dot},
    {1755, 1755, Mark::Dot},
    {2230, 2230, Mark::Dot},
    {2405, 2405, Mark::Dot},
    {2410, 2410, Mark::Dot},
    {2412, 2413, Mark::Dot},
    {2518, 2518, Mark::Dot},
    {2840, 2840, Mark::Dot},
    {4013, 4017, Mark::Dot},
    {901, 905, Mark::Bar3},
    {920, 920, Mark::Bar3},
    {930, 930, Mark::Bar3},
    {940, 940, Mark::Bar3},
    {952, 952, Mark::Bar3},
    {1002, 1002, Mark::Bar3},
    {1010, 1010, Mark::Bar3},
    {1021, 1021, Mark::Bar3},
    {1030, 1030, Mark::Bar3},
    {1446, 1446, Mark::Circle},
    {1493, 1493, Mark::Circle},
    {1770, 1771, Mark::Circle},
    {1780, 1780, Mark::Circle},
    {1494, 1494, Mark::BarOrCircle},
    {1496, 1496, Mark::BarOrCircle},
    {1651, 1651, Mark::ThreeCircles},
    {2320, 2320, Mark::ThreeCircles},
    {2270, 2270, Mark::Bar25},
    {2541, 2541, Mark::Bar25},
    {1351, 1351, Mark::TriangleTurning},
    {1731, 1731, Mark::TriangleTurning},
    {2800, 2800, Mark::TriangleTurning},
    {1372, 1372, Mark::Triangle},
    {1392, 1392, Mark::TickSlant},
    {1754, 1754, Mark::HalfCircle},
    {2560, 2560, Mark::CircleOrSmallDot},
};

constexpr EndRow kPlainEnds[] = {
    {411, 411, EndMarks::Ticks, false},     {1446, 1446, EndMarks::Circles, true},
    {1493, 1493, EndMarks::Circles, true},  {1494, 1494, EndMarks::Circles, false},
    {1496, 1496, EndMarks::Circles, false}, {1770, 1771, EndMarks::Circles, true},
    {1780, 1780, EndMarks::Circles, true},  {1751, 1754, EndMarks::Dots, true},
};

constexpr Row kFiveRows[] = {
    {820, 829, Mark::Dot},
    {1751, 1753, Mark::Dot},
    {3450, 3450, Mark::Dot},
    {4017, 4017, Mark::Dot},
    {2440, 2441, Mark::ThreeCircles},
    {3530, 3531, Mark::ThreeCircles},
    {3542, 3542, Mark::ThreeCircles},
    {2420, 2420, Mark::TriangleTurning},
    {3470, 3470, Mark::TriangleTurning},
    {4600, 4600, Mark::TriangleTurning},
    {2690, 2692, Mark::Circle},
    {2541, 2541, Mark::Bar25},
    {3350, 3350, Mark::Bar25},
    {3510, 3510, Mark::Triangle},
};

constexpr EndRow kFiveEnds[] = {
    {1751, 1753, EndMarks::Circles, true}, {2690, 2692, EndMarks::Dots, false},
    {1493, 1493, EndMarks::None, true},    {1770, 1771, EndMarks::None, true},
    {1780, 1780, EndMarks::None, true},
};

constexpr Table kPlain{kPlainRows, Mark::None, kPlainEnds};
constexpr Table kFive{kFiveRows, Mark::TickAcross, kFiveEnds};

// The row of the table whose code range holds the code, or nullptr.
template <class R>
const R* rowFor(std::span<const R> rows, int32_t code) {
  for (const R& r : rows)
    if (code >= r.lo && code <= r.hi) return &r;
  return nullptr;
}

Mark markOf(const Table& t, int32_t code) {
  const Row* r = rowFor(t.rows, code);
  return r != nullptr ? r->mark : t.otherwise;
}

void drawMark(Canvas& cv, Directions& dir, Mark mark, Point m, int32_t k) {
  using D = Directions;
  const bool odd = k % 2 != 0;
  switch (mark) {
    case Mark::None:
      break;
    case Mark::TickAcross:
      DrawTick(cv, m.x, m.y, 4, dir[D::Across]);
      break;
    case Mark::TickSlant:
      DrawTick(cv, m.x, m.y, 4, dir[D::Slant]);
      break;
    case Mark::Dot:
      dot(cv, 2, m);
      break;
    case Mark::Circle:
      circle(cv, 2, m);
      break;
    case Mark::Bar3:
      DrawBar(cv, m.x, m.y, 3.0, dir[D::Across], dir[D::AcrossBack]);
      break;
    case Mark::Bar25:
      DrawBar(cv, m.x, m.y, 2.5, dir[D::Across], dir[D::AcrossBack]);
      break;
    case Mark::BarOrCircle:
      if (odd)
        DrawBar(cv, m.x, m.y, 2.5, dir[D::Across], dir[D::AcrossBack]);
      else
        circle(cv, 2, m);
      break;
    case Mark::ThreeCircles:
      DrawThreeCircles(cv, m.x, m.y, dir[D::Three1], dir[D::Three2], 2);
      break;
    case Mark::Triangle:
      DrawTriangle(cv, m.x, m.y, 2, dir[D::Along], dir[D::Across]);
      break;
    case Mark::TriangleTurning:
      if (odd)
        DrawTriangle(cv, m.x, m.y, 2, dir[D::TurnLeft], dir[D::TurnLeftAcross]);
      else
        DrawTriangle(cv, m.x, m.y, 2, dir[D::TurnBack], dir[D::TurnBackAcross]);
      break;
    case Mark::HalfCircle:
      DrawHalfCircle(cv, m.x, m.y);
      break;
    case Mark::CircleOrSmallDot:
      if (odd)
        circle(cv, 2, m);
      else
        dot(cv, 1, m);
      break;
  }
}

void drawEnds(Canvas& cv, Directions& dir, EndMarks marks, RNn p0, RNn p1) {
  const Point e[] = {pointOf(p0), pointOf(p1)};
  switch (marks) {
    case EndMarks::None:
      break;
    case EndMarks::Ticks: {
      const Point mid{wrapAdd(p0.X, p1.X) / 2, wrapAdd(p0.Y, p1.Y) / 2};
      for (const Point& p : {e[0], e[1], mid}) DrawTick(cv, p.x, p.y, 4, dir[Directions::Across]);
      break;
    }
    case EndMarks::Circles:
      for (const Point& p : e) circle(cv, 2, p);
      break;
    case EndMarks::Dots:
      for (const Point& p : e) dot(cv, 2, p);
      break;
  }
}

void place(Canvas& cv, const Table& table, int32_t code, std::span<const RNn> pts, int32_t step) {
  if (code == 2560) step = 12;
  if (step < 1) return;
  const Mark mark = markOf(table, code);
  const EndRow* ends = pts.size() == 2 ? rowFor(table.ends, code) : nullptr;
  // A code that marks nothing along the line draws at most the ends of its one segment:
  // the walk along the line would draw nothing, so it is not taken.
  if (mark == Mark::None) {
    if (ends == nullptr || !drawable(pts[0], pts[1])) return;
    const Segment seg = segmentOf(pts[0], pts[1]);
    if (!seg.hasDirection()) return;
    Directions dir(seg.angle);
    drawEnds(cv, dir, ends->marks, pts[0], pts[1]);
    return;
  }
  // More marks than the bound would hide the line under a band of them: the line is
  // drawn solid in their place.
  if (!(ends != nullptr && ends->noneAlong) && tooManyMarks(pts, step)) {
    solidLine(cv, pts);
    return;
  }
  double carried = 0.0;
  int32_t k = 0;
  // A segment whose vector came before turns by the same directions as that one did; a
  // digitised river's segments of a few pixels take most of the 48 vectors of up to
  // three pixels each way, and the table has room for all of them.
  KeptSegments<Directions, 6> segments;
  for (size_t i = 1; i < pts.size(); ++i) {
    const RNn p = pts[i - 1];
    if (!drawable(p, pts[i])) continue;
    auto& kept = segments.of(p, pts[i]);
    const Segment seg = kept.seg;
    if (!seg.hasDirection()) continue;
    const double d = seg.len;
    Directions& dir = kept.extra();
    double s = step;
    carried += d;
    if (ends != nullptr) {
      drawEnds(cv, dir, ends->marks, p, pts[i]);
      if (ends->noneAlong) continue;
    }
    if (carried > 0 && step > carried) continue;
    if (carried > 0 && step < carried) s = step - (carried - d);
    if (carried == 0) s = step;
    if (s < step) s = 2 * s;
    if (s > step) s = step;
    for (int64_t j = 0;; ++j) {
      const long double dist = j == 0 ? s / 2.0L : (j + 0.5L) * step;
      ++k;
      const Point m = dir[Directions::Along].along(pointOf(p), dist);
      drawMark(cv, dir, mark, m, k);
      // Well before the end of the segment the next mark follows on a distance taken in
      // double: where r is below g = d - step - (d + step) / 10^9 (its square below g^2),
      // d - r exceeds step far beyond what the double work can differ from the extended
      // one, so the test below holds as surely.
      const double fx = static_cast<double>(m.x) - p.X, fy = static_cast<double>(m.y) - p.Y;
      const double g = d - step - 1e-9 * (d + step);
      if (g > 0 && fx * fx + fy * fy < g * g) continue;
      const long double dx = static_cast<long double>(m.x) - p.X;
      const long double dy = static_cast<long double>(m.y) - p.Y;
      const double r = static_cast<double>(std::sqrt(dx * dx + dy * dy));
      if (d - r > step) continue;
      carried = d - r;
      break;
    }
  }
}

}  // namespace

TOPO_EXPORT void ComOtkos(Canvas& Canvas, int32_t Code, std::span<const RNn> Pts, int32_t Step) {
  place(Canvas, kPlain, Code, Pts, Step);
}

TOPO_EXPORT void ComOtkos5(Canvas& Canvas, int32_t Code, std::span<const RNn> Pts, int32_t Step) {
  place(Canvas, kFive, Code, Pts, Step);
}

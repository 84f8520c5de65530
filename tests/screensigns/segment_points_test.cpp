// The symbols of two points work their barbs, bars and turned points out in double and
// take the extended cosine and sine only near a half; every point must be the one that
// their definition in extended precision gives. Here each definition is written out in
// extended precision: Dirug's direction a, points p + d (cos, sin) of angle sums formed
// in extended precision and rounded once, halves to even, and the turned points of the
// bridges and the spring X0 + Round(u cos A - v sin A), Y0 + Round(v cos A + u sin A).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include "dmatemat.h"
#include "numbers/numbers.h"
#include "screen_support.h"
#include "segment_signs.h"

namespace {

using namespace screentest;
using topo::RNn;

constexpr long double kPi = 3.14159265358979323846264338327950288L;

struct Pt {
  int32_t x, y;
};

Pt alongL(Pt p, long double d, long double a) {
  return {topo::Round(p.x + d * std::cos(a)), topo::Round(p.y + d * std::sin(a))};
}

class Ref {
 public:
  void stroke(Pt p, Pt q) { add(strokeOf(p.x, p.y, q.x, q.y)); }
  void polyline(std::initializer_list<Pt> pts) {
    bool first = true;
    for (Pt p : pts) {
      out.push_back((first ? "moveTo " : "lineTo ") + std::to_string(p.x) + " " +
                    std::to_string(p.y));
      first = false;
    }
  }
  void barbs(Pt tip, long double a, long double spread) {
    stroke(tip, alongL(tip, -6, a + spread));
    stroke(tip, alongL(tip, -6, a - spread));
  }
  void bar(Pt p, long double a) { stroke(alongL(p, 4, a + kPi / 2), alongL(p, -4, a + kPi / 2)); }
  void add(const Script& s) { out.insert(out.end(), s.begin(), s.end()); }
  Script out;
};

Pt turned(Pt o, int64_t u, int64_t v, double angle) {
  const long double c = std::cos(static_cast<long double>(angle));
  const long double s = std::sin(static_cast<long double>(angle));
  const auto wrap = [](int64_t a, int64_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint64_t>(b));
  };
  return {wrap(o.x, std::llrint(u * c - v * s)), wrap(o.y, std::llrint(v * c + u * s))};
}

using SegmentFn = void (*)(topo::Canvas&, std::span<const RNn>);

Script reference(const char* name, RNn p0, RNn p1) {
  Ref r;
  const Pt a{p0.X, p0.Y}, b{p1.X, p1.Y};
  double len = 0, ang = 0;
  topo::Dirug(p0.X, p1.X, p0.Y, p1.Y, len, ang);
  const bool dir = ang != topo::NoDirection;
  const std::string n = name;
  if (n == "NaprTechen" || n == "Drenaj") {
    r.stroke(a, b);
    if (dir) r.barbs(b, ang, kPi / 6);
    if (dir && n == "Drenaj") r.bar(a, ang);
  } else if (n == "D_PerehodPK") {
    r.stroke(a, b);
    if (dir) r.bar(b, ang);
  } else if (n == "MestoShirn" && dir) {
    r.stroke(a, b);
    r.barbs(b, ang, kPi / 8);
    r.barbs(a, static_cast<double>(ang + kPi), kPi / 8);
  } else if (n == "Parnik" && dir) {
    const double side = static_cast<double>(ang - kPi / 2);
    const int32_t ox = topo::Round(2 * std::cos(static_cast<long double>(side)));
    const int32_t oy = topo::Round(2 * std::sin(static_cast<long double>(side)));
    const auto minus = [&](Pt p) { return Pt{topo::wrapSub(p.x, ox), topo::wrapSub(p.y, oy)}; };
    const auto plus = [&](Pt p) { return Pt{topo::wrapAdd(p.x, ox), topo::wrapAdd(p.y, oy)}; };
    r.polyline({a, minus(a), minus(b), b});
    r.polyline({a, plus(a), plus(b), b});
    const Pt m{topo::Round((static_cast<long double>(a.x) + b.x) / 2),
               topo::Round((static_cast<long double>(a.y) + b.y) / 2)};
    r.stroke(minus(m), plus(m));
  } else if (n == "MostPesh" && dir) {
    const int64_t l = topo::Round(len), l3 = topo::wrapAdd(static_cast<int32_t>(l), 3);
    const auto t = [&](int64_t u, int64_t v) { return turned(a, u, v, ang); };
    r.polyline({t(-3, -3), t(0, 0), t(l, 0), t(l3, -3)});
    r.stroke(t(-3, 3), t(0, 0));
    r.stroke(t(l, 0), t(l3, 3));
  } else if (n == "MostOs" && dir) {
    const int64_t l = topo::Round(len), l3 = topo::wrapAdd(static_cast<int32_t>(l), 3);
    const auto t = [&](int64_t u, int64_t v) { return turned(a, u, v, ang); };
    r.polyline({t(-3, -6), t(0, -3), t(l, -3), t(l3, -6)});
    r.polyline({t(-3, 6), t(0, 3), t(l, 3), t(l3, 6)});
  }
  return r.out;
}

void mostOsSpanning(topo::Canvas& c, std::span<const RNn> p) { MostOs(c, p, 1574); }

TEST(SegmentPoints, EveryPointIsTheExtendedDefinitions) {
  const struct {
    const char* name;
    SegmentFn f;
  } symbols[] = {{"NaprTechen", NaprTechen}, {"Drenaj", Drenaj}, {"D_PerehodPK", D_PerehodPK},
                 {"MestoShirn", MestoShirn}, {"Parnik", Parnik}, {"MostPesh", MostPesh},
                 {"MostOs", mostOsSpanning}};
  int checked = 0;
  const auto check = [&](RNn p, RNn q) {
    const Pts pts{p, q};
    for (const auto& s : symbols) {
      ASSERT_EQ(drawn([&](topo::Canvas& c) { s.f(c, pts); }), reference(s.name, p, q))
          << s.name << ": " << p.X << " " << p.Y << " to " << q.X << " " << q.Y;
      ++checked;
    }
  };
  // Every direction at a few lengths, near the origin and near the ends of the range (the
  // axes and diagonals put barbs and bars on exact halves), then random short and long
  // segments, each vector again at another place.
  for (const RNn c : {RNn{200, 100}, RNn{2147000000, 40}, RNn{300000, 2147000000}})
    for (double r : {1.0, 2.0, 3.0, 8.0, 25.0, 300.0, 123456.0})
      for (int k = 0; k < 360; ++k) {
        const double t = k * std::numbers::pi / 180;
        check(c, {c.X + static_cast<int32_t>(std::lround(r * std::cos(t))),
                  c.Y + static_cast<int32_t>(std::lround(r * std::sin(t)))});
      }
  std::mt19937 rng(9);
  std::uniform_int_distribution<int> d(-40, 40), at(0, 100000);
  for (int i = 0; i < 3000; ++i) {
    const RNn p{at(rng), at(rng)};
    const RNn q{p.X + d(rng), p.Y + d(rng)};
    check(p, q);
    check({p.X + 7, p.Y - 3}, {q.X + 7, q.Y - 3});
  }
  EXPECT_GT(checked, 90000);
}

// Vectors so flat that Dirug's direction is, or only just is not, the axis itself
// (|dy| below or above 0.05" of the length, 2.424e-7 of it), in all four quadrants, and
// about the 2.5e-7 below which a symbol takes Dirug at once: the bars and barbs there
// stand off the axis by a few millionths of a pixel, and the points near a half must be
// the extended ones whichever way the direction was found.
TEST(SegmentPoints, NearlyFlatSegmentsAreTheExtendedDefinitions) {
  const struct {
    const char* name;
    SegmentFn f;
  } symbols[] = {{"NaprTechen", NaprTechen}, {"Drenaj", Drenaj}, {"D_PerehodPK", D_PerehodPK},
                 {"MestoShirn", MestoShirn}, {"Parnik", Parnik}, {"MostPesh", MostPesh}};
  int checked = 0;
  for (int32_t dy : {1, 2, 7, 61})
    for (double ratio : {2.4240684e-7, 2.5e-7})
      for (int32_t more = -3; more <= 3; ++more)
        for (int sx : {1, -1})
          for (int sy : {1, -1}) {
            const int32_t dx = static_cast<int32_t>(std::lround(dy / ratio)) + more;
            const RNn p{sx > 0 ? 20 : 2140000000, 1000 + (checked % 5)};
            const RNn q{p.X + sx * dx, p.Y + sy * dy};
            const Pts pts{p, q};
            for (const auto& s : symbols) {
              ASSERT_EQ(drawn([&](topo::Canvas& c) { s.f(c, pts); }), reference(s.name, p, q))
                  << s.name << ": " << p.X << " " << p.Y << " to " << q.X << " " << q.Y;
              ++checked;
            }
          }
  EXPECT_EQ(checked, 4 * 2 * 7 * 4 * 6);
}

TEST(SegmentPoints, TheSpringsTurnedPointsAreTheExtendedOnes) {
  std::mt19937 rng(4);
  std::uniform_real_distribution<double> angle(-7, 7);
  std::uniform_int_distribution<int> size(-40, 40);
  for (int i = 0; i < 20000; ++i) {
    // Every eighth angle a multiple of a quarter turn, where the turned points lie on
    // whole numbers and halves.
    const double a = i % 8 == 0 ? (i / 8 % 8) * std::numbers::pi / 4 : angle(rng);
    const int32_t s = size(rng), x = 1000 + i, y = 50 - i;
    Ref r;
    r.out = {"ellipse " + std::to_string(x - 2) + " " + std::to_string(y - 2) + " " +
             std::to_string(x + 2) + " " + std::to_string(y + 2)};
    const auto t = [&](int64_t u, int64_t v) { return turned({x, y}, u, v, a); };
    r.polyline({t(0, 2 * s), t(0, 3 * s), t(2 * s, 5 * s), t(-2 * s, 7 * s)});
    ASSERT_EQ(drawn([&](topo::Canvas& c) { RodnikL(c, x, y, s, a); }), r.out) << a << " " << s;
  }
}

}  // namespace

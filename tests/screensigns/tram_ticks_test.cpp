// The tram line works its ticks out in double and takes the extended cosine and sine
// only near a half; every tick must be the one that the extended walk gives. Here that
// walk is written out in extended precision, as the symbol is defined: the segment's
// direction a from Dirug, a tick at every 10 px while the rest of the segment is longer
// than 10, its ends 2.5 px off the walk towards a + pi/2 + pi and a + pi/2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include "dmatemat.h"
#include "numbers/numbers.h"
#include "polyline_signs.h"
#include "screen_support.h"

namespace {

using namespace screentest;
using topo::RNn;

constexpr long double kPi = 3.14159265358979323846264338327950288L;

Script extendedTram(const Pts& pts) {
  Script out;
  const auto add = [&](const Script& s) { out.insert(out.end(), s.begin(), s.end()); };
  for (size_t i = 1; i < pts.size(); ++i) {
    const RNn p = pts[i - 1], q = pts[i];
    if (p.X < 0 || q.X < 0) continue;
    add(strokeOf(p.X, p.Y, q.X, q.Y));
    double len = 0, a = 0;
    topo::Dirug(p.X, q.X, p.Y, q.Y, len, a);
    if (a == topo::NoDirection) continue;
    const long double c = std::cos(static_cast<long double>(a));
    const long double s = std::sin(static_cast<long double>(a));
    const long double across = a + kPi / 2, back = across + kPi;
    for (int64_t j = 0;; ++j) {
      const long double dx = j * 10.0L * c, dy = j * 10.0L * s;
      const long double cx = p.X + dx, cy = p.Y + dy;
      add(strokeOf(topo::Round(cx + 2.5L * std::cos(back)), topo::Round(cy + 2.5L * std::sin(back)),
                   topo::Round(cx + 2.5L * std::cos(across)),
                   topo::Round(cy + 2.5L * std::sin(across))));
      if (!(len - std::sqrt(dx * dx + dy * dy) > 10)) break;
    }
  }
  return out;
}

// Segments in every direction, of a few pixels to a hundred thousand, near the origin
// and near the ends of the 32-bit range; the axes and diagonals, whose ticks end on
// exact halves; one line whose segments come back to a few vectors among new ones.
TEST(TramTicks, EveryTickIsTheExtendedWalks) {
  int segments = 0;
  const auto check = [&](const Pts& pts) {
    ASSERT_EQ(drawn([&](topo::Canvas& c) { TramLine(c, pts); }), extendedTram(pts))
        << pts.front().X << " " << pts.front().Y << " .. " << pts.back().X << " " << pts.back().Y;
    segments += static_cast<int>(pts.size()) - 1;
  };
  for (const RNn c : {RNn{200, 100}, RNn{2147000000, 40}, RNn{300000, 2147000000}})
    for (double r : {1.0, 3.0, 7.0, 25.0, 300.0, 123456.0})
      for (int k = 0; k<360; k += r> 1000 ? 15 : 1) {
        const double t = k * std::numbers::pi / 180;
        const RNn q{c.X + static_cast<int32_t>(std::lround(r * std::cos(t))),
                    c.Y + static_cast<int32_t>(std::lround(r * std::sin(t)))};
        check({c, q});
      }
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> step(-3, 3), far(-60, 60), pick(0, 3);
  Pts line{{5000, 5000}};
  for (int i = 0; i < 4000; ++i) {
    const bool near = pick(rng) != 0;
    line.push_back({line.back().X + (near ? step(rng) : far(rng)),
                    line.back().Y + (near ? step(rng) : far(rng))});
  }
  check(line);
  EXPECT_GT(segments, 9000);
}

// Segments so flat that Dirug's direction is, or only just is not, the axis (|dy| below
// or above 2.424e-7 of the length), and about the 2.5e-7 below which the walk takes Dirug
// at once: four to eight million pixels long, their ticks off the axis' ticks on exact
// halves by up to two pixels at the far end where Dirug's direction is not the axis.
TEST(TramTicks, NearlyFlatSegmentsAreTheExtendedWalks) {
  const struct {
    int32_t dx, sx, dy;
  } cases[] = {{3999999, 1, 1}, {4125294, 1, -1}, {8250596, -1, 2}};
  for (const auto& k : cases) {
    const RNn p{k.sx > 0 ? 10 : 2140000000, 500};
    const Pts pts{p, {p.X + k.sx * k.dx, p.Y + k.dy}};
    ASSERT_EQ(drawn([&](topo::Canvas& c) { TramLine(c, pts); }), extendedTram(pts))
        << k.dx << " " << k.sx << " " << k.dy;
  }
}

}  // namespace

// QuickDir rounds every point where rnd() with the extended cosine and sine rounds it,
// also where the point comes within a hair of a half and the double work alone would
// round it the other way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "line_notation.h"

namespace {

using topo::Point;
using topo::path::QuickDir;
using topo::path::Real;

// The point as the notation defines it, worked out here from the 80-bit cosine and sine.
Point reference(double a, Real q, long double s) {
  const long double al = a;
  const long double x = std::cos(al) * s + q.x, y = std::sin(al) * s + q.y;
  return {static_cast<int32_t>(std::rint(x)), static_cast<int32_t>(std::rint(y))};
}

TEST(QuickDir, RandomPointsRoundAsTheExtendedPairRoundsThem) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> angle(-8, 8), coord(-1e6, 1e6), dist(-5e3, 5e3);
  for (int i = 0; i < 200000; ++i) {
    const double a = angle(rng);
    const Real q{coord(rng), coord(rng)};
    const long double s = static_cast<long double>(dist(rng)) / 3;  // not a double
    QuickDir d(a);
    const Point p = d.rnd(q, s), r = reference(a, q, s);
    ASSERT_EQ(p.x, r.x) << a << " " << q.x << " " << static_cast<double>(s);
    ASSERT_EQ(p.y, r.y) << a << " " << q.y << " " << static_cast<double>(s);
  }
}

// q placed so that the point lies within a few units of the last place of q from a
// half, on either side: the double cosine alone strays farther than that.
TEST(QuickDir, PointsNearAHalfAreDecidedInExtendedPrecision) {
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> angle(-4, 4), dist(100, 3000);
  int nearHalf = 0;
  for (int i = 0; i < 20000; ++i) {
    const double a = angle(rng);
    const long double s = dist(rng);
    const long double cx = std::cos(static_cast<long double>(a)) * s;
    const long double cy = std::sin(static_cast<long double>(a)) * s;
    Real q{static_cast<double>(std::floor(cx) + 0.5L - cx + 17),
           static_cast<double>(std::floor(cy) + 0.5L - cy - 9)};
    for (int k = 0; k < 4; ++k) {
      q.x = std::nextafter(q.x, k % 2 ? 1e9 : -1e9);
      q.y = std::nextafter(q.y, k % 2 ? -1e9 : 1e9);
    }
    for (int k = 0; k < 8; ++k) {
      const long double x = cx + q.x;
      if (std::fabs(x - std::floor(x) - 0.5L) < 1e-12L) ++nearHalf;
      QuickDir d(a);
      const Point p = d.rnd(q, s), r = reference(a, q, s);
      ASSERT_EQ(p.x, r.x) << a << " " << static_cast<double>(s) << " " << k;
      ASSERT_EQ(p.y, r.y) << a << " " << static_cast<double>(s) << " " << k;
      q.x = std::nextafter(q.x, 1e9);
      q.y = std::nextafter(q.y, -1e9);
    }
  }
  EXPECT_GT(nearHalf, 80000) << "the cases come near a half";
}

TEST(QuickDir, ScaledVectorsAndTheirLimits) {
  struct Case {
    double a;
    long double s;
    Point want;
  };
  const long double pi = 3.14159265358979323846264338327950288L;
  const Case cases[] = {
      {0.0, 2.5L, {2, 0}},  // a half goes to the even neighbour
      {0.0, 3.5L, {4, 0}},
      {static_cast<double>(pi / 2), 7, {0, 7}},  // cos of the double pi/2 is 6e-17
      {static_cast<double>(pi), 1e9L, {-1000000000, 0}},
      {static_cast<double>(pi / 4), 0.7071067811865475244L * 2, {1, 1}},
  };
  for (const Case& c : cases) {
    QuickDir d(c.a);
    const Point p = d.scaled(c.s);
    EXPECT_EQ(p.x, c.want.x) << c.a;
    EXPECT_EQ(p.y, c.want.y) << c.a;
  }
  // Out of 32 bits, or no number: the extended work raises as Round does.
  QuickDir far(0.0);
  EXPECT_THROW(far.scaled(3e9L), topo::MathError);
  QuickDir nan(1.0);
  EXPECT_THROW(nan.rnd(Real{NAN, 0}, 1), topo::MathError);
}

// shifted(q, s): the offset s dir(a) stored as doubles, then added to the integer q and
// rounded, here with offsets that come within a few units of their last place of a half.
TEST(QuickDir, ShiftedPointsNearAHalfRoundAsTheStoredOffsetDoes) {
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> angle(-4, 4);
  std::uniform_int_distribution<int> whole(1, 3000), coord(-100000, 100000);
  int compared = 0;
  for (int i = 0; i < 100000; ++i) {
    const double a = angle(rng);
    const long double c = std::cos(static_cast<long double>(a));
    const long double sn = std::sin(static_cast<long double>(a));
    if (std::fabs(c) < 1e-3L) continue;
    const long double s = static_cast<double>((whole(rng) + 0.5L) / c);
    const Point q{coord(rng), coord(rng)};
    const double dx = static_cast<double>(c * s), dy = static_cast<double>(sn * s);
    const Point want{static_cast<int32_t>(std::rint(q.x + static_cast<long double>(dx))),
                     static_cast<int32_t>(std::rint(q.y + static_cast<long double>(dy)))};
    QuickDir d(a);
    const Point p = d.shifted(q, s);
    ASSERT_EQ(p.x, want.x) << a << " " << static_cast<double>(s);
    ASSERT_EQ(p.y, want.y) << a << " " << static_cast<double>(s);
    ++compared;
  }
  EXPECT_GT(compared, 99000);
}

}  // namespace

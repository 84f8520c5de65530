// The inverse geodetic problem: the worked values, the literal evaluation of the steps,
// GeographicLib's geodesic inverse on the same ellipsoid, and the faults.
#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <cmath>
#include <numbers>
#include <random>

#include "dmatemat.h"
#include "numbers/errors.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;

struct Pair {
  double b1, l1, b2, l2;
};

TEST(Bessel, WorkedValues) {
  const struct {
    Pair p;
    double az, s;
  } cases[] = {{{41, 69, 42, 70}, 36.605068, 138948.619},
               {{41, 69, 41.5, 68}, 303.853870, 100542.675},
               {{41, 69, 40, 69.5}, 158.946201, 118859.402}};
  for (const auto& c : cases) {
    double az = 0, s = 0;
    topo::Bessel(c.p.b1 * kDeg, c.p.l1 * kDeg, c.p.b2 * kDeg, c.p.l2 * kDeg, az, s);
    EXPECT_NEAR(az / kDeg, c.az, 1e-6);
    EXPECT_NEAR(s, c.s, 1e-3);
  }
}

// Pairs between 35 and 62 degrees of latitude, from 100 m to 450 km apart.
std::vector<Pair> pairs() {
  std::vector<Pair> p;
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> b(35, 62), l(60, 78), dir(0, 2 * std::numbers::pi),
      far(std::log(0.001), std::log(2.8));
  while (p.size() < 600) {
    const double b1 = b(rng), l1 = l(rng), a = dir(rng), r = std::exp(far(rng));
    const double b2 = b1 + r * std::cos(a), l2 = l1 + r * std::sin(a);
    if (l2 == l1) continue;
    p.push_back({b1, l1, b2, l2});
  }
  // Nearly north, south, east and west of the first point.
  p.push_back({50, 70, 54, 70.001});
  p.push_back({50, 70, 46, 69.999});
  p.push_back({50, 70, 50, 74});
  p.push_back({50, 70, 50, 66});
  return p;
}

TEST(Bessel, GeographicLibToTheMillimetre) {
  const GeographicLib::Geodesic g(6378245.0, 1 / 298.3);
  double worstS = 0, worstAz = 0, longest = 0;
  for (const Pair& p : pairs()) {
    double s12 = 0, azi1 = 0, azi2 = 0;
    g.Inverse(p.b1, p.l1, p.b2, p.l2, s12, azi1, azi2);
    if (s12 > 450000) continue;
    longest = std::max(longest, s12);
    double az = 0, s = 0;
    topo::Bessel(p.b1 * kDeg, p.l1 * kDeg, p.b2 * kDeg, p.l2 * kDeg, az, s);
    double dAz = std::remainder(az / kDeg - azi1, 360.0);
    worstS = std::max(worstS, std::fabs(s - s12));
    // The azimuth held to what moves the far end by a millimetre.
    worstAz = std::max(worstAz, std::fabs(dAz) * kDeg * s12);
    EXPECT_NEAR(s, s12, 0.001) << p.b1 << " " << p.l1 << " " << p.b2 << " " << p.l2;
    EXPECT_LT(std::fabs(dAz) * kDeg * s12, 0.001)
        << p.b1 << " " << p.l1 << " " << p.b2 << " " << p.l2;
  }
  EXPECT_GT(longest, 400000);
  std::printf("Bessel against GeographicLib: worst %.3f mm in S, %.3f mm across\n", worstS * 1000,
              worstAz * 1000);
}

TEST(Bessel, TheFastFormKeepsToTheLiteralSteps) {
  double worstS = 0, worstAz = 0;
  for (const Pair& p : pairs()) {
    double az, s, azL, sL;
    topo::Bessel(p.b1 * kDeg, p.l1 * kDeg, p.b2 * kDeg, p.l2 * kDeg, az, s);
    topo::literal::Bessel(p.b1 * kDeg, p.l1 * kDeg, p.b2 * kDeg, p.l2 * kDeg, azL, sL);
    worstS = std::max(worstS, std::fabs(s - sL));
    worstAz = std::max(worstAz, std::fabs(az - azL));
    EXPECT_NEAR(s, sL, 1e-6) << p.b1 << " " << p.l1 << " " << p.b2 << " " << p.l2;
    EXPECT_NEAR(az, azL, 1e-12) << p.b1 << " " << p.l1 << " " << p.b2 << " " << p.l2;
  }
  std::printf("Bessel fast against literal: %.2g m, %.2g rad\n", worstS, worstAz);
}

TEST(Bessel, FaultsOfTheDivisionsReachTheCaller) {
  const Pair cases[] = {
      {0, 69, 1, 70},    // first point on the equator: sin u1 = 0
      {41, 69, 41, 69},  // coincident points: sin sigma = 0
      {41, 69, 42, 69},  // one meridian: tan(lambda'/2) = 0
      {41, 69, 40, 69},
  };
  for (const Pair& p : cases) {
    double az = 0, s = 0;
    EXPECT_THROW(topo::Bessel(p.b1 * kDeg, p.l1 * kDeg, p.b2 * kDeg, p.l2 * kDeg, az, s),
                 topo::MathError)
        << p.b1 << " " << p.l1 << " " << p.b2 << " " << p.l2;
    EXPECT_THROW(topo::literal::Bessel(p.b1 * kDeg, p.l1 * kDeg, p.b2 * kDeg, p.l2 * kDeg, az, s),
                 topo::MathError)
        << p.b1 << " " << p.l1 << " " << p.b2 << " " << p.l2;
  }
}

TEST(Bessel, NearlyAntipodalPointsReturn) {
  // The iteration need not converge here; the bound keeps the last values.
  const Pair cases[] = {{10, 0, -10.0001, 179.9}, {0.5, 10, -0.5, -170.2}, {45, 0, -45, 179.5}};
  for (const Pair& p : cases) {
    for (auto f : {&topo::Bessel, &topo::literal::Bessel}) {
      double az = 0, s = 0;
      try {
        f(p.b1 * kDeg, p.l1 * kDeg, p.b2 * kDeg, p.l2 * kDeg, az, s);
      } catch (const topo::MathError&) {
        // A fault of the real arithmetic is an answer too; a hang is not.
      }
    }
  }
}

}  // namespace

// Gauss-Krueger on the Krasovsky ellipsoid and the angle units: the worked values, the
// literal evaluation of the steps, and PROJ's transverse Mercator as the outside oracle.
#include <gtest/gtest.h>
#include <proj.h>

#include <cmath>
#include <numbers>
#include <random>

#include "dmatemat.h"
#include "numbers/errors.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;

TEST(Mblxy, WorkedValues) {
  double X = 0, Y = 0;
  topo::Mblxy(41.3 * kDeg, 69.2 * kDeg, 69 * kDeg, X, Y);
  EXPECT_NEAR(X, 4573990.46, 0.005);
  EXPECT_NEAR(Y, 16750.79, 0.005);
  double B = 0, l = 0;
  topo::Mxybl(X, Y, B, l);
  EXPECT_NEAR(B / kDeg, 41.3, 1e-8);
  EXPECT_NEAR(l / kDeg, 0.2, 1e-8);
}

TEST(Mblxy, OnTheAxialMeridianXIsTheMeridianArc) {
  for (double b : {0.0, 10.0, 41.3, 62.0, -35.0}) {
    double X = -1, Y = -1;
    topo::Mblxy(b * kDeg, 69 * kDeg, 69 * kDeg, X, Y);
    EXPECT_EQ(Y, 0) << b;
    double XL = 0, YL = 0;
    topo::literal::Mblxy(b * kDeg, 69 * kDeg, 69 * kDeg, XL, YL);
    EXPECT_NEAR(X, XL, 1e-6) << b;
  }
  // At the equator the arc stops after its first run, at 0.
  double X0 = -1, Y0 = -1;
  topo::Mblxy(0, 0.2, 0.2, X0, Y0);
  EXPECT_EQ(X0, 0);
}

TEST(Mblxy, APoleIsADivisionByZero) {
  double X = 1, Y = 2;
  for (double b : {std::numbers::pi / 2, -std::numbers::pi / 2}) {
    EXPECT_THROW(topo::Mblxy(b, 0.1, 0, X, Y), topo::MathError);
    EXPECT_THROW(topo::literal::Mblxy(b, 0.1, 0, X, Y), topo::MathError);
  }
  EXPECT_EQ(X, 1);
  EXPECT_EQ(Y, 2);
  EXPECT_NO_THROW(topo::Mblxy(89.999 * kDeg, 0.1, 0, X, Y));
}

TEST(MeridArc, SimpsonOnEvenIntervals) {
  // Simpson's rule is exact for cubics: with e2 = 0 the integrand is the constant c.
  EXPECT_NEAR(topo::MeridArc(4, 0.1, 0.5, 10, 0), 4.0, 1e-12);
  // The single run and the literal one with its sample array agree.
  for (int n : {4, 16, 128, 1024})
    EXPECT_NEAR(topo::MeridArc(n, 0, 0.9, 6399698.9018, 0.0067385254),
                topo::literal::MeridArc(n, 0, 0.9, 6399698.9018, 0.0067385254), 1e-6)
        << n;
  EXPECT_THROW(topo::MeridArc(0, 0, 1, 1, 0), topo::MathError);
}

// Points up to 3.5 degrees from the axial meridian between 35 and 62 degrees of latitude.
std::vector<std::pair<double, double>> zonePoints() {
  std::vector<std::pair<double, double>> p;
  for (double b = 35; b <= 62; b += 1.5)
    for (double l = -3.5; l <= 3.5; l += 0.5) p.push_back({b, l});
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> B(35, 62), L(-3.5, 3.5);
  for (int i = 0; i < 300; ++i) p.push_back({B(rng), L(rng)});
  return p;
}

class ProjOracle : public ::testing::Test {
 protected:
  static constexpr double kL0 = 69.0;
  void SetUp() override {
    pj_ = proj_create(nullptr, "+proj=tmerc +ellps=krass +k=1 +x_0=0 +y_0=0 +lon_0=69");
    ASSERT_NE(pj_, nullptr);
  }
  void TearDown() override { proj_destroy(pj_); }
  PJ* pj_ = nullptr;
};

TEST_F(ProjOracle, MblxyToTheMillimetre) {
  double worst = 0;
  for (const auto& [b, l] : zonePoints()) {
    double X = 0, Y = 0;
    topo::Mblxy(b * kDeg, (kL0 + l) * kDeg, kL0 * kDeg, X, Y);
    const PJ_COORD r = proj_trans(pj_, PJ_FWD, proj_coord((kL0 + l) * kDeg, b * kDeg, 0, 0));
    const double d = std::hypot(X - r.xy.y, Y - r.xy.x);
    worst = std::max(worst, d);
    EXPECT_LT(d, 0.001) << b << ", " << l;
  }
  std::printf("Mblxy against PROJ: worst %.3f mm\n", worst * 1000);
}

TEST_F(ProjOracle, MxyblToThreeHundredMillionthsOfADegree) {
  double worstB = 0, worstL = 0;
  for (const auto& [b, l] : zonePoints()) {
    const PJ_COORD r = proj_trans(pj_, PJ_FWD, proj_coord((kL0 + l) * kDeg, b * kDeg, 0, 0));
    double B = 0, dl = 0;
    topo::Mxybl(r.xy.y, r.xy.x, B, dl);
    worstB = std::max(worstB, std::fabs(B / kDeg - b));
    worstL = std::max(worstL, std::fabs(dl / kDeg - l));
    EXPECT_NEAR(B / kDeg, b, 3e-8) << b << ", " << l;
    EXPECT_NEAR(dl / kDeg, l, 3e-8) << b << ", " << l;
  }
  std::printf("Mxybl against PROJ: worst %.2g deg in B, %.2g deg in l\n", worstB, worstL);
}

TEST(GaussKrueger, TheFastFormsKeepToTheLiteralSteps) {
  double worstX = 0, worstB = 0;
  const double L0 = 69 * kDeg;
  auto points = zonePoints();
  // Beyond the zone as well: the equator, high latitudes and the south.
  for (double b : {0.0, 1e-9, 0.5, 75.0, 84.0, 89.0, -41.3}) points.push_back({b, 1.25});
  for (const auto& [b, l] : points) {
    double X, Y, XL, YL;
    topo::Mblxy(b * kDeg, L0 + l * kDeg, L0, X, Y);
    topo::literal::Mblxy(b * kDeg, L0 + l * kDeg, L0, XL, YL);
    worstX = std::max({worstX, std::fabs(X - XL), std::fabs(Y - YL)});
    EXPECT_NEAR(X, XL, 1e-6) << b << ", " << l;
    EXPECT_NEAR(Y, YL, 1e-6) << b << ", " << l;
    double B, dl, BL, dlL;
    topo::Mxybl(X, Y, B, dl);
    topo::literal::Mxybl(X, Y, BL, dlL);
    worstB = std::max({worstB, std::fabs(B - BL), std::fabs(dl - dlL)});
    EXPECT_NEAR(B, BL, 1e-12) << b << ", " << l;
    EXPECT_NEAR(dl, dlL, 1e-12) << b << ", " << l;
  }
  std::printf("fast against literal: %.2g m, %.2g rad\n", worstX, worstB);
}

// The meridian arc's runs in their closed form against the sampled runs, over every
// latitude: both hemispheres, the equator and tiny latitudes (where the doubling stops
// after its first runs), the edges of the band where the first runs are not formed,
// and the last thousandth of a degree before the poles.
TEST(GaussKrueger, TheArcRunsKeepToTheSampledRunsAtEveryLatitude) {
  std::vector<double> lats;
  for (double b = -89.99; b <= 89.99; b += 0.0731) lats.push_back(b * kDeg);
  for (double b : {1e-300, 1e-12, 1.6e-11, 1e-6, 1e-3, 0.01, 0.05, 0.1, 0.2, 0.3})
    for (double sign : {1.0, -1.0}) lats.push_back(sign * b);
  for (double edge : {0.4, 1.55})
    for (double d : {-1e-9, 0.0, 1e-9, 1e-3})
      for (double sign : {1.0, -1.0}) lats.push_back(sign * (edge + d));
  for (double d : {1e-4, 1e-6, 1e-8, 1e-10, 1e-12})
    for (double sign : {1.0, -1.0}) lats.push_back(sign * (std::numbers::pi / 2 - d));
  double worst = 0;
  for (double B : lats) {
    double X, Y, XL, YL;
    topo::Mblxy(B, 0.03, 0, X, Y);
    topo::literal::Mblxy(B, 0.03, 0, XL, YL);
    worst = std::max({worst, std::fabs(X - XL), std::fabs(Y - YL)});
    EXPECT_NEAR(X, XL, 1e-6) << B;
    EXPECT_NEAR(Y, YL, 1e-6) << B;
  }
  std::printf("arc runs against the sampled runs: worst %.2g m\n", worst);
}

// From 0.4 to 1.55 in |B| the closed form does not form the runs of 4 and 8 intervals,
// since they cannot stop the doubling there: each of the runs of 4, 8 and 16 intervals
// differs from the one before by far more than the 0.1 mm at which the doubling stops.
TEST(GaussKrueger, TheFirstRunsNeverAgreeBetweenFourTenthsAndOneFiftyFive) {
  double least = 1e300;
  for (double B = 0.4; B <= 1.55; B += 0.0005) {
    const double S4 = topo::literal::MeridArc(4, 0, B, 6399698.9018, 0.0067385254);
    const double S8 = topo::literal::MeridArc(8, 0, B, 6399698.9018, 0.0067385254);
    const double S16 = topo::literal::MeridArc(16, 0, B, 6399698.9018, 0.0067385254);
    least = std::min({least, std::fabs(S8 - S4), std::fabs(S16 - S8)});
  }
  EXPECT_GT(least, 50 * 0.0001);
  std::printf("least difference of the first runs: %.3g m\n", least);
}

TEST(Rad2, SignOfTheDegreesRules) {
  const struct {
    double deg, min, sec, degrees;
  } cases[] = {
      // A negative zero of degrees is not below 0: the minutes keep their own sign.
      {-45, 30, 0, -45.5}, {0, -30, 0, -0.5},  {41, 18, 5.26, 41 + 18 / 60.0 + 5.26 / 3600},
      {0, 0, 0, 0},        {-0.0, 30, 0, 0.5}, {10, -30, 0, 9.5},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(topo::Rad2(c.deg, c.min, c.sec), c.degrees * kDeg, 3e-16)
        << c.deg << " " << c.min << " " << c.sec;
}

TEST(Gra2, WholeDegreesAndMinutesWithTheSignOnTheDegrees) {
  const struct {
    double degrees, deg, min, sec;
    bool negativeZero;
  } cases[] = {
      {-45.5, -45, 30, 0, false},
      {-0.001, 0, 0, 3.6, true},
      {41.31, 41, 18, 36, false},
      {0, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    double d = 9, m = 9, s = 9;
    topo::Gra2(c.degrees * kDeg, d, m, s);
    EXPECT_EQ(d, c.deg) << c.degrees;
    EXPECT_EQ(std::signbit(d), c.negativeZero || c.deg < 0) << c.degrees;
    EXPECT_EQ(m, c.min) << c.degrees;
    EXPECT_NEAR(s, c.sec, 1e-6) << c.degrees;
  }
}

TEST(Gra2, HugeAndNonFiniteAnglesAreNotTurnedIntoIntegers) {
  double d = 0, m = 0, s = 0;
  EXPECT_NO_THROW(topo::Gra2(1e300, d, m, s));
  EXPECT_NO_THROW(topo::Gra2(std::nan(""), d, m, s));
  EXPECT_TRUE(std::isnan(d));
}

}  // namespace

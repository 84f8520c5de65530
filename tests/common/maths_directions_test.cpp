// Directions, distances, areas and coordinate texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "dmatemat.h"
#include "numbers/errors.h"

namespace {

// Each test calls one routine in the topo namespace with small worked inputs and checks the
// returned values, the text it writes or the exception it throws. Most inputs sit in tables of
// cases run through one loop, so a new case is usually one more row. The distance and
// coordinate-text routines for window points also read three shared variables, VXmax, VYmin and
// VMasht, which a fixture sets back to zero after each of its tests. Several outputs start from
// sentinel values, which show whether a routine wrote to them or left them alone.
constexpr double kPi = std::numbers::pi;

TEST(Dirug, DirectionsFromTheOrigin) {
  const struct {
    double x, y, angle;
  } cases[] = {{1, 0, 0},
               {0, 1, kPi / 2},
               {-1, 0, kPi},
               {0, -1, 3 * kPi / 2},
               {1, 1, kPi / 4},
               {-1, -1, 5 * kPi / 4},
               {1, -1, 7 * kPi / 4},
               // Within 0.05" of the X axis the direction snaps to it.
               {1000000, 0.2, 0},
               {-1000000, 0.2, kPi},
               {-1000000, -0.2, kPi}};
  for (const auto& c : cases) {
    double len = -1, angle = -1;
    // The snap rows have an angle of 0.2 / 1000000 = 2e-7 rad, about 0.041", so the angle becomes
    // exactly 0 or pi. The length is not snapped: it must still equal the full hypotenuse.
    topo::Dirug(0, c.x, 0, c.y, len, angle);
    EXPECT_NEAR(angle, c.angle, 1e-15) << c.x << ", " << c.y;
    EXPECT_DOUBLE_EQ(len, std::hypot(c.x, c.y)) << c.x << ", " << c.y;
  }
}

TEST(Dirug, JustOutsideTheSnapAngleKeepsItsDirection) {
  double len = 0, angle = 0;
  // 0.3 / 1000000 = 3e-7 rad is about 0.062", just past the 0.05" limit.
  topo::Dirug(0, 1000000, 0, 0.3, len, angle);
  EXPECT_GT(angle, 0);
  EXPECT_NEAR(angle, 0.3e-6, 1e-12);
}

TEST(Dirug, TheArgumentOrderIsBothXFirst) {
  double len = 0, angle = 0;
  topo::Dirug(10, 10, 20, 25, len, angle);  // from (10, 20) to (10, 25)
  EXPECT_DOUBLE_EQ(len, 5);
  EXPECT_DOUBLE_EQ(angle, kPi / 2);
}

TEST(Dirug, EqualPointsHaveNoDirectionAndKeepTheLength) {
  double len = 123.25, angle = 0;
  topo::Dirug(7, 7, -3, -3, len, angle);
  EXPECT_EQ(angle, topo::NoDirection);
  EXPECT_EQ(len, 123.25);
}

TEST(Dirug, TinyOffsetsStayFinite) {
  // A denormal step: the snap test is made in 80 bits, so nothing divides by zero.
  double len = 0, angle = 0;
  // The square of 1e-320 underflows to 0 in a double, so a length formed that way would fail the
  // check that it is above 0.
  topo::Dirug(0, 1e-320, 0, 0, len, angle);
  EXPECT_EQ(angle, 0);
  EXPECT_GT(len, 0);
}

// The window variables outlive a test. Without the reset, the zero-scale test below would depend
// on which test ran before it.
class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    topo::VXmax = 0;
    topo::VYmin = 0;
    topo::VMasht = 0;
  }
};

TEST_F(WindowTest, DistanseConvertsWindowPointsOnlyForScreenOne) {
  topo::VXmax = 1000;
  topo::VYmin = 2000;
  topo::VMasht = 0.5L;  // 0.5 device units per metre
  // The window distance is 5 units, and 5 / 0.5 = 10 metres. VXmax and VYmin cancel out of a
  // difference of two points.
  EXPECT_DOUBLE_EQ(topo::Distanse(0, 0, 3, 4, 1), 10.0);
  for (uint8_t screen : {0, 2, 255})
    EXPECT_EQ(topo::Distanse(0, 0, 3, 4, screen), topo::GeoDistanse(0, 0, 3, 4)) << int(screen);
  EXPECT_DOUBLE_EQ(topo::GeoDistanse(1, 1, 4, 5), 5.0);
}

TEST_F(WindowTest, ZeroScaleIsADivisionByZero) {
  // No host has set the map window: the scale is 0.
  EXPECT_THROW(topo::Distanse(1, 2, 3, 4, 1), topo::MathError);
  std::string s = "kept";
  // The text must be written only after the divisions have succeeded, so a fault leaves the
  // caller's string as it was.
  EXPECT_THROW(topo::GeoKor1(s, 0, 0), topo::MathError);
  EXPECT_EQ(s, "kept");
  EXPECT_NO_THROW(topo::Distanse(1, 2, 3, 4, 0));
}

TEST_F(WindowTest, GeoKor1WritesTheGroundPoint) {
  topo::VXmax = 4573990.46;
  topo::VYmin = 516750.79;
  topo::VMasht = 1;
  std::string s;
  topo::GeoKor1(s, 0, 0);
  EXPECT_EQ(s, "X=4573990.46 Y=516750.79");
  topo::VXmax = 100;
  topo::VYmin = 5;
  topo::VMasht = 2;
  // The second argument lowers X from VXmax and the first raises Y from VYmin. X is padded to 8
  // characters and Y to 9, while longer numbers, as in the case above, run past the width.
  topo::GeoKor1(s, 10, 50);  // X = 100 - 25, Y = 5 + 5
  EXPECT_EQ(s, "X=   75.00 Y=    10.00");
}

// The ring is elements 1 to n, closed from n back to 1, and the area is positive in either
// orientation. The triangle gives 4 * 3 / 2 = 6. Counts of 1, 0 and below give 0, even with an
// empty array.
TEST(Area, RingsFromElementOne) {
  const double big = 1e9;
  const struct {
    std::vector<topo::RDn> p;
    int32_t n;
    double area;
  } cases[] = {
      {{{big, -big}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4, 1.0},  // element 0 unread
      {{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, 4, 1.0},       // the other orientation
      {{{0, 0}, {0, 0}, {4, 0}, {0, 3}}, 3, 6.0},
      {{{0, 0}, {5, 5}}, 1, 0.0},
      {{}, 0, 0.0},
      {{{0, 0}}, -3, 0.0},
  };
  for (auto c : cases) EXPECT_DOUBLE_EQ(topo::Area(c.p, c.n), c.area) << c.n;
}

TEST(Area, ACountBeyondTheArrayIsRefused) {
  std::vector<topo::RDn> p = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Element 0 is not part of the ring, so a count of 4 needs five elements and this array has
  // four.
  EXPECT_THROW(topo::Area(p, 4), std::out_of_range);
}

// The largest count is refused like any other that the array cannot hold, its element
// count (one more) named in full rather than wrapped to a negative one.
TEST(Area, TheLargestCountIsRefusedWithItsElementCount) {
  std::vector<topo::RDn> p = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  try {
    topo::Area(p, std::numeric_limits<int32_t>::max());
    FAIL() << "no refusal";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("2147483648 elements"), std::string::npos) << e.what();
  }
}

// In the first row x goes from 5, 2 to 2, 5 while y stays 1, 7, so the results are the corners of
// the box and need not be the input points.
TEST(Cnv, OrdersEachAxisOnItsOwn) {
  const struct {
    int32_t in[4], out[4];
  } cases[] = {{{5, 1, 2, 7}, {2, 1, 5, 7}},
               {{1, 9, 2, 3}, {1, 3, 2, 9}},
               {{8, 8, -8, -8}, {-8, -8, 8, 8}},
               {{0, 0, 0, 0}, {0, 0, 0, 0}}};
  for (const auto& c : cases) {
    int32_t x1 = c.in[0], y1 = c.in[1], x2 = c.in[2], y2 = c.in[3];
    topo::Cnv(x1, y1, x2, y2);
    EXPECT_EQ(x1, c.out[0]);
    EXPECT_EQ(y1, c.out[1]);
    EXPECT_EQ(x2, c.out[2]);
    EXPECT_EQ(y2, c.out[3]);
  }
}

TEST(GeoKor2, DegreesMinutesSeconds) {
  const double d = kPi / 180;
  const struct {
    double B, L;
    const char* text;
  } cases[] = {
      {(41 + 18 / 60.0 + 5.26 / 3600) * d, (69 + 16 / 60.0 + 12 / 3600.0) * d,
       "B=41 18 5.3  L=69 16 12.0"},
      {-45.5 * d, 5.25 * d, "B=-45 30 0.0  L= 5 15 0.0"},
      // Seconds of 59.95 or more show as 60.0, without a carry.
      {(10 + 1 / 60.0 + 59.97 / 3600) * d, 0, "B=10  1 60.0  L= 0  0 0.0"},
      // Between -1 degree and 0 the sign stays visible.
      {-0.5 * d, 0, "B=-0 30 0.0  L= 0  0 0.0"},
  };
  for (const auto& c : cases) {
    std::string s;
    topo::GeoKor2(s, c.B, c.L);
    EXPECT_EQ(s, c.text);
  }
}

TEST(GeoKor2, NonFiniteAnglesGiveTextNotAFault) {
  std::string s;
  EXPECT_NO_THROW(topo::GeoKor2(s, std::nan(""), INFINITY));
  // Only the prefix is checked, so the digits printed for a non-finite angle are left open.
  EXPECT_EQ(s.substr(0, 2), "B=");
}

}  // namespace

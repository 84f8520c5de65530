// The installed canvas header's arc geometry, which a host's canvas uses to place the
// ends of arcs, chords and pies: each case worked out by hand on a box twice as wide as
// high, where the ellipse's parameter and the polar angle of a point differ.
#include <gtest/gtest.h>
#include <topokit/canvas.h>

#include <cmath>

namespace {

TEST(CanvasContract, ArcEndsLieAtTheEllipsesParameterOfTheirRadials) {
  struct Case {
    const char* name;
    int32_t x3, y3, x4, y4;
    double start, span;  // degrees
    bool whole;
  };
  // The box (0, 0)-(200, 100): centre (100, 50), a = 100, b = 50. The corner (200, 0)
  // lies right 100 and up 50, at t = atan2(100 * 50, 50 * 100) = 45 degrees (its polar
  // angle is 26.57); (0, 100) lies at 225. Points on the axes keep their angle.
  const Case cases[] = {
      {"corner to corner", 200, 0, 0, 100, 45, 180, false},
      {"the other half", 0, 100, 200, 0, 225, 180, false},
      {"east to north", 300, 50, 100, -20, 0, 90, false},
      {"north to east wraps", 100, -20, 300, 50, 90, 270, false},
      {"equal points: the whole figure", 200, 0, 200, 0, 45, 360, true},
      {"the centre counts as east", 100, 50, 100, 0, 0, 90, false},
  };
  for (const Case& c : cases) {
    const topo::ArcSweep s = topo::arcSweep(0, 0, 200, 100, c.x3, c.y3, c.x4, c.y4);
    // The start is an angle: -135 and 225 are one.
    EXPECT_NEAR(std::remainder(s.start - c.start, 360.0), 0.0, 1e-12) << c.name << " " << s.start;
    EXPECT_NEAR(s.span, c.span, 1e-12) << c.name;
    EXPECT_EQ(s.whole, c.whole) << c.name;
  }
  // The corners of the box may come in either order.
  const topo::ArcSweep flipped = topo::arcSweep(200, 100, 0, 0, 200, 0, 0, 100);
  EXPECT_NEAR(flipped.start, 45, 1e-12);
  EXPECT_NEAR(flipped.span, 180, 1e-12);
}

}  // namespace

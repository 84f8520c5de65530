#include "pen_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "canvas/recording_canvas.h"
#include "numbers/errors.h"

namespace {

using Script = std::vector<std::string>;

TEST(PenSteps, InkedStepStrokesBetweenRoundedPensAndMovesThePen) {
  const struct {
    const char* what;
    double x, y, len, a;
    Script want;
    double wantX, wantY;
  } cases[] = {
      {"along x", 0.4, 0.6, 10, 0, {"moveTo 0 1", "lineTo 10 1"}, 10.4, 0.6},
      {"halves go to the even neighbour",
       1.5,
       2.5,
       3,
       M_PI / 2,
       {"moveTo 2 2", "lineTo 2 6"},
       1.5,
       5.5},
      {"backwards along -x", 10, 0, 4, M_PI, {"moveTo 10 0", "lineTo 6 0"}, 6, 0},
      {"a zero step strokes the rounded point to itself",
       3.2,
       4.7,
       0,
       1.0,
       {"moveTo 3 5", "lineTo 3 5"},
       3.2,
       4.7},
  };
  for (const auto& c : cases) {
    topo::RecordingCanvas rc;
    double x = c.x, y = c.y, len = c.len, a = c.a;
    Shtrih(rc, x, y, len, a);
    EXPECT_EQ(rc.script(), c.want) << c.what;
    EXPECT_NEAR(x, c.wantX, 1e-12) << c.what;
    EXPECT_NEAR(y, c.wantY, 1e-12) << c.what;
    EXPECT_EQ(len, c.len) << c.what;
    EXPECT_EQ(a, c.a) << c.what;
  }
}

TEST(PenSteps, BlankStepMovesThePenOnly) {
  double x = 1.25, y = -2, len = 0, a = 0.7;
  Probel(x, y, len, a);
  EXPECT_EQ(x, 1.25);
  EXPECT_EQ(y, -2);
  len = 5;
  a = M_PI / 2;
  Probel(x, y, len, a);
  EXPECT_NEAR(x, 1.25, 1e-12);
  EXPECT_DOUBLE_EQ(y, 3);
}

TEST(PenSteps, APenThatIsNoPointIsRefusedBeforeAnythingIsDrawn) {
  topo::RecordingCanvas rc;
  double x = std::numeric_limits<double>::quiet_NaN(), y = 0, len = 1, a = 0;
  EXPECT_THROW(Shtrih(rc, x, y, len, a), topo::MathError);
  EXPECT_TRUE(rc.calls().empty());
  double far = 1e12;
  EXPECT_THROW(Shtrih(rc, far, y, len, a), topo::MathError);
}

}  // namespace

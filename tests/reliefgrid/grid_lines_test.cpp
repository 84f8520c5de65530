// The grid lines of a sheet frame: their ends on the four edges and their drawing.
#include "grid_lines.h"

#include <gtest/gtest.h>
#include <topokit/reliefgrid.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "dmatemat.h"
#include "numbers/errors.h"
#include "plugins.h"

namespace {

using topo::RDn;

// The 0.001 that DoisLine puts for a zero normal component tilts an axis-parallel edge
// by up to a millimetre over a kilometre.
constexpr double kTilt = 2e-3;

double rad(double deg) { return deg * std::numbers::pi / 180; }

// SetkaVysot and ShowSetka read the window, scale and mode from topo's globals, which outlive a
// test. Resetting them before and after keeps one test's frame out of the next.
class GridLines : public ::testing::Test {
 protected:
  void SetUp() override { window(0, 0, 0, 0, 0); }
  void TearDown() override { window(0, 0, 0, 0, 0); }
  // The maximum comes before the minimum, X before Y. The call also clears VCorners, so a test
  // that plants corners of its own must do so after it.
  static void window(double xmax, double xmin, double ymax, double ymin, long double masht,
                     uint8_t mode = 0, double l0 = 0) {
    topo::VXmax = xmax;
    topo::VXmin = xmin;
    topo::VYmax = ymax;
    topo::VYmin = ymin;
    topo::VMasht = masht;
    topo::VMode = mode;
    topo::VL0 = l0;
    topo::VCorners.clear();
  }
  // With mode 0 the frame comes from the window and corners may stay empty; mode 2 takes the frame
  // from the corners.
  void compute(double step, std::vector<RDn> corners = {}) {
    SetkaVysot(step, corners, west, east, north, south);
  }
  // The lists persist between compute() calls within a test, so the loops over cases also show
  // that SetkaVysot replaces old contents instead of appending.
  std::vector<RDn> west, east, north, south;
};

// The sizes are compared first because the loop indexes got by want's length.
void expectPoints(const std::vector<RDn>& got, const std::vector<RDn>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].X, want[i].X, kTilt) << what << " " << i;
    EXPECT_NEAR(got[i].Y, want[i].Y, kTilt) << what << " " << i;
  }
}

TEST_F(GridLines, RectangularFrameWorkedCase) {
  // X grows to the north and Y to the east, so this frame is 1000 high and 2500 wide.
  window(1000, 0, 2500, 0, 1);
  compute(1000);
  expectPoints(west, {{1000, 0}, {0, 0}, {0, 0}}, "west");
  EXPECT_EQ(west.back(), (RDn{0, 0})) << "the extra element";
  expectPoints(east, {{1000, 2500}, {0, 2500}}, "east");
  expectPoints(south, {{0, 0}, {0, 1000}, {0, 2000}, {0, 2500}, {0, 0}}, "south");
  EXPECT_EQ(south[3], (RDn{0, 2500})) << "the point past the corner becomes the corner";
  EXPECT_EQ(south.back(), (RDn{0, 0}));
  // The north edge gets as many points as there are south ends, evenly spaced, and not the step
  // itself: 4 points leave 3 gaps of 2500 / 3. The second line thus runs from Y = 1000 in the
  // south to 833.3 in the north.
  expectPoints(north, {{1000, 0}, {1000, 2500.0 / 3}, {1000, 5000.0 / 3}, {1000, 2500}}, "north");
  EXPECT_EQ(north.back(), (RDn{1000, 2500}));
  // The corners go round from the north-west: NW, NE, SE, SW. The trapezium test indexes them in
  // this order.
  EXPECT_EQ(topo::VCorners, (std::vector<RDn>{{1000, 0}, {1000, 2500}, {0, 2500}, {0, 0}}));
}

TEST_F(GridLines, EdgeCountsFollowTheStep) {
  const struct {
    double xmax, xmin, ymax, ymin, step;
    // m counts the west-east lines and c the south-north ones. Both are the extent divided by the
    // step, rounded up, plus one: 2000 / 700 gives 3 + 1 = 4, and 10 / 1000 gives 1 + 1 = 2. The
    // west and south lists hold one element more.
    size_t m, c;
  } cases[] = {
      {2000, 0, 2000, 0, 1000, 3, 3},  // exact multiples end on the corners
      {2000, 0, 2000, 0, 700, 4, 4},   // 2000, 1300, 600, -100 -> corner
      {6000500, 6000000, 4400300, 4400000, 100, 6, 4},
      {10, 0, 10, 0, 1000, 2, 2},  // a step larger than the frame
  };
  for (const auto& c : cases) {
    window(c.xmax, c.xmin, c.ymax, c.ymin, 1);
    compute(c.step);
    EXPECT_EQ(west.size(), c.m + 1) << c.step;
    EXPECT_EQ(east.size(), c.m) << c.step;
    EXPECT_EQ(south.size(), c.c + 1) << c.step;
    EXPECT_EQ(north.size(), c.c) << c.step;
    // The last line is left out because it is moved to the corner: with step 700 it would fall at
    // -100 and is put at 0.
    for (size_t k = 0; k + 1 < c.m; ++k) EXPECT_NEAR(west[k].X, c.xmax - k * c.step, kTilt);
    EXPECT_NEAR(west[c.m - 1].X, c.xmin, kTilt) << "the last line lies on the south edge";
    EXPECT_NEAR(east[c.m - 1].X, c.xmin, kTilt);
    EXPECT_NEAR(south[c.c - 1].Y, c.ymax, kTilt);
    EXPECT_EQ(north[c.c - 1].Y, c.ymax);
  }
}

TEST_F(GridLines, TrapeziumCornersAreConvertedAndTheEndsLieOnItsEdges) {
  const double l0 = rad(69);
  // The window is all zeros, so the frame can come from the corners alone. They are latitude and
  // longitude in radians.
  window(0, 0, 0, 0, 1, 2, l0);
  // The sheet K-42-1 of 1:100 000, a little off its axial meridian.
  const std::vector<RDn> corners = {{rad(44), rad(66.5)},
                                    {rad(44), rad(67)},
                                    {rad(43 + 2.0 / 3), rad(67)},
                                    {rad(43 + 2.0 / 3), rad(66.5)}};
  compute(2000, corners);
  ASSERT_EQ(topo::VCorners.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    double x = 0, y = 0;
    topo::Mblxy(corners[i].X, corners[i].Y, l0, x, y);
    // The expected values come from the same Mblxy with the same input, so exact equality is fair.
    // The false easting is added to Y and not to X.
    EXPECT_EQ(topo::VCorners[i].X, x) << i;
    EXPECT_EQ(topo::VCorners[i].Y, y + topo::FalseEasting) << i;
  }
  const auto& f = topo::VCorners;
  // Distance of P from the line through A and B.
  auto off = [](const RDn& a, const RDn& b, const RDn& p) {
    // The cross product divided by the length of AB is the distance. For A (0, 0), B (3, 4) and P
    // (0, 5) it is 15 / 5 = 3.
    return std::fabs((b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X)) /
           std::hypot(b.X - a.X, b.Y - a.Y);
  };
  // Counted on the east and north lists, which lack the extra element that the west and south
  // lists carry at their end.
  const size_t m = east.size(), c = north.size();
  // These two guards keep the loops below from passing on a nearly empty grid.
  ASSERT_GT(m, 10u);
  ASSERT_GT(c, 10u);
  for (size_t k = 0; k < m; ++k) {
    EXPECT_LT(off(f[0], f[3], west[k]), 0.01) << "west " << k;
    EXPECT_LT(off(f[1], f[2], east[k]), 0.01) << "east " << k;
  }
  for (size_t k = 0; k < c; ++k) {
    EXPECT_LT(off(f[3], f[2], south[k]), 0.01) << "south " << k;
    EXPECT_LT(off(f[0], f[1], north[k]), 0.01) << "north " << k;
  }
  // The step is measured along X from the north-west corner, not along the slanting edge.
  for (size_t k = 0; k + 1 < m; ++k) EXPECT_NEAR(west[k].X, f[0].X - k * 2000.0, kTilt) << k;
  EXPECT_EQ(west[m - 1], f[3]) << "the last line, south of the corner, is the corner";
  EXPECT_EQ(north[c - 1].X, f[1].X);
}

TEST_F(GridLines, RefusalsChangeNothing) {
  // The small step would ask for 1e6 / 1e-3 = 1e9 lines, which is refused rather than allocated.
  const struct {
    const char* name;
    double xmax, xmin, ymax, ymin, step;
    uint8_t mode;
    size_t corners;
  } cases[] = {
      {"zero step", 1000, 0, 1000, 0, 0, 0, 0},
      {"negative step", 1000, 0, 1000, 0, -5, 0, 0},
      {"step not a number", 1000, 0, 1000, 0, std::numeric_limits<double>::quiet_NaN(), 0, 0},
      {"infinite step", 1000, 0, 1000, 0, std::numeric_limits<double>::infinity(), 0, 0},
      {"step too small for the frame", 1e6, 0, 1000, 0, 1e-3, 0, 0},
      {"window never set", 0, 0, 0, 0, 100, 0, 0},
      {"frame of no width", 1000, 0, 500, 500, 100, 0, 0},
      {"infinite frame", std::numeric_limits<double>::infinity(), 0, 1000, 0, 100, 0, 0},
  };
  for (const auto& c : cases) {
    window(c.xmax, c.xmin, c.ymax, c.ymin, 1, c.mode);
    // Marker values in the globals and the lists show that a refusal comes before any of these
    // outputs is written.
    topo::VCorners = {{1, 2}};
    west = east = north = south = {{7, 7}};
    EXPECT_THROW(compute(c.step, std::vector<RDn>(c.corners)), topo::MathError) << c.name;
    EXPECT_EQ(west, (std::vector<RDn>{{7, 7}})) << c.name;
    EXPECT_EQ(north, (std::vector<RDn>{{7, 7}})) << c.name;
    EXPECT_EQ(topo::VCorners, (std::vector<RDn>{{1, 2}})) << c.name;
  }
  window(0, 0, 0, 0, 1, 2, rad(69));
  // Mode 2 needs four corners; a shorter list raises out_of_range and not MathError.
  EXPECT_THROW(compute(100, {{rad(44), rad(66.5)}, {rad(44), rad(67)}}), std::out_of_range);
}

TEST_F(GridLines, ShowSetkaDrawsNorthSouthThenWestEastAndEmptiesTheFrame) {
  window(1000, 0, 2500, 0, 0.1L);
  compute(1000);
  ASSERT_FALSE(topo::VCorners.empty());
  topo::RecordingCanvas canvas;
  ShowSetka(canvas, west, east, north, south);
  // Device x is (Y - VYmin) * scale and device y is (VXmax - X) * scale, so north is up: X = 1000,
  // Y = 833.3 becomes (83, 0). The extra west and south elements have no partner and are not
  // drawn.
  EXPECT_EQ(canvas.script(), (std::vector<std::string>{"moveTo 0 0", "lineTo 0 100",      //
                                                       "moveTo 83 0", "lineTo 100 100",   //
                                                       "moveTo 167 0", "lineTo 200 100",  //
                                                       "moveTo 250 0", "lineTo 250 100",  //
                                                       "moveTo 0 0", "lineTo 250 0",      //
                                                       "moveTo 0 100", "lineTo 250 100"}));
  // Drawing uses up the stored frame, so VCorners is empty afterwards.
  EXPECT_TRUE(topo::VCorners.empty());
}

TEST_F(GridLines, ShowSetkaRoundsHalvesToEven) {
  window(10, 0, 10, 0, 0.5L);
  // Each coordinate lands on a half: the north end gives 1.5 and 3.5, hence 2 and 4, and the south
  // end 0.5 and 4.5, hence 0 and 4.
  const std::vector<RDn> w = {{5, 5}}, e = {{7, 7}}, n = {{3, 3}}, s = {{1, 1}};
  topo::RecordingCanvas canvas;
  ShowSetka(canvas, w, e, n, s);
  EXPECT_EQ(canvas.script(),
            (std::vector<std::string>{"moveTo 2 4", "lineTo 0 4", "moveTo 2 2", "lineTo 4 2"}));
}

TEST_F(GridLines, ShowSetkaRefusesUnmatchedOrUnreachableEndsBeforeDrawing) {
  window(1000, 0, 1000, 0, 1);
  topo::VCorners = {{1, 2}};
  const std::vector<RDn> two = {{0, 0}, {1, 1}}, one = {{0, 0}};
  const std::vector<RDn> far = {{0, 0}, {-1e12, 0}};
  topo::RecordingCanvas canvas;
  // South and west may be longer than their partners, as SetkaVysot leaves them, but not shorter.
  EXPECT_THROW(ShowSetka(canvas, two, two, two, one), std::out_of_range);
  EXPECT_THROW(ShowSetka(canvas, one, two, two, two), std::out_of_range);
  // The north and south lists are valid and would be drawn first, so the empty canvas below shows
  // that the ends are checked before the first stroke. At -1e12 the device coordinate does not fit
  // in 32 bits.
  EXPECT_THROW(ShowSetka(canvas, far, far, two, two), topo::MathError);
  EXPECT_TRUE(canvas.calls().empty());
  EXPECT_EQ(topo::VCorners.size(), 1u);
  // Empty lists are no error: nothing is drawn, yet the frame is still cleared.
  ShowSetka(canvas, {}, {}, {}, {});
  EXPECT_TRUE(canvas.calls().empty());
  EXPECT_TRUE(topo::VCorners.empty());
}

TEST(GridPlugin, TheHostFeedsTheWindowAndDrawsThroughTheExports) {
  topotest::Loaded plugin("Reliefgrid.so");
  // The window, scale and mode go in through the plug-in's exports, not through topo's variables
  // as in the fixture, and have to be set before SetkaVysot reads them.
  plugin.fn<topokit::SetMapWindowFn>(topokit::kSetMapWindow)(1000, 0, 2500, 0, 0.1L);
  plugin.fn<topokit::SetCoordModeFn>(topokit::kSetCoordMode)(0, 0);
  std::vector<RDn> w, e, n, s;
  plugin.fn<topokit::SetkaVysotFn>(topokit::kSetkaVysot)(1000, {}, w, e, n, s);
  EXPECT_EQ(n.size(), 4u);
  EXPECT_EQ(e.size(), 2u);
  topo::RecordingCanvas canvas;
  plugin.fn<topokit::ShowSetkaFn>(topokit::kShowSetka)(canvas, w, e, n, s);
  // Four south-north and two west-east lines, with a moveTo and a lineTo each.
  EXPECT_EQ(canvas.calls().size(), 12u);
  EXPECT_EQ(canvas.script()[3], "lineTo 100 100");
}

}  // namespace

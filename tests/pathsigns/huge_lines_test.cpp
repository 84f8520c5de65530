// Lines across the 32-bit range and outlines of a million vertices, at ordinary steps:
// each call would lay hundreds of millions of marks or tests. The marks are left out and
// the rest of the symbol drawn, in a bounded number of canvas calls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "coded_marks.h"
#include "dvarglob.h"
#include "hatching.h"
#include "line_elements.h"
#include "slope_marks.h"

namespace {

using topo::RNn;
using Pts = std::vector<RNn>;
using Script = std::vector<std::string>;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
const Pts kHuge = {{0, 0}, {kMax, 0}, {kMax, kMax}, {0, kMax}};

Script strokes(const Pts& pts) {
  Script s;
  for (size_t i = 1; i < pts.size(); ++i) {
    s.push_back("moveTo " + std::to_string(pts[i - 1].X) + " " + std::to_string(pts[i - 1].Y));
    s.push_back("lineTo " + std::to_string(pts[i].X) + " " + std::to_string(pts[i].Y));
  }
  return s;
}

TEST(HugeLines, CodedMarksLeaveTheirMarksOut) {
  for (int32_t code : {2541, 1920, 382, 2440, 4754}) {
    topo::RecordingCanvas rc;
    PrnOtkos5(rc, code, kHuge, 12, 4);
    EXPECT_TRUE(rc.calls().empty()) << code;
  }
  // A short line at the same step keeps every mark: 2541 draws a bar of two calls at
  // x = 6, 18, ..., 90 (half a step after the start, then every step).
  topo::RecordingCanvas rc;
  PrnOtkos5(rc, 2541, Pts{{0, 0}, {100, 0}}, 12, 4);
  EXPECT_EQ(rc.calls().size(), 2u * 8u);
}

TEST(HugeLines, RowsOfDotsTooLongAreTheirLine) {
  // A row of 10^9 units of dots of 1: 2·10^8 dots, drawn as the stroke along the row.
  topo::RecordingCanvas rc;
  PrnOtmel(rc, 10, 20, 1e9, 0, 1);
  EXPECT_EQ(rc.script(), (Script{"moveTo 10 20", "lineTo 1000000010 20"}));
  // The coded marks that lay a row at each mark (code 2440, a row of 1.5 steps): at a step
  // of 10^9 on a line of 2·10^9 units, the two rows are each their line.
  topo::RecordingCanvas coded;
  PrnOtkos5(coded, 2440, Pts{{0, 0}, {0, 2000000000}}, 1e9, 1);
  EXPECT_EQ(coded.calls().size(), 2u * 2u);
}

TEST(HugeLines, CodedRowsOfDotsTooManyInAllAreLeftOut) {
  // Code 2440 lays a row of 1.5 steps of dots of L at every mark: 3000 dots at a step of
  // 10^4 and L = 1. On 3·10^8 units, 30 000 rows: 9·10^7 dots, left out.
  topo::RecordingCanvas rc;
  PrnOtkos5(rc, 2440, Pts{{0, 0}, {300000000, 0}}, 10000, 1);
  EXPECT_TRUE(rc.calls().empty());
  // On 3·10^4 units, three rows (at x = 5000, 15 000, 25 000) of 3000 dots.
  topo::RecordingCanvas few;
  PrnOtkos5(few, 2440, Pts{{0, 0}, {30000, 0}}, 10000, 1);
  EXPECT_EQ(few.calls().size(), 3u * 3000u);
}

TEST(HugeLines, FencesDrawTheirEndBarsAndNoMarks) {
  // Ten units inside the range, so that the bars across the ends stay within it.
  const int32_t m = kMax - 10;
  const Pts fence = {{0, 0}, {m, 0}, {m, m}, {0, m}};
  for (int32_t code : {0, 4730}) {
    topo::RecordingCanvas rc;
    PrnOgrada500(rc, code, fence, 12, 3);
    // The bar across the first point and the one across the last, each 3 to either side
    // of the line: the first segment runs along +x, the last along -x.
    EXPECT_EQ(rc.script(), (Script{"moveTo 0 3", "lineTo 0 -3", "moveTo 0 " + std::to_string(m - 3),
                                   "lineTo 0 " + std::to_string(m + 3)}))
        << code;
  }
}

TEST(HugeLines, SlopeMarksDrawTheTopEdgeAndNoMarks) {
  // The top edge solid and the stroke from its first point to the bottom's.
  Pts bottom = {{10, 10}, {kMax - 10, 10}, {kMax - 10, kMax - 10}, {10, kMax - 10}};
  topo::RecordingCanvas rc;
  PrnOtksSkala5(rc, 382, kHuge, bottom, 10, 5);
  Script want = strokes(kHuge);
  want.push_back("moveTo 0 0");
  want.push_back("lineTo 10 10");
  EXPECT_EQ(rc.script(), want);

  // Corners at +/-10^9 at a step of 10: 8·10^8 marks, which used to be gathered (4.2 GB)
  // before one was drawn.
  const int32_t g = 1000000000;
  const Pts top = {{-g, -g}, {g, -g}, {g, g}, {-g, g}, {-g, -g}};
  Pts under = {
      {-g + 8, -g + 8}, {g - 8, -g + 8}, {g - 8, g - 8}, {-g + 8, g - 8}, {-g + 8, -g + 8}};
  topo::RecordingCanvas edge;
  PrnOtksSkala5(edge, 791, top, under, 10, 5);
  EXPECT_EQ(edge.calls().size(), 2u * 4u + 2u);
}

TEST(HugeLines, SlopeDotsBetweenFarEdgesAreLeftOut) {
  // Code 2441 lays a row of D / 10 dots (V = S / 5 = 2) from each mark towards the bottom
  // edge. 10^8 units apart, 10^4 rows of 10^7 dots each: the marks are left out, the
  // stroke between the first points stays.
  topo::RecordingCanvas rc;
  Pts far = {{0, 100000000}, {100000, 100000000}};
  PrnOtksSkala5(rc, 2441, Pts{{0, 0}, {100000, 0}}, far, 10, 8);
  EXPECT_EQ(rc.script(), (Script{"moveTo 0 0", "lineTo 0 100000000"}));
  // 1000 units apart: 99 marks (at x = 10 .. 990) of 100 dots each, and that stroke.
  topo::RecordingCanvas near;
  Pts below = {{0, 1000}, {1000, 1000}};
  PrnOtksSkala5(near, 2441, Pts{{0, 0}, {1000, 0}}, below, 10, 8);
  EXPECT_EQ(near.calls().size(), 2u + 99u * 100u);
}

// A comb of a million vertices whose teeth run the outline's whole height: every hatch
// line crosses every tooth, 10^6 edges on each of 100 lines.
Pts comb(int teeth, int32_t height) {
  Pts pts;
  for (int i = 0; i < teeth; ++i) {
    pts.push_back({2 * i, 0});
    pts.push_back({2 * i + 1, height});
  }
  pts.push_back({0, 0});
  return pts;
}

TEST(HugeLines, HatchingOfOutlinesTooCostlyIsLeftBlank) {
  topo::RecordingCanvas rc;
  PrnNeft(rc, comb(500000, 1000), 20, 10, 0);
  EXPECT_TRUE(rc.calls().empty());
  PrnNeft(rc, comb(500000, 1000), 20, 10, 1);
  EXPECT_TRUE(rc.calls().empty());
  PrnNeft(rc, kHuge, 20, 10, 0);
  EXPECT_TRUE(rc.calls().empty());
}

TEST(HugeLines, HatchingOfAMillionSmallEdgesIsDrawn) {
  // A circle of radius 400 through a million vertices: few edges near each step, so it is
  // hatched, at most every step of the 81 lines across it once.
  Pts circle;
  const int n = 1000000;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    circle.push_back({static_cast<int32_t>(std::lround(400 * std::cos(a))),
                      static_cast<int32_t>(std::lround(400 * std::sin(a)))});
  }
  topo::RecordingCanvas rc;
  PrnNeft(rc, circle, 20, 10, 0);
  // About pi 400^2 / (2 * 10) = 25 000 steps inside.
  EXPECT_GT(rc.calls().size(), 2u * 20000u);
  EXPECT_LE(rc.calls().size(), 2u * 81u * 401u);
  // Every step ends inside the circle or on it (a step that ends on a vertex is no
  // edge's near point), and begins at most a step beyond that.
  for (size_t i = 0; i < rc.calls().size(); ++i) {
    const double x = rc.calls()[i].args[0], y = rc.calls()[i].args[1];
    EXPECT_LT(x * x + y * y, (i % 2 == 0 ? 403.0 * 403.0 : 401.0 * 401.0));
  }
}

}  // namespace

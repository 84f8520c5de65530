// A line that spans the 32-bit plane, drawn at a print's sizes, holds about 10^9 dashes,
// marks or bars: more than one call lays. The linear print symbols draw it as a pattern
// too fine to show is drawn, the line solid and the marks left out, in a handful of
// canvas calls.
#include <gtest/gtest.h>
#include <topokit/pathsigns.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "mark_walkers_scripts.h"

namespace {

using topo::RNn;
using walkertest::line;
using walkertest::Script;
using walkertest::operator+;

constexpr int32_t M = INT32_MAX;
const std::vector<RNn> kHuge = {{0, 0}, {M, 0}, {M, M}, {0, M}};

// Each of its three sides as one stroke.
Script solidHuge() { return line(0, 0, M, 0) + line(M, 0, M, M) + line(M, M, 0, M); }

struct Walk {
  const char* name;
  std::function<void(topo::Canvas&, std::span<const RNn>)> draw;
};

TEST(HugeLines, WalkersDrawTheLineSolidWithoutTheirMarks) {
  const Walk walks[] = {
      {"PrnRuslo", [](auto& c, auto p) { PrnRuslo(c, p, 4, 8); }},
      {"PrnGranObl", [](auto& c, auto p) { PrnGranObl(c, p, 4, 8, 1, 3); }},
      {"PrnGazoprd", [](auto& c, auto p) { PrnGazoprd(c, p, 4, 8, 2, 3, 1); }},
      {"PrnGazoprd N 0", [](auto& c, auto p) { PrnGazoprd(c, p, 4, 8, 2, 0, 0); }},
      {"PrnKiariz", [](auto& c, auto p) { PrnKiariz(c, p, 4, 8, 2, 2); }},
      {"PrnOgrMetFund5", [](auto& c, auto p) { PrnOgrMetFund5(c, p, 4, 8, 2, 1); }},
      {"PrnKabel", [](auto& c, auto p) { PrnKabel(c, p, 4, 8, 3, 1); }},
      {"PrnNaves", [](auto& c, auto p) { PrnNaves(c, p, 4, 8); }},
  };
  for (const Walk& w : walks) {
    topo::RecordingCanvas rc;
    w.draw(rc, kHuge);
    EXPECT_EQ(rc.script(), solidHuge()) << w.name;
  }
}

// One side alone: the fitted dashes laid both ways from its middle.
TEST(HugeLines, OneFittedSideIsOneStroke) {
  topo::RecordingCanvas rc;
  PrnNaves(rc, std::span<const RNn>(kHuge).first(2), 4, 8);
  EXPECT_EQ(rc.script(), line(0, 0, M, 0));
}

// The rails round the first side (1.2 units out, rounded to 1), without its bars.
TEST(HugeLines, GreenhouseKeepsItsRailsWithoutBars) {
  topo::RecordingCanvas rc;
  PrnParnik(rc, kHuge, 4);
  EXPECT_EQ(rc.script(),
            (Script{"moveTo 0 0", "lineTo 0 1", "lineTo 2147483647 1", "lineTo 2147483647 0",
                    "moveTo 0 0", "lineTo 0 -1", "lineTo 2147483647 -1", "lineTo 2147483647 0"}));
}

// Both offset lines 2^30 out, with the segments that the dashes would run along as
// strokes: each one a side of one of the two lines that PrnDoishParallel draws.
TEST(HugeLines, DoubleDashedLineDrawsItsSidesSolid) {
  topo::RecordingCanvas dashed, plain;
  PrnDoishParallelDot(dashed, kHuge, 4, 8, 1 << 30, 0);
  PrnDoishParallel(plain, kHuge, 1 << 30, 0);
  const auto& calls = dashed.calls();
  ASSERT_FALSE(calls.empty());
  ASSERT_LE(calls.size(), 12u);
  ASSERT_EQ(calls.size() % 2, 0u);
  std::vector<std::pair<topo::Point, topo::Point>> sides;
  const auto& p = plain.calls();
  for (size_t i = 1; i < p.size(); ++i) {
    if (p[i].op == topo::Op::LineTo)
      sides.push_back({{p[i - 1].args[0], p[i - 1].args[1]}, {p[i].args[0], p[i].args[1]}});
  }
  for (size_t i = 0; i < calls.size(); i += 2) {
    ASSERT_EQ(calls[i].op, topo::Op::MoveTo);
    ASSERT_EQ(calls[i + 1].op, topo::Op::LineTo);
    const std::pair<topo::Point, topo::Point> s{{calls[i].args[0], calls[i].args[1]},
                                                {calls[i + 1].args[0], calls[i + 1].args[1]}};
    EXPECT_NE(std::find(sides.begin(), sides.end(), s), sides.end()) << dashed.script()[i];
  }
}

// The bound counts the elements of the whole line: two sides of 3/4 of the bound's length
// each (at Dash 8 and Gap 4) lay one and a half times the bound together.
TEST(HugeLines, TheBoundCountsTheWholeLine) {
  const int32_t side = 3 * (1 << 24) * 12;
  const std::vector<RNn> two = {{0, 0}, {side, 0}, {side, side}};
  const Script solid = line(0, 0, side, 0) + line(side, 0, side, side);
  topo::RecordingCanvas dashes, fitted;
  PrnRuslo(dashes, two, 4, 8);
  EXPECT_EQ(dashes.script(), solid);
  // Two points more: PrnNaves fits every side of a line of more than three points.
  const std::vector<RNn> four = {{0, 0}, {side, 0}, {side, side}, {side, side}};
  PrnNaves(fitted, four, 4, 8);
  EXPECT_EQ(fitted.script(), solid);
}

}  // namespace

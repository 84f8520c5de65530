#include "dash_walker.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas/recording_canvas.h"

namespace {

using topo::RNn;
using Pts = std::vector<RNn>;
using Script = std::vector<std::string>;

Script ruslo(const Pts& pts, double gap, double dash) {
  topo::RecordingCanvas rc;
  PrnRuslo(rc, pts, gap, dash);
  return rc.script();
}

TEST(DashWalker, LaysDashesAndGapsAcrossVertices) {
  const struct {
    const char* what;
    Pts pts;
    Script want;
  } cases[] = {
      {"the last dash ends exactly at the end point",
       {{0, 0}, {25, 0}},
       {"moveTo 0 0", "lineTo 10 0", "moveTo 15 0", "lineTo 25 0"}},
      {"a gap runs on for 3 past the vertex, the last dash runs to the end",
       {{0, 0}, {12, 0}, {12, 20}},
       {"moveTo 0 0", "lineTo 10 0", "moveTo 12 3", "lineTo 12 13", "moveTo 12 18",
        "lineTo 12 20"}},
      {"a gap covers a whole segment and is 5 long in all",
       {{0, 0}, {11, 0}, {11, 2}, {31, 2}},
       {"moveTo 0 0", "lineTo 10 0", "moveTo 13 2", "lineTo 23 2", "moveTo 28 2", "lineTo 31 2"}},
      {"a first segment shorter than the dash is drawn whole and the dash goes on",
       {{0, 0}, {4, 0}, {4, 20}},
       {"moveTo 0 0", "lineTo 4 0", "moveTo 4 0", "lineTo 4 6", "moveTo 4 11", "lineTo 4 20"}},
      {"a dash ending on the vertex starts the gap there",
       {{0, 0}, {10, 0}, {10, 20}},
       {"moveTo 0 0", "lineTo 10 0", "moveTo 10 5", "lineTo 10 15"}},
      {"a gap ending on the vertex starts the dash there",
       {{0, 0}, {15, 0}, {15, 20}},
       {"moveTo 0 0", "lineTo 10 0", "moveTo 15 0", "lineTo 15 10", "moveTo 15 15",
        "lineTo 15 20"}},
      {"a break point leaves out both its segments and the pattern runs on",
       {{0, 0}, {12, 0}, {-1, 5}, {12, 5}, {32, 5}},
       {"moveTo 0 0", "lineTo 10 0", "moveTo 15 5", "lineTo 25 5", "moveTo 30 5", "lineTo 32 5"}},
      {"a repeated vertex changes nothing",
       {{0, 0}, {12, 0}, {12, 0}, {12, 20}},
       {"moveTo 0 0", "lineTo 10 0", "moveTo 12 3", "lineTo 12 13", "moveTo 12 18",
        "lineTo 12 20"}},
      {"a dash across three segments is Dash long in all",
       {{0, 0}, {4, 0}, {4, 3}, {20, 3}},
       {"moveTo 0 0", "lineTo 4 0", "moveTo 4 0", "lineTo 4 3", "moveTo 4 3", "lineTo 7 3",
        "moveTo 12 3", "lineTo 20 3"}},
      {"one point draws nothing", {{5, 5}}, {}},
      {"no points draw nothing", {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ruslo(c.pts, 5, 10), c.want) << c.what;
}

TEST(DashWalker, DiagonalDashesEndAtTheRoundedPen) {
  // 3-4-5 triangle: a dash of 10 along (0.6, 0.8) ends at (6, 8); the gap at (9, 12).
  EXPECT_EQ(ruslo({{0, 0}, {30, 40}}, 5, 10),
            (Script{"moveTo 0 0", "lineTo 6 8", "moveTo 9 12", "lineTo 15 20", "moveTo 18 24",
                    "lineTo 24 32", "moveTo 27 36", "lineTo 30 40"}));
}

TEST(DashWalker, SizesThatCannotEndStopWhereTheyStopUsingUpLength) {
  const struct {
    const char* what;
    double gap, dash;
    Script want;
  } cases[] = {
      {"both zero: one point, then the round repeats", 0, 0, {"moveTo 0 0", "lineTo 0 0"}},
      {"a negative dash outweighing no gap", 5, -5, {"moveTo 0 0", "lineTo -5 0"}},
      // These end by themselves and keep every stroke.
      {"no gap is one line in dashes",
       0,
       5,
       {"moveTo 0 0", "lineTo 5 0", "moveTo 5 0", "lineTo 10 0", "moveTo 10 0", "lineTo 15 0",
        "moveTo 15 0", "lineTo 20 0"}},
      {"a negative gap overlaps the dashes",
       -1,
       5,
       {"moveTo 0 0", "lineTo 5 0", "moveTo 4 0", "lineTo 9 0", "moveTo 8 0", "lineTo 13 0",
        "moveTo 12 0", "lineTo 17 0", "moveTo 16 0", "lineTo 20 0"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ruslo({{0, 0}, {20, 0}}, c.gap, c.dash), c.want) << c.what;
  // With both zero every segment would hang: the walk ends at the first.
  EXPECT_EQ(ruslo({{0, 0}, {20, 0}, {20, 20}}, 0, 0), (Script{"moveTo 0 0", "lineTo 0 0"}));
}

TEST(DashWalker, PatternsFarBelowACanvasUnitDrawTheLineSolid) {
  // A round of dash and gap under 1/1024 of a unit: each drawn segment is one stroke, and
  // the walk takes no more rounds than the line has segments (with the rounds themselves,
  // 10^11 of them on this line, it would not end within hours).
  const Pts bent{{0, 0}, {100, 0}, {-1, 7}, {100, 50}, {100, 50}, {0, 90}};
  const Script solid{"moveTo 0 0", "lineTo 100 0", "moveTo 100 50", "lineTo 0 90"};
  const struct {
    const char* what;
    double gap, dash;
  } cases[] = {
      {"both 10^-9", 1e-9, 1e-9},
      {"both too small to change the length left", 1e-300, 1e-300},
      {"a dash of nothing and a tiny gap", 1e-6, 0},
      {"a negative gap that leaves a sliver", -1, 1 + 1e-6},
  };
  for (const auto& c : cases) EXPECT_EQ(ruslo(bent, c.gap, c.dash), solid) << c.what;
}

// A walker of the kind that adds marks to the pattern: it notes the end of every gap.
class DotWalker : public topo::path::DashWalker {
 public:
  using DashWalker::DashWalker;
  std::vector<int> dotsAt;

 protected:
  topo::path::AfterGap gapLaid() override {
    dotsAt.push_back(static_cast<int>(PY));
    return topo::path::AfterGap::NextDash;
  }
};

class SkipDashWalker : public topo::path::DashWalker {
 public:
  using DashWalker::DashWalker;

 protected:
  // Dashes take no length and draw nothing: only the gaps advance the pen.
  bool dash(double) override { return false; }
};

TEST(DashWalker, HooksSeeThePenWhereTheWalkIs) {
  topo::RecordingCanvas rc;
  DotWalker w(rc, 5, 10);
  w.walk(Pts{{0, 0}, {12, 0}, {12, 20}});
  EXPECT_EQ(w.dotsAt, (std::vector<int>{3, 18}));
  EXPECT_EQ(rc.script().size(), 6u);

  topo::RecordingCanvas skip;
  SkipDashWalker s(skip, 5, 10);
  s.walk(Pts{{0, 0}, {23, 0}});
  // Gaps to 5, 10 and 15; the dash due at 15 no longer fits and runs to the end point.
  EXPECT_EQ(skip.script(), (Script{"moveTo 15 0", "lineTo 23 0"}));
}

}  // namespace

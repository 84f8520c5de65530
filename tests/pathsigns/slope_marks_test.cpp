#include "slope_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "canvas/recording_canvas.h"
#include "line_elements.h"
#include "plugins.h"

namespace {

using topo::Canvas;
using topo::RNn;
using Pts = std::vector<RNn>;
using Script = std::vector<std::string>;

Script line(int x1, int y1, int x2, int y2) {
  return {"moveTo " + std::to_string(x1) + " " + std::to_string(y1),
          "lineTo " + std::to_string(x2) + " " + std::to_string(y2)};
}

void append(Script& all, const Script& part) { all.insert(all.end(), part.begin(), part.end()); }

Script join2(Script a, const Script& b) {
  append(a, b);
  return a;
}

Script skala(int32_t code, const Pts& top, Pts& bottom, double s, double l = 16) {
  topo::RecordingCanvas rc;
  PrnOtksSkala5(rc, code, top, bottom, s, l);
  return rc.script();
}

// Top from (0, 0) to (100, 0) with S = 10: nine marks at 10 ... 90 (the tenth would fall
// on the end). The bottom edge 20 below, on the right of travel.
struct SlopeFixture : ::testing::Test {
  const Pts top = {{0, 0}, {100, 0}};
  Pts bottom = {{0, 20}, {90, 20}};

  // The mark j (0-based) of the symbol: a tick from (x, y) up to the top mark (x, 0).
  static Script tick(int j, int y) { return line(10 * (j + 1), y, 10 * (j + 1), 0); }
  // What a code draws: the top edge, the first-point stroke, then its marks.
  Script plain(const std::function<Script(int)>& mark) const {
    Script s = join2(line(0, 0, 100, 0), line(0, 0, 0, 20));
    for (int j = 0; j < 9; ++j) append(s, mark(j));
    return s;
  }
  static Script join2(Script a, const Script& b) { return ::join2(std::move(a), b); }
};

TEST_F(SlopeFixture, PlainAndAlternatingTicks) {
  EXPECT_EQ(skala(382, top, bottom, 10), plain([](int j) { return tick(j, 20); }));
  EXPECT_EQ(skala(99999, top, bottom, 10), plain([](int j) { return tick(j, 20); }))
      << "a code that no row names";
  // Half, full, half ...: the first mark has k = 1.
  const Script alternating = plain([](int j) { return tick(j, j % 2 == 0 ? 10 : 20); });
  for (const int32_t code : {791, 1671, 2774, 3650}) {
    EXPECT_EQ(skala(code, top, bottom, 10), alternating) << code;
  }
}

TEST_F(SlopeFixture, BottomPartnersAreSpacedEvenly) {
  // A bottom edge twice as long: partners at 20, 40 ... 160, the last mark to its end.
  bottom = {{0, 20}, {180, 20}};
  Script want = join2(line(0, 0, 100, 0), line(0, 0, 0, 20));
  for (int j = 0; j < 8; ++j) append(want, line(20 * (j + 1), 20, 10 * (j + 1), 0));
  append(want, line(180, 20, 90, 0));
  EXPECT_EQ(skala(382, top, bottom, 10), want);
}

TEST_F(SlopeFixture, DottedAndTriangleForms) {
  const double V8 = 10.0 / 8, V5 = 10.0 / 5;
  const auto with = [](const std::function<void(Canvas&)>& draw) {
    topo::RecordingCanvas rc;
    draw(rc);
    return rc.script();
  };
  // 2440: no top edge, a dotted first point, dotted marks of element size S/5.
  EXPECT_EQ(skala(2440, top, bottom, 10), with([&](Canvas& c) {
              PrnOtmel(c, 0, 0, 20, M_PI / 2, V5);
              for (int j = 0; j < 9; ++j) PrnOtmel(c, 10 * (j + 1), 0, 20, M_PI / 2, V5);
            }));
  // 2441: no top edge either, but a plain first point.
  EXPECT_EQ(skala(2441, top, bottom, 10), with([&](Canvas& c) {
              c.moveTo(0, 0);
              c.lineTo(0, 20);
              for (int j = 0; j < 9; ++j) PrnOtmel(c, 10 * (j + 1), 0, 20, M_PI / 2, V5);
            }));
  // 850: odd marks a half tick with a dot of V/2 beyond it, even marks a full tick.
  EXPECT_EQ(skala(850, top, bottom, 10), with([&](Canvas& c) {
              c.moveTo(0, 0);
              c.lineTo(100, 0);
              c.moveTo(0, 0);
              c.lineTo(0, 20);
              for (int j = 0; j < 9; ++j) {
                if (j % 2 == 0) {
                  PrnOtksUkrp(c, 10 * (j + 1), 0, 10, M_PI / 2, V8 / 2);
                } else {
                  PrnOtks(c, 10 * (j + 1), 0, 20, M_PI / 2);
                }
              }
            }));
  // 2800: no first-point form, triangles between the edges, the pen left Round(L/8) wide
  // (Round(20/8) = 2, the half to even).
  topo::RecordingCanvas rc;
  PrnOtksSkala5(rc, 2800, top, bottom, 10, 20);
  EXPECT_EQ(rc.pen().width, 2);
  EXPECT_EQ(rc.script(), with([&](Canvas& c) {
              c.moveTo(0, 0);
              c.lineTo(100, 0);
              for (int j = 0; j < 9; ++j) {
                c.setPen(topo::Pen{0, 2, topo::PenStyle::Solid});
                PrnPodprn(c, 10 * (j + 1), 0, 20, V8, M_PI / 2);
              }
            }));
  // Without marks the pen stays as it was.
  topo::RecordingCanvas none;
  Pts b = bottom;
  PrnOtksSkala5(none, 1680, Pts{{0, 0}, {8, 0}}, b, 10, 20);
  EXPECT_EQ(none.pen().width, topo::Pen{}.width);
}

TEST(SlopeMarks, SquareStartMovesTheFirstBottomPoint) {
  const Pts top = {{0, 0}, {100, 0}};
  const struct {
    const char* what;
    Pts bottom;
    RNn after;
  } cases[] = {
      {"on the right, starting before the perpendicular: moved to its foot",
       {{-3, 20}, {97, 20}},
       {0, 20}},
      {"on the right, starting after the perpendicular: the foot is off the segment",
       {{3, 20}, {103, 20}},
       {3, 20}},
      {"on the left: not moved", {{-3, -20}, {97, -20}}, {-3, -20}},
      {"a single bottom point: not moved", {{-3, 20}}, {-3, 20}},
  };
  for (const auto& c : cases) {
    Pts bottom = c.bottom;
    const Script s = skala(382, top, bottom, 10);
    EXPECT_EQ(bottom[0].X, c.after.X) << c.what;
    EXPECT_EQ(bottom[0].Y, c.after.Y) << c.what;
    // The first-point stroke goes to Bottom[0] as it was passed.
    ASSERT_GE(s.size(), 4u);
    EXPECT_EQ(s[3], "lineTo " + std::to_string(c.bottom[0].X) + " " + std::to_string(c.bottom[0].Y))
        << c.what;
  }
}

TEST(SlopeMarks, EdgeCasesOfTheSteps) {
  const Pts top = {{0, 0}, {30, 0}};
  // A top edge shorter than S: the edge and the first-point stroke only.
  Pts bottom = {{0, 20}, {30, 20}};
  EXPECT_EQ(skala(382, {{0, 0}, {8, 0}}, bottom, 10),
            (Script{"moveTo 0 0", "lineTo 8 0", "moveTo 0 0", "lineTo 0 20"}));
  // A bottom of one point: every mark runs to it, nothing is read beyond it.
  bottom = {{0, 20}};
  EXPECT_EQ(skala(382, top, bottom, 10),
            (Script{"moveTo 0 0", "lineTo 30 0", "moveTo 0 0", "lineTo 0 20", "moveTo 0 20",
                    "lineTo 10 0", "moveTo 0 20", "lineTo 20 0"}));
  // A bottom segment whose square overflows 32 bits still has its true length: the
  // first of two marks pairs with the bottom's middle.
  bottom = {{0, 20}, {100000, 20}};
  const Script wide = skala(382, top, bottom, 10);
  ASSERT_EQ(wide.size(), 8u);
  EXPECT_EQ(wide[4], "moveTo 50000 20");
  EXPECT_EQ(wide[6], "moveTo 100000 20");
  // The spacing runs on across a vertex and skips a repeated point: 25 + 25 holds marks
  // at 10, 20, 30 (5 after the vertex) and 40.
  bottom = {{0, 20}, {50, 20}};
  const Script bent = skala(382, {{0, 0}, {25, 0}, {25, 0}, {50, 0}}, bottom, 10);
  ASSERT_EQ(bent.size(), 2u * 3 + 2 + 2 * 4);
  EXPECT_EQ(bent[9], "lineTo 10 0");
  EXPECT_EQ(bent[15], "lineTo 40 0");
}

TEST(SlopeMarks, UnusableStepsAndEmptyEdgesDrawNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Pts top = {{0, 0}, {100, 0}};
  for (const double s : {0.0, -10.0, nan, inf}) {
    Pts bottom = {{-3, 20}, {97, 20}};
    EXPECT_EQ(skala(382, top, bottom, s), Script{}) << s;
    EXPECT_EQ(bottom[0].X, -3) << s;
    topo::RecordingCanvas rc;
    PrnOgrada500(rc, 0, top, s, 3);
    EXPECT_EQ(rc.script(), Script{}) << s;
  }
  Pts empty;
  Pts bottom = {{0, 20}};
  EXPECT_EQ(skala(382, top, empty, 10), Script{});
  EXPECT_EQ(skala(382, {}, bottom, 10), Script{});
}

Script ograda(int32_t code, const Pts& pts, double step = 10, double l = 3) {
  topo::RecordingCanvas rc;
  PrnOgrada500(rc, code, pts, step, l);
  return rc.script();
}

// Bars of 2L = 6 across a line along +x at each x; along +y the bar runs from -x to +x.
Script barsAt(std::initializer_list<int> xs) {
  Script s;
  for (const int x : xs) append(s, line(x, 3, x, -3));
  return s;
}
Script barsDown(int x, std::initializer_list<int> ys) {
  Script s;
  for (const int y : ys) append(s, line(x - 3, y, x + 3, y));
  return s;
}

TEST(Fence, BarsAtTheStepWithHalfAStepBack) {
  EXPECT_EQ(ograda(0, {{0, 0}, {47, 0}}), barsAt({0, 10, 20, 30, 40, 47}));
  EXPECT_EQ(ograda(0, {{0, 0}, {44, 0}}), barsAt({0, 10, 20, 30, 44}))
      << "no bar within half a step of the end";
  EXPECT_EQ(ograda(0, {{0, 0}, {14, 0}}), barsAt({0, 14})) << "shorter than 1.5 steps";
  // From the second segment on the bars fall at 5.5, 6.5, 7.5 steps along the line.
  Script bent = barsAt({0, 10, 20, 30, 40});
  append(bent, barsDown(47, {8, 18, 28, 30}));
  EXPECT_EQ(ograda(0, {{0, 0}, {47, 0}, {47, 30}}), bent);
  // Code 4730 doubles each inner bar L farther on; the pairs stay a Step apart.
  EXPECT_EQ(ograda(4730, {{0, 0}, {47, 0}}), barsAt({0, 10, 13, 20, 23, 30, 33, 40, 43, 47}));
}

TEST(Fence, BreaksAndShortLines) {
  // A second point with X < 0: no start bar, its two segments left out, the end bar
  // across the last segment walked.
  EXPECT_EQ(ograda(0, {{0, 0}, {-5, 5}, {0, 20}, {0, 60}}), barsDown(0, {30, 40, 50, 60}));
  EXPECT_EQ(ograda(0, {{0, 0}, {-5, 5}, {0, 20}}), Script{}) << "nothing walked: no end bar";
  EXPECT_EQ(ograda(0, {{5, 5}}), Script{});
  EXPECT_EQ(ograda(0, {{5, 5}, {5, 5}}), Script{});
  // A last segment without direction leaves the end bar on the last point, across the
  // segment before it.
  EXPECT_EQ(ograda(0, {{0, 0}, {14, 0}, {14, 0}}), barsAt({0, 14}));
  // A step too small to use up any length ends the walk instead of hanging it.
  EXPECT_LE(ograda(0, {{0, 0}, {10, 0}}, 1e-300).size(), 6u);
}

// Marks more than 1024 to a unit are left out; what the routines draw besides them stays:
// the fence's bars at its two ends (none where no segment is walked), the slope's top
// edge and its first-point form, and the move of the first bottom point. Laid one by one,
// a step of 1e-9 on these 100 units would be 10^11 marks.
TEST(Fence, MarksFinerThanTheDeviceAreLeftOut) {
  struct Case {
    const char* what;
    int32_t code;
    Pts pts;
    double step;
    Script want;
  };
  const Case cases[] = {
      {"two points",
       0,
       {{10, 10}, {110, 10}},
       1e-9,
       join2(line(10, 13, 10, 7), line(110, 13, 110, 7))},
      {"doubled bars",
       4730,
       {{10, 10}, {110, 10}},
       1e-9,
       join2(line(10, 13, 10, 7), line(110, 13, 110, 7))},
      {"just finer than the rule",
       0,
       {{10, 10}, {110, 10}},
       0.999 / 1024,
       join2(line(10, 13, 10, 7), line(110, 13, 110, 7))},
      {"a break: no start bar", 0, {{0, 0}, {-5, 5}, {0, 20}, {0, 60}}, 1e-9, line(-3, 60, 3, 60)},
      {"nothing walked", 0, {{0, 0}, {-5, 5}, {0, 20}}, 1e-9, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ograda(c.code, c.pts, c.step), c.want) << c.what;
  // At 1024 to a unit the bars are laid: on a line of 2, at 1/1024 ... 2047/1024 (none
  // within half a step of the end) and at both ends.
  EXPECT_EQ(ograda(0, {{0, 0}, {2, 0}}, 1.0 / 1024).size(), 2u * 2049);
}

TEST(SlopeMarks, MarksFinerThanTheDeviceAreLeftOut) {
  const Pts top = {{10, 10}, {110, 10}};
  const Script edge = line(10, 10, 110, 10), start = line(10, 10, 0, 20);
  struct Case {
    const char* what;
    int32_t code;
    double s;
    Script want;
  };
  const Case cases[] = {
      {"ticks", 382, 1e-9, join2(edge, start)},
      {"alternating ticks", 791, 1e-9, join2(edge, start)},
      {"just finer than the rule", 382, 0.999 / 1024, join2(edge, start)},
      {"triangles: no first-point form, the pen as it was", 1680, 1e-9, edge},
      // No top edge; the dotted first point, a row of dots at S/5, is one stroke.
      {"dotted start", 2440, 1e-9, start},
  };
  for (const Case& c : cases) {
    Pts bottom = {{0, 20}, {110, 20}};
    topo::RecordingCanvas rc;
    PrnOtksSkala5(rc, c.code, top, bottom, c.s, 16);
    EXPECT_EQ(rc.script(), c.want) << c.what;
    EXPECT_TRUE(rc.calls().empty() || rc.calls().back().pen.width == 1) << c.what;
    // The first bottom point still moves onto the perpendicular at the first top point.
    EXPECT_EQ(bottom[0], (RNn{10, 20})) << c.what;
  }
  // At 1024 to a unit the marks are laid: on a top edge of 2, 2047 of them (the 2048th
  // would fall on the end), each a stroke to its partner.
  Pts bottom = {{10, 20}, {12, 20}};
  EXPECT_EQ(skala(382, {{10, 10}, {12, 10}}, bottom, 1.0 / 1024).size(), 2u * (2 + 2047));
}

// On straight lines cut into collinear segments of random lengths the bars of the first
// segment fall at whole steps short of its last half step, and every later one at
// (n + 1/2) Step, wherever the cuts are. A step of 10.3 keeps every position off the
// halves and the accumulator off exact multiples.
TEST(Fence, BarsOnCutStraightLines) {
  std::mt19937 random(7);
  const double step = 10.3;
  for (int line = 0; line < 500; ++line) {
    Pts pts = {{0, 0}};
    const int cuts = 1 + static_cast<int>(random() % 8);
    for (int k = 0; k < cuts; ++k) pts.push_back({pts.back().X + 1 + int(random() % 40), 0});
    const double d1 = pts[1].X, total = pts.back().X;
    std::vector<int> want = {0};
    int n = 1;
    for (; n * step < d1 - step / 2; ++n) want.push_back(static_cast<int>(std::lround(n * step)));
    for (; (n + 0.5) * step < total; ++n) {
      want.push_back(static_cast<int>(std::lround((n + 0.5) * step)));
    }
    want.push_back(pts.back().X);
    const Script s = ograda(0, pts, step);
    std::vector<int> got;
    for (size_t i = 0; i < s.size(); i += 2) got.push_back(std::stoi(s[i].substr(7)));
    EXPECT_EQ(got, want) << "line " << line << ": " << cuts << " segments, " << total << " long";
  }
}

TEST(SlopeMarks, DrawThroughThePlugin) {
  const topotest::Loaded lib("Pathsigns.so");
  const Pts top = {{0, 0}, {100, 0}};
  Pts bottom = {{-3, 20}, {97, 20}};
  Pts mine = bottom;
  topo::RecordingCanvas theirs, ours;
  lib.fn<topokit::PrnOtksSkala5Fn>(topokit::kPrnOtksSkala5)(theirs, 791, top, bottom, 10, 8);
  PrnOtksSkala5(ours, 791, top, mine, 10, 8);
  EXPECT_EQ(theirs.script(), ours.script());
  EXPECT_EQ(bottom[0].X, 0) << "the move reaches the host's array";
  theirs.clear();
  lib.fn<topokit::PrnOgrada500Fn>(topokit::kPrnOgrada500)(theirs, 4730, top, 10, 3);
  EXPECT_EQ(theirs.script(), ograda(4730, top));
}

}  // namespace

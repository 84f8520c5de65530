/*
 * Checks the solid and dashed parallels, bands, widening river and greenhouse drawn at an offset
 * from a polyline, and the spline that smooths such lines. Simple shapes are compared with
 * coordinates worked out by hand and turned into the recorder's text by strokes and polygon.
 * Smoothed and dashed shapes are compared with a second script, made by passing hand-written
 * offset lines through the spline or the plain dash walker. The spline rewrites the vector it is
 * given, so tests that need the original points work on copies. One table of all the exports is
 * also run over lines that have no usable direction.
 */
#include "offset_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "dash_walker.h"
#include "numbers/errors.h"
#include "plugins.h"
#include "spline.h"

namespace {

using topo::RNn;
using Pts = std::vector<RNn>;
using Script = std::vector<std::string>;
using Draw = std::function<void(topo::Canvas&, std::span<const RNn>)>;

// Each call records on a fresh canvas, so the script holds the strokes of this one drawing.
Script run(const Draw& f, const Pts& pts) {
  topo::RecordingCanvas rc;
  f(rc, pts);
  return rc.script();
}

// One moveTo and then lineTo for each polyline, in the order given, which makes the order of the
// two sides part of the check. Each polyline needs at least one point, as l[0] is read unchecked.
Script strokes(const std::vector<Pts>& lines) {
  Script s;
  for (const Pts& l : lines) {
    s.push_back("moveTo " + std::to_string(l[0].X) + " " + std::to_string(l[0].Y));
    for (size_t i = 1; i < l.size(); ++i)
      s.push_back("lineTo " + std::to_string(l[i].X) + " " + std::to_string(l[i].Y));
  }
  return s;
}

// The ring is written just as it is given. The bands repeat their first point at the end and the
// filled river does not, so the caller has to write the closing point where one is expected.
std::string polygon(const Pts& ring) {
  std::string s = "polygon";
  for (const RNn& p : ring) s += " " + std::to_string(p.X) + " " + std::to_string(p.Y);
  return s;
}

const Pts kStraight = {{0, 0}, {100, 0}};
// A right-angle turn to the right on the y-down canvas.
const Pts kCorner = {{0, 0}, {100, 0}, {100, 100}};

// Offset 5 to either side; the last argument, 0, leaves the lines unsmoothed, where 10 smooths
// them.
const Draw kParallel = [](topo::Canvas& c, std::span<const RNn> p) {
  PrnDoishParallel(c, p, 5, 0);
};
const Draw kBand = [](topo::Canvas& c, std::span<const RNn> p) { PrnAvtoDor200(c, p, 5); };
// The 5 is half the band's width: the band reaches from the line itself to 10 on its right.
const Draw kSideBand = [](topo::Canvas& c, std::span<const RNn> p) { ColoredGran(c, p, 5); };

// At the corner the parallel at distance 10 goes through (100 + 7.07, -7.07), rounded to (107,
// -7), and not through the mitre point (110, -10), so parallels draw closer together there. The
// plain band at 5 puts its corner at (95, 0) and (105, 0), the sideways offset of the segment
// going down.
TEST(OffsetLines, LinesAndBandsBesideAStraightLine) {
  const struct {
    const char* what;
    Draw draw;
    Pts pts;
    Script want;
  } cases[] = {
      {"two parallels, the left one first", kParallel, kStraight,
       strokes({{{0, -5}, {100, -5}}, {{0, 5}, {100, 5}}})},
      {"the band around the line, closed on its first point",
       kBand,
       kStraight,
       {polygon({{0, 5}, {100, 5}, {100, -5}, {0, -5}, {0, 5}})}},
      {"the band along the right side",
       kSideBand,
       kStraight,
       {polygon({{0, 10}, {100, 10}, {100, 0}, {0, 0}, {0, 10}})}},
      {"a negative X is an ordinary point",
       kParallel,
       {{-50, 0}, {50, 0}},
       strokes({{{-50, -5}, {50, -5}}, {{-50, 5}, {50, 5}}})},
      {"offset points at a corner lie on the bisector at the distance itself",
       [](topo::Canvas& c, std::span<const RNn> p) { PrnDoishParallel(c, p, 10, 0); }, kCorner,
       strokes({{{0, -10}, {107, -7}, {110, 100}}, {{0, 10}, {93, 7}, {90, 100}}})},
      {"the band has no corner joins: each vertex carries its outgoing segment's offset",
       kBand,
       kCorner,
       {polygon({{0, 5}, {95, 0}, {95, 100}, {105, 100}, {105, 0}, {0, -5}, {0, 5}})}},
      {"a band whose segments all exist draws even where the line turns back",
       kBand,
       {{0, 0}, {100, 0}, {0, 0}},
       {polygon({{0, 5}, {100, -5}, {0, -5}, {0, 5}, {100, 5}, {0, -5}, {0, 5}})}},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.draw, c.pts), c.want) << c.what;
}

// Every export with sizes that give whole offsets.
const struct Export {
  const char* name;
  Draw draw;
  bool needsBisector;  // uses the vertex offset rule (a line that turns back has none)
} kExports[] = {
    {"PrnDoishParallel", kParallel, true},
    {"PrnDoishParallelDot",
     [](topo::Canvas& c, std::span<const RNn> p) { PrnDoishParallelDot(c, p, 4, 6, 5, 0); }, true},
    {"PrnAvtoDor200", kBand, false},
    {"ColoredGran", kSideBand, true},
    {"PrnParnik", [](topo::Canvas& c, std::span<const RNn> p) { PrnParnik(c, p, 10); }, false},
    {"PrnReka", [](topo::Canvas& c, std::span<const RNn> p) { PrnReka(c, p, 2, 6, 0, 1); }, true},
    {"PrnReka smoothed",
     [](topo::Canvas& c, std::span<const RNn> p) { PrnReka(c, p, 2, 6, 10, 0); }, true},
};

// A direction is missing when two neighbouring points coincide, and one such pair suppresses the
// whole drawing, not just its own segment. At a straight turn back both segments have directions,
// but these cancel out and leave no bisector.
TEST(OffsetLines, MissingDirectionsDrawNothing) {
  for (const Export& e : kExports) {
    EXPECT_TRUE(run(e.draw, {}).empty()) << e.name << ": no points";
    EXPECT_TRUE(run(e.draw, {{5, 5}}).empty()) << e.name << ": one point";
    EXPECT_TRUE(run(e.draw, {{0, 0}, {0, 0}}).empty()) << e.name << ": coincident points";
    EXPECT_FALSE(run(e.draw, {{0, 0}, {100, 0}, {100, 50}}).empty()) << e.name;
    // The name is wrapped in a string so that the texts are compared, not the pointers.
    if (e.name == std::string("PrnParnik")) continue;  // reads only the first two points
    EXPECT_TRUE(run(e.draw, {{0, 0}, {100, 0}, {100, 0}, {100, 50}}).empty())
        << e.name << ": a repeated point";
    // The check works both ways: exports that use the bisector must draw nothing, and the others
    // must still draw.
    EXPECT_EQ(run(e.draw, {{0, 0}, {100, 0}, {0, 0}}).empty(), e.needsBisector)
        << e.name << ": a line that turns straight back";
  }
}

// Each span adds 8 points after the starting one, so three points become 1 + 2 * 8 = 17.
TEST(OffsetLines, SplineDoublesItsEndsAndKeepsThem) {
  Pts line = {{0, 0}, {70, 0}, {140, 0}};
  topo::path::PrnSpline(3, line);
  ASSERT_EQ(line.size(), 17u);
  EXPECT_EQ(line[0], (RNn{0, 0}));
  // The first span starts at (5 P0 + P1) / 6, rounded.
  EXPECT_EQ(line[1], (RNn{12, 0}));
  // The end of one span and the start of the next are the same point, held twice.
  EXPECT_EQ(line[8], (RNn{70, 0}));
  EXPECT_EQ(line[9], (RNn{70, 0}));
  // The last span as computed ends at (70 + 5 * 140) / 6 = 128.3, short of the line's end, so that
  // point is replaced by the end point itself.
  EXPECT_EQ(line[16], (RNn{140, 0}));
  for (size_t i = 1; i < line.size(); ++i) {
    EXPECT_GE(line[i].X, line[i - 1].X);
    EXPECT_EQ(line[i].Y, 0);
  }

  // Drawing: the last span point as computed (128), then the end point.
  Pts drawn = {{0, 0}, {70, 0}, {140, 0}};
  topo::RecordingCanvas rc;
  topo::path::PrnSplineDraw(rc, 3, drawn);
  EXPECT_EQ(drawn, line);
  const Script s = rc.script();
  // One more than the 17 points, because the drawing keeps the computed 128 and then adds the
  // stroke to 140.
  ASSERT_EQ(s.size(), 18u);
  EXPECT_EQ(s.front(), "moveTo 0 0");
  EXPECT_EQ(s[1], "lineTo 12 0");
  EXPECT_EQ(s[16], "lineTo 128 0");
  EXPECT_EQ(s[17], "lineTo 140 0");
}

// The point of a span at t = j/7 from the B-spline's blending functions, in exact integer
// arithmetic: 6·7^3 times the point is (7-j)^3 C0 + (3j^3 - 42j^2 + 1372) C1 +
// (-3j^3 + 21j^2 + 147j + 343) C2 + j^3 C3; the quotient by 2058 rounds halves to even.
int32_t blended(int64_t c0, int64_t c1, int64_t c2, int64_t c3, int64_t j) {
  const int64_t n = (7 - j) * (7 - j) * (7 - j) * c0 + (3 * j * j * j - 42 * j * j + 1372) * c1 +
                    (-3 * j * j * j + 21 * j * j + 147 * j + 343) * c2 + j * j * j * c3;
  // The four weights add up to 2058 for every j. At j = 0 they are 343, 1372, 343 and 0, which is
  // (C0 + 4 C1 + C2) / 6; at j = 7 the same weights fall on C1, C2 and C3, so neighbouring spans
  // share their joint.
  const int64_t d = 2058;
  int64_t q = n / d, r = n % d;
  // Division truncates towards zero, so a negative remainder is moved to the range from 0 to d -
  // 1. For n = -1029 this gives q = -1 and r = 1029, a half, and the next line takes the odd q to
  // 0.
  if (r < 0) q -= 1, r += d;
  if (2 * r > d || (2 * r == d && q % 2 != 0)) q += 1;
  return static_cast<int32_t>(q);
}

// The smoothed line from the blending functions, the ends doubled among the controls.
Pts blendedSpline(const Pts& p) {
  // Doubling the first and last points gives the first and last spans their four controls: span s
  // reads c[s - 1] to c[s + 2], and for the last one that is the final element. The line must not
  // be empty.
  Pts c = {p.front()};
  c.insert(c.end(), p.begin(), p.end());
  c.push_back(p.back());
  Pts out = {p.front()};
  for (size_t s = 1; s < p.size(); ++s)
    for (int j = 0; j < 8; ++j)
      out.push_back({blended(c[s - 1].X, c[s].X, c[s + 1].X, c[s + 2].X, j),
                     blended(c[s - 1].Y, c[s].Y, c[s + 1].Y, c[s + 2].Y, j)});
  // The last span does not reach the end of the line, so its final point is overwritten.
  out.back() = p.back();
  return out;
}

TEST(OffsetLines, SplineSpansMeetAtTheirJointEvenOnAHalf) {
  // The right line of the corner at W = 3 is (0, 3), (98, 2), (97, 100); the two spans
  // meet at (C1 + 4 C2 + C3)/6 = (489/6, 111/6) = (81.5, 18.5), which rounds to (82, 18)
  // at the end of the first span and at the start of the second alike.
  topo::RecordingCanvas rc;
  PrnDoishParallel(rc, kCorner, 3, 10);
  const Script s = rc.script();
  ASSERT_EQ(s.size(), 2u * 18u);
  // The left line takes the first 18 calls, so the right one starts at index 18.
  EXPECT_EQ(s[18], "moveTo 0 3");
  EXPECT_EQ(s[18 + 8], "lineTo 82 18");
  EXPECT_EQ(s[18 + 9], "lineTo 82 18");

  // On curved lines of every width from 3 to 40 the spans meet, and every point is the
  // exact one.
  const std::vector<Pts> lines = {kCorner,
                                  {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
                                  {{10, 10}, {47, 91}, {133, 20}, {180, 170}, {260, 40}},
                                  {{0, 0}, {31, 7}, {50, 50}, {7, 80}, {90, 120}, {91, 200}}};
  for (const Pts& line : lines) {
    for (int32_t w = 3; w <= 40; ++w) {
      topo::RecordingCanvas band;
      PrnDoishParallel(band, line, w, 10);
      const Script got = band.script();
      // The left line's strokes, then the right line's.
      const size_t per = 8 * (line.size() - 1) + 2;
      ASSERT_EQ(got.size(), 2 * per);
      // Call 0 is the moveTo and span k takes calls 8k - 7 to 8k, so its end and the start of the
      // next span are neighbours in the script. The loop stops before the last point, which is no
      // joint.
      for (size_t side = 0; side < 2; ++side)
        for (size_t k = 1; k + 1 < line.size(); ++k)
          EXPECT_EQ(got[side * per + 8 * k], got[side * per + 8 * k + 1])
              << "W " << w << ", joint " << k << " of side " << side;
    }
    // An odd shift swaps even and odd along Y, so a half there rounds the other way; a shift of 20
    // leaves that as it was.
    for (int32_t w : {3, 7, 20}) {
      Pts l = line;
      for (RNn& p : l) p.Y += w;  // any line will do: the spline of the points themselves
      Pts smoothed = l;
      topo::path::PrnSpline(static_cast<int32_t>(l.size()), smoothed);
      EXPECT_EQ(smoothed, blendedSpline(l)) << "W " << w;
    }
  }
}

TEST(OffsetLines, SplineOfPartOfALine) {
  Pts line = {{0, 0}, {70, 70}, {140, 0}};
  topo::path::PrnSpline(2, line);
  EXPECT_EQ(line.size(), 9u) << "only the first two points, the rest dropped";
  EXPECT_EQ(line.back(), (RNn{70, 70}));

  Pts one = {{3, 4}, {9, 9}};
  topo::path::PrnSpline(1, one);
  EXPECT_EQ(one, (Pts{{3, 4}}));

  // Zero and -1 are too few and 4 is more than the line holds. The count is refused before the
  // vector is changed or anything is drawn.
  for (int32_t n : {0, -1, 4}) {
    Pts kept = {{0, 0}, {70, 70}, {140, 0}};
    EXPECT_THROW(topo::path::PrnSpline(n, kept), std::out_of_range) << n;
    EXPECT_EQ(kept.size(), 3u);
    topo::RecordingCanvas rc;
    EXPECT_THROW(topo::path::PrnSplineDraw(rc, n, kept), std::out_of_range) << n;
    EXPECT_TRUE(rc.calls().empty());
  }
}

// The spline takes the offset points already rounded to whole units, so rounding happens twice.
// Smoothing exact offsets instead would move some points.
TEST(OffsetLines, SmoothedParallelsAreTheSplinesOfTheOffsetLines) {
  const Pts left = {{0, -10}, {107, -7}, {110, 100}};
  const Pts right = {{0, 10}, {93, 7}, {90, 100}};
  topo::RecordingCanvas want;
  Pts l = left, r = right;
  topo::path::PrnSplineDraw(want, 3, l);
  topo::path::PrnSplineDraw(want, 3, r);
  topo::RecordingCanvas got;
  PrnDoishParallel(got, kCorner, 10, 10);
  EXPECT_EQ(got.script(), want.script());
}

// The order is the reverse of the solid parallels, which draw the left line first. With smoothing,
// the dashes are laid along the spline's points.
TEST(OffsetLines, DashedParallelsWalkTheRightLineFirst) {
  for (uint8_t kind : {0, 10}) {
    Pts left = {{0, -10}, {107, -7}, {110, 100}};
    Pts right = {{0, 10}, {93, 7}, {90, 100}};
    if (kind == 10) {
      topo::path::PrnSpline(3, left);
      topo::path::PrnSpline(3, right);
    }
    topo::RecordingCanvas want;
    PrnRuslo(want, right, 6, 9);
    PrnRuslo(want, left, 6, 9);
    topo::RecordingCanvas got;
    PrnDoishParallelDot(got, kCorner, 6, 9, 10, kind);
    EXPECT_EQ(got.script(), want.script()) << int(kind);
    // Two empty scripts would also be equal, so this makes sure that something was drawn.
    EXPECT_FALSE(got.script().empty());
  }
}

TEST(OffsetLines, DashesBreakWhereAnOffsetLineHasANegativeX) {
  // The first offset vertices lie at x = -3: the walker leaves their segments out, while
  // the solid parallels draw them.
  const Pts line = {{-3, 0}, {50, 0}, {100, 0}};
  topo::RecordingCanvas dashed;
  PrnDoishParallelDot(dashed, line, 4, 6, 5, 0);
  // The arguments are x, y pairs, so the even places hold X. Nothing may lie left of 50, where the
  // segment from -3 ends.
  for (const topo::Call& c : dashed.calls())
    for (size_t i = 0; i < c.args.size(); i += 2) EXPECT_GE(c.args[i], 50);
  EXPECT_FALSE(dashed.calls().empty());
  EXPECT_EQ(run(kParallel, line),
            strokes({{{-3, -5}, {50, -5}, {100, -5}}, {{-3, 5}, {50, 5}, {100, 5}}}));
}

// The widths 2 and 6 are measured from the line to each side. Over five evenly spaced points they
// grow by (6 - 2) / 4 = 1 at each vertex.
TEST(OffsetLines, RiverWidensFromItsFirstPointToItsLast) {
  const Pts five = {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
  const Pts left = {{0, -2}, {10, -3}, {20, -4}, {30, -5}, {40, -6}};
  const Pts right = {{0, 2}, {10, 3}, {20, 4}, {30, 5}, {40, 6}};
  topo::RecordingCanvas outline;
  PrnReka(outline, five, 2, 6, 0, 0);
  EXPECT_EQ(outline.script(), strokes({left, right}));

  Pts ring = right;
  // The ring follows the right side forwards and the left side back, so its edge does not cross
  // itself.
  ring.insert(ring.end(), left.rbegin(), left.rend());
  for (uint32_t fill : {1u, 0xFF000000u}) {
    topo::RecordingCanvas filled;
    PrnReka(filled, five, 2, 6, 0, fill);
    EXPECT_EQ(filled.script(), (Script{polygon(ring)})) << "Fill is tested whole: " << fill;
  }

  Pts l = left, r = right;
  topo::path::PrnSpline(5, l);
  topo::path::PrnSpline(5, r);
  topo::RecordingCanvas smooth;
  PrnReka(smooth, five, 2, 6, 10, 0);
  EXPECT_EQ(smooth.script(), strokes({l, r})) << "two smoothed outlines, nothing filled";
  // Four spans give 1 + 4 * 8 = 33 points a side. The smoothed river draws just these, without the
  // extra computed end point that the smoothed parallels stroke, which would make 34.
  EXPECT_EQ(smooth.script().size(), 2u * 33u);

  // The half-width at a corner is that vertex's own: 4 at the middle of three points.
  topo::RecordingCanvas corner;
  // The corner is shifted by 4 * 0.707 = 2.83 along each axis, which rounds to 3.
  PrnReka(corner, kCorner, 2, 6, 0, 0);
  EXPECT_EQ(corner.script(),
            strokes({{{0, -2}, {103, -3}, {106, 100}}, {{0, 2}, {97, 3}, {94, 100}}}));
}

TEST(OffsetLines, GreenhouseBarsEveryTwoWidths) {
  // Two open paths, first the side at +3 and then the one at -3, both starting from the first
  // point; 3 belongs to the width of 10 used here.
  const auto outline = [](int32_t len) {
    return Script{"moveTo 0 0",
                  "lineTo 0 3",
                  "lineTo " + std::to_string(len) + " 3",
                  "lineTo " + std::to_string(len) + " 0",
                  "moveTo 0 0",
                  "lineTo 0 -3",
                  "lineTo " + std::to_string(len) + " -3",
                  "lineTo " + std::to_string(len) + " 0"};
  };
  const auto bars = [](Script s, std::vector<int32_t> at) {
    for (int32_t x : at) {
      s.push_back("moveTo " + std::to_string(x) + " 3");
      s.push_back("lineTo " + std::to_string(x) + " -3");
    }
    return s;
  };
  const Draw parnik = [](topo::Canvas& c, std::span<const RNn> p) { PrnParnik(c, p, 10); };
  // The middle is 12.5, and the half goes to the even 12.
  EXPECT_EQ(run(parnik, {{0, 0}, {25, 0}}), bars(outline(25), {12})) << "one bar at the middle";
  // The bars stand 20 apart. From 60 only 10 units are left, less than a step, so there is no
  // fourth.
  EXPECT_EQ(run(parnik, {{0, 0}, {70, 0}}), bars(outline(70), {20, 40, 60}));
  EXPECT_EQ(run(parnik, {{0, 0}, {70, 0}, {70, 90}}), bars(outline(70), {20, 40, 60}))
      << "further points are ignored";
  EXPECT_EQ(run(parnik, {{0, 0}, {30, 0}}), bars(outline(30), {15})) << "D = 3W: one bar";
  EXPECT_EQ(run(parnik, {{0, 0}, {31, 0}}), bars(outline(31), {20}))
      << "just over 3W: the walk stops within 2W of the end";
}

TEST(OffsetLines, GreenhouseWidthsThatWouldNeverEndTheWalk) {
  // Zero or negative: the outline without bars. A width whose step rounds to nothing: one
  // bar, where the unbounded walk would have drawn it over and over.
  topo::RecordingCanvas zero;
  PrnParnik(zero, kStraight, 0);
  EXPECT_EQ(zero.script().size(), 8u);
  topo::RecordingCanvas negative;
  // The sign carries over to the sideways offset, so the two sides swap places.
  PrnParnik(negative, kStraight, -10);
  EXPECT_EQ(negative.script(),
            (Script{"moveTo 0 0", "lineTo 0 -3", "lineTo 100 -3", "lineTo 100 0", "moveTo 0 0",
                    "lineTo 0 3", "lineTo 100 3", "lineTo 100 0"}));
  topo::RecordingCanvas tiny;
  // Steps of 0.002 over 2e9 units would mean 1e12 bars.
  PrnParnik(tiny, Pts{{0, 0}, {2000000000, 0}}, 1e-3);
  EXPECT_EQ(tiny.script().size(), 8u + 2u);
  EXPECT_EQ(tiny.script().back(), "lineTo 0 0");
}

TEST(OffsetLines, WidthsThatAreNoNumbersRaise) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  topo::RecordingCanvas rc;
  EXPECT_THROW(PrnParnik(rc, kStraight, nan), topo::MathError);
  // Only the last width is infinite, yet not even the valid start is drawn.
  EXPECT_THROW(PrnReka(rc, kStraight, 2, INFINITY, 0, 0), topo::MathError);
  EXPECT_TRUE(rc.calls().empty());
}

TEST(OffsetLines, ExportedByNameFromThePlugin) {
  const topotest::Loaded lib("Pathsigns.so");
  for (const char* name : {"PrnDoishParallel", "PrnDoishParallelDot", "PrnAvtoDor200",
                           "ColoredGran", "PrnParnik", "PrnReka"})
    EXPECT_NE(lib.sym(name), nullptr) << name;
  for (const char* name : {"PrnSpline", "PrnSplineDraw"})
    EXPECT_EQ(lib.sym(name), nullptr) << name << " stays private";
  // Calling through the looked-up pointer shows that the exported symbol does the same as the
  // direct call in the table above.
  const auto band = lib.fn<topokit::ColoredGranFn>(topokit::kColoredGran);
  topo::RecordingCanvas rc;
  band(rc, kStraight, 5);
  EXPECT_EQ(rc.script(), (Script{polygon({{0, 10}, {100, 10}, {100, 0}, {0, 0}, {0, 10}})}));
}

}  // namespace

/*
 * Checks the calls that six arrow functions make on a canvas and what they write back into the
 * host's point array. The helper run plays one function on a fresh recording canvas and a private
 * copy of the points, then returns the recorded text and the points as they stand afterwards. A
 * table of worked cases compares both with literal values, and the next two tests walk the shared
 * list of exports to pin coincident and surplus points. The last two tests bypass run, because one
 * needs an array of exact length and the other a canvas that outlives an exception.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "arrows_on_arrays.h"
#include "canvas/recording_canvas.h"
#include "numbers/errors.h"

namespace {

using topo::RNn;
using Script = std::vector<std::string>;
using Pts = std::vector<RNn>;
using Draw = std::function<void(topo::Canvas&, std::span<RNn>)>;

// Both halves matter: PrnStrelka1 moves Pts[1] to the tip it drew, while PrnDrenaj leaves it, and
// the script alone would not show the difference.
struct Drawn {
  Script script;
  Pts pts;  // the host's array after the call
};

// Takes the points by value, so a function that writes its tip back changes this copy and not the
// case table or the caller's vector.
Drawn run(const Draw& f, Pts pts) {
  topo::RecordingCanvas rc;
  // The vector converts to a span over the local copy, so the points have to be returned after
  // this call, not before it.
  f(rc, pts);
  return {rc.script(), pts};
}

// The six exports with sizes that give whole-number barbs.
const struct Export {
  // Labels failures and also selects: two tests compare it with "PrnVynoska" to leave that entry
  // out, so renaming the entry changes what they cover.
  const char* name;
  // Each lambda fixes the sizes, which gives exports with different argument lists one common
  // signature.
  Draw draw;
} kExports[] = {
    {"Strelka2", [](topo::Canvas& c, std::span<RNn> p) { Strelka2(c, p, 6.0, 20.0); }},
    {"PrnStrelka1", [](topo::Canvas& c, std::span<RNn> p) { PrnStrelka1(c, p, 4, 20.0); }},
    {"StrelkaSvjazi", [](topo::Canvas& c, std::span<RNn> p) { StrelkaSvjazi(c, p, 3, 10.0); }},
    {"NaprTechenPrn", [](topo::Canvas& c, std::span<RNn> p) { NaprTechenPrn(c, p, 10, 20.0); }},
    {"PrnVynoska", [](topo::Canvas& c, std::span<RNn> p) { PrnVynoska(c, p, 4); }},
    {"PrnDrenaj", [](topo::Canvas& c, std::span<RNn> p) { PrnDrenaj(c, p, 4); }},
};

// Worked example, first row: Head 4 and length 20 start the shaft at 4 / 2 = 2 and end it at 2 +
// 20 = 22. The barbs go 3 back and 2 to each side, to (19, -2) and (19, 2), and (22, 0) replaces
// the host's second point.
TEST(ArrowsOnArrays, DrawTheirShaftsAndHeads) {
  const struct {
    const char* what;
    Draw draw;
    Pts pts;
    // Compared as exact text, so the order of the strokes and the direction of each one count as
    // well as the coordinates.
    Script want;
    Pts after;
  } cases[] = {
      {"one head: shaft from half a head beyond the start, tip handed back",
       [](topo::Canvas& c, std::span<RNn> p) { PrnStrelka1(c, p, 4, 20.0); },
       {{0, 0}, {10, 0}},
       {"moveTo 2 0", "lineTo 22 0", "moveTo 22 0", "lineTo 19 -2", "moveTo 22 0", "lineTo 19 2"},
       {{0, 0}, {22, 0}}},
      {"double head: the second pair 0.8 Head behind the tip",
       [](topo::Canvas& c, std::span<RNn> p) { Strelka2(c, p, 6.0, 20.0); },
       {{0, 0}, {10, 0}},
       {"moveTo 3 0", "lineTo 23 0", "moveTo 23 0", "lineTo 18 -3", "moveTo 23 0", "lineTo 18 3",
        "moveTo 18 0", "lineTo 14 -2", "moveTo 18 0", "lineTo 14 2"},
       {{0, 0}, {23, 0}}},
      {"connection arrow downwards ends in a dot",
       [](topo::Canvas& c, std::span<RNn> p) { StrelkaSvjazi(c, p, 3, 10.0); },
       {{0, 0}, {0, 10}},
       {"moveTo 0 5", "lineTo 0 15", "ellipse -3 12 3 18"},
       {{0, 0}, {0, 15}}},
      {"flow arrow with a length: the apex at that distance, whatever Pts[1]",
       [](topo::Canvas& c, std::span<RNn> p) { NaprTechenPrn(c, p, 10, 20.0); },
       {{0, 0}, {100, 0}},
       {"polygon 0 -2 0 2 20 0", "moveTo 20 0", "lineTo 11 -5", "moveTo 20 0", "lineTo 11 5"},
       {{0, 0}, {20, 0}}},
      {"flow arrow of length 0: the apex is the host's Pts[1], left alone",
       [](topo::Canvas& c, std::span<RNn> p) { NaprTechenPrn(c, p, 10, 0.0); },
       {{0, 0}, {100, 0}},
       {"polygon 0 -2 0 2 100 0", "moveTo 100 0", "lineTo 91 -5", "moveTo 100 0", "lineTo 91 5"},
       {{0, 0}, {100, 0}}},
      {"flow arrow of negative length behaves as length 0",
       [](topo::Canvas& c, std::span<RNn> p) { NaprTechenPrn(c, p, 10, -5.0); },
       {{0, 0}, {100, 0}},
       {"polygon 0 -2 0 2 100 0", "moveTo 100 0", "lineTo 91 -5", "moveTo 100 0", "lineTo 91 5"},
       {{0, 0}, {100, 0}}},
      {"leader line through every point, head on the last segment",
       [](topo::Canvas& c, std::span<RNn> p) { PrnVynoska(c, p, 4); },
       {{0, 0}, {10, 0}, {10, 10}},
       {"moveTo 0 0", "lineTo 10 0", "lineTo 10 10", "moveTo 10 10", "lineTo 12 7", "moveTo 10 10",
        "lineTo 8 7"},
       {{0, 0}, {10, 0}, {10, 10}}},
      {"leader line whose last two points coincide has no head",
       [](topo::Canvas& c, std::span<RNn> p) { PrnVynoska(c, p, 4); },
       {{0, 0}, {10, 0}, {10, 0}},
       {"moveTo 0 0", "lineTo 10 0", "lineTo 10 0"},
       {{0, 0}, {10, 0}, {10, 0}}},
      {"leader line with coincident first points still gets its head",
       [](topo::Canvas& c, std::span<RNn> p) { PrnVynoska(c, p, 4); },
       {{0, 0}, {0, 0}, {10, 0}},
       {"moveTo 0 0", "lineTo 0 0", "lineTo 10 0", "moveTo 10 0", "lineTo 7 -2", "moveTo 10 0",
        "lineTo 7 2"},
       {{0, 0}, {0, 0}, {10, 0}}},
      {"drainage: head on Pts[1], nothing handed back",
       [](topo::Canvas& c, std::span<RNn> p) { PrnDrenaj(c, p, 4); },
       {{0, 0}, {10, 0}},
       {"moveTo 0 0", "lineTo 10 0", "moveTo 10 0", "lineTo 7 -2", "moveTo 10 0", "lineTo 7 2"},
       {{0, 0}, {10, 0}}},
      {"one head pointing left: the barbs point back to the right",
       [](topo::Canvas& c, std::span<RNn> p) { PrnStrelka1(c, p, 4, 20.0); },
       {{0, 0}, {-10, 0}},
       {"moveTo -2 0", "lineTo -22 0", "moveTo -22 0", "lineTo -19 2", "moveTo -22 0",
        "lineTo -19 -2"},
       {{0, 0}, {-22, 0}}},
  };
  for (const auto& c : cases) {
    const Drawn d = run(c.draw, c.pts);
    EXPECT_EQ(d.script, c.want) << c.what;
    EXPECT_EQ(d.pts, c.after) << c.what;
  }
}

TEST(ArrowsOnArrays, CoincidentPointsDrawAndWriteNothing) {
  for (const Export& e : kExports) {
    if (std::string(e.name) == "PrnVynoska") continue;  // its head follows the last segment
    // The third point differs on purpose: a direction taken from a later point would produce
    // strokes here.
    const Drawn d = run(e.draw, {{100, 100}, {100, 100}, {150, 120}});
    EXPECT_TRUE(d.script.empty()) << e.name;
    EXPECT_EQ(d.pts, (Pts{{100, 100}, {100, 100}, {150, 120}})) << e.name;
  }
}

TEST(ArrowsOnArrays, PointsAfterTheSecondAreIgnored) {
  for (const Export& e : kExports) {
    if (std::string(e.name) == "PrnVynoska") continue;  // it follows every point
    const Drawn two = run(e.draw, {{3, 4}, {40, 25}});
    const Drawn three = run(e.draw, {{3, 4}, {40, 25}, {-7, 90}});
    // Without this check two empty scripts would compare equal and the test would pass on nothing.
    EXPECT_FALSE(two.script.empty()) << e.name;
    EXPECT_EQ(three.script, two.script) << e.name;
    EXPECT_EQ(three.pts[2], (RNn{-7, 90})) << e.name;
    // Compared with the two-point run and not with a literal, since some exports write a tip here
    // and others keep the given point.
    EXPECT_EQ(three.pts[1], two.pts[1]) << e.name;
  }
}

TEST(ArrowsOnArrays, FewerThanTwoPointsDrawNothing) {
  // PrnVynoska is included this time, since a single point gives it no segment either.
  for (const Export& e : kExports) {
    // A heap array of exactly that length, so that a read past its end is caught by the
    // sanitizer build.
    for (size_t n : {size_t{0}, size_t{1}}) {
      auto pts = std::make_unique<RNn[]>(n);
      if (n > 0) pts[0] = {5, 5};
      topo::RecordingCanvas rc;
      e.draw(rc, std::span<RNn>(pts.get(), n));
      EXPECT_TRUE(rc.calls().empty()) << e.name << " with " << n << " points";
      if (n > 0) {
        EXPECT_EQ(pts[0], (RNn{5, 5})) << e.name;
      }
    }
  }
}

TEST(ArrowsOnArrays, NonFiniteLengthReachesTheCallerAsMathError) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Shared by all the calls below, so the final check of pts[1] also shows that the throwing calls
  // left it alone.
  Pts pts{{0, 0}, {10, 0}};
  topo::RecordingCanvas rc;
  EXPECT_THROW(PrnStrelka1(rc, pts, 4, nan), topo::MathError);
  EXPECT_THROW(Strelka2(rc, pts, 4.0, inf), topo::MathError);
  EXPECT_THROW(Strelka2(rc, pts, nan, 10.0), topo::MathError);
  EXPECT_THROW(StrelkaSvjazi(rc, pts, 3, -inf), topo::MathError);
  // Infinity is above 0 and so is used as a length, which raises; NaN takes the other branch
  // below.
  EXPECT_THROW(NaprTechenPrn(rc, pts, 4, inf), topo::MathError);
  // A NaN length is not above 0: the apex stays the host's point.
  rc.clear();
  NaprTechenPrn(rc, pts, 10, nan);
  // The apex x is 10, the host's own value, just as a length of 0 would give.
  EXPECT_EQ(rc.script().front(), "polygon 0 -2 0 2 10 0");
  EXPECT_EQ(pts[1], (RNn{10, 0}));
}

}  // namespace

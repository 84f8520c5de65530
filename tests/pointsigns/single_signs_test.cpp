/*
 * Checks nine single point symbols by recording the canvas calls they make and comparing these, as
 * text, with figures worked out by hand. The tests after the table cover what the symbols do at
 * the edges: a half turn, a width or angle that is not finite, and a size too large for 32 bits.
 * Angles are given in radians here, while the dispatchers take degrees. The last test reaches the
 * same routines by name in the loaded plug-in and repeats one drawing there, so the linked and the
 * loaded routine are held to the same result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "canvas/recording_canvas.h"
#include "plugins.h"
#include "pointsigns.h"

namespace {

using Script = std::vector<std::string>;

// Takes lambdas and std::function alike, and uses a fresh canvas per call so that no primitives
// carry over from an earlier figure.
template <class F>
Script draw(F f) {
  topo::RecordingCanvas rc;
  f(rc);
  return rc.script();
}

// The rows fix the order and direction of the strokes as well as the shape. A negative size is
// drawn through the opposite corners rather than refused, and a zero step or a size of 1 still
// makes all its calls on collapsed points. For the support, 6 and 2 at 90 degrees become y from 44
// to 56 and x from 48 to 52 about (50, 50).
TEST(SingleSigns, DrawExactlyTheirPrimitives) {
  const struct {
    const char* what;
    std::function<void(topo::Canvas&)> call;
    Script want;
  } cases[] = {
      {"square of size 5 has half-side 4",
       [](topo::Canvas& c) { PrnMSquare(c, 100, 50, 5, 0); },
       {"moveTo 96 46", "lineTo 104 46", "lineTo 104 54", "lineTo 96 54", "lineTo 96 46"}},
      {"square of size -5 starts at the other corner",
       [](topo::Canvas& c) { PrnMSquare(c, 100, 50, -5, 0); },
       {"moveTo 104 54", "lineTo 96 54", "lineTo 96 46", "lineTo 104 46", "lineTo 104 54"}},
      {"square of size 1 collapses",
       [](topo::Canvas& c) { PrnMSquare(c, 7, 8, 1, 0.3); },
       {"moveTo 7 8", "lineTo 7 8", "lineTo 7 8", "lineTo 7 8", "lineTo 7 8"}},
      {"metal support at 90 degrees lays HalfU along +y",
       [](topo::Canvas& c) { OporaMetall(c, 6, 2, 50, 50, M_PI / 2); },
       {"polygon 52 44 52 56 48 56 48 44"}},
      {"bridge of width 1: the side lines lie on the axis",
       [](topo::Canvas& c) { PrnMost(c, 10, 20, 30, 1.0, 0); },
       {"moveTo 10 19", "lineTo 10 20", "lineTo 40 20", "lineTo 40 19", "moveTo 10 21",
        "lineTo 10 20", "lineTo 40 20", "lineTo 40 21"}},
      {"bridge of width 10",
       [](topo::Canvas& c) { PrnMost(c, 0, 0, 30, 10.0, 0); },
       {"moveTo -5 -10", "lineTo 0 -4", "lineTo 30 -4", "lineTo 35 -10", "moveTo -5 10",
        "lineTo 0 4", "lineTo 30 4", "lineTo 35 10"}},
      {"single-line bridge forks at both ends",
       [](topo::Canvas& c) { PrnMost3(c, 0, 0, 30, 4.0, 0); },
       {"moveTo -4 -3", "lineTo 0 0", "lineTo 30 0", "lineTo 34 -3", "moveTo -4 3", "lineTo 0 0",
        "moveTo 34 3", "lineTo 30 0"}},
      {"manhole of radius 2: the diagonal reaches the corners",
       [](topo::Canvas& c) { PrnLuk(c, 10, 10, 2); },
       {"arc 8 8 12 12 12 12 12 12", "moveTo 8 8", "lineTo 12 12"}},
      {"manhole of radius 6: Round(4.5) is 4",
       [](topo::Canvas& c) { PrnLuk(c, 0, 0, 6); },
       {"arc -6 -6 6 6 6 6 6 6", "moveTo -4 -4", "lineTo 4 4"}},
      {"sand with step 0: seven discs on the point",
       [](topo::Canvas& c) { PrnPesok(c, 5, 6, 1, 0); },
       Script(7, "ellipse 4 5 6 7")},
      {"sand with step 10",
       [](topo::Canvas& c) { PrnPesok(c, 0, 0, 1, 10); },
       {"ellipse -1 -1 1 1", "ellipse -11 -16 -9 -14", "ellipse -11 14 -9 16",
        "ellipse -21 -1 -19 1", "ellipse 12 -11 14 -9", "ellipse 9 19 11 21",
        "ellipse 17 2 19 4"}},
      {"mosque crescent, upright",
       [](topo::Canvas& c) { PrnMechetZ10(c, 0, 0, 1, 0); },
       {"polygon -2 0 -2 -2 -4 -4 -5 -6 -2 -6 0 -5 3 -3 4 0 3 3 0 5 -2 6 -5 6 -4 4 -2 2"}},
      {"hydrant fills the upper-right half",
       [](topo::Canvas& c) { PrnGidrantKol(c, 10, 10, 3); },
       {"arc 7 7 13 13 13 13 13 13", "pie 7 7 13 13 13 13 7 7"}},
      {"swamp dashes",
       [](topo::Canvas& c) { PrnZaboloch(c, 0, 0, 2); },
       {"moveTo -4 -2", "lineTo 4 -2", "moveTo 0 0", "lineTo 6 0", "moveTo -4 2", "lineTo 2 2"}},
  };
  for (const auto& c : cases) EXPECT_EQ(draw(c.call), c.want) << c.what;
}

TEST(SingleSigns, TurnedSymbolsMirrorThroughThePointAtPi) {
  // A half turn about (x, y) sends v to 2 * x - v or 2 * y - v: with x = 40, 34 becomes 46.
  // sin(M_PI) is about 1.2e-16 and not 0, so the match also shows that this residue tips no
  // rounded coordinate. The ASSERT macros return from the lambda alone, so the remaining symbols
  // are still tried.
  const auto mirrored = [](const Script& a0, const Script& api, int x, int y) {
    // Every coordinate pair of the A = pi drawing is the A = 0 pair mirrored about (x, y).
    ASSERT_EQ(a0.size(), api.size());
    for (size_t i = 0; i < a0.size(); ++i) {
      std::istringstream s0(a0[i]), sp(api[i]);
      std::string op0, opp;
      s0 >> op0;
      sp >> opp;
      ASSERT_EQ(op0, opp);
      int v0, vp, k = 0;
      // The numbers after the operation name alternate x and y, so the parity of k picks the axis
      // to mirror. Reading stops when either line runs out.
      while (s0 >> v0 && sp >> vp) {
        EXPECT_EQ(vp, 2 * (k % 2 == 0 ? x : y) - v0) << a0[i] << " vs " << api[i];
        ++k;
      }
    }
  };
  mirrored(draw([](topo::Canvas& c) { PrnMSquare(c, 40, 30, 9, 0); }),
           draw([](topo::Canvas& c) { PrnMSquare(c, 40, 30, 9, M_PI); }), 40, 30);
  mirrored(draw([](topo::Canvas& c) { PrnMost(c, 40, 30, 25, 7.0, 0); }),
           draw([](topo::Canvas& c) { PrnMost(c, 40, 30, 25, 7.0, M_PI); }), 40, 30);
  mirrored(draw([](topo::Canvas& c) { PrnMechetZ10(c, 40, 30, 3, 0); }),
           draw([](topo::Canvas& c) { PrnMechetZ10(c, 40, 30, 3, M_PI); }), 40, 30);
  mirrored(draw([](topo::Canvas& c) { OporaMetall(c, 5, 3, 40, 30, 0); }),
           draw([](topo::Canvas& c) { OporaMetall(c, 5, 3, 40, 30, M_PI); }), 40, 30);
}

TEST(SingleSigns, ANonFiniteWidthOrAngleRaisesMathError) {
  topo::RecordingCanvas rc;
  EXPECT_ANY_THROW(PrnMost(rc, 0, 0, 10, std::nan(""), 0));
  EXPECT_ANY_THROW(PrnMost3(rc, 0, 0, 10, 3.0, INFINITY));
  // Both calls share this canvas, so its being empty shows that they fail before the first
  // primitive and leave no half-drawn symbol.
  EXPECT_TRUE(rc.calls().empty());
}

TEST(SingleSigns, ExtremeSizesWrapIn32BitsInsteadOfMisbehaving) {
  // 3 * 2^30 does not fit: the figure wraps, as the device sums of the symbols do.
  topo::RecordingCanvas rc;
  PrnZaboloch(rc, 0, 0, 1 << 30);
  // Entry 3 is the end of the middle dash, at 3 * size (6 for size 2 in the table above). For 2^30
  // that is 3221225472, and taking off 2^32 leaves -1073741824.
  EXPECT_EQ(rc.script()[3], "lineTo -1073741824 0");
}

TEST(SingleSigns, ThePlugInExportsTheNineByName) {
  topotest::Loaded ps("Pointsigns.so");
  for (const char* name : {"PrnMSquare", "OporaMetall", "PrnMost", "PrnMost3", "PrnLuk", "PrnPesok",
                           "PrnMechetZ10", "PrnGidrantKol", "PrnZaboloch"})
    EXPECT_NE(ps.sym(name), nullptr) << name;
  // The linear symbols look PrnLuk up by name and call it with this argument list.
  topo::RecordingCanvas rc;
  // A symbol looked up by name carries no type, so the linker cannot notice a changed argument
  // list. Calling through PrnLukFn and comparing with the radius 6 figure of the table does.
  ps.fn<topokit::PrnLukFn>(topokit::kPrnLuk)(rc, 0, 0, 6);
  EXPECT_EQ(rc.script(), (Script{"arc -6 -6 6 6 6 6 6 6", "moveTo -4 -4", "lineTo 4 4"}));
}

}  // namespace

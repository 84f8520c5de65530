// The rules of precision that every point symbol shares, pinned on cases worked out by
// hand from the catalogue's text. The other catalogue cases lie at angle 0 or a right
// angle, where the cosine and sine are exact in any precision; these do not:
//
// - At 30 degrees the angle is converted in extended precision, and its double lies just
//   above pi/6, so the extended sine is 0.50000000000000004640 while the double sine is
//   exactly 0.5. A vertex whose turned offset is an odd number of halves then rounds away
//   from the even neighbour in extended precision, and to it in double.
// - A product of a size that lands exactly on a half rounds to the even neighbour.
// - A negative size divided by an integer truncates towards zero, as div does, not down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "pointsigns.h"
#include "turned_arrows.h"

namespace {

using Script = std::vector<std::string>;

Script drawn(void (*draw)(topo::Canvas&)) {
  topo::RecordingCanvas rc;
  draw(rc);
  return rc.script();
}

TEST(PrecisionRules, ThirtyDegreesTurnsInExtendedPrecision) {
  // Code 670 of the "5" classifier is the filled arch of G = Size, at (100, 100), 30
  // degrees: c = Round(G / 10) = 1, so the vertices are (-3, 0), (-2, -8), (0, -9),
  // (2, -8), (3, 0), and the base line runs from (5, 0) to (-3, 0). With
  // cos = 0.86602540378443862 and sin = 0.50000000000000005, a vertex (u, v) goes to
  // (100 + Round(u cos - v sin), 100 + Round(v cos + u sin)):
  //   (-3, 0)  -> x -2.598 -> 97,   y -1.5000000000000001 -> 98
  //   (-2, -8) -> x  2.268 -> 102,  y -7.928 -> 92
  //   (0, -9)  -> x  4.5000000000000004 -> 105 (a double sine gives 4.5 -> 104)
  //   (2, -8)  -> x  5.732 -> 106,  y -5.928 -> 94
  //   (3, 0)   -> x  2.598 -> 103,  y  1.5000000000000001 -> 102
  //   (5, 0)   -> x  4.330 -> 104,  y  2.5000000000000002 -> 103 (double: 2.5 -> 102)
  const Script want = {"polygon 97 98 102 92 105 92 106 94 103 102", "moveTo 104 103",
                       "lineTo 97 98"};
  EXPECT_EQ(drawn([](topo::Canvas& c) { Znchk5Prn(c, 670, 100, 100, 10, 0, 0, 0, 0, 30); }),
            want);
}

TEST(PrecisionRules, HalvesGoToTheEvenNeighbourAndDivisionTruncatesTowardsZero) {
  using namespace topo::ps;
  struct Case {
    const char* what;
    void (*draw)(topo::Canvas&);
    Script want;
  };
  const Case cases[] = {
      // c = Round(0.5 * 5) = Round(2.5) = 2 (half away from zero would give 3),
      // d = Round(0.7 * 5) = Round(3.5) = 4, e = 5 div 10 = 0.
      {"triangle of S = 5: 2.5 rounds to 2, 3.5 to 4",
       [](topo::Canvas& c) { ZnTriangleDownDot(c, 0, 0, 5, 0); },
       {"moveTo -5 -2", "lineTo 5 -2", "lineTo 0 4", "lineTo -5 -2", "ellipse 0 0 0 0"}},
      // The dot: e = -15 div 10 = -1 (flooring gives -2), so its box runs from (1, 1) to
      // (-1, -1); c = Round(-7.5) = -8, d = Round(-10.5) = -10.
      {"triangle of S = -15: -1 for the dot, -8 and -10 for the halves",
       [](topo::Canvas& c) { ZnTriangleDownDot(c, 0, 0, -15, 0); },
       {"moveTo 15 8", "lineTo -15 8", "lineTo 0 -10", "lineTo 15 8", "ellipse 1 1 -1 -1"}},
      // c = -5 div 2 = -2 (flooring gives -3), d = c div 2 = -1.
      {"zigzag tail of S = -5: c = -2, d = -1",
       [](topo::Canvas& c) { ZnDiscZigzagTail(c, 0, 0, -5, 0); },
       {"ellipse 5 5 -5 -5", "moveTo 0 -5", "lineTo -2 -8", "lineTo 0 -10", "lineTo -2 -12",
        "moveTo 1 -5", "lineTo -2 -8", "moveTo -1 -5", "lineTo -2 -8"}},
  };
  for (const Case& c : cases) EXPECT_EQ(drawn(c.draw), c.want) << c.what;
}

}  // namespace

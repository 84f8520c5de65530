/*
 * Verifies tree and plant symbols whose outline is built on a small rounded unit or on coordinates
 * rounded one by one. Helper functions write the conifer once in terms of its unit, and the rows
 * then choose sizes that fall on or near rounding borders. Pairs of trees are checked against two
 * single trees drawn at shifted points, with one absolute coordinate to anchor them. Sizes here
 * can be fractional, which is why NAN and INFINITY are tested as sizes.
 */
#include <cmath>

#include "catalogue_second_cases.h"
#include "trees_plants.h"

namespace {

using namespace cat2;
using namespace topo::ps;

// The conifer of unit c at (0, 0), upright.
Script conifer(int c) {
  // Both strokes start at the top. The left one has ten points because it goes on down the trunk
  // to (0, 0) and along the foot to (2c, 0); the right one has eight and stops where the crown
  // meets the trunk. With c = 0 all 18 calls remain, each on the point.
  return cat({path({{0, -10 * c},
                    {-c, -9 * c},
                    {-c, -8 * c},
                    {-2 * c, -7 * c},
                    {-c, -6 * c},
                    {-3 * c, -4 * c},
                    {-3 * c, -2 * c},
                    {0, -2 * c},
                    {0, 0},
                    {2 * c, 0}}),
              path({{0, -10 * c},
                    {c, -9 * c},
                    {c, -8 * c},
                    {2 * c, -7 * c},
                    {c, -6 * c},
                    {3 * c, -4 * c},
                    {3 * c, -2 * c},
                    {0, -2 * c}})});
}

// Its left stroke alone.
Script leftEdge(int c) {
  const Script all = conifer(c);
  // The 10 is the number of points in the first stroke of conifer and must change with it;
  // otherwise the half-filled tree would be compared with a cut or overlong left edge.
  return Script(all.begin(), all.begin() + 10);
}

TEST(TreesPlants, DrawTheirEntries) {
  // The conifer's unit is a tenth of the size, with halves going to the even neighbour: 1.5 gives
  // 2, 2.5 gives 2 and 3.5 gives 4, while 0.49 gives 0. The crowns follow the same rule, 1.5 and
  // 2.5 both giving 2. In the chevron rows d sets only the half-width of the lowest chevron, 5 for
  // size 20 and 8 for size 30; the other points are fixed by the size alone.
  const Case cases[] = {
      {"conifer of size 15 has unit 2", [](topo::Canvas& c) { ZnTreeConifer(c, 0, 0, 15, 0); },
       conifer(2)},
      {"conifer of size 25 has unit 2 too", [](topo::Canvas& c) { ZnTreeConifer(c, 0, 0, 25, 0); },
       conifer(2)},
      {"conifer of size 35 has unit 4", [](topo::Canvas& c) { ZnTreeConifer(c, 0, 0, 35, 0); },
       conifer(4)},
      {"below size 5 the conifer falls on the point",
       [](topo::Canvas& c) { ZnTreeConifer(c, 0, 0, 4.9, 1.0); }, conifer(0)},
      {"chevrons of size 20: d = Round(5.0) = 5",
       [](topo::Canvas& c) { ZnTreeChevrons(c, 0, 0, 20, 0); },
       cat({path({{0, -20}, {0, 0}, {4, 0}}), path({{-2, -18}, {0, -20}, {2, -18}}),
            path({{-4, -12}, {0, -14}, {4, -12}}), path({{-5, -6}, {0, -8}, {5, -6}})})},
      {"chevrons of size 30: d = Round(7.5) = 8",
       [](topo::Canvas& c) { ZnTreeChevrons(c, 0, 0, 30, 0); },
       cat({path({{0, -30}, {0, 0}, {6, 0}}), path({{-3, -27}, {0, -30}, {3, -27}}),
            path({{-6, -18}, {0, -21}, {6, -18}}), path({{-8, -9}, {0, -12}, {8, -9}})})},
      {"box crown of size 10.5: c = Round(1.5) = 2",
       [](topo::Canvas& c) { ZnTreeBoxCrown(c, 0, 0, 10.5, 0); },
       path({{4, 0},
             {0, 0},
             {0, -4},
             {-2, -6},
             {-4, -8},
             {-4, -14},
             {4, -14},
             {4, -8},
             {2, -6},
             {0, -4}})},
      {"pointed crown of size 20: c = Round(2.5) = 2",
       [](topo::Canvas& c) { ZnTreePointedCrown(c, 0, 0, 20, 0); },
       path({{4, 0}, {0, 0}, {0, -4}, {-4, -4}, {0, -16}, {4, -4}, {0, -4}})},
      {"half-filled conifer fills the stepped right half after the left edge",
       [](topo::Canvas& c) { ZnTreeHalfFilled(c, 0, 0, 10, 0); },
       cat({leftEdge(1),
            polygon({{0, -10}, {1, -9}, {1, -8}, {2, -7}, {1, -6}, {3, -4}, {3, -2}, {0, -2}})})},
      {"tuft of size 10: base from -2 to 2, middle stalk ends at (-2, -20)",
       [](topo::Canvas& c) { ZnTuft(c, 0, 0, 10); },
       cat({path({{-2, 0}, {-4, -10}, {-6, -16}}), path({{0, 0}, {0, -14}, {-2, -20}}),
            path({{2, 0}, {6, -10}, {4, -16}}), path({{-2, 0}, {2, 0}})})},
      {"two stalks of size 10, each coordinate rounded on its own",
       [](topo::Canvas& c) { ZnTwoStalks(c, 0, 0, 10); },
       cat({path({{-2, 0}, {-4, -9}, {-4, -13}, {-5, -16}}),
            path({{2, 0}, {6, -13}, {8, -14}, {12, -13}, {22, -14}, {25, -16}})})},
  };
  expectCases(cases);
}

TEST(TreesPlants, PairsStandTheirTreesAlongTheTurnedAxis) {
  // At a quarter turn the offsets (-7, 0) and (7, 0) of size 20 run along the canvas's y
  // axis, and each tree leans with its top towards +x.
  const Script pair = drawn([](topo::Canvas& c) { ZnTreePairConifer(c, 50, 50, 20, M_PI / 2); });
  // The left tree must come first, as the scripts are joined in drawing order.
  EXPECT_EQ(pair, cat({drawn([](topo::Canvas& c) { ZnTreeConifer(c, 50, 43, 20, M_PI / 2); }),
                       drawn([](topo::Canvas& c) { ZnTreeConifer(c, 50, 57, 20, M_PI / 2); })}));
  // Fixes the pair in absolute terms, which a comparison with single trees cannot do. The offset
  // (-7, 0) turns to (0, -7) and gives the foot (50, 43); the top (0, -20) turns to (20, 0) and
  // gives (70, 43).
  EXPECT_EQ(pair.front(), "moveTo 70 43");
  // The mixed pair is not symmetric: the conifer stands on the left and the chevron tree on the
  // right, so exchanging them would fail here.
  EXPECT_EQ(drawn([](topo::Canvas& c) { ZnTreePairMixed(c, 0, 0, 20, 0); }),
            cat({drawn([](topo::Canvas& c) { ZnTreeConifer(c, -7, 0, 20, 0); }),
                 drawn([](topo::Canvas& c) { ZnTreeChevrons(c, 7, 0, 20, 0); })}));
  EXPECT_EQ(drawn([](topo::Canvas& c) { ZnTreePairChevrons(c, 0, 0, 20, 0); }),
            cat({drawn([](topo::Canvas& c) { ZnTreeChevrons(c, -7, 0, 20, 0); }),
                 drawn([](topo::Canvas& c) { ZnTreeChevrons(c, 7, 0, 20, 0); })}));
}

// Converting a non-finite number to an integer is undefined in C++, so the error has to come
// before any coordinate is rounded. Both calls draw on the same canvas, which must stay empty.
TEST(TreesPlants, ANonFiniteSizeRaisesBeforeAnythingIsDrawn) {
  topo::RecordingCanvas rc;
  EXPECT_THROW(ZnTreeConifer(rc, 0, 0, NAN, 0), topo::MathError);
  EXPECT_THROW(ZnLeafStem(rc, 0, 0, INFINITY), topo::MathError);
  EXPECT_TRUE(rc.calls().empty());
}

}  // namespace

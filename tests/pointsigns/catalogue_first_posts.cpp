/*
 * Pins the exact calls of symbols that stand on a post, stem or pole, including towers and flags.
 * Several functions choose the base from a numeric code and then draw the same upper part, so the
 * tests keep that part in shared constants and join it on with plus. Turned rows show that points
 * are rotated first and rounded afterwards. The other rows pin which sizes use a rounded quotient
 * and which an integer division.
 */
#include <cmath>

#include "catalogue_first_cases.h"
#include "posts_flags.h"

namespace {

using namespace topo::ps;
using catalogue_cases::Case;
using catalogue_cases::plus;
using catalogue_cases::Script;
using topo::Canvas;

// Every point is turned and then rounded by itself. The post's end (0, -6) turned by pi/4 is
// (4.24, -4.24) and becomes (4, -4); the bar end (-2, -6) is (2.83, -5.66) and becomes (3, -6).
const Script kPostAtQuarter = {"moveTo 1 -1", "lineTo 4 -4", "moveTo 3 -6",
                               "lineTo 6 -3", "moveTo 1 -4", "lineTo 4 -1"};
// For S = 3 at angle 0. The pole starts at -3 whichever base is drawn, although the square reaches
// only to -2.
const Script kFlag3 = {"moveTo 0 -3", "lineTo 0 -9", "lineTo 3 -6",
                       "lineTo 0 -6", "lineTo 0 -8", "lineTo 3 -6"};
// With c = 2 the walls stand at 3c = 6 and the top at 11c = 22. Sizes 15, 19 and 25 all round to
// this c, so they share one script.
const Script kTower15 = {"moveTo -6 0",  "lineTo -6 -18", "lineTo -2 -22", "lineTo 2 -22",
                         "lineTo 6 -18", "lineTo 6 0",    "moveTo -10 0",  "lineTo 12 0",
                         "moveTo 4 -20", "lineTo 8 -18",  "lineTo 8 0"};

// The tower rounds S / 10 but the narrow tower truncates it: S = 19 gives 2 for the first and 1
// for the second. Replacing one division by the other changes the drawn size.
TEST(PostsFlags, DrawTheirPrimitivesWithTheirRounding) {
  // For the half disc, T = 2 gives Round(4.5) = 4, so the centre is (0, -4), or (4, 0) after a
  // turn of pi/2. Its pie's end points turn along with it, from (3, -4) to (4, 3), but the ring's
  // start and end stay at the box's lower right corner, where coinciding ends mean a full circle.
  const Case cases[] = {
      {"mark of code 520 at pi/4: the filled square stands on a corner, the post turns",
       [](Canvas& c) { ZnMarkOnPost(c, 0, 0, 2, 6, 520, M_PI / 4); },
       plus({"polygon 0 -3 3 0 0 3 -3 0"}, kPostAtQuarter)},
      {"mark of code 530 at pi/4: the disc needs no turning, the post and bars still turn",
       [](Canvas& c) { ZnMarkOnPost(c, 0, 0, 2, 6, 530, M_PI / 4); },
       plus({"ellipse -2 -2 2 2"}, kPostAtQuarter)},
      {"flag of code 700 stands on an open circle",
       [](Canvas& c) { ZnFlagOnBase(c, 700, 0, 0, 3, 0.0); },
       plus({"arc -3 -3 3 3 3 3 3 3"}, kFlag3)},
      {"flag of code 712 stands on the square of half-side 2 (S div 2)",
       [](Canvas& c) { ZnFlagOnBase(c, 712, 0, 0, 3, 0.0); },
       plus({"moveTo -2 -2", "lineTo 2 -2", "lineTo 2 2", "lineTo -2 2", "lineTo -2 -2"}, kFlag3)},
      {"flag of code 701 too", [](Canvas& c) { ZnFlagOnBase(c, 701, 0, 0, 3, 0.0); },
       plus({"moveTo -2 -2", "lineTo 2 -2", "lineTo 2 2", "lineTo -2 2", "lineTo -2 -2"}, kFlag3)},
      {"tower, S = 5: Round(0.5) = 0 and the whole tower is the point",
       [](Canvas& c) { ZnTower(c, 7, 8, 5, 1.0); },
       {"moveTo 7 8", "lineTo 7 8", "lineTo 7 8", "lineTo 7 8", "lineTo 7 8", "lineTo 7 8",
        "moveTo 7 8", "lineTo 7 8", "moveTo 7 8", "lineTo 7 8", "lineTo 7 8"}},
      {"tower, S = 15: c = Round(1.5) = 2", [](Canvas& c) { ZnTower(c, 0, 0, 15, 0.0); }, kTower15},
      {"tower, S = 25: c = Round(2.5) = 2 as well", [](Canvas& c) { ZnTower(c, 0, 0, 25, 0.0); },
       kTower15},
      {"tower, S = 19: c = Round(1.9) = 2", [](Canvas& c) { ZnTower(c, 0, 0, 19, 0.0); }, kTower15},
      {"narrow tower, S = 19: S div 10 = 1",
       [](Canvas& c) { ZnTowerNarrow(c, 0, 0, 19, 0.0); },
       {"moveTo -3 0", "lineTo -2 -9", "lineTo -1 -11", "lineTo 1 -11", "lineTo 2 -9", "lineTo 3 0",
        "moveTo -3 0", "lineTo 6 0", "moveTo 2 -9", "lineTo 3 -9", "lineTo 4 0"}},
      {"mark with an arc, T = S: the arc from left to right on the level of the point",
       [](Canvas& c) { ZnMarkPostArc(c, 0, 0, 4, 4); },
       {"ellipse -4 -4 4 4", "moveTo 0 -4", "lineTo 0 -4", "moveTo -4 -4", "lineTo 4 -4",
        "moveTo -4 0", "lineTo 4 0", "arc -2 -2 2 2 -2 0 2 0"}},
      {"ring with a dot below a post with an X: ring S div 3, dot (S div 3) div 10",
       [](Canvas& c) { ZnRingPostX(c, 0, 0, 9, 0.0); },
       {"arc -3 -3 3 3 3 3 3 3", "ellipse 0 0 0 0", "moveTo 0 -3", "lineTo 0 -12", "moveTo -3 -12",
        "lineTo 3 -6", "moveTo 3 -12", "lineTo -3 -6"}},
      {"stem with a half disc: the ring and pie centred at the turned (0, -Round(2.25 T))",
       [](Canvas& c) { ZnStemHalfDisc(c, 0, 0, 3, 2, 0.0); },
       {"moveTo 2 0", "lineTo 0 0", "lineTo 0 -3", "arc -3 -7 3 -1 3 -1 3 -1",
        "pie -3 -7 3 -1 3 -4 -3 -4"}},
      {"stem with a half disc at pi/2: the stem and the circle lie towards +x",
       [](Canvas& c) { ZnStemHalfDisc(c, 0, 0, 3, 2, M_PI / 2); },
       {"moveTo 0 2", "lineTo 0 0", "lineTo 3 0", "arc 1 -3 7 3 7 3 7 3", "pie 1 -3 7 3 4 3 4 -3"}},
      {"disc with a pennant keeps its box as given, corners reversed",
       [](Canvas& c) { ZnDiscStemPennant(c, 0, 0, 4, 0.0); },
       {"ellipse 4 4 -4 -4", "moveTo 0 -4", "lineTo 0 -10", "moveTo -2 -10", "lineTo 2 -11",
        "lineTo 2 -12", "lineTo 2 -13", "lineTo -1 -15"}},
  };
  catalogue_cases::expectAll(cases);
}

}  // namespace

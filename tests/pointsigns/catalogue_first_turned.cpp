/*
 * Checks symbols laid out on rectangles that can be turned, four of which are also exported to the
 * host by name. The table pins the exact calls of directly linked functions, with angles of 0 and
 * pi/2 that keep the expected coordinates easy to work out. A second test covers angles that have
 * no sine or cosine. The last one loads the library, looks up the four exports and calls them
 * through the host's function types, which ties the names to the argument lists.
 */
#include <cmath>
#include <limits>

#include "catalogue_first_cases.h"
#include "numbers/errors.h"
#include "plugins.h"
#include "turned_rects.h"

namespace {

using namespace topo::ps;
using catalogue_cases::Case;
using topo::Canvas;

// The dot radius is HalfW / 6 for six dots and HalfW / 8 for eight, with halves going to the even
// neighbour: 9 / 6 = 1.5 and 15 / 6 = 2.5 both give 2, while 28 / 8 = 3.5 gives 4. A radius of 0
// still yields one call per dot.
TEST(TurnedRects, DrawTheirPrimitivesWithTheirRounding) {
  // The dots come in a fixed order: four corners, then the middles of the two long sides, then,
  // for eight dots, the two ends on the axis. OporaBet takes its half-sizes the other way round
  // from what the drawing suggests: 1 and 3 at (10, 20) span 19 to 21 in y and 7 to 13 in x. For
  // the corner squares at pi/2, the centre (-3, -3) goes to (3, -3) before the corners are placed
  // around it.
  const Case cases[] = {
      {"six dots, HalfW = 3: Round(0.5) = 0, each dot a box of zero size",
       [](Canvas& c) { PrnRasvalU(c, 0, 0, 3, 2, 0.0); },
       {"ellipse -3 -2 -3 -2", "ellipse 3 -2 3 -2", "ellipse -3 2 -3 2", "ellipse 3 2 3 2",
        "ellipse 0 -2 0 -2", "ellipse 0 2 0 2"}},
      {"six dots, HalfW = 9: radius Round(1.5) = 2",
       [](Canvas& c) { PrnRasvalU(c, 0, 0, 9, 0, 0.0); },
       {"ellipse -11 -2 -7 2", "ellipse 7 -2 11 2", "ellipse -11 -2 -7 2", "ellipse 7 -2 11 2",
        "ellipse -2 -2 2 2", "ellipse -2 -2 2 2"}},
      {"six dots, HalfW = 15: radius Round(2.5) = 2 too",
       [](Canvas& c) { PrnRasvalU(c, 0, 0, 15, 0, 0.0); },
       {"ellipse -17 -2 -13 2", "ellipse 13 -2 17 2", "ellipse -17 -2 -13 2", "ellipse 13 -2 17 2",
        "ellipse -2 -2 2 2", "ellipse -2 -2 2 2"}},
      {"eight dots, HalfW = 20: radius Round(2.5) = 2, the two extra dots last",
       [](Canvas& c) { PrnRasval10U(c, 0, 0, 20, 5, 0.0); },
       {"ellipse -22 -7 -18 -3", "ellipse 18 -7 22 -3", "ellipse -22 3 -18 7", "ellipse 18 3 22 7",
        "ellipse -2 -7 2 -3", "ellipse -2 3 2 7", "ellipse -22 -2 -18 2", "ellipse 18 -2 22 2"}},
      {"eight dots, HalfW = 28: radius Round(3.5) = 4",
       [](Canvas& c) { PrnRasval10U(c, 0, 0, 28, 0, 0.0); },
       {"ellipse -32 -4 -24 4", "ellipse 24 -4 32 4", "ellipse -32 -4 -24 4", "ellipse 24 -4 32 4",
        "ellipse -4 -4 4 4", "ellipse -4 -4 4 4", "ellipse -32 -4 -24 4", "ellipse 24 -4 32 4"}},
      {"block, HalfW = 1: Round(1/1.5) = 1",
       [](Canvas& c) { PrnBlokPostU(c, 0, 0, 1, 0.0); },
       {"polygon -1 -1 1 -1 1 1 -1 1"}},
      {"block, HalfW = 3: 2 across",
       [](Canvas& c) { PrnBlokPostU(c, 0, 0, 3, 0.0); },
       {"polygon -3 -2 3 -2 3 2 -3 2"}},
      {"block, HalfW = 10: Round(6.67) = 7",
       [](Canvas& c) { PrnBlokPostU(c, 0, 0, 10, 0.0); },
       {"polygon -10 -7 10 -7 10 7 -10 7"}},
      {"concrete support at pi/2: HalfU, the second half-size, runs along +y; dot Round(0.8)",
       [](Canvas& c) { OporaBet(c, 4, 6, 0, 0, M_PI / 2); },
       {"moveTo 4 -6", "lineTo 4 6", "lineTo -4 6", "lineTo -4 -6", "lineTo 4 -6",
        "ellipse -1 -1 1 1"}},
      {"concrete support, HalfV = 1: dot radius 0",
       [](Canvas& c) { OporaBet(c, 1, 3, 10, 20, 0.0); },
       {"moveTo 7 19", "lineTo 13 19", "lineTo 13 21", "lineTo 7 21", "lineTo 7 19",
        "ellipse 10 20 10 20"}},
      {"three squares on a bar, S = 2: strokes over y -6..6 and -10..10, squares -10..10",
       [](Canvas& c) { ZnThreeSquaresBar(c, 0, 0, 2, 0.0); },
       {"moveTo -2 -6", "lineTo -2 6", "moveTo 2 -10", "lineTo 2 10",
        "polygon -2 -10 2 -10 2 -6 -2 -6", "polygon -2 -2 2 -2 2 2 -2 2",
        "polygon -2 6 2 6 2 10 -2 10"}},
      {"four corner squares at pi/2: each centre turned, then its corners about it",
       [](Canvas& c) { ZnFourSquaresCorners(c, 0, 0, 1, M_PI / 2); },
       {"polygon 4 -4 4 -2 2 -2 2 -4",
        "moveTo 3 -3",
        "lineTo 1 -3",
        "moveTo 3 -3",
        "lineTo 3 -1",
        "polygon 4 2 4 4 2 4 2 2",
        "moveTo 3 3",
        "lineTo 1 3",
        "moveTo 3 3",
        "lineTo 3 1",
        "polygon -2 2 -2 4 -4 4 -4 2",
        "moveTo -3 3",
        "lineTo -1 3",
        "moveTo -3 3",
        "lineTo -3 1",
        "polygon -2 -4 -2 -2 -4 -2 -4 -4",
        "moveTo -3 -3",
        "lineTo -1 -3",
        "moveTo -3 -3",
        "lineTo -3 -1"}},
      {"rectangle with two dots, T = 4: radius 4 div 5 = 0 at +-2 on the axis",
       [](Canvas& c) { ZnRectTwoDots(c, 0, 0, 6, 4, 0.0); },
       {"moveTo -6 -4", "lineTo 6 -4", "lineTo 6 4", "lineTo -6 4", "lineTo -6 -4",
        "ellipse -2 0 -2 0", "ellipse 2 0 2 0"}},
      {"rectangle in a rectangle: the first half-size lies across the axis",
       [](Canvas& c) { ZnRectInRectFilled(c, 0, 0, 3, 6, 0.0); },
       {"moveTo -6 -3", "lineTo 6 -3", "lineTo 6 3", "lineTo -6 3", "lineTo -6 -3",
        "polygon -4 -2 4 -2 4 2 -4 2"}},
      {"half-filled rectangle in its frame: Round(1.4 S), Round(1.4 T)",
       [](Canvas& c) { ZnRectHalfFilledFrame(c, 0, 0, 5, 3, 0.0); },
       {"polygon -5 3 -5 -3 5 -3", "moveTo 5 -3", "lineTo 5 3", "lineTo -5 3", "moveTo 7 -4",
        "lineTo 7 4", "lineTo -7 4", "lineTo -7 -4", "lineTo 7 -4"}},
  };
  catalogue_cases::expectAll(cases);
}

// The angle has to be evaluated before the first canvas call; otherwise an exception would leave
// half a symbol behind.
TEST(TurnedRects, NonFiniteAngleRaisesAndDrawsNothing) {
  topo::RecordingCanvas rc;
  EXPECT_THROW(PrnRasvalU(rc, 0, 0, 6, 3, std::numeric_limits<double>::quiet_NaN()),
               topo::MathError);
  EXPECT_THROW(ZnSquareFilled(rc, 0, 0, 6, std::numeric_limits<double>::infinity()),
               topo::MathError);
  // One check covers both calls, because the canvas is not cleared between them.
  EXPECT_TRUE(rc.calls().empty());
}

// The host finds the four by name and calls them with their own argument lists.
TEST(TurnedRects, ExportsKeepTheirNamesAndArguments) {
  // Looking the functions up here, not calling the linked ones, is what makes a changed export
  // name show up.
  topotest::Loaded ps("Pointsigns.so");
  topo::RecordingCanvas rc;
  ps.fn<topokit::PrnRasvalUFn>(topokit::kPrnRasvalU)(rc, 0, 0, 3, 2, 0.0);
  // One call per dot. The count is enough, since the table above already fixes the coordinates.
  EXPECT_EQ(rc.calls().size(), 6u);
  rc.clear();
  ps.fn<topokit::PrnRasval10UFn>(topokit::kPrnRasval10U)(rc, 0, 0, 3, 2, 0.0);
  // The two dots beyond PrnRasvalU's six make the difference, so exchanged names would fail on the
  // count.
  EXPECT_EQ(rc.calls().size(), 8u);
  rc.clear();
  ps.fn<topokit::PrnBlokPostUFn>(topokit::kPrnBlokPostU)(rc, 0, 0, 3, 0.0);
  // The same sizes as the table's block row with HalfW = 3, hence the same polygon.
  EXPECT_EQ(rc.script(), std::vector<std::string>{"polygon -3 -2 3 -2 3 2 -3 2"});
  rc.clear();
  ps.fn<topokit::OporaBetFn>(topokit::kOporaBet)(rc, 1, 3, 10, 20, 0.0);
  // Shows the argument order: x is 10 - 3 and y is 20 - 1. With the half-sizes exchanged the first
  // corner would be (9, 17).
  EXPECT_EQ(rc.script().front(), "moveTo 7 19");
}

}  // namespace

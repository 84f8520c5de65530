/*
 * Checks the drawing routines for single parts of line symbols by the canvas calls they record.
 * Exact calls are pinned at angle 0, where the expected coordinates can be worked out by hand.
 * Other angles are compared only with a turned copy of the angle 0 drawing, so that comparison
 * alone cannot show a shape that is wrong at every angle. The last two tests take input with no
 * device coordinate: real-valued arguments raise an error, while the integer spring wraps round.
 */
#include "line_elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "canvas/recording_canvas.h"
#include "numbers/errors.h"

namespace {

using topo::Canvas;
using Script = std::vector<std::string>;
using Draw = std::function<void(Canvas&)>;

// Each call gets a canvas of its own, so a script holds one element's calls and nothing left from
// the case before.
Script draw(const Draw& f) {
  topo::RecordingCanvas rc;
  f(rc);
  return rc.script();
}

// At A = 0 from P = (100, 50): the direction of travel is +x, the mark side +y.
TEST(LineElements, DrawTheirPrimitivesInOrder) {
  // The order of arguments after the point differs between elements. Most take the size and then
  // the angle, PrnPodprn takes two sizes with the angle last, and strlkarier and strlkavan take
  // the angle before the size. A 0 in these calls is therefore not always the angle.
  const struct {
    const char* what;
    Draw call;
    // Expected coordinates are rounded, with halves going to even. CircleM with 2.5 at (100, 50)
    // has its edges at 97.5, 47.5, 102.5 and 52.5, recorded as 98 48 102 52: a box 4 wide, not 5.
    // The second head of strlkarier starts 0.75 * 10 = 7.5 along, recorded as 8.
    Script want;
  } cases[] = {
      {"slope tick from the far end back to the point",
       [](Canvas& c) { PrnOtks(c, 10, 10, 5, 0); },
       {"moveTo 15 10", "lineTo 10 10"}},
      {"tick with its dot L + 8R along",
       [](Canvas& c) { PrnOtksUkrp(c, 100, 50, 10, 0, 2); },
       {"moveTo 110 50", "lineTo 100 50", "ellipse 124 48 128 52"}},
      {"bar of 2L along the line",
       [](Canvas& c) { Tramvay(c, 100, 50, 10, 0); },
       {"moveTo 110 50", "lineTo 90 50"}},
      {"cross: the bar, then left to mark side",
       [](Canvas& c) { Krest(c, 100, 50, 10, 0); },
       {"moveTo 110 50", "lineTo 90 50", "moveTo 100 40", "lineTo 100 60"}},
      {"rhombus: mark-side pair first",
       [](Canvas& c) { Monorels(c, 100, 50, 10, 0); },
       {"moveTo 95 50", "lineTo 100 59", "moveTo 105 50", "lineTo 100 59", "moveTo 95 50",
        "lineTo 100 41", "moveTo 105 50", "lineTo 100 41"}},
      {"bar across of 2L",
       [](Canvas& c) { Valik(c, 100, 50, 10, 0, 0); },
       {"moveTo 100 60", "lineTo 100 40"}},
      {"bar across halved",
       [](Canvas& c) { Valik(c, 100, 50, 10, 0, 1); },
       {"moveTo 100 55", "lineTo 100 45"}},
      {"a Half byte of 2 is not set",
       [](Canvas& c) { Valik(c, 100, 50, 10, 0, 2); },
       {"moveTo 100 60", "lineTo 100 40"}},
      {"one-sided tick to the mark side (down)",
       [](Canvas& c) { PrnZapoved(c, 100, 50, 10, 0, 1); },
       {"moveTo 100 50", "lineTo 100 60"}},
      {"one-sided tick to the left (up)",
       [](Canvas& c) { PrnZapoved(c, 100, 50, 10, 0, 0); },
       {"moveTo 100 50", "lineTo 100 40"}},
      {"only bit 0 of Side counts",
       [](Canvas& c) { PrnZapoved(c, 100, 50, 10, 0, 2); },
       {"moveTo 100 50", "lineTo 100 40"}},
      {"bracket open forward",
       [](Canvas& c) { LotokLes(c, 100, 50, 10, 0); },
       {"moveTo 100 60", "lineTo 100 40", "moveTo 100 60", "lineTo 110 60", "moveTo 100 40",
        "lineTo 110 40"}},
      {"triangle with apex K L on the mark side",
       [](Canvas& c) { Porogi(c, 100, 50, 10, 0, 2); },
       {"polygon 90 50 100 70 110 50"}},
      {"K = 0 flattens the triangle on the line",
       [](Canvas& c) { Porogi(c, 100, 50, 10, 0, 0); },
       {"polygon 90 50 100 50 110 50"}},
      {"narrow triangle",
       [](Canvas& c) { StenkaPodporn(c, 100, 50, 9, 0); },
       {"polygon 103 50 97 50 100 59"}},
      {"triangle pointing along the line",
       [](Canvas& c) { PrnPodprn(c, 100, 50, 10, 4, 0); },
       {"polygon 100 54 100 46 110 50"}},
      {"ridge leaning forward on the mark side",
       [](Canvas& c) { GryadaKam(c, 100, 50, 10, 0, 2, 0); },
       {"polygon 90 50 110 67 110 50"}},
      {"ridge leaning forward on the other side",
       [](Canvas& c) { GryadaKam(c, 100, 50, 10, 0, 2, 2); },
       {"polygon 90 50 110 33 110 50"}},
      {"house-shaped pentagon",
       [](Canvas& c) { OgradaMetall(c, 100, 50, 10, 0); },
       {"polygon 110 50 90 50 90 55 100 60 110 55"}},
      {"two squares L off the line",
       [](Canvas& c) { Estakada(c, 100, 50, 5, 0); },
       {"polygon 105 55 95 55 95 65 105 65", "polygon 105 45 95 45 95 35 105 35"}},
      {"circle box halves go to even",
       [](Canvas& c) { CircleM(c, 100, 50, 2.5); },
       {"ellipse 98 48 102 52"}},
      {"shore dot L along",
       [](Canvas& c) { BeregUkrp(c, 100, 50, 10, 0, 2); },
       {"ellipse 108 48 112 52"}},
      {"three dots, the outer ones on the mark side",
       [](Canvas& c) { PrnOtmelNew(c, 100, 50, 10, 0, 1); },
       {"ellipse 99 49 101 51", "ellipse 106 56 108 58", "ellipse 92 56 94 58"}},
      {"arc between B and B + pi on the box cornered by A",
       [](Canvas& c) { Perekat(c, 100, 50, 10, 0, M_PI / 2); },
       {"arc 90 60 100 30 95 60 100 35"}},
      {"spring of S = 5: h = 2, the tail across the line, side strokes from U = -1 and 1",
       [](Canvas& c) { PrnRodnikL(c, 0, 0, 5, 0); },
       {"ellipse -5 -5 5 5", "polyline 0 5 2 8 0 10 2 12", "moveTo -1 5", "lineTo 2 8",
        "moveTo 1 5", "lineTo 2 8"}},
      {"spring of S = 1: the tail collapses",
       [](Canvas& c) { PrnRodnikL(c, 10, 20, 1, 0); },
       {"ellipse 9 19 11 21", "polyline 10 21 10 20 10 20 10 20", "moveTo 10 21", "lineTo 10 20",
        "moveTo 10 21", "lineTo 10 20"}},
      {"head at the tip opening forward",
       [](Canvas& c) { strlkarier(c, 0, 0, 0, 10, 0); },
       {"moveTo 0 0", "lineTo 9 5", "moveTo 0 0", "lineTo 9 -5"}},
      {"double head opening forward, the second 0.75 L ahead",
       [](Canvas& c) { strlkarier(c, 0, 0, 0, 10, 1); },
       {"moveTo 0 0", "lineTo 9 5", "moveTo 0 0", "lineTo 9 -5", "moveTo 8 0", "lineTo 14 4",
        "moveTo 8 0", "lineTo 14 -4"}},
      {"head pointing along the line",
       [](Canvas& c) { strlkavan(c, 0, 0, 0, 10, 0); },
       {"moveTo 0 0", "lineTo -9 -5", "moveTo 0 0", "lineTo -9 5"}},
      {"double head pointing along, the second 0.75 L behind",
       [](Canvas& c) { strlkavan(c, 0, 0, 0, 10, 7); },
       {"moveTo 0 0", "lineTo -9 -5", "moveTo 0 0", "lineTo -9 5", "moveTo -8 0", "lineTo -14 -4",
        "moveTo -8 0", "lineTo -14 4"}},
  };
  // Whole scripts are compared, so an extra, missing or reordered call fails a case even when the
  // picture would look the same.
  for (const auto& c : cases) EXPECT_EQ(draw(c.call), c.want) << c.what;
}

// The count of dots is L / (5 D) rounded: 20 / 5 gives 4, 20 / 10 gives 2, and 4 / 10 gives 0, so
// nothing is drawn. The first dot has radius D and the last D / 2.
TEST(LineElements, DotRowShrinksToItsLastRadius) {
  const struct {
    const char* what;
    double L, D;
    // Equal radii can give unequal boxes. At D 1 the dots at 5 and 10 both have radius 0.5, but
    // 4.5 and 5.5 round to 4 and 6, while 9.5 and 10.5 both round to 10, which leaves a box of no
    // width.
    Script want;
  } cases[] = {
      {"L 20, D 1: four dots 5 apart, radii 1, 0.5, 0.5, 0.5",
       20,
       1,
       {"ellipse -1 99 1 101", "ellipse 4 100 6 100", "ellipse 10 100 10 100",
        "ellipse 14 100 16 100"}},
      {"L 20, D 2: two dots, radii 2 and 1", 20, 2, {"ellipse -2 98 2 102", "ellipse 9 99 11 101"}},
      {"L below 2.5 D rounds the count to 0", 4, 2, {}},
      {"a zero D would divide by zero: nothing", 20, 0, {}},
      {"a zero L would divide 0 by 0: nothing", 0, 1, {}},
      {"negative sizes: nothing", -20, -1, {}},
      {"a D that is no number: nothing", 20, std::numeric_limits<double>::quiet_NaN(), {}},
      {"dots too fine to lay one by one (4·10^9 of them) are the line they look like", 20, 1e-9,
       {"moveTo 0 100", "lineTo 20 100"}},
      {"the same beyond 32 bits of dots", 20, 1e-300, {"moveTo 0 100", "lineTo 20 100"}},
  };
  for (const auto& c : cases) {
    // The row starts at (0, 100) and runs along +x. Capturing the case by reference is enough,
    // because draw runs the lambda before it returns.
    EXPECT_EQ(draw([&](Canvas& cv) { PrnOtmel(cv, 0, 100, c.L, 0, c.D); }), c.want) << c.what;
  }
}

// Where a point of the element at angle A lies is the point at angle 0 turned by A about P,
// within the roundings: a sine or cosine with the wrong sign, or a part turned the wrong
// way, moves it by a good part of the element's size.
TEST(LineElements, EachElementTurnsWithTheLine) {
  using Element = std::function<void(Canvas&, double X, double Y, double A)>;
  // Sizes here are larger than in the exact cases, so that a part turned the wrong way moves much
  // further than rounding can. CircleM is left out because it takes no angle.
  const struct {
    const char* name;
    Element draw;
  } elements[] = {
      {"PrnOtks", [](Canvas& c, double x, double y, double a) { PrnOtks(c, x, y, 40, a); }},
      {"PrnOtksUkrp",
       [](Canvas& c, double x, double y, double a) { PrnOtksUkrp(c, x, y, 20, a, 4); }},
      {"BeregUkrp", [](Canvas& c, double x, double y, double a) { BeregUkrp(c, x, y, 40, a, 6); }},
      {"Tramvay", [](Canvas& c, double x, double y, double a) { Tramvay(c, x, y, 40, a); }},
      {"Krest", [](Canvas& c, double x, double y, double a) { Krest(c, x, y, 40, a); }},
      {"Monorels", [](Canvas& c, double x, double y, double a) { Monorels(c, x, y, 40, a); }},
      {"Valik", [](Canvas& c, double x, double y, double a) { Valik(c, x, y, 40, a, 1); }},
      {"PrnZapoved right",
       [](Canvas& c, double x, double y, double a) { PrnZapoved(c, x, y, 40, a, 1); }},
      {"PrnZapoved left",
       [](Canvas& c, double x, double y, double a) { PrnZapoved(c, x, y, 40, a, 0); }},
      {"LotokLes", [](Canvas& c, double x, double y, double a) { LotokLes(c, x, y, 40, a); }},
      {"Porogi", [](Canvas& c, double x, double y, double a) { Porogi(c, x, y, 20, a, 2); }},
      {"StenkaPodporn",
       [](Canvas& c, double x, double y, double a) { StenkaPodporn(c, x, y, 40, a); }},
      {"PrnPodprn", [](Canvas& c, double x, double y, double a) { PrnPodprn(c, x, y, 40, 15, a); }},
      {"GryadaKam 0",
       [](Canvas& c, double x, double y, double a) { GryadaKam(c, x, y, 20, a, 2, 0); }},
      {"GryadaKam 1",
       [](Canvas& c, double x, double y, double a) { GryadaKam(c, x, y, 20, a, 2, 1); }},
      {"OgradaMetall",
       [](Canvas& c, double x, double y, double a) { OgradaMetall(c, x, y, 40, a); }},
      {"Estakada", [](Canvas& c, double x, double y, double a) { Estakada(c, x, y, 20, a); }},
      {"PrnOtmelNew",
       [](Canvas& c, double x, double y, double a) { PrnOtmelNew(c, x, y, 40, a, 3); }},
      {"PrnOtmel", [](Canvas& c, double x, double y, double a) { PrnOtmel(c, x, y, 60, a, 3); }},
      {"PrnRodnikL",
       [](Canvas& c, double x, double y, double a) {
         // This element takes its point as 32-bit integers. The test passes whole numbers, 500 and
         // 400, so the casts lose nothing.
         PrnRodnikL(c, static_cast<int32_t>(x), static_cast<int32_t>(y), 12, a);
       }},
      {"strlkarier",
       [](Canvas& c, double x, double y, double a) { strlkarier(c, x, y, a, 40, 1); }},
      {"strlkavan", [](Canvas& c, double x, double y, double a) { strlkavan(c, x, y, a, 40, 1); }},
  };
  // The points each call names; a box stands for its centre, which is what turns.
  const auto shape = [](const topo::RecordingCanvas& rc) {
    std::vector<std::pair<double, double>> pts;
    for (const topo::Call& call : rc.calls()) {
      const auto& a = call.args;
      if (call.op == topo::Op::Ellipse) {
        // Dividing by 2.0 keeps the half when a box has an odd width: edges 9 and 12 give 10.5,
        // where integer division would give 10.
        pts.emplace_back((a[0] + a[2]) / 2.0, (a[1] + a[3]) / 2.0);
      } else {
        // Reads the arguments as x, y pairs, which suits moveTo, lineTo, polyline and polygon. An
        // arc also names the corners of its box, which do not turn with the line, so an element
        // that draws one needs a branch of its own.
        for (size_t i = 0; i + 1 < a.size(); i += 2) pts.emplace_back(a[i], a[i + 1]);
      }
    }
    return pts;
  };
  // The point is away from the origin and has unequal coordinates, so turning about the origin or
  // swapping X and Y shows up as a large error.
  const double X = 500, Y = 400;
  for (const auto& e : elements) {
    topo::RecordingCanvas flat;
    e.draw(flat, X, Y, 0);
    const auto base = shape(flat);
    // Without this, an element that drew nothing at any angle would pass, as the loop over its
    // points would never run.
    ASSERT_FALSE(base.empty()) << e.name;
    // One angle in each quadrant, so sine and cosine take all four pairs of signs. In none of them
    // are the two equal in size, so swapping them shows as well.
    for (const double a : {0.4, 2.0, 3.6, 5.3}) {
      topo::RecordingCanvas turned;
      e.draw(turned, X, Y, a);
      const auto got = shape(turned);
      // Must stop the test here, since the loop below indexes base by the positions of got.
      ASSERT_EQ(got.size(), base.size()) << e.name << " at " << a;
      for (size_t i = 0; i < got.size(); ++i) {
        const double u = base[i].first - X, v = base[i].second - Y;
        // Rounding the base point moves the expected value by at most about 0.71, and rounding the
        // turned point adds 0.5, so 2.5 leaves some room. A point 40 along the line at angle 2.0
        // belongs at about (483.4, 436.4); a sine of the wrong sign would put its Y near 363.6.
        EXPECT_NEAR(got[i].first, X + u * std::cos(a) - v * std::sin(a), 2.5)
            << e.name << " at " << a << ", point " << i;
        EXPECT_NEAR(got[i].second, Y + u * std::sin(a) + v * std::cos(a), 2.5)
            << e.name << " at " << a << ", point " << i;
      }
    }
  }
}

// Covers a NaN as coordinate, size and angle, and 1e300, which is a number but far outside 32
// bits. PrnOtmel differs for its D: a NaN there draws nothing and raises no error.
TEST(LineElements, APointOrSizeThatIsNoNumberIsRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  topo::RecordingCanvas rc;
  EXPECT_THROW(PrnOtks(rc, nan, 0, 5, 0), topo::MathError);
  EXPECT_THROW(CircleM(rc, 0, 0, nan), topo::MathError);
  EXPECT_THROW(Porogi(rc, 0, 0, 5, nan, 1), topo::MathError);
  EXPECT_THROW(Tramvay(rc, 1e300, 0, 5, 0), topo::MathError);
}

TEST(LineElements, IntegerSpringSizesWrapAsDeviceSumsDo) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  topo::RecordingCanvas rc;
  PrnRodnikL(rc, kMax, kMax, kMax, 0);
  // One ellipse, one polyline and two moveTo, lineTo pairs make six calls, so the element was
  // drawn to its end. In the box, kMax - kMax is 0 and kMax + kMax is 2^32 - 2, which wraps to -2.
  ASSERT_EQ(rc.calls().size(), 6u);
  // X + S wraps past the 32-bit limit instead of overflowing.
  EXPECT_EQ(rc.calls()[0].args, (std::vector<int32_t>{0, 0, -2, -2}));
}

}  // namespace

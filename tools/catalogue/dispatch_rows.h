// The two code tables as direct calls: for each row of a dispatcher's table, the codes
// as the table writes them and the drawing that those codes stand for, called straight
// on the routine with the row's arguments. The dispatcher tests hold the dispatchers to
// these rows, and the dispatch benchmark weighs the dispatch against them. Both reach
// this header through the catalogue library, topo_catalogue_list.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "canvas/canvas.h"
#include "crosses_bars.h"
#include "dmatemat.h"
#include "dots.h"
#include "dvarglob.h"
#include "filled_polygons.h"
#include "numbers/numbers.h"
#include "pointsigns.h"
#include "posts_flags.h"
#include "rings_suns.h"
#include "signs_on_posts.h"
#include "towers_masts.h"
#include "trees_plants.h"
#include "turned_arrows.h"
#include "turned_outlines.h"
#include "turned_rects.h"
#include "upright_figures.h"

namespace dispatchrows {

using namespace topo::ps;
using topo::Canvas;

// Row 101 adds half of this to the angle in A to give its routine a quarter turn more. Because the
// constant is a long double, the sum is formed in that type and brought down to double once, by
// the cast in the row. Where long double is wider than double, rounding the constant first could
// change the last bit of the result, so a dispatcher compared with this row for exact equality has
// to add in the same way.
inline constexpr long double kPi = 3.14159265358979323846264338327950288L;

// The arguments of one dispatcher call, and A as the dispatcher must compute it.
struct Args {
  // Code has to be set to the code under test before a row is called: 0 stands in neither table,
  // and rows such as 11, 520, 712 or 2261 hand the code on to their routine. Size, D and E start
  // with different values, so a call that mixes them up passes visibly different numbers. Size 12
  // divides evenly by the 2 and 3 that the rows use, giving 6 and 4; another size is cut by
  // integer division, so 11 gives 5 and 3. Rows 360 and 361 pass 1 as their last argument when E
  // is 1, and 0 for the default 7.
  int32_t Code = 0, X = 200, Y = 300, Size = 12, D = 5, E = 7;
  // Bit 0 picks between two drawings in rows 2612, 2614 and 2713 of the first table and rows 4120
  // and 4130 of the second; the other rows don't look at it. The default 0 takes the else branch:
  // with Size 12 that is a ring of radius 24 for 2612 and 4120, of radius 4 for 2614 and of radius
  // 6 for 4130. Covering these rows fully takes a second call with an odd value, which makes 2612
  // draw a disc of radius 12 instead.
  uint8_t Flags = 0;
  // GSize is a size of its own and is not derived from Size, so a row that passes the wrong one of
  // the two sends 12 where 8.25 belongs. Several routines with a real size are still fed from the
  // integers through a cast: ZnTrapeziumFilled gets GSize in row 1540 of the first table but Size
  // in row 3270 of the second, and ZnChainLink gets E in row 6417 but Size in rows 4190 and 4270.
  // AngleDeg goes unconverted to the banner and horn rows of the second table, 1101 to 1113, apart
  // from 1102, which takes A.
  double GSize = 8.25, AngleDeg = 30.0;
  // This must describe the same angle as AngleDeg, whose default 30.0 is repeated here by hand.
  // Changing one of the two alone would make the rows that pass AngleDeg and the rows that pass A
  // draw at different angles within the same set of arguments. For any other angle go through
  // withAngle, which sets both. A stays the last member, so a positional initializer that stops
  // earlier still gets this default.
  double A = topo::Rad2(30.0, 0, 0);
};

// Works on its own copy of the arguments, so the caller's set stays as it was and one base set can
// serve a whole run of angles. Everything except the two angle members is carried over:
// withAngle(Args{}, 90.0) still has Size 12, E 7 and GSize 8.25. Code and Flags are carried over
// too, so they can be set before or after this call.
inline Args withAngle(Args a, double deg) {
  // The degrees are kept exactly as given, with no reduction to one turn, so 390 stays 390 for the
  // rows that pass AngleDeg on and is also what the conversion below starts from. A negative angle
  // goes through in the same way.
  a.AngleDeg = deg;
  // The conversion is the same call, with the same two zero arguments, as in the default of A, so
  // withAngle(a, 30.0) gives exactly the default angle. Using another formula here, such as deg *
  // kPi / 180, could differ in the last bit and move a rounded point of a turned drawing.
  a.A = topo::Rad2(deg, 0, 0);
  return a;
}

// The inline drawings, written straight on the canvas.
inline void disc(Canvas& c, const Args& a, int32_t r) {
  // The radius is taken off and added to the centre in whole numbers, so the box is exactly 2 * r
  // wide and high and needs no rounding. With the defaults and r = 12 its corners are (188, 288)
  // and (212, 312); with r = 0 both corners fall on (X, Y). The radius is an argument of its own
  // because rows 1870 of the first table and 2952 of the second pass E, not Size. No pen or brush
  // is chosen here, so the disc is drawn with what the canvas already has set.
  c.ellipse(a.X - r, a.Y - r, a.X + r, a.Y + r);
}
// Takes the radius apart from the arguments because the rows scale it: Size as it stands in row
// 850, 2 * Size in rows 520 and 2612, Size / 3 in row 2614 and Size / 2 in row 4130. The divisions
// are whole-number ones, so a Size of 2 gives row 2614 a radius of 0.
inline void ring(Canvas& c, const Args& a, int32_t r) {
  // The first two points span the same box that disc uses. The last two are one and the same
  // point, the lower right corner of that box, so the arc starts and ends in the same direction
  // from the centre and goes the whole way round. With r = 12 at the default place that point is
  // (212, 312). Keep the two equal when editing: points in different directions would describe
  // only a part of the ring. The choice of corner also counts for a test that compares the
  // recorded call argument by argument.
  c.arc(a.X - r, a.Y - r, a.X + r, a.Y + r, a.X + r, a.Y + r, a.X + r, a.Y + r);
}
// The counterpart of disc for a radius with a fraction, which the rows take from GSize. It can't
// share disc's code, because cutting or rounding the radius to a whole number first would lose the
// fraction before it meets the centre.
inline void realDisc(Canvas& c, const Args& a, double g) {
  // Widening the radius here makes each sum and difference below a long double one, with the
  // whole-number centre converted to that type as well. The value itself doesn't change, as each
  // double fits a long double exactly.
  const long double G = g;
  // Each edge is rounded by itself, after the radius has been combined with the centre. At (200,
  // 300) with 8.25 the edges before rounding are 191.75 and 291.75 on one side, 208.25 and 308.25
  // on the other, so to the nearest whole number the box runs from 192 to 208 across and is 16
  // wide, not 16.5. Where an edge falls exactly on a half, as 191.5 and 208.5 do for a radius of
  // 8.5, the result follows the rule of topo::Round, so that function must not be swapped for
  // another rounding.
  c.ellipse(topo::Round(a.X - G), topo::Round(a.Y - G), topo::Round(a.X + G), topo::Round(a.Y + G));
}
// Draws one open stroke through points given relative to (X, Y), so a row can state its shape
// without repeating the centre. Each stroke needs its own call: row 741 calls this twice, once for
// the upright and once for the level bar, and a single list of the four points would add a
// slanting join between them. The order of the points is the order of drawing, and a closed shape
// would have to repeat its first point at the end. An empty list draws nothing, and a list of one
// only moves the pen.
inline void line(Canvas& c, const Args& a, std::initializer_list<topo::Point> offsets) {
  // Starts afresh in each call, so a stroke never continues from wherever an earlier routine left
  // the pen. Row 6412 relies on this: it draws its level stroke right after ZnVee, from (188, 312)
  // to (212, 312) with the defaults.
  bool first = true;
  // The offsets are used as given, without turning by A or any scaling, so the rows that build
  // shapes this way stay upright at any angle. Row 4300 with Size 12 passes (-12, 6) and (12, 6),
  // which become (188, 306) and (212, 306).
  for (const topo::Point& p : offsets) {
    // The first point must be a move; a line to it would drag a stroke in from the old pen
    // position. From the second point on, each line starts where the one before it ended, so n
    // points give n - 1 lines: the five points of row 400 in the second table make a zigzag of
    // four.
    if (first)
      c.moveTo(a.X + p.x, a.Y + p.y);
    else
      c.lineTo(a.X + p.x, a.Y + p.y);
    // Cleared after the choice above, not before it, since clearing it earlier would turn the
    // opening move into a line. Setting it again on later points changes nothing.
    first = false;
  }
}

using Direct = void (*)(Canvas&, const Args&);
// One drawing shared by a set of codes. The lambdas in the tables capture nothing, which is what
// lets them convert to the plain function pointer in Direct, so whatever a row needs has to come
// through Args or from a global. Rows 621, 622 and 3890 do read a global: with topo::VDenom above
// 10000.0 they draw ZnRectMidBar, and at exactly 10000.0 or below they draw ZnSquareX. A caller
// that wants both drawings, or a repeatable result, has to control VDenom as well as the
// arguments.
struct Row {
  // The text is data for codesOf, not just a label, so its form matters: decimal numbers, commas
  // or spaces between the items, and a hyphen written directly after the first number of a range
  // with no space before it. Both ends of a range belong to it. A range must not run over a code
  // that has its own row, which is why the second table writes "110-116, 118, 119" and leaves 117
  // to the row after it.
  const char* codes;  // as the table writes them: "91-97, 322, 650"
  Direct draw;
};

// clang-format off
inline const Row kZnchkRows[] = {
    {"1", [](Canvas& c, const Args& a) { ZnCross(c, a.X, a.Y, a.GSize); }},
    {"3", [](Canvas& c, const Args& a) { ZnCrossNoLeft(c, a.X, a.Y, a.GSize); }},
    {"4", [](Canvas& c, const Args& a) { ZnCrossNoTop(c, a.X, a.Y, a.GSize); }},
    {"5", [](Canvas& c, const Args& a) { ZnCrossNoRight(c, a.X, a.Y, a.GSize); }},
    {"6", [](Canvas& c, const Args& a) { ZnCrossNoBottom(c, a.X, a.Y, a.GSize); }},
    {"10, 13, 21", [](Canvas& c, const Args& a) { ZnTriangleDot(c, a.X, a.Y, a.Size); }},
    {"11, 2030", [](Canvas& c, const Args& a) { ZnStarFilled(c, a.X, a.Y, a.Code, a.Size); }},
    {"12, 1390, 2291, 2294, 2404, 2405, 2611, 2780", [](Canvas& c, const Args& a) { realDisc(c, a, a.GSize); }},
    {"20", [](Canvas& c, const Args& a) { ZnTriangleDotRays(c, a.X, a.Y, a.Size); }},
    {"30, 50, 51", [](Canvas& c, const Args& a) { ZnSquareDot(c, a.X, a.Y, a.Size, a.A); }},
    {"32, 2250", [](Canvas& c, const Args& a) { ZnGableLine(c, a.X, a.Y, a.Size); }},
    {"60, 61", [](Canvas& c, const Args& a) { ZnSquareDotRays(c, a.X, a.Y, a.Size, a.A); }},
    {"70, 71", [](Canvas& c, const Args& a) { ZnRingX(c, a.X, a.Y, a.Size); }},
    {"91-97, 322, 650, 651, 813, 814, 960, 961, 971, 972, 1041, 1045, 1531, 1550", [](Canvas& c, const Args& a) { PrnBlokPostU(c, a.X, a.Y, a.Size, a.A); }},
    {"101", [](Canvas& c, const Args& a) { ZnRectInRectFilled(c, a.X, a.Y, a.Size, a.E, static_cast<double>(a.A + kPi / 2)); }},
    {"110", [](Canvas& c, const Args& a) { ZnSquareQuarterFilled(c, a.X, a.Y, a.Size, a.A); }},
    {"121, 122, 500, 794, 1292, 1651, 1830, 1831, 2320, 2330, 2820", [](Canvas& c, const Args& a) { disc(c, a, a.Size); }},
    {"130", [](Canvas& c, const Args& a) { ZnHalfRingBase(c, a.X, a.Y, a.Size); }},
    {"360, 361", [](Canvas& c, const Args& a) { ZnSpikeWaves(c, a.X, a.Y, a.Size, a.A, a.E == 1 ? 1 : 0); }},
    {"371, 372", [](Canvas& c, const Args& a) { ZnHalfSquareChimney(c, a.X, a.Y, a.Size, a.A); }},
    {"381", [](Canvas& c, const Args& a) { ZnHalfSquare(c, a.X, a.Y, a.Size, a.A); }},
    {"390, 391, 393, 394, 3220", [](Canvas& c, const Args& a) { ZnCrossArrowsUp(c, a.X, a.Y, a.Size, a.E); }},
    {"392", [](Canvas& c, const Args& a) { ZnCrossArrowsDown(c, a.X, a.Y, a.Size, a.E); }},
    {"401", [](Canvas& c, const Args& a) { ZnHalfRingRays(c, a.X, a.Y, a.Size); }},
    {"410", [](Canvas& c, const Args& a) { ZnHalfTriangle(c, a.X, a.Y, a.Size, a.A); }},
    {"421", [](Canvas& c, const Args& a) { ZnSquarePlus(c, a.X, a.Y, a.Size, a.A); }},
    {"431", [](Canvas& c, const Args& a) { ZnBoxArch(c, a.X, a.Y, a.Size, a.A); }},
    {"440, 581, 582, 3210", [](Canvas& c, const Args& a) { ZnRingFilledSpike(c, a.X, a.Y, a.Size, a.A); }},
    {"450, 451, 1790, 1791, 2053, 3102, 3170, 3174, 3180, 3190", [](Canvas& c, const Args& a) { ZnRingDot(c, a.X, a.Y, a.Size, a.E); }},
    {"460", [](Canvas& c, const Args& a) { ZnRingTopHalf(c, a.X, a.Y, a.Size); }},
    {"470, 4000", [](Canvas& c, const Args& a) { ZnStemHalfDisc(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"491", [](Canvas& c, const Args& a) { ZnSquareFourArrows(c, a.X, a.Y, a.Size, a.E); }},
    {"492", [](Canvas& c, const Args& a) { ZnDiscLightning(c, a.X, a.Y, a.Size, a.A); }},
    {"511, 512", [](Canvas& c, const Args& a) { ZnLightningArrow(c, a.X, a.Y, a.GSize, a.A); }},
    {"520, 540", [](Canvas& c, const Args& a) { ZnMarkOnPost(c, a.X, a.Y, a.Size, a.E, a.Code, a.A); }},
    {"530", [](Canvas& c, const Args& a) { ZnMarkPostArc(c, a.X, a.Y, a.Size, a.E); }},
    {"541, 542", [](Canvas& c, const Args& a) { ZnRingZigzag(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"550, 560", [](Canvas& c, const Args& a) { ZnAircraft(c, a.X, a.Y, a.GSize, a.A); }},
    {"570, 571", [](Canvas& c, const Args& a) { ZnDiscSpike(c, a.X, a.Y, a.Size, a.A); }},
    {"580, 584", [](Canvas& c, const Args& a) { ZnRingSpike(c, a.X, a.Y, a.Size, a.A); }},
    {"583", [](Canvas& c, const Args& a) { ZnVeeTwoDots(c, a.X, a.Y, a.Size); }},
    {"585", [](Canvas& c, const Args& a) { ZnRingSpikeFlame(c, a.X, a.Y, a.Size, a.A); }},
    {"590, 593, 1652", [](Canvas& c, const Args& a) { ZnSun6(c, a.X, a.Y, a.Size); }},
    {"591", [](Canvas& c, const Args& a) { ZnSun6Hook(c, a.X, a.Y, a.Size); }},
    {"600", [](Canvas& c, const Args& a) { ZnPostXTall(c, a.X, a.Y, a.Size, a.A); }},
    {"601", [](Canvas& c, const Args& a) { ZnPostX(c, a.X, a.Y, a.Size, a.A); }},
    {"610", [](Canvas& c, const Args& a) { ZnHalfRingStem(c, a.X, a.Y, a.Size); }},
    {"621, 622, 3890", [](Canvas& c, const Args& a) { if (topo::VDenom > 10000.0)   ZnRectMidBar(c, a.X, a.Y, a.Size, a.E, a.A); else   ZnSquareX(c, a.X, a.Y, a.Size, a.A); }},
    {"630", [](Canvas& c, const Args& a) { ZnSquareTeeth(c, a.X, a.Y, a.Size, a.A); }},
    {"641", [](Canvas& c, const Args& a) { ZnSquareOutline2(c, a.X, a.Y, a.Size, a.A); }},
    {"660", [](Canvas& c, const Args& a) { ZnHouseMast(c, a.X, a.Y, a.Size, a.A); }},
    {"670, 671", [](Canvas& c, const Args& a) { ZnTriangleMastArrows(c, a.X, a.Y, a.Size, a.A); }},
    {"680", [](Canvas& c, const Args& a) { ZnFourWedges(c, a.X, a.Y, a.Size); }},
    {"681", [](Canvas& c, const Args& a) { ZnPlusUpright(c, a.X, a.Y, a.Size); }},
    {"690", [](Canvas& c, const Args& a) { ZnDiscStemPennant(c, a.X, a.Y, a.Size, a.A); }},
    {"691, 693", [](Canvas& c, const Args& a) { ZnTriangleStemBar(c, a.X, a.Y, a.Size, a.A); }},
    {"692, 721, 730, 731, 735", [](Canvas& c, const Args& a) { ZnTower(c, a.X, a.Y, a.Size, a.A); }},
    {"694", [](Canvas& c, const Args& a) { ZnPostCrossbar(c, a.X, a.Y, a.Size, a.A); }},
    {"695", [](Canvas& c, const Args& a) { ZnCrescent(c, a.X, a.Y, a.Size, a.A); }},
    {"700", [](Canvas& c, const Args& a) { ZnSpireBase(c, a.X, a.Y, a.Size); }},
    {"711", [](Canvas& c, const Args& a) { ZnDiscPostBar(c, a.X, a.Y, a.Size); }},
    {"712", [](Canvas& c, const Args& a) { ZnFlagOnBase(c, a.Code, a.X, a.Y, a.Size, a.A); }},
    {"720", [](Canvas& c, const Args& a) { ZnTowerMast(c, a.X, a.Y, a.Size, a.A); }},
    {"741", [](Canvas& c, const Args& a) { line(c, a, {{0, -a.Size}, {0, a.Size}}); line(c, a, {{-a.Size, 0}, {a.Size, 0}}); }},
    {"751", [](Canvas& c, const Args& a) { ZnRectTwoHorns(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"772", [](Canvas& c, const Args& a) { ZnSquareHalfLongSides(c, a.X, a.Y, a.Size, a.A); }},
    {"793", [](Canvas& c, const Args& a) { OporaMetall(c, a.Size, a.E, a.X, a.Y, a.A); }},
    {"850, 2410, 2510, 2512, 2515, 2516, 2518, 2610, 2613, 3103, 3166, 3172", [](Canvas& c, const Args& a) { ring(c, a, a.Size); }},
    {"851, 981", [](Canvas& c, const Args& a) { ZnRectOutline(c, a.X, a.Y, a.Size, a.A); }},
    {"891", [](Canvas& c, const Args& a) { ZnPostBox(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"931, 1860", [](Canvas& c, const Args& a) { ZnDiscZigzagTail(c, a.X, a.Y, a.Size, a.A); }},
    {"1031, 1033", [](Canvas& c, const Args& a) { ZnRingW(c, a.X, a.Y, a.Size, a.E); }},
    {"1042", [](Canvas& c, const Args& a) { ZnRingWedgeBase(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"1043", [](Canvas& c, const Args& a) { ZnRingBar(c, a.X, a.Y, a.Size); }},
    {"1192", [](Canvas& c, const Args& a) { ZnSquareXLong(c, a.X, a.Y, a.Size, a.A); }},
    {"1193", [](Canvas& c, const Args& a) { ZnSquareCornerTicks(c, a.X, a.Y, a.Size, a.A); }},
    {"1194", [](Canvas& c, const Args& a) { ZnDiscX(c, a.X, a.Y, a.Size, a.A); }},
    {"1391", [](Canvas& c, const Args& a) { ZnPostHook(c, a.X, a.Y, a.Size, a.A); }},
    {"1420", [](Canvas& c, const Args& a) { ZnThreeSquaresBar(c, a.X, a.Y, a.Size, a.A); }},
    {"1444", [](Canvas& c, const Args& a) { PrnGidrantKol(c, a.X, a.Y, a.Size); }},
    {"1445", [](Canvas& c, const Args& a) { PrnLuk(c, a.X, a.Y, a.Size); }},
    {"1540", [](Canvas& c, const Args& a) { ZnTrapeziumFilled(c, a.X, a.Y, a.GSize, a.A); }},
    {"1572, 1575, 1577", [](Canvas& c, const Args& a) { PrnMost3(c, a.X, a.Y, a.Size, a.GSize, a.A); }},
    {"1573, 1576", [](Canvas& c, const Args& a) { PrnMost(c, a.X, a.Y, a.Size, a.GSize, a.A); }},
    {"1731, 2212, 2213, 2254", [](Canvas& c, const Args& a) { ZnThreeWedgesTurned(c, a.X, a.Y, a.Size, a.A); }},
    {"1800", [](Canvas& c, const Args& a) { ZnRingCoreDisc(c, a.X, a.Y, a.Size); }},
    {"1801", [](Canvas& c, const Args& a) { ZnSpireFlag(c, a.X, a.Y, a.Size, a.A); }},
    {"1810", [](Canvas& c, const Args& a) { ZnRingPostX(c, a.X, a.Y, a.Size, a.A); }},
    {"1820", [](Canvas& c, const Args& a) { ZnSquareRingDot(c, a.X, a.Y, a.Size); }},
    {"1840", [](Canvas& c, const Args& a) { ZnSunHooks(c, a.X, a.Y, a.Size); }},
    {"1850-1854", [](Canvas& c, const Args& a) { ZnRectFilled(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"1870", [](Canvas& c, const Args& a) { disc(c, a, a.E); ZnSquareDot(c, a.X, a.Y, a.Size, a.A); }},
    {"1880", [](Canvas& c, const Args& a) { ZnDotsCurve(c, a.X, a.Y, a.Size); }},
    {"1890", [](Canvas& c, const Args& a) { ZnRingTreeDots(c, a.X, a.Y, a.Size, a.A); }},
    {"1900", [](Canvas& c, const Args& a) { ZnShipHull(c, a.X, a.Y, a.Size, a.A); }},
    {"1910", [](Canvas& c, const Args& a) { ZnMastArms(c, a.X, a.Y, a.Size, a.E); }},
    {"1950, 1970", [](Canvas& c, const Args& a) { ZnDotRing8(c, a.X, a.Y, a.Code, a.Size, a.E); }},
    {"1961", [](Canvas& c, const Args& a) { ZnTeeDown(c, a.X, a.Y, a.Size, a.E); }},
    {"1962", [](Canvas& c, const Args& a) { ZnTeeUp(c, a.X, a.Y, a.Size, a.E); }},
    {"1963", [](Canvas& c, const Args& a) { ZnPlus(c, a.X, a.Y, a.Size); }},
    {"2031", [](Canvas& c, const Args& a) { ZnStarStrokes(c, a.X, a.Y, a.Size); }},
    {"2050", [](Canvas& c, const Args& a) { ZnFunnelPost(c, a.X, a.Y, a.Size, a.E); }},
    {"2051", [](Canvas& c, const Args& a) { ZnTriangleDownDot(c, a.X, a.Y, a.Size, a.A); }},
    {"2052", [](Canvas& c, const Args& a) { ZnDashTurned(c, a.X, a.Y, a.Size, a.A); }},
    {"2060", [](Canvas& c, const Args& a) { ZnDoubleLineDotX(c, a.X, a.Y, a.Size); }},
    {"2070", [](Canvas& c, const Args& a) { ZnDotArchMastX(c, a.X, a.Y, a.Size); }},
    {"2090", [](Canvas& c, const Args& a) { ZnDotsGridBox(c, a.X, a.Y, a.GSize, a.A); }},
    {"2100", [](Canvas& c, const Args& a) { ZnThreeSlants(c, a.X, a.Y, a.Size); }},
    {"2110", [](Canvas& c, const Args& a) { ZnBranchedZigzag(c, a.X, a.Y, a.Size, a.E); }},
    {"2120", [](Canvas& c, const Args& a) { ZnArrowHatched(c, a.X, a.Y, a.Size, a.A); }},
    {"2141", [](Canvas& c, const Args& a) { ZnChevronTurned(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"2200", [](Canvas& c, const Args& a) { ZnTwoPeaks(c, a.X, a.Y, a.Size); }},
    {"2211", [](Canvas& c, const Args& a) { ZnFlagSlant(c, a.X, a.Y, a.Size); }},
    {"2221", [](Canvas& c, const Args& a) { ZnRingInRays6(c, a.X, a.Y, a.GSize); }},
    {"2222", [](Canvas& c, const Args& a) { ZnSunRays6(c, a.X, a.Y, a.Size); }},
    {"2240", [](Canvas& c, const Args& a) { ZnDomeDashes(c, a.X, a.Y, a.Size); }},
    {"2251", [](Canvas& c, const Args& a) { ZnChevronUp(c, a.X, a.Y, static_cast<double>(a.Size)); }},
    {"2252", [](Canvas& c, const Args& a) { ZnTwoWedgesOut(c, a.X, a.Y, a.Size, a.A); }},
    {"2253", [](Canvas& c, const Args& a) { ZnCrossOpen(c, a.X, a.Y, a.Size); }},
    {"2255", [](Canvas& c, const Args& a) { ZnDashLevel(c, a.X, a.Y, a.Size); }},
    {"2256", [](Canvas& c, const Args& a) { ZnDiagonalCross(c, a.X, a.Y, a.Size); }},
    {"2261, 2262", [](Canvas& c, const Args& a) { ZnRingLongRays(c, a.X, a.Y, a.Code, a.Size); }},
    {"2280", [](Canvas& c, const Args& a) { ZnCrescentDot(c, a.X, a.Y, a.GSize, a.A); }},
    {"2401, 2441", [](Canvas& c, const Args& a) { ZnTreeChevrons(c, a.X, a.Y, a.GSize, a.A); }},
    {"2402, 2501-2505", [](Canvas& c, const Args& a) { ZnRingBaseline(c, a.X, a.Y, a.Size); }},
    {"2403, 2430", [](Canvas& c, const Args& a) { ZnTreePairMixed(c, a.X, a.Y, a.GSize, a.A); }},
    {"2431", [](Canvas& c, const Args& a) { ZnTreePairConifer(c, a.X, a.Y, a.GSize, a.A); }},
    {"2432", [](Canvas& c, const Args& a) { ZnTreePairChevrons(c, a.X, a.Y, a.GSize, a.A); }},
    {"2440, 2442, 2514", [](Canvas& c, const Args& a) { ZnTreeConifer(c, a.X, a.Y, a.GSize, a.A); }},
    {"2443", [](Canvas& c, const Args& a) { ZnTreeHalfFilled(c, a.X, a.Y, a.GSize, a.A); }},
    {"2444", [](Canvas& c, const Args& a) { ZnTreeHalfFilledPlain(c, a.X, a.Y, a.GSize, a.A); }},
    {"2490", [](Canvas& c, const Args& a) { ZnAngleMark(c, a.X, a.Y, a.GSize); }},
    {"2511", [](Canvas& c, const Args& a) { ZnStemTwigs(c, a.X, a.Y, a.GSize); }},
    {"2513", [](Canvas& c, const Args& a) { ZnRingSlash(c, a.X, a.Y, a.Size); }},
    {"2517", [](Canvas& c, const Args& a) { ZnStemFoot(c, a.X, a.Y, a.GSize); }},
    {"2530, 2560", [](Canvas& c, const Args& a) { ZnRingThreeDots(c, a.X, a.Y, a.Size, a.D, a.E); }},
    {"2570", [](Canvas& c, const Args& a) { ZnTwigBranches(c, a.X, a.Y, a.GSize); }},
    {"2580", [](Canvas& c, const Args& a) { ZnHalfRingTail(c, a.X, a.Y, a.Size); }},
    {"2590, 2660, 6414", [](Canvas& c, const Args& a) { ZnTwoBars(c, a.X, a.Y, a.Size, a.E); }},
    {"2600", [](Canvas& c, const Args& a) { ZnTwoHookedPosts(c, a.X, a.Y, a.Size); }},
    {"2601", [](Canvas& c, const Args& a) { ZnThreeBars(c, a.X, a.Y, a.Size, a.E); }},
    {"2602", [](Canvas& c, const Args& a) { ZnTripodDots(c, a.X, a.Y, a.Size, a.E); }},
    {"2612", [](Canvas& c, const Args& a) { if (a.Flags & 1)   disc(c, a, a.Size); else   ring(c, a, 2 * a.Size); }},
    {"2614", [](Canvas& c, const Args& a) { if (a.Flags & 1)   ZnStemZigzag(c, a.X, a.Y, a.Size); else   ring(c, a, a.Size / 3); }},
    {"2620", [](Canvas& c, const Args& a) { ZnStemZigzag(c, a.X, a.Y, a.Size); }},
    {"2640, 2641", [](Canvas& c, const Args& a) { ZnArrowDown(c, a.X, a.Y, a.GSize); }},
    {"2650-2652", [](Canvas& c, const Args& a) { ZnDiscOnStem(c, a.X, a.Y, a.Size, a.E); }},
    {"2670", [](Canvas& c, const Args& a) { ZnDotStemHorns(c, a.X, a.Y, a.Size); }},
    {"2683, 2711, 2712, 2720", [](Canvas& c, const Args& a) { PrnZaboloch(c, a.X, a.Y, a.Size); }},
    {"2690", [](Canvas& c, const Args& a) { ZnThreeDotsRow(c, a.X, a.Y, a.Size, a.E); }},
    {"2700", [](Canvas& c, const Args& a) { ZnPostTwoDots(c, a.X, a.Y, a.Size, a.E); }},
    {"2701", [](Canvas& c, const Args& a) { ZnTwoDotsRow(c, a.X, a.Y, a.Size, a.E); }},
    {"2713", [](Canvas& c, const Args& a) { if (a.Flags & 1)   ZnDotStemHorns(c, a.X, a.Y, a.Size / 2); else   PrnZaboloch5(c, a.X, a.Y, a.Size); }},
    {"2730, 2731, 2740", [](Canvas& c, const Args& a) { ZnStepBars(c, a.X, a.Y, a.Size); }},
    {"2750", [](Canvas& c, const Args& a) { ZnFivePetals(c, a.X, a.Y, a.GSize, a.A); }},
    {"2761", [](Canvas& c, const Args& a) { ZnPentagonRough(c, a.X, a.Y, a.Size); }},
    {"2770, 2860", [](Canvas& c, const Args& a) { ZnHalfRing(c, a.X, a.Y, a.Size); }},
    {"2781", [](Canvas& c, const Args& a) { ZnThreeDotsTriangle(c, a.X, a.Y, a.E, a.Size); }},
    {"2800", [](Canvas& c, const Args& a) { ZnPennantTurned(c, a.X, a.Y, a.Size, a.A); }},
    {"2810", [](Canvas& c, const Args& a) { ZnNotchedBarTurned(c, a.X, a.Y, a.Size, a.A); }},
    {"2830", [](Canvas& c, const Args& a) { PrnPesok(c, a.X, a.Y, a.Size, a.E); }},
    {"2840", [](Canvas& c, const Args& a) { ZnFourDotsRow(c, a.X, a.Y, a.Size); }},
    {"2850", [](Canvas& c, const Args& a) { ZnSixDots(c, a.X, a.Y, a.Size); }},
    {"3171", [](Canvas& c, const Args& a) { ZnRingDot(c, a.X, a.Y, a.Size, a.E); ring(c, a, a.Size); }},
    {"3230", [](Canvas& c, const Args& a) { ZnRectSplayedLegs(c, a.X, a.Y, a.Size, a.E); }},
    {"3240", [](Canvas& c, const Args& a) { ZnHouseMastUpright(c, a.X, a.Y, a.Size); }},
    {"3250", [](Canvas& c, const Args& a) { ZnBoatMasts(c, a.X, a.Y, a.Size, a.A); }},
    {"3620", [](Canvas& c, const Args& a) { ZnRingThreeDotsLeaf(c, a.X, a.Y, a.Size, a.D, a.E); }},
    {"6411, 6413", [](Canvas& c, const Args& a) { ZnVee(c, a.X, a.Y, a.Size); }},
    {"6412", [](Canvas& c, const Args& a) { ZnVee(c, a.X, a.Y, a.Size); line(c, a, {{-a.Size, a.Size}, {a.Size, a.Size}}); }},
    {"6415", [](Canvas& c, const Args& a) { ZnGate(c, a.X, a.Y, a.GSize); }},
    {"6416", [](Canvas& c, const Args& a) { ZnGateSill(c, a.X, a.Y, a.GSize); }},
    {"6417", [](Canvas& c, const Args& a) { ZnChainLink(c, a.X, a.Y, static_cast<double>(a.E)); }},
};

// Kept apart from kZnchkRows because the same code can mean something else: 4000 is ZnStemHalfDisc
// there and ZnDiscTwoDots here, and 2600 is ZnTwoHookedPosts there and a ring here. A code must
// therefore be looked up in the table of its own dispatcher. Row 400 subtracts S / 3 and S / 2
// after the division, so left and right mirror each other for odd sizes too: with S = 11 its ends
// lie at -8 and 8, whereas 2 * S / 3 would give 7. In rows with several calls their order is part
// of the expected drawing.
inline const Row kZnchk5Rows[] = {
    {"10, 21", [](Canvas& c, const Args& a) { ZnTriangleDot(c, a.X, a.Y, a.Size); }},
    {"11, 2900", [](Canvas& c, const Args& a) { ZnStarFilled(c, a.X, a.Y, a.Code, a.Size); }},
    {"20", [](Canvas& c, const Args& a) { ZnTriangleDotRays(c, a.X, a.Y, a.Size); }},
    {"30", [](Canvas& c, const Args& a) { ZnSquareDot(c, a.X, a.Y, a.Size, a.A); }},
    {"41, 53, 413, 510, 513, 970, 971, 2600, 3100, 3101, 3680, 3681, 3690, 3710, 3711, 3720, 3732, 3733, 3860-3862, 4090", [](Canvas& c, const Args& a) { ring(c, a, a.Size); }},
    {"50-52, 70", [](Canvas& c, const Args& a) { ZnRingDotCode(c, a.Code, a.X, a.Y, a.Size, a.E); }},
    {"60", [](Canvas& c, const Args& a) { ZnSquareDotRays(c, a.X, a.Y, a.Size, a.A); }},
    {"80, 4782, 4791", [](Canvas& c, const Args& a) { ZnTriangleDownDot(c, a.X, a.Y, a.Size, a.A); }},
    {"90", [](Canvas& c, const Args& a) { const int32_t S = a.Size; ZnRingSmallDisc(c, a.X, a.Y, a.Size); line(c, a, {{0, -S}, {0, -2 * S}}); line(c, a, {{-S, S / 2}, {-2 * S, S}}); line(c, a, {{S, S / 2}, {2 * S, S}}); }},
    {"110-116, 118, 119", [](Canvas& c, const Args& a) { ZnRingBowtieCode(c, a.Code, a.X, a.Y, static_cast<double>(a.Size)); }},
    {"117", [](Canvas& c, const Args& a) { ZnRingX(c, a.X, a.Y, a.Size); }},
    {"162, 230, 263, 920, 2200, 2440, 2441, 2650, 3300-3302, 3530, 3531, 3542, 3582, 3630, 3640, 4100, 4550-4552, 4556, 4580", [](Canvas& c, const Args& a) { disc(c, a, a.Size); }},
    {"211, 511, 610, 1063, 1064", [](Canvas& c, const Args& a) { ZnSquareOutline(c, a.X, a.Y, a.Size, a.A); }},
    {"250, 1720", [](Canvas& c, const Args& a) { ZnSpike(c, a.X, a.Y, a.Size, a.A); }},
    {"260-262, 264", [](Canvas& c, const Args& a) { ZnDiscSpike(c, a.X, a.Y, a.Size, a.A); }},
    {"270-274", [](Canvas& c, const Args& a) { ZnRingSpike(c, a.X, a.Y, a.Size, a.A); }},
    {"283-285", [](Canvas& c, const Args& a) { ZnCrossLongArm(c, a.X, a.Y, a.Size, a.A); }},
    {"290-292", [](Canvas& c, const Args& a) { ZnDiscStemPennant(c, a.X, a.Y, a.Size, a.A); }},
    {"300-302, 305", [](Canvas& c, const Args& a) { ZnSpireBase(c, a.X, a.Y, a.Size); }},
    {"310-312", [](Canvas& c, const Args& a) { ZnChapelCross(c, a.X, a.Y, static_cast<double>(a.Size)); }},
    {"400", [](Canvas& c, const Args& a) { const int32_t S = a.Size, E = a.E; line(c, a, {{-S + S / 3, E}, {-S + S / 2, -E}, {0, E}, {S - S / 2, -E}, {S - S / 3, E}}); }},
    {"412, 530", [](Canvas& c, const Args& a) { ZnSquareFourBars(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"490", [](Canvas& c, const Args& a) { ZnSquareCornerTicks(c, a.X, a.Y, a.Size, a.A); }},
    {"520", [](Canvas& c, const Args& a) { PrnLuk(c, a.X, a.Y, a.Size); ring(c, a, 2 * a.Size); }},
    {"560, 1061, 1062, 1065-1067, 2130", [](Canvas& c, const Args& a) { ZnRing(c, a.X, a.Y, a.Size); }},
    {"580, 581", [](Canvas& c, const Args& a) { ZnSquareInnerTicks(c, a.X, a.Y, a.Size, a.A); }},
    {"582, 583", [](Canvas& c, const Args& a) { ZnRingInRays8Dot(c, a.X, a.Y, a.Size); }},
    {"590", [](Canvas& c, const Args& a) { ZnRectDiagonal(c, a.X, a.Y, a.Size, a.E); }},
    {"591", [](Canvas& c, const Args& a) { ZnRingTopTriangle(c, a.X, a.Y, a.Size, a.E); }},
    {"602, 890-893, 3021, 3032", [](Canvas& c, const Args& a) { ZnRingDotSmall(c, a.X, a.Y, a.Size); }},
    {"620, 621", [](Canvas& c, const Args& a) { ZnHalfRingBase(c, a.X, a.Y, a.Size); }},
    {"630, 3391, 3392", [](Canvas& c, const Args& a) { ZnGableLine(c, a.X, a.Y, a.Size); }},
    {"641, 642, 645", [](Canvas& c, const Args& a) { ZnSquareRidge(c, a.X, a.Y, a.Size, a.A); }},
    {"650", [](Canvas& c, const Args& a) { ZnRectEnvelope(c, a.X, a.Y, a.GSize); }},
    {"660, 661, 680", [](Canvas& c, const Args& a) { ZnTowerNarrow(c, a.X, a.Y, a.Size, a.A); }},
    {"670, 671", [](Canvas& c, const Args& a) { ZnArchFilled(c, a.X, a.Y, static_cast<double>(a.Size), a.A); }},
    {"672", [](Canvas& c, const Args& a) { ZnTuft(c, a.X, a.Y, a.GSize); }},
    {"690, 691", [](Canvas& c, const Args& a) { ZnTriangleStemBar(c, a.X, a.Y, a.Size, a.A); }},
    {"692", [](Canvas& c, const Args& a) { ZnPostCrossbar(c, a.X, a.Y, a.Size, a.A); }},
    {"695", [](Canvas& c, const Args& a) { ZnCrescent(c, a.X, a.Y, a.Size, a.A); }},
    {"700, 701", [](Canvas& c, const Args& a) { ZnFlagOnBase(c, a.Code, a.X, a.Y, a.Size, a.A); }},
    {"710", [](Canvas& c, const Args& a) { line(c, a, {{0, -a.Size}, {0, a.Size}}); line(c, a, {{-a.Size, 0}, {a.Size, 0}}); }},
    {"730, 1520, 2601", [](Canvas& c, const Args& a) { ZnSquareOutline2(c, a.X, a.Y, a.Size, a.A); }},
    {"741", [](Canvas& c, const Args& a) { ZnSpikeWaves(c, a.X, a.Y, a.Size, a.A, 0); }},
    {"760, 761", [](Canvas& c, const Args& a) { ZnRectHalfFilledFrame(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"770-772", [](Canvas& c, const Args& a) { ZnRectHalfFilled(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"780, 781", [](Canvas& c, const Args& a) { ZnRectCornerLegs(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"790", [](Canvas& c, const Args& a) { ZnRectHalfFilledFeet(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"791, 810, 1531-1533, 3400", [](Canvas& c, const Args& a) { ZnRingInRays8(c, a.X, a.Y, a.GSize); }},
    {"792, 793", [](Canvas& c, const Args& a) { ZnSquareHalfLongSides(c, a.X, a.Y, a.Size, a.A); }},
    {"800", [](Canvas& c, const Args& a) { ZnArchFeet(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"860, 3370, 3430, 3440", [](Canvas& c, const Args& a) { ZnSunRays8(c, a.X, a.Y, a.Size); }},
    {"880", [](Canvas& c, const Args& a) { ZnBoxArch(c, a.X, a.Y, a.Size, a.A); }},
    {"911, 912", [](Canvas& c, const Args& a) { ZnRingFilledSpike(c, a.X, a.Y, a.Size, a.A); }},
    {"913", [](Canvas& c, const Args& a) { ZnChimneySmoke(c, a.X, a.Y, a.GSize); }},
    {"931, 3110, 3111", [](Canvas& c, const Args& a) { ZnDiscZigzagTail(c, a.X, a.Y, a.Size, a.A); }},
    {"940, 941, 1131, 1540, 3060, 3080-3088, 3090, 3260-3262, 5122, 5140, 5160, 5170", [](Canvas& c, const Args& a) { ZnRectFilled(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"950-952, 955", [](Canvas& c, const Args& a) { ZnRingTopHalf(c, a.X, a.Y, a.Size); }},
    {"960", [](Canvas& c, const Args& a) { ZnStemHalfDisc(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"980", [](Canvas& c, const Args& a) { ZnSquareTriangle(c, a.X, a.Y, a.Size, a.A); }},
    {"1053", [](Canvas& c, const Args& a) { ZnBoxTrussWedge(c, a.X, a.Y, a.GSize, a.A); }},
    {"1060, 1080, 1081, 1583, 4781, 4792", [](Canvas& c, const Args& a) { ZnRingSmallDisc(c, a.X, a.Y, a.Size); }},
    {"1071, 1077, 1227, 2651, 3010", [](Canvas& c, const Args& a) { ZnDisc(c, a.X, a.Y, a.Size); }},
    {"1072, 1073, 1075", [](Canvas& c, const Args& a) { ZnSquareFilled(c, a.X, a.Y, a.Size, a.A); }},
    {"1074, 1082, 1083", [](Canvas& c, const Args& a) { ZnSquareCentreDot(c, a.X, a.Y, a.Size, a.A); }},
    {"1076", [](Canvas& c, const Args& a) { ZnFourSquaresCorners(c, a.X, a.Y, a.Size, a.A); }},
    {"1090, 1122", [](Canvas& c, const Args& a) { ZnLightningArrow(c, a.X, a.Y, a.GSize, a.A); }},
    {"1101, 1104", [](Canvas& c, const Args& a) { ZnBannerOnPost(c, a.X, a.Y, a.GSize, a.AngleDeg); }},
    {"1102", [](Canvas& c, const Args& a) { ZnRingPostDial(c, a.X, a.Y, a.GSize, a.A); }},
    {"1103", [](Canvas& c, const Args& a) { ZnTwoBannersOnPost(c, a.X, a.Y, a.GSize, a.AngleDeg); }},
    {"1110, 1111", [](Canvas& c, const Args& a) { ZnHornLeft(c, a.X, a.Y, a.GSize, a.AngleDeg); }},
    {"1112", [](Canvas& c, const Args& a) { ZnHornLeftBase(c, a.X, a.Y, a.GSize, a.AngleDeg); }},
    {"1113", [](Canvas& c, const Args& a) { ZnTwoHorns(c, a.X, a.Y, a.GSize, a.AngleDeg); }},
    {"1121, 1130, 5121", [](Canvas& c, const Args& a) { ZnDiscLightning(c, a.X, a.Y, a.Size, a.A); }},
    {"1170-1172", [](Canvas& c, const Args& a) { PrnLuk(c, a.X, a.Y, a.Size); }},
    {"1198", [](Canvas& c, const Args& a) { const int32_t S = a.Size; ZnDisc(c, a.X, a.Y, a.Size); line(c, a, {{0, -S}, {0, -2 * S}}); line(c, a, {{-S, -2 * S}, {S, -2 * S}}); }},
    {"1280, 1281", [](Canvas& c, const Args& a) { ZnRectTwoBars(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"1390-1394", [](Canvas& c, const Args& a) { ZnRingZigzag(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"1401, 5180", [](Canvas& c, const Args& a) { ZnRectStemChevron(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"1402", [](Canvas& c, const Args& a) { ZnRectTwoDots(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"1470", [](Canvas& c, const Args& a) { ZnHalfRingStem(c, a.X, a.Y, a.Size); }},
    {"1480", [](Canvas& c, const Args& a) { ZnPostXTall(c, a.X, a.Y, a.Size, a.A); }},
    {"1490, 1501", [](Canvas& c, const Args& a) { ZnSun6(c, a.X, a.Y, a.Size); }},
    {"1491", [](Canvas& c, const Args& a) { ZnMillFilled(c, a.X, a.Y, a.GSize, a.A); }},
    {"1492", [](Canvas& c, const Args& a) { ZnMillOutline(c, a.X, a.Y, a.GSize, a.A); }},
    {"1500", [](Canvas& c, const Args& a) { ZnSun6Hook(c, a.X, a.Y, a.Size); }},
    {"1510", [](Canvas& c, const Args& a) { ZnSquareTeeth(c, a.X, a.Y, a.Size, a.A); }},
    {"1541, 1542", [](Canvas& c, const Args& a) { ZnTriangleMastArrows(c, a.X, a.Y, a.Size, a.A); }},
    {"1721", [](Canvas& c, const Args& a) { ZnRingHalfPie(c, a.X, a.Y, a.GSize, a.A); }},
    {"1730", [](Canvas& c, const Args& a) { ZnRingBar(c, a.X, a.Y, a.Size); }},
    {"1780, 1781, 1790, 1800", [](Canvas& c, const Args& a) { ZnFlagFilled(c, a.X, a.Y, a.Size, a.A); }},
    {"1810, 1811, 2071", [](Canvas& c, const Args& a) { ZnLozengeThreeDots(c, a.X, a.Y, a.GSize, a.A); }},
    {"1820", [](Canvas& c, const Args& a) { ZnArchTwoDots(c, a.X, a.Y, a.GSize, a.A); }},
    {"1830", [](Canvas& c, const Args& a) { ZnPennantTwoDots(c, a.X, a.Y, a.GSize, a.A); }},
    {"1840, 2065", [](Canvas& c, const Args& a) { ZnTallBoardOnPost(c, a.X, a.Y, a.GSize, a.A); }},
    {"2061-2063", [](Canvas& c, const Args& a) { ZnBoardOnPost(c, a.X, a.Y, a.GSize, a.A); }},
    {"2069", [](Canvas& c, const Args& a) { ZnPostHook(c, a.X, a.Y, a.Size, a.A); }},
    {"2091", [](Canvas& c, const Args& a) { ZnPostBox(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"2230", [](Canvas& c, const Args& a) { ZnDotRing8(c, a.X, a.Y, a.Code, a.Size, a.E); }},
    {"2241", [](Canvas& c, const Args& a) { ZnThreeWedges(c, a.X, a.Y, a.Size); }},
    {"2242", [](Canvas& c, const Args& a) { ZnTeeUp(c, a.X, a.Y, a.Size, a.E); }},
    {"2243", [](Canvas& c, const Args& a) { ZnTeeDown(c, a.X, a.Y, a.Size, a.E); }},
    {"2244", [](Canvas& c, const Args& a) { ZnPlus(c, a.X, a.Y, a.Size); }},
    {"2250, 3340, 3341", [](Canvas& c, const Args& a) { ZnTwoPeaks(c, a.X, a.Y, a.Size); }},
    {"2270", [](Canvas& c, const Args& a) { ZnThreeSlants(c, a.X, a.Y, a.Size); }},
    {"2280", [](Canvas& c, const Args& a) { ZnTwoStalks(c, a.X, a.Y, a.GSize); }},
    {"2290", [](Canvas& c, const Args& a) { ZnBranchedZigzag(c, a.X, a.Y, a.Size, a.E); }},
    {"2670", [](Canvas& c, const Args& a) { ZnSunHooks(c, a.X, a.Y, a.Size); }},
    {"2821", [](Canvas& c, const Args& a) { ZnThreeSquaresBar(c, a.X, a.Y, a.Size, a.A); }},
    {"2830", [](Canvas& c, const Args& a) { ZnHashGrid(c, a.X, a.Y, a.Size, a.E); }},
    {"2840", [](Canvas& c, const Args& a) { ZnThreeDiscs(c, a.X, a.Y, a.Size, a.E); }},
    {"2850", [](Canvas& c, const Args& a) { ZnSpikeLegs(c, a.X, a.Y, a.Size, a.A); }},
    {"2880, 5200", [](Canvas& c, const Args& a) { ZnMastArms(c, a.X, a.Y, a.Size, a.E); }},
    {"2890, 2891", [](Canvas& c, const Args& a) { ZnSpireStar(c, a.X, a.Y, a.GSize); }},
    {"2892", [](Canvas& c, const Args& a) { ZnSpireStarWings(c, a.X, a.Y, a.GSize); }},
    {"2910, 2921", [](Canvas& c, const Args& a) { ZnDotArchMastX(c, a.X, a.Y, a.Size); }},
    {"2920", [](Canvas& c, const Args& a) { ZnDiscMastTriangle(c, a.X, a.Y, a.GSize, a.A); }},
    {"2940", [](Canvas& c, const Args& a) { ZnLeafStem(c, a.X, a.Y, a.GSize); }},
    {"2950, 2951, 2960, 3000, 3001", [](Canvas& c, const Args& a) { ZnRingDot(c, a.X, a.Y, a.Size, a.E); }},
    {"2952", [](Canvas& c, const Args& a) { disc(c, a, a.E); ZnSquareDot(c, a.X, a.Y, a.Size, a.A); }},
    {"2970, 2971", [](Canvas& c, const Args& a) { ZnBigRingPole(c, a.X, a.Y, a.E, a.A); }},
    {"2980", [](Canvas& c, const Args& a) { ZnRingDiscStemCross(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"2990, 2991", [](Canvas& c, const Args& a) { ZnRingDiscStemStar(c, a.X, a.Y, a.Size, a.E, a.A); }},
    {"3040, 3042", [](Canvas& c, const Args& a) { ZnPillarArm(c, a.X, a.Y, a.Size, a.A); }},
    {"3041", [](Canvas& c, const Args& a) { ZnPillarHook(c, a.X, a.Y, a.Size, a.A); }},
    {"3043", [](Canvas& c, const Args& a) { ZnPillarFork(c, a.X, a.Y, a.Size, a.A); }},
    {"3044-3047", [](Canvas& c, const Args& a) { ZnRingTee(c, a.X, a.Y, a.Size, a.A); }},
    {"3070", [](Canvas& c, const Args& a) { ZnRingMast(c, a.X, a.Y, a.Size, a.A); }},
    {"3071", [](Canvas& c, const Args& a) { ZnRingMastFork(c, a.X, a.Y, a.Size, a.A); }},
    {"3112, 3113", [](Canvas& c, const Args& a) { PrnMSquare(c, a.X, a.Y, a.Size, a.A); }},
    {"3120", [](Canvas& c, const Args& a) { ZnDotsCurve(c, a.X, a.Y, a.Size); }},
    {"3270", [](Canvas& c, const Args& a) { ZnTrapeziumFilled(c, a.X, a.Y, static_cast<double>(a.Size), a.A); }},
    {"3380", [](Canvas& c, const Args& a) { ZnDotFountain(c, a.X, a.Y, a.GSize); }},
    {"3412, 4660, 4661, 4670", [](Canvas& c, const Args& a) { PrnZaboloch(c, a.X, a.Y, a.Size); }},
    {"3420, 3421", [](Canvas& c, const Args& a) { ZnRingInRays5(c, a.X, a.Y, a.GSize); }},
    {"3460, 3480-3482, 4600", [](Canvas& c, const Args& a) { ZnThreeWedgesTurned(c, a.X, a.Y, a.Size, a.A); }},
    {"3461", [](Canvas& c, const Args& a) { ZnFlagSlant(c, a.X, a.Y, a.Size); }},
    {"3610", [](Canvas& c, const Args& a) { ZnSlantVee(c, a.X, a.Y, a.Size, a.A); }},
    {"3700", [](Canvas& c, const Args& a) { ZnRingSlash(c, a.X, a.Y, a.Size); }},
    {"3790, 3791, 3800, 3810", [](Canvas& c, const Args& a) { ZnRingBaseline(c, a.X, a.Y, a.Size); }},
    {"3821", [](Canvas& c, const Args& a) { ZnAngleMark(c, a.X, a.Y, a.GSize); }},
    {"3830", [](Canvas& c, const Args& a) { ZnStemTwigs(c, a.X, a.Y, a.GSize); }},
    {"3840", [](Canvas& c, const Args& a) { ZnStemFoot(c, a.X, a.Y, a.GSize); }},
    {"3900, 3901", [](Canvas& c, const Args& a) { ZnTreeConifer(c, a.X, a.Y, a.GSize, a.A); }},
    {"3902", [](Canvas& c, const Args& a) { ZnTreeBoxCrown(c, a.X, a.Y, a.GSize, a.A); }},
    {"3903", [](Canvas& c, const Args& a) { ZnTreeRoundCrown(c, a.X, a.Y, a.GSize, a.A); }},
    {"3905", [](Canvas& c, const Args& a) { ZnTreeChevrons(c, a.X, a.Y, a.GSize, a.A); }},
    {"3908", [](Canvas& c, const Args& a) { ZnTreePointedCrown(c, a.X, a.Y, a.GSize, a.A); }},
    {"3910", [](Canvas& c, const Args& a) { ZnHalfRingTail(c, a.X, a.Y, a.Size); }},
    {"3940, 3941, 3951", [](Canvas& c, const Args& a) { ZnRingThreeDots(c, a.X, a.Y, a.Size, a.D, a.E); }},
    {"3952", [](Canvas& c, const Args& a) { ZnRingSixDots(c, a.X, a.Y, a.Size, a.D, a.E); }},
    {"3960", [](Canvas& c, const Args& a) { ZnRingThreeDotsLeaf(c, a.X, a.Y, a.Size, a.D, a.E); }},
    {"3980", [](Canvas& c, const Args& a) { ZnTwigBranches(c, a.X, a.Y, a.GSize); }},
    {"3990, 3991", [](Canvas& c, const Args& a) { ZnTwoDotsRow(c, a.X, a.Y, a.Size, a.E); }},
    {"4000", [](Canvas& c, const Args& a) { ZnDiscTwoDots(c, a.X, a.Y, a.Size, a.D, a.E); }},
    {"4010, 4011, 4350, 4351, 4360, 4400, 4430, 4440", [](Canvas& c, const Args& a) { ZnTwoBars(c, a.X, a.Y, a.Size, a.E); }},
    {"4020", [](Canvas& c, const Args& a) { ZnThreeBars(c, a.X, a.Y, a.Size, a.E); }},
    {"4030", [](Canvas& c, const Args& a) { ZnTwoHookedPosts(c, a.X, a.Y, a.Size); }},
    {"4040, 4041", [](Canvas& c, const Args& a) { ZnDotStemHorns(c, a.X, a.Y, a.Size); }},
    {"4060", [](Canvas& c, const Args& a) { ZnThreeDotsRow(c, a.X, a.Y, a.Size, a.E); }},
    {"4070", [](Canvas& c, const Args& a) { ZnPostTwoDots(c, a.X, a.Y, a.Size, a.E); }},
    {"4080", [](Canvas& c, const Args& a) { ZnTripodDots(c, a.X, a.Y, a.Size, a.E); }},
    {"4110", [](Canvas& c, const Args& a) { ZnBarSCurve(c, a.X, a.Y, a.Size); }},
    {"4120", [](Canvas& c, const Args& a) { if (a.Flags & 1)   disc(c, a, a.Size); else   ring(c, a, 2 * a.Size); }},
    {"4130", [](Canvas& c, const Args& a) { if (a.Flags & 1)   ZnBarSCurve(c, a.X, a.Y, a.Size); else   ring(c, a, a.Size / 2); }},
    {"4150", [](Canvas& c, const Args& a) { ZnDiscOnStem(c, a.X, a.Y, a.Size, a.E); }},
    {"4160, 4162", [](Canvas& c, const Args& a) { ZnVeeTwoDots(c, a.X, a.Y, a.Size); }},
    {"4170, 4200, 4250", [](Canvas& c, const Args& a) { ZnGate(c, a.X, a.Y, a.GSize); }},
    {"4180", [](Canvas& c, const Args& a) { ZnArrowDown(c, a.X, a.Y, a.GSize); }},
    {"4190, 4270", [](Canvas& c, const Args& a) { ZnChainLink(c, a.X, a.Y, static_cast<double>(a.Size)); }},
    {"4210, 4220, 4232", [](Canvas& c, const Args& a) { ZnGateSill(c, a.X, a.Y, a.GSize); }},
    {"4260, 4261, 4280, 4290, 4322, 4340", [](Canvas& c, const Args& a) { ZnVee(c, a.X, a.Y, a.Size); }},
    {"4300", [](Canvas& c, const Args& a) { const int32_t S = a.Size; ZnVee(c, a.X, a.Y, a.Size); line(c, a, {{-S, S / 2}, {S, S / 2}}); }},
    {"4370", [](Canvas& c, const Args& a) { const int32_t S = a.Size, E = a.E; ZnTwoBars(c, a.X, a.Y, a.Size, a.E); line(c, a, {{-3 * S, 3 * E}, {3 * S, 3 * E}}); line(c, a, {{2 * S, 2 * E}, {3 * S, 3 * E}, {2 * S, 4 * E}}); }},
    {"4380", [](Canvas& c, const Args& a) { const int32_t S = a.Size, E = a.E; ZnTwoBars(c, a.X, a.Y, a.Size, a.E); line(c, a, {{-4 * S, 3 * E}, {-2 * S, 3 * E}}); line(c, a, {{2 * S, 3 * E}, {4 * S, 3 * E}}); }},
    {"4390", [](Canvas& c, const Args& a) { const int32_t S = a.Size; ZnTwoBars(c, a.X, a.Y, a.Size, a.E); line(c, a, {{-2 * S, 2 * S}, {2 * S, 2 * S}}); line(c, a, {{-2 * S, 4 * S}, {2 * S, 4 * S}}); }},
    {"4402", [](Canvas& c, const Args& a) { const int32_t S = a.Size; ZnTwoBars(c, a.X, a.Y, a.Size, a.E); line(c, a, {{-2 * S, 2 * S}, {2 * S, 2 * S}}); line(c, a, {{-S, 4 * S}, {S, 4 * S}}); }},
    {"4420", [](Canvas& c, const Args& a) { const int32_t S = a.Size; ZnTwoBars(c, a.X, a.Y, a.Size, a.E); line(c, a, {{-3 * S, 2 * S}, {3 * S, 2 * S}}); line(c, a, {{-2 * S, 4 * S}, {2 * S, 4 * S}}); line(c, a, {{-S, 6 * S}, {S, 6 * S}}); }},
    {"4530", [](Canvas& c, const Args& a) { ZnTwoWedgesOut(c, a.X, a.Y, a.Size, a.A); }},
    {"4553", [](Canvas& c, const Args& a) { ZnFourDotsRow(c, a.X, a.Y, a.Size); }},
    {"4554", [](Canvas& c, const Args& a) { ZnSixDots(c, a.X, a.Y, a.Size); }},
    {"4555, 4630", [](Canvas& c, const Args& a) { ZnHalfRing(c, a.X, a.Y, a.Size); }},
    {"4561, 4562", [](Canvas& c, const Args& a) { ZnNotchedBar(c, a.X, a.Y, a.Size); }},
    {"4570", [](Canvas& c, const Args& a) { ZnFivePetals(c, a.X, a.Y, a.GSize, a.A); }},
    {"4590, 4591", [](Canvas& c, const Args& a) { ZnPennant(c, a.X, a.Y, a.Size); }},
    {"4621, 4622", [](Canvas& c, const Args& a) { ZnPentagonRough(c, a.X, a.Y, a.Size); }},
    {"4640", [](Canvas& c, const Args& a) { ZnThreeDotsTriangle(c, a.X, a.Y, a.E, a.Size); }},
    {"4680", [](Canvas& c, const Args& a) { PrnZaboloch5(c, a.X, a.Y, a.Size); }},
    {"4690, 4691, 4700, 4710", [](Canvas& c, const Args& a) { ZnThreeBarsStaggered(c, a.X, a.Y, a.Size); }},
    {"5010, 5150", [](Canvas& c, const Args& a) { ZnAircraft(c, a.X, a.Y, a.GSize, a.A); }},
    {"5130", [](Canvas& c, const Args& a) { ZnSquareQuarterFilled(c, a.X, a.Y, a.Size, a.A); }},
    {"6001", [](Canvas& c, const Args& a) { ZnCross(c, a.X, a.Y, a.GSize); }},
};
// clang-format on

inline std::vector<int32_t> codesOf(const char* text) {
  // Expands the codes text of a row into single numbers, in the order written and with repeats
  // kept. "50-52, 70" gives 50, 51, 52, 70, so a caller can set Args::Code to each in turn and
  // call the same draw. An empty text gives an empty list.
  std::vector<int32_t> out;
  // A reading position that moves forward through the text; the literal itself is not changed or
  // copied. At the top of each pass it stands on the first digit of an item, because the
  // separators behind the previous item have already been skipped.
  const char* p = text;
  // Each pass takes one item, a single code or a range, together with the commas and spaces after
  // it. Skipping those at the end of the pass also means that a trailing separator leads straight
  // to the closing zero and adds no extra code.
  while (*p != 0) {
    // strtol reports through this pointer the first character it did not use, which is how the
    // loop learns where a number stops. It is a plain char* because the library function asks for
    // that type, though nothing is written through it.
    char* end = nullptr;
    // Base 10 is stated outright, since base 0 would read a number with a leading zero as octal.
    // For "91-97" the reading stops at the hyphen: first is 91 and end points at "-97".
    const long first = std::strtol(p, &end, 10);
    // A single code is treated as a range from itself to itself, so the loop that fills the list
    // needs no separate case. For "322" both ends stay 322 and one number is added.
    long last = first;
    // The position has to move past the first number before the hyphen test, which looks at the
    // character directly behind that number.
    p = end;
    // Reading starts one character past the hyphen; from the hyphen itself strtol would take it as
    // a sign and give -97 instead of 97. The comma operator puts both assignments under the one
    // if, so for a single code neither last nor p is touched. The position must be taken over
    // after the call, once end points behind the second number; otherwise the next pass would
    // begin at the hyphen.
    if (*p == '-') last = std::strtol(p + 1, &end, 10), p = end;
    // The upper end is included: "91-97" adds seven codes, 91 to 97. A range written with the
    // larger number first would add none. The narrowing cast loses nothing for these tables, whose
    // largest code is 6417.
    for (long c = first; c <= last; ++c) out.push_back(static_cast<int32_t>(c));
    while (*p == ',' || *p == ' ') ++p;
  }
  // For the text "110-116, 118, 119" the list holds nine codes: seven from the range in the first
  // pass, then one from each of the next two. The numbers are held by value, so the result doesn't
  // depend on the text it was read from.
  return out;
}

}  // namespace dispatchrows

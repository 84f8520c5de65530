// Znchk: the point symbols of the plain classifier by object code. The table below is
// the classifier's own, row for row: the codes of a row, then what they draw.
#include "crosses_bars.h"
#include "dispatch.h"
#include "dmatemat.h"
#include "dots.h"
#include "dvarglob.h"
#include "filled_polygons.h"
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

using topo::Canvas;
using namespace topo::ps;
using namespace topo::ps::dispatch;

namespace {

// A disc of real radius G whose box corners are rounded one by one.
void realDiscAt(const Frame& f, double G) {
  // Widened first, so that the sums below are taken in long double and reach Round with the
  // fraction of G still in them. With X = 100 and G = 2.5 Round gets 97.5 and 102.5, where an
  // integer radius would have lost the half.
  const long double g = G;
  f.ellipseBox({Round(f.X() - g), Round(f.Y() - g)}, {Round(f.X() + g), Round(f.Y() + g)});
}

}  // namespace

// Works in two steps: the set-up shared by the rows, then one switch in which each row ends in
// break, so that no row runs into the next. Size and GSize are separate inputs, and neither is
// derived from the other here; a row reads whichever its routine takes. E is a second size, a
// radius or a selector, depending on the row. D matters just to 2530, 2560 and 3620, and bit 0 of
// Flags just to 2612, 2614 and 2713.
TOPO_EXPORT void Znchk(Canvas& Canvas, int32_t Code, int32_t X, int32_t Y, int32_t Size, int32_t D,
                       int32_t E, uint8_t Flags, double GSize, double AngleDeg) {
  // Converted whatever the code, before anything is drawn.
  const double A = topo::Rad2(AngleDeg, 0, 0);
  // Holds the device point for the drawings made in this function itself. The catalogue routines
  // get Canvas, X and Y directly and are not handed this frame.
  const Frame f(Canvas, X, Y);
  // Widened so that -s and 2 * s further down are exact for any Size, the smallest int32_t
  // included.
  const int64_t s = Size;
  // Keeps a reference to f, so it must not outlive this call.
  const auto at = [&f](int64_t a, int64_t b) { return offset(f, a, b); };
  switch (Code) {
    // clang-format off
    case 1:
      // Codes 1 and 3 to 6 read the real GSize, so changing Size has no effect on them. Code 2 has
      // no row and draws nothing.
      ZnCross(Canvas, X, Y, GSize);
      break;
    case 3:
      ZnCrossNoLeft(Canvas, X, Y, GSize);
      break;
    case 4:
      ZnCrossNoTop(Canvas, X, Y, GSize);
      break;
    case 5:
      ZnCrossNoRight(Canvas, X, Y, GSize);
      break;
    case 6:
      ZnCrossNoBottom(Canvas, X, Y, GSize);
      break;
    case 10: case 13: case 21:
      ZnTriangleDot(Canvas, X, Y, Size);
      break;
    // The code itself goes along as an argument, so the routine can tell 11 from 2030 although
    // they share a row.
    case 11: case 2030:
      ZnStarFilled(Canvas, X, Y, Code, Size);
      break;
    // The radius is the real GSize here. The row starting with 121 draws its disc from the integer
    // Size instead, so moving a code between the two rows changes which input sets its radius.
    case 12: case 1390: case 2291: case 2294: case 2404: case 2405: case 2611: case 2780:
      realDiscAt(f, GSize);
      break;
    case 20:
      ZnTriangleDotRays(Canvas, X, Y, Size);
      break;
    case 30: case 50: case 51:
      ZnSquareDot(Canvas, X, Y, Size, A);
      break;
    case 32: case 2250:
      ZnGableLine(Canvas, X, Y, Size);
      break;
    case 60: case 61:
      ZnSquareDotRays(Canvas, X, Y, Size, A);
      break;
    case 70: case 71:
      ZnRingX(Canvas, X, Y, Size);
      break;
    case 91: case 92: case 93: case 94: case 95: case 96: case 97: case 322: case 650: case 651:
    case 813: case 814: case 960: case 961: case 971: case 972: case 1041: case 1045: case 1531:
    case 1550:
      PrnBlokPostU(Canvas, X, Y, Size, A);
      break;
    // This symbol is turned a further quarter circle: an angle of 0 degrees arrives as pi / 2, one
    // of 90 degrees as pi. The cast makes the sum a double whatever type kPi has.
    case 101:
      ZnRectInRectFilled(Canvas, X, Y, Size, E, static_cast<double>(A + kPi / 2));
      break;
    case 110:
      ZnSquareQuarterFilled(Canvas, X, Y, Size, A);
      break;
    // The box is centred on the device point: with Size = 5 at (100, 80) it runs from (95, 75) to
    // (105, 85).
    case 121: case 122: case 500: case 794: case 1292: case 1651: case 1830: case 1831: case 2320:
    case 2330: case 2820:
      discAt(f, Size);
      break;
    case 130:
      ZnHalfRingBase(Canvas, X, Y, Size);
      break;
    // E is a switch here, not a measure. The value 1 passes on 1, and any other value, 2 or -1
    // included, passes on 0.
    case 360: case 361:
      ZnSpikeWaves(Canvas, X, Y, Size, A, E == 1 ? 1 : 0);
      break;
    case 371: case 372:
      ZnHalfSquareChimney(Canvas, X, Y, Size, A);
      break;
    case 381:
      ZnHalfSquare(Canvas, X, Y, Size, A);
      break;
    case 390: case 391: case 393: case 394: case 3220:
      ZnCrossArrowsUp(Canvas, X, Y, Size, E);
      break;
    // Code 392 lies in the middle of the run 390 to 394 but has its own routine, so the run must
    // not be merged into one range.
    case 392:
      ZnCrossArrowsDown(Canvas, X, Y, Size, E);
      break;
    case 401:
      ZnHalfRingRays(Canvas, X, Y, Size);
      break;
    case 410:
      ZnHalfTriangle(Canvas, X, Y, Size, A);
      break;
    case 421:
      ZnSquarePlus(Canvas, X, Y, Size, A);
      break;
    case 431:
      ZnBoxArch(Canvas, X, Y, Size, A);
      break;
    case 440: case 581: case 582: case 3210:
      ZnRingFilledSpike(Canvas, X, Y, Size, A);
      break;
    // The row for 3171 further down calls the same routine and adds a ring, which is why that code
    // is not listed here.
    case 450: case 451: case 1790: case 1791: case 2053: case 3102: case 3170: case 3174: case 3180:
    case 3190:
      ZnRingDot(Canvas, X, Y, Size, E);
      break;
    case 460:
      ZnRingTopHalf(Canvas, X, Y, Size);
      break;
    case 470: case 4000:
      ZnStemHalfDisc(Canvas, X, Y, Size, E, A);
      break;
    case 491:
      ZnSquareFourArrows(Canvas, X, Y, Size, E);
      break;
    case 492:
      ZnDiscLightning(Canvas, X, Y, Size, A);
      break;
    case 511: case 512:
      ZnLightningArrow(Canvas, X, Y, GSize, A);
      break;
    // The two codes share the routine, which receives Code between E and the angle. Code 530 has a
    // different routine, which takes neither Code nor the angle.
    case 520: case 540:
      ZnMarkOnPost(Canvas, X, Y, Size, E, Code, A);
      break;
    case 530:
      ZnMarkPostArc(Canvas, X, Y, Size, E);
      break;
    case 541: case 542:
      ZnRingZigzag(Canvas, X, Y, Size, E, A);
      break;
    case 550: case 560:
      ZnAircraft(Canvas, X, Y, GSize, A);
      break;
    case 570: case 571:
      ZnDiscSpike(Canvas, X, Y, Size, A);
      break;
    case 580: case 584:
      ZnRingSpike(Canvas, X, Y, Size, A);
      break;
    case 583:
      ZnVeeTwoDots(Canvas, X, Y, Size);
      break;
    case 585:
      ZnRingSpikeFlame(Canvas, X, Y, Size, A);
      break;
    case 590: case 593: case 1652:
      ZnSun6(Canvas, X, Y, Size);
      break;
    case 591:
      ZnSun6Hook(Canvas, X, Y, Size);
      break;
    case 600:
      ZnPostXTall(Canvas, X, Y, Size, A);
      break;
    case 601:
      ZnPostX(Canvas, X, Y, Size, A);
      break;
    case 610:
      ZnHalfRingStem(Canvas, X, Y, Size);
      break;
    // The choice depends on a global read at the moment of the call, so the same arguments can
    // give another symbol once VDenom has changed. The comparison is strict: at exactly 10000 the
    // else branch runs and E is ignored, while just above it ZnRectMidBar runs and uses E.
    case 621: case 622: case 3890:
      if (topo::VDenom > 10000.0)
        ZnRectMidBar(Canvas, X, Y, Size, E, A);
      else
        ZnSquareX(Canvas, X, Y, Size, A);
      break;
    case 630:
      ZnSquareTeeth(Canvas, X, Y, Size, A);
      break;
    case 641:
      ZnSquareOutline2(Canvas, X, Y, Size, A);
      break;
    case 660:
      ZnHouseMast(Canvas, X, Y, Size, A);
      break;
    case 670: case 671:
      ZnTriangleMastArrows(Canvas, X, Y, Size, A);
      break;
    case 680:
      ZnFourWedges(Canvas, X, Y, Size);
      break;
    case 681:
      ZnPlusUpright(Canvas, X, Y, Size);
      break;
    case 690:
      ZnDiscStemPennant(Canvas, X, Y, Size, A);
      break;
    case 691: case 693:
      ZnTriangleStemBar(Canvas, X, Y, Size, A);
      break;
    case 692: case 721: case 730: case 731: case 735:
      ZnTower(Canvas, X, Y, Size, A);
      break;
    case 694:
      ZnPostCrossbar(Canvas, X, Y, Size, A);
      break;
    case 695:
      ZnCrescent(Canvas, X, Y, Size, A);
      break;
    case 700:
      ZnSpireBase(Canvas, X, Y, Size);
      break;
    case 711:
      ZnDiscPostBar(Canvas, X, Y, Size);
      break;
    // Code comes before the point here, whereas ZnStarFilled and ZnMarkOnPost take it after the
    // point. All of these are int32_t, so a wrong order still compiles.
    case 712:
      ZnFlagOnBase(Canvas, Code, X, Y, Size, A);
      break;
    case 720:
      ZnTowerMast(Canvas, X, Y, Size, A);
      break;
    // Two separate strokes through the device point, the upright one first: with Size = 4 they run
    // from (0, -4) to (0, 4) and from (-4, 0) to (4, 0), counted from that point. The angle has no
    // effect.
    case 741:
      uprightCross(f, Size);
      break;
    case 751:
      ZnRectTwoHorns(Canvas, X, Y, Size, E, A);
      break;
    case 772:
      ZnSquareHalfLongSides(Canvas, X, Y, Size, A);
      break;
    // The sizes come before the point in this routine, the reverse of its neighbours. The four
    // integers would also compile in the usual order, but the size would then be taken for the
    // position.
    case 793:
      OporaMetall(Canvas, Size, E, X, Y, A);
      break;
    // The interior stays unpainted, so what was drawn beneath the symbol remains visible inside
    // the circle.
    case 850: case 2410: case 2510: case 2512: case 2515: case 2516: case 2518: case 2610:
    case 2613: case 3103: case 3166: case 3172:
      ringAt(f, Size);
      break;
    case 851: case 981:
      ZnRectOutline(Canvas, X, Y, Size, A);
      break;
    case 891:
      ZnPostBox(Canvas, X, Y, Size, E, A);
      break;
    case 931: case 1860:
      ZnDiscZigzagTail(Canvas, X, Y, Size, A);
      break;
    case 1031: case 1033:
      ZnRingW(Canvas, X, Y, Size, E);
      break;
    case 1042:
      ZnRingWedgeBase(Canvas, X, Y, Size, E, A);
      break;
    case 1043:
      ZnRingBar(Canvas, X, Y, Size);
      break;
    case 1192:
      ZnSquareXLong(Canvas, X, Y, Size, A);
      break;
    case 1193:
      ZnSquareCornerTicks(Canvas, X, Y, Size, A);
      break;
    case 1194:
      ZnDiscX(Canvas, X, Y, Size, A);
      break;
    case 1391:
      ZnPostHook(Canvas, X, Y, Size, A);
      break;
    case 1420:
      ZnThreeSquaresBar(Canvas, X, Y, Size, A);
      break;
    case 1444:
      PrnGidrantKol(Canvas, X, Y, Size);
      break;
    case 1445:
      PrnLuk(Canvas, X, Y, Size);
      break;
    case 1540:
      ZnTrapeziumFilled(Canvas, X, Y, GSize, A);
      break;
    // Both the integer and the real size are handed over, so a caller has to fill in both. Of the
    // run 1572 to 1577, code 1574 has no row in this table and draws nothing.
    case 1572: case 1575: case 1577:
      PrnMost3(Canvas, X, Y, Size, GSize, A);
      break;
    case 1573: case 1576:
      PrnMost(Canvas, X, Y, Size, GSize, A);
      break;
    case 1731: case 2212: case 2213: case 2254:
      ZnThreeWedgesTurned(Canvas, X, Y, Size, A);
      break;
    case 1800:
      ZnRingCoreDisc(Canvas, X, Y, Size);
      break;
    case 1801:
      ZnSpireFlag(Canvas, X, Y, Size, A);
      break;
    case 1810:
      ZnRingPostX(Canvas, X, Y, Size, A);
      break;
    case 1820:
      ZnSquareRingDot(Canvas, X, Y, Size);
      break;
    case 1840:
      ZnSunHooks(Canvas, X, Y, Size);
      break;
    case 1850: case 1851: case 1852: case 1853: case 1854:
      ZnRectFilled(Canvas, X, Y, Size, E, A);
      break;
    // E is the radius of the disc and Size the measure of the square. The disc goes first because
    // it is filled: drawn second, it would paint over whatever the other routine had put within
    // its radius.
    case 1870:
      discAt(f, E);
      ZnSquareDot(Canvas, X, Y, Size, A);
      break;
    case 1880:
      ZnDotsCurve(Canvas, X, Y, Size);
      break;
    case 1890:
      ZnRingTreeDots(Canvas, X, Y, Size, A);
      break;
    case 1900:
      ZnShipHull(Canvas, X, Y, Size, A);
      break;
    case 1910:
      ZnMastArms(Canvas, X, Y, Size, E);
      break;
    case 1950: case 1970:
      ZnDotRing8(Canvas, X, Y, Code, Size, E);
      break;
    case 1961:
      ZnTeeDown(Canvas, X, Y, Size, E);
      break;
    case 1962:
      ZnTeeUp(Canvas, X, Y, Size, E);
      break;
    case 1963:
      ZnPlus(Canvas, X, Y, Size);
      break;
    case 2031:
      ZnStarStrokes(Canvas, X, Y, Size);
      break;
    case 2050:
      ZnFunnelPost(Canvas, X, Y, Size, E);
      break;
    case 2051:
      ZnTriangleDownDot(Canvas, X, Y, Size, A);
      break;
    case 2052:
      ZnDashTurned(Canvas, X, Y, Size, A);
      break;
    case 2060:
      ZnDoubleLineDotX(Canvas, X, Y, Size);
      break;
    case 2070:
      ZnDotArchMastX(Canvas, X, Y, Size);
      break;
    case 2090:
      ZnDotsGridBox(Canvas, X, Y, GSize, A);
      break;
    case 2100:
      ZnThreeSlants(Canvas, X, Y, Size);
      break;
    case 2110:
      ZnBranchedZigzag(Canvas, X, Y, Size, E);
      break;
    case 2120:
      ZnArrowHatched(Canvas, X, Y, Size, A);
      break;
    case 2141:
      ZnChevronTurned(Canvas, X, Y, Size, E, A);
      break;
    case 2200:
      ZnTwoPeaks(Canvas, X, Y, Size);
      break;
    case 2211:
      ZnFlagSlant(Canvas, X, Y, Size);
      break;
    // Reads GSize, while the next row, 2222, reads Size.
    case 2221:
      ZnRingInRays6(Canvas, X, Y, GSize);
      break;
    case 2222:
      ZnSunRays6(Canvas, X, Y, Size);
      break;
    case 2240:
      ZnDomeDashes(Canvas, X, Y, Size);
      break;
    // The routine wants a double but is given Size, so GSize has no effect on this code. The
    // conversion is exact, since a double holds any int32_t.
    case 2251:
      ZnChevronUp(Canvas, X, Y, static_cast<double>(Size));
      break;
    case 2252:
      ZnTwoWedgesOut(Canvas, X, Y, Size, A);
      break;
    case 2253:
      ZnCrossOpen(Canvas, X, Y, Size);
      break;
    case 2255:
      ZnDashLevel(Canvas, X, Y, Size);
      break;
    case 2256:
      ZnDiagonalCross(Canvas, X, Y, Size);
      break;
    // Both codes go to one routine, which can distinguish them by the Code argument.
    case 2261: case 2262:
      ZnRingLongRays(Canvas, X, Y, Code, Size);
      break;
    case 2280:
      ZnCrescentDot(Canvas, X, Y, GSize, A);
      break;
    case 2401: case 2441:
      ZnTreeChevrons(Canvas, X, Y, GSize, A);
      break;
    case 2402: case 2501: case 2502: case 2503: case 2504: case 2505:
      ZnRingBaseline(Canvas, X, Y, Size);
      break;
    case 2403: case 2430:
      ZnTreePairMixed(Canvas, X, Y, GSize, A);
      break;
    case 2431:
      ZnTreePairConifer(Canvas, X, Y, GSize, A);
      break;
    case 2432:
      ZnTreePairChevrons(Canvas, X, Y, GSize, A);
      break;
    case 2440: case 2442: case 2514:
      ZnTreeConifer(Canvas, X, Y, GSize, A);
      break;
    case 2443:
      ZnTreeHalfFilled(Canvas, X, Y, GSize, A);
      break;
    case 2444:
      ZnTreeHalfFilledPlain(Canvas, X, Y, GSize, A);
      break;
    case 2490:
      ZnAngleMark(Canvas, X, Y, GSize);
      break;
    case 2511:
      ZnStemTwigs(Canvas, X, Y, GSize);
      break;
    case 2513:
      ZnRingSlash(Canvas, X, Y, Size);
      break;
    case 2517:
      ZnStemFoot(Canvas, X, Y, GSize);
      break;
    // One of the two rows that read D. It is passed ahead of E, and both are integers, so keep the
    // order.
    case 2530: case 2560:
      ZnRingThreeDots(Canvas, X, Y, Size, D, E);
      break;
    case 2570:
      ZnTwigBranches(Canvas, X, Y, GSize);
      break;
    case 2580:
      ZnHalfRingTail(Canvas, X, Y, Size);
      break;
    case 2590: case 2660: case 6414:
      ZnTwoBars(Canvas, X, Y, Size, E);
      break;
    case 2600:
      ZnTwoHookedPosts(Canvas, X, Y, Size);
      break;
    case 2601:
      ZnThreeBars(Canvas, X, Y, Size, E);
      break;
    case 2602:
      ZnTripodDots(Canvas, X, Y, Size, E);
      break;
    // Bit 0 of Flags chooses between two symbols, and the other bits are ignored. With Size = 6 a
    // set bit gives a filled disc of radius 6, a clear bit an open circle of radius 12. The
    // doubling is done on the 64-bit s, so it cannot overflow.
    case 2612:
      if (Flags & 1)
        discAt(f, Size);
      else
        ringAt(f, 2 * s);
      break;
    // With bit 0 set this draws the same as code 2620. Otherwise it is an open circle of a third
    // of Size, cut to a whole number: 10 gives radius 3, and 2 gives radius 0, where the box
    // shrinks to the device point.
    case 2614:
      if (Flags & 1)
        ZnStemZigzag(Canvas, X, Y, Size);
      else
        ringAt(f, Size / 3);
      break;
    case 2620:
      ZnStemZigzag(Canvas, X, Y, Size);
      break;
    case 2640: case 2641:
      ZnArrowDown(Canvas, X, Y, GSize);
      break;
    case 2650: case 2651: case 2652:
      ZnDiscOnStem(Canvas, X, Y, Size, E);
      break;
    case 2670:
      ZnDotStemHorns(Canvas, X, Y, Size);
      break;
    case 2683: case 2711: case 2712: case 2720:
      PrnZaboloch(Canvas, X, Y, Size);
      break;
    case 2690:
      ZnThreeDotsRow(Canvas, X, Y, Size, E);
      break;
    case 2700:
      ZnPostTwoDots(Canvas, X, Y, Size, E);
      break;
    case 2701:
      ZnTwoDotsRow(Canvas, X, Y, Size, E);
      break;
    // The flag changes the scale as well as the routine: with bit 0 set Size is halved and cut to
    // a whole number, so 7 becomes 3, while the other branch passes Size in full.
    case 2713:
      if (Flags & 1)
        ZnDotStemHorns(Canvas, X, Y, Size / 2);
      else
        PrnZaboloch5(Canvas, X, Y, Size);
      break;
    case 2730: case 2731: case 2740:
      ZnStepBars(Canvas, X, Y, Size);
      break;
    case 2750:
      ZnFivePetals(Canvas, X, Y, GSize, A);
      break;
    case 2761:
      ZnPentagonRough(Canvas, X, Y, Size);
      break;
    case 2770: case 2860:
      ZnHalfRing(Canvas, X, Y, Size);
      break;
    // E comes before Size here, unlike in the rows for 2690 and 2701. Both are integers, so the
    // compiler would not notice a swap.
    case 2781:
      ZnThreeDotsTriangle(Canvas, X, Y, E, Size);
      break;
    case 2800:
      ZnPennantTurned(Canvas, X, Y, Size, A);
      break;
    case 2810:
      ZnNotchedBarTurned(Canvas, X, Y, Size, A);
      break;
    case 2830:
      PrnPesok(Canvas, X, Y, Size, E);
      break;
    case 2840:
      ZnFourDotsRow(Canvas, X, Y, Size);
      break;
    case 2850:
      ZnSixDots(Canvas, X, Y, Size);
      break;
    // The row of code 450 with an open circle of radius Size added last. Since that circle is not
    // filled, it leaves the inner part of the first drawing uncovered.
    case 3171:
      ZnRingDot(Canvas, X, Y, Size, E);
      ringAt(f, Size);
      break;
    case 3230:
      ZnRectSplayedLegs(Canvas, X, Y, Size, E);
      break;
    case 3240:
      ZnHouseMastUpright(Canvas, X, Y, Size);
      break;
    case 3250:
      ZnBoatMasts(Canvas, X, Y, Size, A);
      break;
    case 3620:
      ZnRingThreeDotsLeaf(Canvas, X, Y, Size, D, E);
      break;
    case 6411: case 6413:
      ZnVee(Canvas, X, Y, Size);
      break;
    // The figure of 6411 closed with a level line Size below the device point: with Size = 6 it
    // runs from (-6, 6) to (6, 6).
    case 6412:
      ZnVee(Canvas, X, Y, Size);
      f.stroke({at(-s, s), at(s, s)});
      break;
    case 6415:
      ZnGate(Canvas, X, Y, GSize);
      break;
    case 6416:
      ZnGateSill(Canvas, X, Y, GSize);
      break;
    // The measure comes from E, and Size is not read. Znchk5Prn gives the same routine Size
    // instead, so a caller must fill in different arguments for the two tables.
    case 6417:
      ZnChainLink(Canvas, X, Y, static_cast<double>(E));
      break;
    // clang-format on
    default:
      // An unknown code is not reported: the function returns normally, so a caller cannot tell it
      // from a code that was drawn.
      break;
  }
}

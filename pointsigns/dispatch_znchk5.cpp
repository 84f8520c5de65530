// Znchk5Prn: the point symbols of the "5" classifier by object code, with the same
// routines as Znchk but a table of its own, row for row the classifier's. Some routines
// take the angle in degrees and turn it into radians themselves.
#include "crosses_bars.h"
#include "dispatch.h"
#include "dmatemat.h"
#include "dots.h"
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

// Draws one point symbol of the "5" table: it converts the angle, sets up a frame on the device
// point and lets one switch choose the row for Code. A row calls a catalogue routine, draws inline
// through the frame, or calls a routine and then adds strokes or a ring around it. The call keeps
// nothing for the next one and returns no result, even for an unknown code. D is read just by the
// rows of 3940, 3952, 3960 and 4000, and bit 0 of Flags just by 4120 and 4130.
TOPO_EXPORT void Znchk5Prn(Canvas& Canvas, int32_t Code, int32_t X, int32_t Y, int32_t Size,
                           int32_t D, int32_t E, uint8_t Flags, double GSize, double AngleDeg) {
  // Converted whatever the code, before anything is drawn.
  const double A = topo::Rad2(AngleDeg, 0, 0);
  // Used by the inline strokes, discs and rings below, which are given as offsets from this point,
  // with the second coordinate growing downwards.
  const Frame f(Canvas, X, Y);
  // E is widened as well as Size, because some rows below place strokes at up to 4 * e, next to
  // multiples of s up to 6 * s.
  const int64_t s = Size, e = E;
  // Shortens the stroke lists below: at(0, -s) is the point Size above the device point.
  const auto at = [&f](int64_t a, int64_t b) { return offset(f, a, b); };
  switch (Code) {
    // clang-format off
    case 10: case 21:
      ZnTriangleDot(Canvas, X, Y, Size);
      break;
    case 11: case 2900:
      ZnStarFilled(Canvas, X, Y, Code, Size);
      break;
    case 20:
      ZnTriangleDotRays(Canvas, X, Y, Size);
      break;
    case 30:
      ZnSquareDot(Canvas, X, Y, Size, A);
      break;
    // These circles come from the inline helper, while the row starting with 560 calls the routine
    // ZnRing. Keep the two rows apart unless both are known to draw alike.
    case 41: case 53: case 413: case 510: case 513: case 970: case 971: case 2600: case 3100:
    case 3101: case 3680: case 3681: case 3690: case 3710: case 3711: case 3720: case 3732:
    case 3733: case 3860: case 3861: case 3862: case 4090:
      ringAt(f, Size);
      break;
    // Code goes before the point here, but after it in the row for 11. Numbers 50 and 51 also
    // occur in Znchk, where they lead to ZnSquareDot, so rows cannot be copied from one table to
    // the other by number.
    case 50: case 51: case 52: case 70:
      ZnRingDotCode(Canvas, Code, X, Y, Size, E);
      break;
    case 60:
      ZnSquareDotRays(Canvas, X, Y, Size, A);
      break;
    case 80: case 4782: case 4791:
      ZnTriangleDownDot(Canvas, X, Y, Size, A);
      break;
    // Adds three ticks pointing away from the centre: one straight up, two down to the sides. With
    // Size = 6 they run from (0, -6) to (0, -12), from (-6, 3) to (-12, 6) and from (6, 3) to (12,
    // 6). An odd Size cuts the half, so 5 starts the side ticks at height 2, on both sides alike.
    case 90:
      ZnRingSmallDisc(Canvas, X, Y, Size);
      f.stroke({at(0, -s), at(0, -2 * s)});
      f.stroke({at(-s, s / 2), at(-2 * s, s)});
      f.stroke({at(s, s / 2), at(2 * s, s)});
      break;
    // Code 117 is left out of this run on purpose of the table: it has its own row below. The size
    // is the integer Size made a double, not GSize.
    case 110: case 111: case 112: case 113: case 114: case 115: case 116: case 118: case 119:
      ZnRingBowtieCode(Canvas, Code, X, Y, static_cast<double>(Size));
      break;
    case 117:
      ZnRingX(Canvas, X, Y, Size);
      break;
    // Filled disc whose radius is the integer Size; the angle and E play no part.
    case 162: case 230: case 263: case 920: case 2200: case 2440: case 2441: case 2650: case 3300:
    case 3301: case 3302: case 3530: case 3531: case 3542: case 3582: case 3630: case 3640:
    case 4100: case 4550: case 4551: case 4552: case 4556: case 4580:
      discAt(f, Size);
      break;
    case 211: case 511: case 610: case 1063: case 1064:
      ZnSquareOutline(Canvas, X, Y, Size, A);
      break;
    case 250: case 1720:
      ZnSpike(Canvas, X, Y, Size, A);
      break;
    case 260: case 261: case 262: case 264:
      ZnDiscSpike(Canvas, X, Y, Size, A);
      break;
    case 270: case 271: case 272: case 273: case 274:
      ZnRingSpike(Canvas, X, Y, Size, A);
      break;
    case 283: case 284: case 285:
      ZnCrossLongArm(Canvas, X, Y, Size, A);
      break;
    case 290: case 291: case 292:
      ZnDiscStemPennant(Canvas, X, Y, Size, A);
      break;
    case 300: case 301: case 302: case 305:
      ZnSpireBase(Canvas, X, Y, Size);
      break;
    case 310: case 311: case 312:
      ZnChapelCross(Canvas, X, Y, static_cast<double>(Size));
      break;
    // One joined line through five points, low, high, low, high, low. With Size = 12 and E = 10
    // they are (-8, 10), (-6, -10), (0, 10), (6, -10) and (8, 10). The right side is written as s
    // - s / 3, not 2 * s / 3, so that it mirrors the left one after integer division: Size = 5
    // gives -4, -3, 0, 3, 4.
    case 400:
      f.stroke({at(-s + s / 3, e), at(-s + s / 2, -e), at(0, e), at(s - s / 2, -e), at(s - s / 3, e)});
      break;
    case 412: case 530:
      ZnSquareFourBars(Canvas, X, Y, Size, E, A);
      break;
    case 490:
      ZnSquareCornerTicks(Canvas, X, Y, Size, A);
      break;
    // The figure of 1170 inside an open circle of twice its Size, so Size = 6 gives a circle of
    // radius 12.
    case 520:
      PrnLuk(Canvas, X, Y, Size);
      ringAt(f, 2 * s);
      break;
    case 560: case 1061: case 1062: case 1065: case 1066: case 1067: case 2130:
      ZnRing(Canvas, X, Y, Size);
      break;
    case 580: case 581:
      ZnSquareInnerTicks(Canvas, X, Y, Size, A);
      break;
    case 582: case 583:
      ZnRingInRays8Dot(Canvas, X, Y, Size);
      break;
    case 590:
      ZnRectDiagonal(Canvas, X, Y, Size, E);
      break;
    case 591:
      ZnRingTopTriangle(Canvas, X, Y, Size, E);
      break;
    case 602: case 890: case 891: case 892: case 893: case 3021: case 3032:
      ZnRingDotSmall(Canvas, X, Y, Size);
      break;
    case 620: case 621:
      ZnHalfRingBase(Canvas, X, Y, Size);
      break;
    case 630: case 3391: case 3392:
      ZnGableLine(Canvas, X, Y, Size);
      break;
    case 641: case 642: case 645:
      ZnSquareRidge(Canvas, X, Y, Size, A);
      break;
    // Reads the single real GSize, although nearby rows with rectangle routines take Size and E.
    case 650:
      ZnRectEnvelope(Canvas, X, Y, GSize);
      break;
    case 660: case 661: case 680:
      ZnTowerNarrow(Canvas, X, Y, Size, A);
      break;
    // Size is widened for a routine that takes a real measure, so GSize has no effect on this row.
    case 670: case 671:
      ZnArchFilled(Canvas, X, Y, static_cast<double>(Size), A);
      break;
    case 672:
      ZnTuft(Canvas, X, Y, GSize);
      break;
    case 690: case 691:
      ZnTriangleStemBar(Canvas, X, Y, Size, A);
      break;
    case 692:
      ZnPostCrossbar(Canvas, X, Y, Size, A);
      break;
    case 695:
      ZnCrescent(Canvas, X, Y, Size, A);
      break;
    // Code leads the integer arguments, and the routine can use it to tell 700 from 701.
    case 700: case 701:
      ZnFlagOnBase(Canvas, Code, X, Y, Size, A);
      break;
    case 710:
      uprightCross(f, Size);
      break;
    case 730: case 1520: case 2601:
      ZnSquareOutline2(Canvas, X, Y, Size, A);
      break;
    // The last argument is fixed at 0, so E has no influence. In Znchk the same routine gets 1
    // when E is 1.
    case 741:
      ZnSpikeWaves(Canvas, X, Y, Size, A, 0);
      break;
    case 760: case 761:
      ZnRectHalfFilledFrame(Canvas, X, Y, Size, E, A);
      break;
    case 770: case 771: case 772:
      ZnRectHalfFilled(Canvas, X, Y, Size, E, A);
      break;
    case 780: case 781:
      ZnRectCornerLegs(Canvas, X, Y, Size, E, A);
      break;
    case 790:
      ZnRectHalfFilledFeet(Canvas, X, Y, Size, E, A);
      break;
    case 791: case 810: case 1531: case 1532: case 1533: case 3400:
      ZnRingInRays8(Canvas, X, Y, GSize);
      break;
    case 792: case 793:
      ZnSquareHalfLongSides(Canvas, X, Y, Size, A);
      break;
    case 800:
      ZnArchFeet(Canvas, X, Y, Size, E, A);
      break;
    case 860: case 3370: case 3430: case 3440:
      ZnSunRays8(Canvas, X, Y, Size);
      break;
    case 880:
      ZnBoxArch(Canvas, X, Y, Size, A);
      break;
    case 911: case 912:
      ZnRingFilledSpike(Canvas, X, Y, Size, A);
      break;
    case 913:
      ZnChimneySmoke(Canvas, X, Y, GSize);
      break;
    case 931: case 3110: case 3111:
      ZnDiscZigzagTail(Canvas, X, Y, Size, A);
      break;
    // Size and E are the two measures, in that order, followed by the angle in radians. An entry
    // can be added here as long as its number is in no other row, since a repeated case label does
    // not compile.
    case 940: case 941: case 1131: case 1540: case 3060: case 3080: case 3081: case 3082: case 3083:
    case 3084: case 3085: case 3086: case 3087: case 3088: case 3090: case 3260: case 3261:
    case 3262: case 5122: case 5140: case 5160: case 5170:
      ZnRectFilled(Canvas, X, Y, Size, E, A);
      break;
    case 950: case 951: case 952: case 955:
      ZnRingTopHalf(Canvas, X, Y, Size);
      break;
    case 960:
      ZnStemHalfDisc(Canvas, X, Y, Size, E, A);
      break;
    case 980:
      ZnSquareTriangle(Canvas, X, Y, Size, A);
      break;
    case 1053:
      ZnBoxTrussWedge(Canvas, X, Y, GSize, A);
      break;
    case 1060: case 1080: case 1081: case 1583: case 4781: case 4792:
      ZnRingSmallDisc(Canvas, X, Y, Size);
      break;
    // Calls the routine ZnDisc, whereas the row starting with 162 uses the inline disc with the
    // same Size.
    case 1071: case 1077: case 1227: case 2651: case 3010:
      ZnDisc(Canvas, X, Y, Size);
      break;
    case 1072: case 1073: case 1075:
      ZnSquareFilled(Canvas, X, Y, Size, A);
      break;
    case 1074: case 1082: case 1083:
      ZnSquareCentreDot(Canvas, X, Y, Size, A);
      break;
    case 1076:
      ZnFourSquaresCorners(Canvas, X, Y, Size, A);
      break;
    case 1090: case 1122:
      ZnLightningArrow(Canvas, X, Y, GSize, A);
      break;
    // The angle goes over in degrees here. Passing A would compile just as well, but 90 degrees
    // would then arrive as about 1.57 and the sign would hardly turn.
    case 1101: case 1104:
      ZnBannerOnPost(Canvas, X, Y, GSize, AngleDeg);
      break;
    // Takes radians again, between two rows that take degrees. Check the unit row by row in this
    // stretch.
    case 1102:
      ZnRingPostDial(Canvas, X, Y, GSize, A);
      break;
    case 1103:
      ZnTwoBannersOnPost(Canvas, X, Y, GSize, AngleDeg);
      break;
    // This row and those for 1112 and 1113 pass degrees, like 1101, 1103 and 1104. The other
    // turned symbols of this table get A.
    case 1110: case 1111:
      ZnHornLeft(Canvas, X, Y, GSize, AngleDeg);
      break;
    case 1112:
      ZnHornLeftBase(Canvas, X, Y, GSize, AngleDeg);
      break;
    case 1113:
      ZnTwoHorns(Canvas, X, Y, GSize, AngleDeg);
      break;
    case 1121: case 1130: case 5121:
      ZnDiscLightning(Canvas, X, Y, Size, A);
      break;
    case 1170: case 1171: case 1172:
      PrnLuk(Canvas, X, Y, Size);
      break;
    // Adds a T on top: a stem from Size to 2 * Size above the centre, then a level bar across its
    // upper end. With Size = 5 the stem runs from (0, -5) to (0, -10) and the bar from (-5, -10)
    // to (5, -10).
    case 1198:
      ZnDisc(Canvas, X, Y, Size);
      f.stroke({at(0, -s), at(0, -2 * s)});
      f.stroke({at(-s, -2 * s), at(s, -2 * s)});
      break;
    case 1280: case 1281:
      ZnRectTwoBars(Canvas, X, Y, Size, E, A);
      break;
    case 1390: case 1391: case 1392: case 1393: case 1394:
      ZnRingZigzag(Canvas, X, Y, Size, E, A);
      break;
    case 1401: case 5180:
      ZnRectStemChevron(Canvas, X, Y, Size, E, A);
      break;
    case 1402:
      ZnRectTwoDots(Canvas, X, Y, Size, E, A);
      break;
    case 1470:
      ZnHalfRingStem(Canvas, X, Y, Size);
      break;
    case 1480:
      ZnPostXTall(Canvas, X, Y, Size, A);
      break;
    case 1490: case 1501:
      ZnSun6(Canvas, X, Y, Size);
      break;
    case 1491:
      ZnMillFilled(Canvas, X, Y, GSize, A);
      break;
    case 1492:
      ZnMillOutline(Canvas, X, Y, GSize, A);
      break;
    case 1500:
      ZnSun6Hook(Canvas, X, Y, Size);
      break;
    case 1510:
      ZnSquareTeeth(Canvas, X, Y, Size, A);
      break;
    case 1541: case 1542:
      ZnTriangleMastArrows(Canvas, X, Y, Size, A);
      break;
    case 1721:
      ZnRingHalfPie(Canvas, X, Y, GSize, A);
      break;
    case 1730:
      ZnRingBar(Canvas, X, Y, Size);
      break;
    case 1780: case 1781: case 1790: case 1800:
      ZnFlagFilled(Canvas, X, Y, Size, A);
      break;
    case 1810: case 1811: case 2071:
      ZnLozengeThreeDots(Canvas, X, Y, GSize, A);
      break;
    case 1820:
      ZnArchTwoDots(Canvas, X, Y, GSize, A);
      break;
    case 1830:
      ZnPennantTwoDots(Canvas, X, Y, GSize, A);
      break;
    case 1840: case 2065:
      ZnTallBoardOnPost(Canvas, X, Y, GSize, A);
      break;
    // The run has gaps: 2065 and 2069 have rows of their own, while 2064 and 2066 to 2068 have
    // none and draw nothing.
    case 2061: case 2062: case 2063:
      ZnBoardOnPost(Canvas, X, Y, GSize, A);
      break;
    case 2069:
      ZnPostHook(Canvas, X, Y, Size, A);
      break;
    case 2091:
      ZnPostBox(Canvas, X, Y, Size, E, A);
      break;
    case 2230:
      ZnDotRing8(Canvas, X, Y, Code, Size, E);
      break;
    case 2241:
      ZnThreeWedges(Canvas, X, Y, Size);
      break;
    // The order is the reverse of the one in Znchk, where 1961 is ZnTeeDown and 1962 is ZnTeeUp;
    // here the lower number, 2242, is ZnTeeUp.
    case 2242:
      ZnTeeUp(Canvas, X, Y, Size, E);
      break;
    case 2243:
      ZnTeeDown(Canvas, X, Y, Size, E);
      break;
    case 2244:
      ZnPlus(Canvas, X, Y, Size);
      break;
    case 2250: case 3340: case 3341:
      ZnTwoPeaks(Canvas, X, Y, Size);
      break;
    case 2270:
      ZnThreeSlants(Canvas, X, Y, Size);
      break;
    case 2280:
      ZnTwoStalks(Canvas, X, Y, GSize);
      break;
    case 2290:
      ZnBranchedZigzag(Canvas, X, Y, Size, E);
      break;
    case 2670:
      ZnSunHooks(Canvas, X, Y, Size);
      break;
    case 2821:
      ZnThreeSquaresBar(Canvas, X, Y, Size, A);
      break;
    case 2830:
      ZnHashGrid(Canvas, X, Y, Size, E);
      break;
    case 2840:
      ZnThreeDiscs(Canvas, X, Y, Size, E);
      break;
    case 2850:
      ZnSpikeLegs(Canvas, X, Y, Size, A);
      break;
    case 2880: case 5200:
      ZnMastArms(Canvas, X, Y, Size, E);
      break;
    case 2890: case 2891:
      ZnSpireStar(Canvas, X, Y, GSize);
      break;
    case 2892:
      ZnSpireStarWings(Canvas, X, Y, GSize);
      break;
    case 2910: case 2921:
      ZnDotArchMastX(Canvas, X, Y, Size);
      break;
    case 2920:
      ZnDiscMastTriangle(Canvas, X, Y, GSize, A);
      break;
    case 2940:
      ZnLeafStem(Canvas, X, Y, GSize);
      break;
    case 2950: case 2951: case 2960: case 3000: case 3001:
      ZnRingDot(Canvas, X, Y, Size, E);
      break;
    // Same drawing as 1870 in Znchk. The filled disc of radius E has to come first, or it would
    // cover what the second call draws within that radius.
    case 2952:
      discAt(f, E);
      ZnSquareDot(Canvas, X, Y, Size, A);
      break;
    // The measure passed is E, and Size is not read, so a caller who sets Size alone does not
    // change this symbol.
    case 2970: case 2971:
      ZnBigRingPole(Canvas, X, Y, E, A);
      break;
    case 2980:
      ZnRingDiscStemCross(Canvas, X, Y, Size, E, A);
      break;
    case 2990: case 2991:
      ZnRingDiscStemStar(Canvas, X, Y, Size, E, A);
      break;
    case 3040: case 3042:
      ZnPillarArm(Canvas, X, Y, Size, A);
      break;
    case 3041:
      ZnPillarHook(Canvas, X, Y, Size, A);
      break;
    case 3043:
      ZnPillarFork(Canvas, X, Y, Size, A);
      break;
    case 3044: case 3045: case 3046: case 3047:
      ZnRingTee(Canvas, X, Y, Size, A);
      break;
    case 3070:
      ZnRingMast(Canvas, X, Y, Size, A);
      break;
    case 3071:
      ZnRingMastFork(Canvas, X, Y, Size, A);
      break;
    case 3112: case 3113:
      PrnMSquare(Canvas, X, Y, Size, A);
      break;
    case 3120:
      ZnDotsCurve(Canvas, X, Y, Size);
      break;
    // Built from Size, while Znchk draws its code 1540 with the same routine from GSize. In this
    // table 1540 is a different symbol, ZnRectFilled.
    case 3270:
      ZnTrapeziumFilled(Canvas, X, Y, static_cast<double>(Size), A);
      break;
    case 3380:
      ZnDotFountain(Canvas, X, Y, GSize);
      break;
    case 3412: case 4660: case 4661: case 4670:
      PrnZaboloch(Canvas, X, Y, Size);
      break;
    case 3420: case 3421:
      ZnRingInRays5(Canvas, X, Y, GSize);
      break;
    case 3460: case 3480: case 3481: case 3482: case 4600:
      ZnThreeWedgesTurned(Canvas, X, Y, Size, A);
      break;
    case 3461:
      ZnFlagSlant(Canvas, X, Y, Size);
      break;
    case 3610:
      ZnSlantVee(Canvas, X, Y, Size, A);
      break;
    case 3700:
      ZnRingSlash(Canvas, X, Y, Size);
      break;
    case 3790: case 3791: case 3800: case 3810:
      ZnRingBaseline(Canvas, X, Y, Size);
      break;
    case 3821:
      ZnAngleMark(Canvas, X, Y, GSize);
      break;
    case 3830:
      ZnStemTwigs(Canvas, X, Y, GSize);
      break;
    case 3840:
      ZnStemFoot(Canvas, X, Y, GSize);
      break;
    case 3900: case 3901:
      ZnTreeConifer(Canvas, X, Y, GSize, A);
      break;
    case 3902:
      ZnTreeBoxCrown(Canvas, X, Y, GSize, A);
      break;
    case 3903:
      ZnTreeRoundCrown(Canvas, X, Y, GSize, A);
      break;
    case 3905:
      ZnTreeChevrons(Canvas, X, Y, GSize, A);
      break;
    case 3908:
      ZnTreePointedCrown(Canvas, X, Y, GSize, A);
      break;
    case 3910:
      ZnHalfRingTail(Canvas, X, Y, Size);
      break;
    // D and E are both handed over here, in that order, after Size. The same holds for 3952, 3960
    // and 4000.
    case 3940: case 3941: case 3951:
      ZnRingThreeDots(Canvas, X, Y, Size, D, E);
      break;
    case 3952:
      ZnRingSixDots(Canvas, X, Y, Size, D, E);
      break;
    case 3960:
      ZnRingThreeDotsLeaf(Canvas, X, Y, Size, D, E);
      break;
    case 3980:
      ZnTwigBranches(Canvas, X, Y, GSize);
      break;
    case 3990: case 3991:
      ZnTwoDotsRow(Canvas, X, Y, Size, E);
      break;
    case 4000:
      ZnDiscTwoDots(Canvas, X, Y, Size, D, E);
      break;
    case 4010: case 4011: case 4350: case 4351: case 4360: case 4400: case 4430: case 4440:
      ZnTwoBars(Canvas, X, Y, Size, E);
      break;
    case 4020:
      ZnThreeBars(Canvas, X, Y, Size, E);
      break;
    case 4030:
      ZnTwoHookedPosts(Canvas, X, Y, Size);
      break;
    case 4040: case 4041:
      ZnDotStemHorns(Canvas, X, Y, Size);
      break;
    case 4060:
      ZnThreeDotsRow(Canvas, X, Y, Size, E);
      break;
    case 4070:
      ZnPostTwoDots(Canvas, X, Y, Size, E);
      break;
    case 4080:
      ZnTripodDots(Canvas, X, Y, Size, E);
      break;
    case 4110:
      ZnBarSCurve(Canvas, X, Y, Size);
      break;
    // A set bit 0 gives a filled disc of radius Size, a clear one an open circle of twice that
    // radius: 4 becomes 8. This matches code 2612 in Znchk.
    case 4120:
      if (Flags & 1)
        discAt(f, Size);
      else
        ringAt(f, 2 * s);
      break;
    // With bit 0 clear this is an open circle of half Size, cut to a whole number: 7 gives radius
    // 3 and 1 gives radius 0. The curve drawn when the bit is set uses Size in full.
    case 4130:
      if (Flags & 1)
        ZnBarSCurve(Canvas, X, Y, Size);
      else
        ringAt(f, Size / 2);
      break;
    case 4150:
      ZnDiscOnStem(Canvas, X, Y, Size, E);
      break;
    case 4160: case 4162:
      ZnVeeTwoDots(Canvas, X, Y, Size);
      break;
    case 4170: case 4200: case 4250:
      ZnGate(Canvas, X, Y, GSize);
      break;
    case 4180:
      ZnArrowDown(Canvas, X, Y, GSize);
      break;
    // The measure is Size here, but E in Znchk's row for 6417.
    case 4190: case 4270:
      ZnChainLink(Canvas, X, Y, static_cast<double>(Size));
      break;
    case 4210: case 4220: case 4232:
      ZnGateSill(Canvas, X, Y, GSize);
      break;
    case 4260: case 4261: case 4280: case 4290: case 4322: case 4340:
      ZnVee(Canvas, X, Y, Size);
      break;
    // Adds a level line half of Size below the device point, where 6412 in Znchk puts it a full
    // Size below. With Size = 6 it runs from (-6, 3) to (6, 3); an odd Size of 7 also gives 3.
    case 4300:
      ZnVee(Canvas, X, Y, Size);
      f.stroke({at(-s, s / 2), at(s, s / 2)});
      break;
    // Adds an arrow to the right at height 3 * E. With Size = 5 and E = 2 the shaft runs from
    // (-15, 6) to (15, 6), and the head goes (10, 4), (15, 6), (10, 8) as one joined line with its
    // tip on the end of the shaft.
    case 4370:
      ZnTwoBars(Canvas, X, Y, Size, E);
      f.stroke({at(-3 * s, 3 * e), at(3 * s, 3 * e)});
      f.stroke({at(2 * s, 2 * e), at(3 * s, 3 * e), at(2 * s, 4 * e)});
      break;
    // Two dashes at height 3 * E with a gap of 4 * Size between them: with Size = 5 and E = 2 they
    // run from (-20, 6) to (-10, 6) and from (10, 6) to (20, 6).
    case 4380:
      ZnTwoBars(Canvas, X, Y, Size, E);
      f.stroke({at(-4 * s, 3 * e), at(-2 * s, 3 * e)});
      f.stroke({at(2 * s, 3 * e), at(4 * s, 3 * e)});
      break;
    // The two added lines are equally long and are spaced by Size, not by E as in 4370 and 4380.
    // With Size = 5 they lie at heights 10 and 20 and reach from -10 to 10. E affects just the
    // first call.
    case 4390:
      ZnTwoBars(Canvas, X, Y, Size, E);
      f.stroke({at(-2 * s, 2 * s), at(2 * s, 2 * s)});
      f.stroke({at(-2 * s, 4 * s), at(2 * s, 4 * s)});
      break;
    // Like 4390, but the lower line is half as long: with Size = 5 it reaches from -5 to 5 at
    // height 20.
    case 4402:
      ZnTwoBars(Canvas, X, Y, Size, E);
      f.stroke({at(-2 * s, 2 * s), at(2 * s, 2 * s)});
      f.stroke({at(-s, 4 * s), at(s, 4 * s)});
      break;
    // Three lines that shorten downwards in equal steps. With Size = 5 they lie at heights 10, 20
    // and 30 and reach 15, 10 and 5 to either side.
    case 4420:
      ZnTwoBars(Canvas, X, Y, Size, E);
      f.stroke({at(-3 * s, 2 * s), at(3 * s, 2 * s)});
      f.stroke({at(-2 * s, 4 * s), at(2 * s, 4 * s)});
      f.stroke({at(-s, 6 * s), at(s, 6 * s)});
      break;
    case 4530:
      ZnTwoWedgesOut(Canvas, X, Y, Size, A);
      break;
    case 4553:
      ZnFourDotsRow(Canvas, X, Y, Size);
      break;
    case 4554:
      ZnSixDots(Canvas, X, Y, Size);
      break;
    case 4555: case 4630:
      ZnHalfRing(Canvas, X, Y, Size);
      break;
    // No angle is passed, so AngleDeg has no effect. Znchk's code 2810 uses ZnNotchedBarTurned,
    // which does take it; 4590 below and Znchk's 2800 differ in the same way.
    case 4561: case 4562:
      ZnNotchedBar(Canvas, X, Y, Size);
      break;
    case 4570:
      ZnFivePetals(Canvas, X, Y, GSize, A);
      break;
    case 4590: case 4591:
      ZnPennant(Canvas, X, Y, Size);
      break;
    case 4621: case 4622:
      ZnPentagonRough(Canvas, X, Y, Size);
      break;
    // E goes before Size, as in Znchk's row for 2781.
    case 4640:
      ZnThreeDotsTriangle(Canvas, X, Y, E, Size);
      break;
    case 4680:
      PrnZaboloch5(Canvas, X, Y, Size);
      break;
    case 4690: case 4691: case 4700: case 4710:
      ZnThreeBarsStaggered(Canvas, X, Y, Size);
      break;
    case 5010: case 5150:
      ZnAircraft(Canvas, X, Y, GSize, A);
      break;
    case 5130:
      ZnSquareQuarterFilled(Canvas, X, Y, Size, A);
      break;
    // The figure that Znchk draws for code 1. In this table code 1 has no row.
    case 6001:
      ZnCross(Canvas, X, Y, GSize);
      break;
    // clang-format on
    default:
      // Reached by numbers without a row, including many that Znchk does draw, such as 1 or 6411.
      break;
  }
}

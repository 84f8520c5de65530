// The rings, crosses, dots, filled polygons, posts and turned rectangles. Each size is
// scaled so that the symbol reaches about two to three Sizes from its point, which
// keeps the contact sheet even and every entry inside the catalogue-wide box; routines
// that choose their figure by the object code have one entry per figure.
#include "catalogue_list.h"
#include "crosses_bars.h"
#include "dots.h"
#include "filled_polygons.h"
#include "posts_flags.h"
#include "rings_suns.h"
#include "turned_rects.h"

namespace topo::catalogue {

namespace {

using namespace topo::ps;
using C = topo::Canvas;

// clang-format off
// The entry of an upright routine: only the size reaches it.
#define UPRIGHT(name, ...) \
  Entry{#name, false, [](C& c, int32_t X, int32_t Y, int32_t z, double) { name(c, X, Y, __VA_ARGS__); }}
// The entry of a turned routine, with the angle last.
#define TURNED(name, ...) \
  Entry{#name, true, [](C& c, int32_t X, int32_t Y, int32_t z, double a) { name(c, X, Y, __VA_ARGS__, a); }}
// clang-format on

const Entry kEntries[] = {
    // Rings, suns and half rings.
    UPRIGHT(ZnSunRays8, z),
    UPRIGHT(ZnRingInRays8, double(z)),
    UPRIGHT(ZnSunRays6, z),
    UPRIGHT(ZnRingInRays6, double(z)),
    UPRIGHT(ZnRingInRays5, double(z)),
    UPRIGHT(ZnSun6, z),
    UPRIGHT(ZnSun6Hook, (2 * z) / 3),
    UPRIGHT(ZnSunHooks, z),
    UPRIGHT(ZnRingSlash, z),
    UPRIGHT(ZnRingX, z),
    UPRIGHT(ZnRingBar, z),
    UPRIGHT(ZnRingW, z, z / 2),
    UPRIGHT(ZnRingBaseline, z),
    UPRIGHT(ZnRingTopHalf, z),
    UPRIGHT(ZnRingDot, z, z / 3),
    UPRIGHT(ZnRingThreeDots, z, z / 6, z / 3),
    UPRIGHT(ZnRingThreeDotsLeaf, z, z / 6, z / 3),
    UPRIGHT(ZnRingSixDots, z, z / 4, z / 3),
    UPRIGHT(ZnHalfRing, z),
    UPRIGHT(ZnHalfRingStem, z),
    UPRIGHT(ZnHalfRingBase, z),
    UPRIGHT(ZnHalfRingTail, z),
    UPRIGHT(ZnHalfRingRays, z),
    UPRIGHT(ZnDomeDashes, z),
    // Crosses, bars and stroke figures.
    UPRIGHT(ZnCross, 0.8 * z),
    UPRIGHT(ZnCrossNoLeft, 0.8 * z),
    UPRIGHT(ZnCrossNoTop, 0.8 * z),
    UPRIGHT(ZnCrossNoRight, 0.8 * z),
    UPRIGHT(ZnCrossNoBottom, 0.8 * z),
    UPRIGHT(ZnPlus, 2 * z),
    UPRIGHT(ZnPlusUpright, 2 * z),
    UPRIGHT(ZnCrossOpen, z),
    UPRIGHT(ZnTeeDown, 2 * z, z),
    UPRIGHT(ZnTeeUp, 2 * z, z),
    UPRIGHT(ZnTwoBars, 2 * z, z),
    UPRIGHT(ZnThreeBars, z, 2 * z),
    UPRIGHT(ZnStepBars, z),
    UPRIGHT(ZnThreeSlants, z),
    UPRIGHT(ZnVee, 2 * z),
    UPRIGHT(ZnChevronUp, 2.0 * z),
    UPRIGHT(ZnAngleMark, 2.0 * z),
    UPRIGHT(ZnStemFoot, 2.0 * z),
    UPRIGHT(ZnStemTwigs, 2.0 * z),
    UPRIGHT(ZnArrowDown, 2.0 * z),
    UPRIGHT(ZnTwigBranches, 4.0 * z),
    UPRIGHT(ZnStemZigzag, 2 * z),
    UPRIGHT(ZnChainLink, 4.0 * z),
    UPRIGHT(ZnGableLine, z),
    UPRIGHT(ZnPentagonRough, z / 2),
    UPRIGHT(ZnGate, 1.5 * z),
    UPRIGHT(ZnGateSill, 1.5 * z),
    UPRIGHT(ZnCrossArrowsUp, (3 * z) / 2, z / 2),
    UPRIGHT(ZnCrossArrowsDown, (3 * z) / 2, z / 2),
    UPRIGHT(ZnSquareFourArrows, 2 * z, z),
    UPRIGHT(ZnTwoHookedPosts, 2 * z),
    // Dots and dot groups.
    UPRIGHT(ZnDiscOnStem, z / 3, 2 * z),
    UPRIGHT(ZnThreeDotsRow, z / 3, z),
    UPRIGHT(ZnTwoDotsRow, z / 3, z),
    UPRIGHT(ZnVeeTwoDots, 2 * z),
    UPRIGHT(ZnDiscTwoDots, z / 2, z / 2, z),
    UPRIGHT(ZnPostTwoDots, z / 3, z),
    UPRIGHT(ZnTripodDots, z / 4, z / 2),
    UPRIGHT(ZnFourDotsRow, z / 4),
    UPRIGHT(ZnSixDots, z / 5),
    UPRIGHT(ZnThreeDotsTriangle, z, z / 3),
    UPRIGHT(ZnDotsCurve, z / 2),
    Entry{
        "ZnDotRing8 1950", false,
        [](C& c, int32_t X, int32_t Y, int32_t z, double) { ZnDotRing8(c, X, Y, 1950, z / 4, z); }},
    Entry{
        "ZnDotRing8 1970", false,
        [](C& c, int32_t X, int32_t Y, int32_t z, double) { ZnDotRing8(c, X, Y, 1970, z / 4, z); }},
    UPRIGHT(ZnDotStemHorns, 2 * z),
    UPRIGHT(ZnDiscPostBar, z),
    UPRIGHT(ZnTriangleDot, 2 * z),
    UPRIGHT(ZnTriangleDotRays, 2 * z),
    // Filled polygons, wedges and turned squares.
    TURNED(ZnAircraft, 6.0 * z),
    TURNED(ZnCrescent, z / 3),
    UPRIGHT(ZnThreeWedges, z / 2),
    TURNED(ZnThreeWedgesTurned, z / 2),
    UPRIGHT(ZnPennant, z),
    TURNED(ZnPennantTurned, z),
    UPRIGHT(ZnNotchedBar, z),
    TURNED(ZnNotchedBarTurned, z),
    TURNED(ZnFivePetals, z / 3.0),
    UPRIGHT(ZnFourWedges, 2 * z),
    TURNED(ZnTwoWedgesOut, (2 * z) / 3),
    TURNED(ZnHalfTriangle, 4 * z),
    TURNED(ZnHalfSquare, 4 * z),
    TURNED(ZnHalfSquareChimney, 2 * z),
    TURNED(ZnSquareDot, 2 * z),
    TURNED(ZnSquareDotRays, (3 * z) / 2),
    TURNED(ZnBoxArch, 2 * z),
    TURNED(ZnBoatMasts, z / 3),
    UPRIGHT(ZnFlagSlant, 2 * z),
    // Posts, flags, spikes, towers and buildings.
    TURNED(ZnRingSpike, (3 * z) / 4),
    TURNED(ZnDiscSpike, (3 * z) / 4),
    TURNED(ZnRingFilledSpike, (3 * z) / 4),
    TURNED(ZnRingSpikeFlame, z / 2),
    TURNED(ZnDiscStemPennant, (3 * z) / 4),
    TURNED(ZnTower, 2 * z),
    TURNED(ZnTowerMast, (3 * z) / 2),
    TURNED(ZnTowerNarrow, 2 * z),
    TURNED(ZnStemHalfDisc, (3 * z) / 4, z),
    TURNED(ZnPostX, 2 * z),
    TURNED(ZnPostXTall, 2 * z),
    TURNED(ZnRingPostX, 2 * z),
    Entry{
        "ZnFlagOnBase 700", true,
        [](C& c, int32_t X, int32_t Y, int32_t z, double a) { ZnFlagOnBase(c, 700, X, Y, z, a); }},
    Entry{
        "ZnFlagOnBase 712", true,
        [](C& c, int32_t X, int32_t Y, int32_t z, double a) { ZnFlagOnBase(c, 712, X, Y, z, a); }},
    Entry{"ZnMarkOnPost 520", true,
          [](C& c, int32_t X, int32_t Y, int32_t z, double a) {
            ZnMarkOnPost(c, X, Y, z / 2, 2 * z, 520, a);
          }},
    Entry{"ZnMarkOnPost 540", true,
          [](C& c, int32_t X, int32_t Y, int32_t z, double a) {
            ZnMarkOnPost(c, X, Y, z / 2, 2 * z, 540, a);
          }},
    TURNED(ZnRingZigzag, z, (3 * z) / 2),
    UPRIGHT(ZnMarkPostArc, z / 2, 2 * z),
    UPRIGHT(ZnFunnelPost, z, 2 * z),
    TURNED(ZnHouseMast, z / 2),
    TURNED(ZnTriangleMastArrows, z),
    UPRIGHT(ZnHouseMastUpright, z / 2),
    TURNED(ZnSpireFlag, z / 2),
    UPRIGHT(ZnMastArms, z / 2, z),
    UPRIGHT(ZnDotArchMastX, z),
    UPRIGHT(ZnSpireBase, z),
    UPRIGHT(ZnDoubleLineDotX, z),
    // Turned rectangles, filled blocks and dot patterns.
    Entry{
        "PrnRasvalU", true,
        [](C& c, int32_t X, int32_t Y, int32_t z, double a) { PrnRasvalU(c, X, Y, 2 * z, z, a); }},
    Entry{"PrnRasval10U", true,
          [](C& c, int32_t X, int32_t Y, int32_t z,
             double a) { PrnRasval10U(c, X, Y, 2 * z, z, a); }},
    Entry{"PrnBlokPostU", true,
          [](C& c, int32_t X, int32_t Y, int32_t z, double a) { PrnBlokPostU(c, X, Y, 2 * z, a); }},
    Entry{"OporaBet", true,
          [](C& c, int32_t X, int32_t Y, int32_t z, double a) { OporaBet(c, z, 2 * z, X, Y, a); }},
    TURNED(ZnRectFilled, 2 * z, z),
    TURNED(ZnSquareFilled, (3 * z) / 2),
    TURNED(ZnThreeSquaresBar, z / 2),
    TURNED(ZnFourSquaresCorners, (2 * z) / 3),
    TURNED(ZnRectStemChevron, z / 3, (2 * z) / 3),
    TURNED(ZnRectTwoDots, 2 * z, z),
    TURNED(ZnSquareQuarterFilled, 2 * z),
    TURNED(ZnSquareTriangle, 2 * z),
    TURNED(ZnRectHalfFilled, 2 * z, z),
    TURNED(ZnRectHalfFilledFrame, 2 * z, z),
    TURNED(ZnRectHalfFilledFeet, 2 * z, z),
    TURNED(ZnSquareHalfLongSides, 2 * z),
    TURNED(ZnRectInRectFilled, z, 2 * z),
};

#undef UPRIGHT
#undef TURNED

}  // namespace

std::span<const Entry> firstHalf() { return kEntries; }

}  // namespace topo::catalogue

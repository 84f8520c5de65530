// The turned outlines, trees, signs on posts, towers, upright figures and turned arrows.
// Each size is scaled so that the symbol reaches about two to three Sizes from its point,
// as in the first half; routines that choose their figure by the object code (or by the
// waves flag) have one entry per figure, and routines that take degrees get the angle
// converted back.
#include "catalogue_list.h"
#include "entry_macros.h"
#include "signs_on_posts.h"
#include "towers_masts.h"
#include "trees_plants.h"
#include "turned_arrows.h"
#include "turned_outlines.h"
#include "upright_figures.h"

namespace topo::catalogue {

namespace {

using namespace topo::ps;

const Entry kEntries[] = {
    // Turned square and rectangle outlines with marks.
    RAD(ZnSquareOutline, 2 * z),
    RAD(ZnSquareOutline2, 2 * z),
    RAD(ZnSquareCentreDot, 2 * z),
    RAD(ZnRectOutline, 2 * z),
    RAD(ZnSquareX, 2 * z),
    RAD(ZnSquareRidge, 2 * z),
    RAD(ZnRectMidBar, 2 * z, z),
    RAD(ZnSquareCornerTicks, 2 * z),
    RAD(ZnSquareXLong, (4 * z) / 3),
    RAD(ZnSquareInnerTicks, 2 * z),
    RAD(ZnSquarePlus, 2 * z),
    RAD(ZnSquareTeeth, 2 * z),
    RAD(ZnRectTwoBars, 2 * z, z),
    RAD(ZnSquareFourBars, 2 * z, z / 2),
    RAD(ZnRectTwoHorns, z, 2 * z),
    RAD(ZnRectCornerLegs, 2 * z, z),
    RAD(ZnArchFeet, (3 * z) / 2, z),
    // Trees and plants.
    RAD(ZnTreeConifer, 2.5 * z),
    RAD(ZnTreeChevrons, 2.5 * z),
    RAD(ZnTreeBoxCrown, 2.5 * z),
    RAD(ZnTreePointedCrown, 2.5 * z),
    RAD(ZnTreeRoundCrown, 2.5 * z),
    RAD(ZnTreePairMixed, 2.0 * z),
    RAD(ZnTreePairConifer, 2.0 * z),
    RAD(ZnTreePairChevrons, 2.0 * z),
    RAD(ZnTreeHalfFilledPlain, 2.5 * z),
    RAD(ZnTreeHalfFilled, 2.5 * z),
    FLAT(ZnTwoStalks, 1.0 * z),
    FLAT(ZnTuft, 1.25 * z),
    FLAT(ZnLeafStem, 0.5 * z),
    // Signs on posts, boards, flags, banners and horns.
    RAD(ZnPostCrossbar, (5 * z) / 2),
    RAD(ZnPostHook, (5 * z) / 2),
    RAD(ZnPostBox, 2 * z, z / 2),
    RAD(ZnBoardOnPost, 0.7 * z),
    RAD(ZnTallBoardOnPost, 0.7 * z),
    RAD(ZnFlagFilled, (3 * z) / 5),
    RAD(ZnPennantTwoDots, 0.6 * z),
    RAD(ZnLozengeThreeDots, 0.7 * z),
    RAD(ZnArchTwoDots, 1.25 * z),
    RAD(ZnRingPostDial, 0.6 * z),
    DEG(ZnBannerOnPost, 0.7 * z),
    DEG(ZnTwoBannersOnPost, 0.7 * z),
    DEG(ZnHornRight, 0.8 * z),
    DEG(ZnHornLeft, 0.8 * z),
    DEG(ZnTwoHorns, 0.8 * z),
    DEG(ZnHornLeftBase, 1.2 * z),
    // Towers, masts, mills, spires and chimneys.
    ENTRY("ZnSpikeWaves 0", true, ZnSpikeWaves(cv, X, Y, (3 * z) / 2, a, 0)),
    ENTRY("ZnSpikeWaves 1", true, ZnSpikeWaves(cv, X, Y, (3 * z) / 2, a, 1)),
    RAD(ZnSpike, (5 * z) / 2),
    RAD(ZnSpikeLegs, z),
    RAD(ZnTriangleStemBar, (5 * z) / 2),
    RAD(ZnDiscMastTriangle, 0.5 * z),
    RAD(ZnRingTee, (5 * z) / 4),
    RAD(ZnRingMast, z / 5),
    RAD(ZnRingMastFork, z / 3),
    RAD(ZnRingTreeDots, z / 4),
    RAD(ZnRingDiscStemCross, (2 * z) / 5, z / 5),
    RAD(ZnRingDiscStemStar, (2 * z) / 5, z / 5),
    RAD(ZnRingWedgeBase, 2 * z, z / 2),
    // The pole is 35 S tall: S = z / 12 would vanish at the sheet's small size.
    RAD(ZnBigRingPole, (z + 4) / 12),
    RAD(ZnDiscLightning, (3 * z) / 5),
    RAD(ZnMillOutline, 0.5 * z),
    RAD(ZnMillFilled, 0.5 * z),
    RAD(ZnPillarArm, z),
    RAD(ZnPillarHook, (9 * z) / 10),
    RAD(ZnPillarFork, z),
    FLAT(ZnSpireStar, z / 3.0),
    FLAT(ZnSpireStarWings, z / 3.0),
    FLAT(ZnChimneySmoke, 0.6 * z),
    FLAT(ZnChapelCross, 0.7 * z),
    // Upright circles, dots, strokes, stars and grids.
    FLAT(ZnRing, 2 * z),
    FLAT(ZnDisc, 2 * z),
    FLAT(ZnRingCoreDisc, 2 * z),
    FLAT(ZnRingSmallDisc, 2 * z),
    FLAT(ZnRingDotSmall, 2 * z),
    FLAT(ZnSquareRingDot, 2 * z),
    FLAT(ZnRingTopTriangle, (3 * z) / 2, (5 * z) / 2),
    ENTRY("ZnRingDotCode 50", false, ZnRingDotCode(cv, 50, X, Y, (3 * z) / 2, z)),
    ENTRY("ZnRingDotCode 51", false, ZnRingDotCode(cv, 51, X, Y, (3 * z) / 2, z)),
    ENTRY("ZnRingBowtieCode 113", false, ZnRingBowtieCode(cv, 113, X, Y, 1.25 * z)),
    ENTRY("ZnRingBowtieCode 114", false, ZnRingBowtieCode(cv, 114, X, Y, 1.25 * z)),
    ENTRY("ZnRingLongRays 2261", false, ZnRingLongRays(cv, X, Y, 2261, z)),
    ENTRY("ZnRingLongRays 2262", false, ZnRingLongRays(cv, X, Y, 2262, z)),
    FLAT(ZnRingInRays8Dot, (5 * z) / 4),
    FLAT(ZnThreeDiscs, z / 2, 2 * z),
    FLAT(ZnDotFountain, 1.0 * z),
    FLAT(ZnStarStrokes, 2 * z),
    FLAT(ZnStarFilled, 11, 2 * z),
    FLAT(ZnTwoPeaks, (5 * z) / 4),
    FLAT(ZnDiagonalCross, 2 * z),
    FLAT(ZnDashLevel, 2 * z),
    FLAT(ZnThreeBarsStaggered, (3 * z) / 5),
    FLAT(ZnBarSCurve, (5 * z) / 2),
    FLAT(ZnRectDiagonal, 2 * z, z),
    FLAT(ZnRectEnvelope, 2.5 * z),
    FLAT(ZnRectSplayedLegs, (4 * z) / 3, z),
    FLAT(ZnHashGrid, 2 * z, z),
    FLAT(ZnBranchedZigzag, z / 2, z / 2),
    ENTRY("PrnZaboloch5", false, ::PrnZaboloch5(cv, X, Y, z)),
    // Turned arrows, hulls, crescents, wedges and chevrons.
    RAD(ZnRingHalfPie, 1.5 * z),
    RAD(ZnArchFilled, 3.0 * z),
    RAD(ZnCrescentDot, 1.6 * z),
    RAD(ZnShipHull, z / 2),
    RAD(ZnTrapeziumFilled, 1.6 * z),
    RAD(ZnTriangleDownDot, 2 * z),
    RAD(ZnDiscZigzagTail, (4 * z) / 5),
    RAD(ZnDiscX, (4 * z) / 3),
    RAD(ZnLightningArrow, 0.7 * z),
    RAD(ZnArrowHatched, (2 * z) / 5),
    RAD(ZnDotsGridBox, 2.5 * z),
    RAD(ZnBoxTrussWedge, 0.9 * z),
    RAD(ZnCrossLongArm, (4 * z) / 5),
    RAD(ZnChevronTurned, (3 * z) / 2, 2 * z),
    RAD(ZnSlantVee, z / 2),
    RAD(ZnDashTurned, 2 * z),
};

}  // namespace

std::span<const Entry> secondHalf() { return kEntries; }

}  // namespace topo::catalogue

// The rings, crosses, dots, filled polygons, posts and turned rectangles. Each size is
// scaled so that the symbol reaches about two to three Sizes from its point, which
// keeps the contact sheet even and every entry inside the catalogue-wide box; routines
// that choose their figure by the object code have one entry per figure.
#include "catalogue_list.h"
#include "crosses_bars.h"
#include "dots.h"
#include "entry_macros.h"
#include "filled_polygons.h"
#include "posts_flags.h"
#include "rings_suns.h"
#include "turned_rects.h"

namespace topo::catalogue {

namespace {

using namespace topo::ps;

// Builds a fixed table in which each row pairs a label with a small function that draws one symbol
// on the canvas passed to it. A row holds no position or size of its own: X, Y, z and a arrive
// when its function is called, and the row turns z into the arguments its routine takes. FLAT and
// RAD rows take the label from the routine's name, and the true or false beside it records whether
// the angle is passed on. The table is private to this file and is reached through the span
// returned at the end.
const Entry kEntries[] = {
    // Rings, suns and half rings.
    FLAT(ZnSunRays8, z),
    FLAT(ZnRingInRays8, double(z)),
    FLAT(ZnSunRays6, z),
    FLAT(ZnRingInRays6, double(z)),
    FLAT(ZnRingInRays5, double(z)),
    FLAT(ZnSun6, z),
    FLAT(ZnSun6Hook, (2 * z) / 3),
    FLAT(ZnSunHooks, z),
    FLAT(ZnRingSlash, z),
    FLAT(ZnRingX, z),
    FLAT(ZnRingBar, z),
    FLAT(ZnRingW, z, z / 2),
    FLAT(ZnRingBaseline, z),
    FLAT(ZnRingTopHalf, z),
    FLAT(ZnRingDot, z, z / 3),
    FLAT(ZnRingThreeDots, z, z / 6, z / 3),
    FLAT(ZnRingThreeDotsLeaf, z, z / 6, z / 3),
    FLAT(ZnRingSixDots, z, z / 4, z / 3),
    FLAT(ZnHalfRing, z),
    FLAT(ZnHalfRingStem, z),
    FLAT(ZnHalfRingBase, z),
    FLAT(ZnHalfRingTail, z),
    FLAT(ZnHalfRingRays, z),
    FLAT(ZnDomeDashes, z),
    // Crosses, bars and stroke figures.
    FLAT(ZnCross, 0.8 * z),
    FLAT(ZnCrossNoLeft, 0.8 * z),
    FLAT(ZnCrossNoTop, 0.8 * z),
    FLAT(ZnCrossNoRight, 0.8 * z),
    FLAT(ZnCrossNoBottom, 0.8 * z),
    FLAT(ZnPlus, 2 * z),
    FLAT(ZnPlusUpright, 2 * z),
    FLAT(ZnCrossOpen, z),
    FLAT(ZnTeeDown, 2 * z, z),
    FLAT(ZnTeeUp, 2 * z, z),
    FLAT(ZnTwoBars, 2 * z, z),
    FLAT(ZnThreeBars, z, 2 * z),
    FLAT(ZnStepBars, z),
    FLAT(ZnThreeSlants, z),
    FLAT(ZnVee, 2 * z),
    FLAT(ZnChevronUp, 2.0 * z),
    FLAT(ZnAngleMark, 2.0 * z),
    FLAT(ZnStemFoot, 2.0 * z),
    FLAT(ZnStemTwigs, 2.0 * z),
    FLAT(ZnArrowDown, 2.0 * z),
    FLAT(ZnTwigBranches, 4.0 * z),
    FLAT(ZnStemZigzag, 2 * z),
    FLAT(ZnChainLink, 4.0 * z),
    FLAT(ZnGableLine, z),
    FLAT(ZnPentagonRough, z / 2),
    FLAT(ZnGate, 1.5 * z),
    FLAT(ZnGateSill, 1.5 * z),
    FLAT(ZnCrossArrowsUp, (3 * z) / 2, z / 2),
    FLAT(ZnCrossArrowsDown, (3 * z) / 2, z / 2),
    FLAT(ZnSquareFourArrows, 2 * z, z),
    FLAT(ZnTwoHookedPosts, 2 * z),
    // Dots and dot groups.
    FLAT(ZnDiscOnStem, z / 3, 2 * z),
    FLAT(ZnThreeDotsRow, z / 3, z),
    FLAT(ZnTwoDotsRow, z / 3, z),
    FLAT(ZnVeeTwoDots, 2 * z),
    FLAT(ZnDiscTwoDots, z / 2, z / 2, z),
    FLAT(ZnPostTwoDots, z / 3, z),
    FLAT(ZnTripodDots, z / 4, z / 2),
    FLAT(ZnFourDotsRow, z / 4),
    FLAT(ZnSixDots, z / 5),
    FLAT(ZnThreeDotsTriangle, z, z / 3),
    FLAT(ZnDotsCurve, z / 2),
    ENTRY("ZnDotRing8 1950", false, ZnDotRing8(cv, X, Y, 1950, z / 4, z)),
    ENTRY("ZnDotRing8 1970", false, ZnDotRing8(cv, X, Y, 1970, z / 4, z)),
    FLAT(ZnDotStemHorns, 2 * z),
    FLAT(ZnDiscPostBar, z),
    FLAT(ZnTriangleDot, 2 * z),
    FLAT(ZnTriangleDotRays, 2 * z),
    // Filled polygons, wedges and turned squares.
    RAD(ZnAircraft, 6.0 * z),
    RAD(ZnCrescent, z / 3),
    FLAT(ZnThreeWedges, z / 2),
    RAD(ZnThreeWedgesTurned, z / 2),
    FLAT(ZnPennant, z),
    RAD(ZnPennantTurned, z),
    FLAT(ZnNotchedBar, z),
    RAD(ZnNotchedBarTurned, z),
    RAD(ZnFivePetals, z / 3.0),
    FLAT(ZnFourWedges, 2 * z),
    RAD(ZnTwoWedgesOut, (2 * z) / 3),
    RAD(ZnHalfTriangle, 4 * z),
    RAD(ZnHalfSquare, 4 * z),
    RAD(ZnHalfSquareChimney, 2 * z),
    RAD(ZnSquareDot, 2 * z),
    RAD(ZnSquareDotRays, (3 * z) / 2),
    RAD(ZnBoxArch, 2 * z),
    RAD(ZnBoatMasts, z / 3),
    FLAT(ZnFlagSlant, 2 * z),
    // Posts, flags, spikes, towers and buildings.
    RAD(ZnRingSpike, (3 * z) / 4),
    RAD(ZnDiscSpike, (3 * z) / 4),
    RAD(ZnRingFilledSpike, (3 * z) / 4),
    RAD(ZnRingSpikeFlame, z / 2),
    RAD(ZnDiscStemPennant, (3 * z) / 4),
    RAD(ZnTower, 2 * z),
    RAD(ZnTowerMast, (3 * z) / 2),
    RAD(ZnTowerNarrow, 2 * z),
    RAD(ZnStemHalfDisc, (3 * z) / 4, z),
    RAD(ZnPostX, 2 * z),
    RAD(ZnPostXTall, 2 * z),
    RAD(ZnRingPostX, 2 * z),
    ENTRY("ZnFlagOnBase 700", true, ZnFlagOnBase(cv, 700, X, Y, z, a)),
    ENTRY("ZnFlagOnBase 712", true, ZnFlagOnBase(cv, 712, X, Y, z, a)),
    ENTRY("ZnMarkOnPost 520", true, ZnMarkOnPost(cv, X, Y, z / 2, 2 * z, 520, a)),
    ENTRY("ZnMarkOnPost 540", true, ZnMarkOnPost(cv, X, Y, z / 2, 2 * z, 540, a)),
    RAD(ZnRingZigzag, z, (3 * z) / 2),
    FLAT(ZnMarkPostArc, z / 2, 2 * z),
    FLAT(ZnFunnelPost, z, 2 * z),
    RAD(ZnHouseMast, z / 2),
    RAD(ZnTriangleMastArrows, z),
    FLAT(ZnHouseMastUpright, z / 2),
    RAD(ZnSpireFlag, z / 2),
    FLAT(ZnMastArms, z / 2, z),
    FLAT(ZnDotArchMastX, z),
    FLAT(ZnSpireBase, z),
    FLAT(ZnDoubleLineDotX, z),
    // Turned rectangles, filled blocks and dot patterns.
    ENTRY("PrnRasvalU", true, PrnRasvalU(cv, X, Y, 2 * z, z, a)),
    ENTRY("PrnRasval10U", true, PrnRasval10U(cv, X, Y, 2 * z, z, a)),
    ENTRY("PrnBlokPostU", true, PrnBlokPostU(cv, X, Y, 2 * z, a)),
    ENTRY("OporaBet", true, OporaBet(cv, z, 2 * z, X, Y, a)),
    RAD(ZnRectFilled, 2 * z, z),
    RAD(ZnSquareFilled, (3 * z) / 2),
    RAD(ZnThreeSquaresBar, z / 2),
    RAD(ZnFourSquaresCorners, (2 * z) / 3),
    RAD(ZnRectStemChevron, z / 3, (2 * z) / 3),
    RAD(ZnRectTwoDots, 2 * z, z),
    RAD(ZnSquareQuarterFilled, 2 * z),
    RAD(ZnSquareTriangle, 2 * z),
    RAD(ZnRectHalfFilled, 2 * z, z),
    RAD(ZnRectHalfFilledFrame, 2 * z, z),
    RAD(ZnRectHalfFilledFeet, 2 * z, z),
    RAD(ZnSquareHalfLongSides, 2 * z),
    RAD(ZnRectInRectFilled, z, 2 * z),
};

}  // namespace

// Returns a view of the table, not a copy. The array has static storage, so the view does not
// dangle when the function returns, and the const element type keeps callers from changing rows
// through it. The length comes from the array type, so a row added or removed above changes the
// span's size with no count to update. Entries appear in the order they are written in the table,
// so moving a row changes its index here.
std::span<const Entry> firstHalf() { return kEntries; }

}  // namespace topo::catalogue

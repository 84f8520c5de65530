// The exports of Pathsigns.so: the linear symbols for print. Besides these it carries
// the maths of maths.h and the setter SetMapWindow (setters.h). Points and sizes are in
// canvas units, directions in radians from the canvas x axis towards its y axis; the
// mark side is A + pi/2, to the right of the direction of travel on the y-down canvas.
// Some markers draw PrnLuk of Pointsigns.so, looked up among the modules that the host
// has loaded into its process.
#pragma once

#include <topokit/canvas.h>
#include <topokit/export.h>
#include <topokit/maths.h>
#include <topokit/setters.h>
#include <topokit/types.h>

#include <cstdint>
#include <span>

// --- Pen steps ---

// A pen is a pair of doubles that walks along a line; a step of Len along the direction
// A moves it by Len (cos A, sin A).

// An inked step: a stroke from the rounded pen to the rounded pen after the step.
// Len and A are only read.
TOPOKIT_EXPORT void Shtrih(topo::Canvas& Canvas, double& X, double& Y, double& Len, double& A);
// A step without ink: the pen moves, nothing is drawn.
TOPOKIT_EXPORT void Probel(double& X, double& Y, double& Len, double& A);

namespace topokit {
TOPOKIT_NAME(Shtrih);
TOPOKIT_NAME(Probel);
}  // namespace topokit

// --- The dash-pattern walker ---

// A dash of Dash and a gap of Gap follow each other along the polyline, carried across
// the vertices. A vertex with a negative X breaks the line: both segments that touch it
// are left out, as is a segment whose two points coincide.

// Dashes of Dash and gaps of Gap along Pts, beginning with a dash at the first point of
// the first segment that is drawn. Gap and Dash are meant to be positive; see
// DashWalker::walk for what other sizes give.
TOPOKIT_EXPORT void PrnRuslo(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double Gap,
                             double Dash);

namespace topokit {
TOPOKIT_NAME(PrnRuslo);
}  // namespace topokit

// --- Dash walkers with dots, markers, rings and arrow heads ---

// Each runs the dash walker along Pts and adds its elements where a gap ends, in the
// host's pen and brush.

// Boundary lines: after every dash and its gap a group of dots of radius R, Gap apart
// and followed by a gap: three dots when N is 3, two for any other N.
TOPOKIT_EXPORT void PrnGranObl(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double Gap,
                               double Dash, int32_t R, int32_t N);
// After every N dashes (every 256 with N = 0) a marker of radius R and a gap. With Kind
// clear a filled circle; with Kind set, N = 1 adds a dot of 0.2 R inside the circle, N = 2
// draws the point symbol PrnLuk and N = 3 a circle with a filled half.
TOPOKIT_EXPORT void PrnGazoprd(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double Gap,
                               double Dash, int32_t R, uint8_t N, uint8_t Kind);
// After every N dashes a ring element (a dash of Dash with a circle of radius R in its
// middle) and a gap. With N of 1 or 0 the whole dashes are left out and only the rings
// remain (with N = 0 one after every 256 gaps).
TOPOKIT_EXPORT void PrnKiariz(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double Gap,
                              double Dash, int32_t R, uint8_t N);
// As PrnKiariz, but with N = 1 the dashes stay: dash, gap, ring, gap, dash ...
TOPOKIT_EXPORT void PrnOgrMetFund5(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double Gap,
                                   double Dash, int32_t R, uint8_t N);
// Cables: every other dash, from the first on, carries an arrow head of barb length
// ArrowLen at each end (a double head when Double2 is not 0). A remainder of a third of
// Dash or less after a gap at a vertex is left blank, and the next dash begins at the
// vertex.
TOPOKIT_EXPORT void PrnKabel(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double Gap,
                             double Dash, double ArrowLen, uint8_t Double2);

namespace topokit {
TOPOKIT_NAME(PrnGranObl);
TOPOKIT_NAME(PrnGazoprd);
TOPOKIT_NAME(PrnKiariz);
TOPOKIT_NAME(PrnOgrMetFund5);
TOPOKIT_NAME(PrnKabel);
}  // namespace topokit

// --- Single-point line elements ---

// Each element is drawn at one point P = (X, Y) and turned to the direction A of the
// line there. A zero size collapses an element onto its point and a negative one turns
// it to the other side. No element changes the pen or the brush.

// Strokes and bars.
// A slope tick from P + L dir A back to P.
TOPOKIT_EXPORT void PrnOtks(topo::Canvas& Canvas, double X, double Y, double L, double A);
// The tick, and a dot of radius R at L + 8R along A.
TOPOKIT_EXPORT void PrnOtksUkrp(topo::Canvas& Canvas, double X, double Y, double L, double A,
                                double R);
// A bar of length 2L along A, centred on P.
TOPOKIT_EXPORT void Tramvay(topo::Canvas& Canvas, double X, double Y, double L, double A);
// The bar and a bar across it, from the left to the mark side.
TOPOKIT_EXPORT void Krest(topo::Canvas& Canvas, double X, double Y, double L, double A);
// Two equilateral triangles of side L on a common base of length L along the line.
TOPOKIT_EXPORT void Monorels(topo::Canvas& Canvas, double X, double Y, double L, double A);
// A bar of length 2L across the line, L when bit 0 of Half is set.
TOPOKIT_EXPORT void Valik(topo::Canvas& Canvas, double X, double Y, double L, double A,
                          uint8_t Half);
// A tick of length L across the line: to the mark side when bit 0 of Side is set.
TOPOKIT_EXPORT void PrnZapoved(topo::Canvas& Canvas, double X, double Y, double L, double A,
                               uint8_t Side);
// A bracket open in the direction of travel, 2L wide and L deep.
TOPOKIT_EXPORT void LotokLes(topo::Canvas& Canvas, double X, double Y, double L, double A);
// Filled shapes.
// A triangle on a base of 2L along the line, its apex K L to the mark side.
TOPOKIT_EXPORT void Porogi(topo::Canvas& Canvas, double X, double Y, double L, double A, uint8_t K);
// A narrow triangle: a base of 2L/3 along the line, its apex L to the mark side.
TOPOKIT_EXPORT void StenkaPodporn(topo::Canvas& Canvas, double X, double Y, double L, double A);
// A triangle with its base of 2W across the line at P and its apex L ahead.
TOPOKIT_EXPORT void PrnPodprn(topo::Canvas& Canvas, double X, double Y, double L, double W,
                              double A);
// A triangle on a base of 2L, its apex K L away leaning forward by 60 degrees: on the
// mark side when Side is 0, else on the other side.
TOPOKIT_EXPORT void GryadaKam(topo::Canvas& Canvas, double X, double Y, double L, double A,
                              uint8_t K, uint8_t Side);
// A pentagon shaped like a house on the mark side, 2L wide and L high.
TOPOKIT_EXPORT void OgradaMetall(topo::Canvas& Canvas, double X, double Y, double L, double A);
// Two squares of side 2L, one on each side of the line, each L away from it.
TOPOKIT_EXPORT void Estakada(topo::Canvas& Canvas, double X, double Y, double L, double A);
// Circles, arcs and dots.
// A filled circle of radius R at P.
TOPOKIT_EXPORT void CircleM(topo::Canvas& Canvas, double X, double Y, double R);
// A filled circle of radius R at P + L dir A.
TOPOKIT_EXPORT void BeregUkrp(topo::Canvas& Canvas, double X, double Y, double L, double A,
                              double R);
// Three filled circles of radius R: at P, and L away at 45 degrees ahead and behind on
// the mark side.
TOPOKIT_EXPORT void PrnOtmelNew(topo::Canvas& Canvas, double X, double Y, double L, double A,
                                double R);
// A row of dots along A over about L, the first of radius D at P, the following D/2, D/3
// ... until a radius of 0.55 or less, which then stays. L and D must be positive;
// otherwise nothing is drawn.
TOPOKIT_EXPORT void PrnOtmel(topo::Canvas& Canvas, double X, double Y, double L, double A,
                             double D);
// An arc near the points E and F that lie R from P along B and B + pi: on the box from
// E - R dir A to F + R dir(B + pi), from the radial through E - (R dir A)/2 to the one
// through F + (R dir(B + pi))/2, each offset rounded on its own and halved towards zero.
TOPOKIT_EXPORT void Perekat(topo::Canvas& Canvas, double X, double Y, double R, double A, double B);
// A spring: a filled circle of radius S at the integer point and a wavy tail across A.
TOPOKIT_EXPORT void PrnRodnikL(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
// Arrow heads.
// A head of barb length L whose tip is at P and whose barbs open forward along A; with
// Double2 not 0 a second head of 0.75 L, 0.75 L ahead of it.
TOPOKIT_EXPORT void strlkarier(topo::Canvas& Canvas, double X, double Y, double A, double L,
                               uint8_t Double2);
// A head of barb length L whose tip is at P and which points along A; with Double2 not 0
// a second head of 0.75 L, 0.75 L behind it.
TOPOKIT_EXPORT void strlkavan(topo::Canvas& Canvas, double X, double Y, double A, double L,
                              uint8_t Double2);

namespace topokit {
TOPOKIT_NAME(PrnOtks);
TOPOKIT_NAME(PrnOtksUkrp);
TOPOKIT_NAME(Tramvay);
TOPOKIT_NAME(Krest);
TOPOKIT_NAME(Monorels);
TOPOKIT_NAME(Valik);
TOPOKIT_NAME(PrnZapoved);
TOPOKIT_NAME(LotokLes);
TOPOKIT_NAME(Porogi);
TOPOKIT_NAME(StenkaPodporn);
TOPOKIT_NAME(PrnPodprn);
TOPOKIT_NAME(GryadaKam);
TOPOKIT_NAME(OgradaMetall);
TOPOKIT_NAME(Estakada);
TOPOKIT_NAME(CircleM);
TOPOKIT_NAME(BeregUkrp);
TOPOKIT_NAME(PrnOtmelNew);
TOPOKIT_NAME(PrnOtmel);
TOPOKIT_NAME(Perekat);
TOPOKIT_NAME(PrnRodnikL);
TOPOKIT_NAME(strlkarier);
TOPOKIT_NAME(strlkavan);
}  // namespace topokit

// --- Vertex and pole signs ---

// Nothing carries from one segment to the next: the sign of a vertex comes with the
// segment that starts there, so the last point of a line gets none. A byte flag counts
// as set when it is not 0.

// The outline, without the segments that touch a break, and a cross of arm R at the mean
// of the first point and the third to the last (the second point is not part of it, break
// points are). No points draw nothing.
TOPOKIT_EXPORT void CimetierPrn(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t R);
// The first segment and a bar of length W across its end, from the mark side to the
// other. Only the first two points are used; fewer draw nothing.
TOPOKIT_EXPORT void PrnPerehodPK(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double W);
// Two strokes of L from the second point: back along the first segment and on along the
// second. Only the first three points are used; fewer draw nothing.
TOPOKIT_EXPORT void PrnMestoShirn3(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double L);
// A power line: a round pylon of radius W or a filled rectangle (W div 2 along, H across)
// at each vertex, and arrow heads of 0.84 ArrowSize at 2.5 ArrowSize from the segment's
// ends: the backward head not on the last segment.
TOPOKIT_EXPORT void PrnLep10(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t W,
                             int32_t H, double ArrowSize, uint8_t RoundPylon);
// A power line stopping W short of each vertex: a round pylon (with a centre dot when Dot
// is set), a framed rectangle (Dot set) or a filled one, and heads of ArrowSize at
// 4 ArrowSize from both ends of every segment at least 8 ArrowSize long, doubled when
// Double2 is set.
TOPOKIT_EXPORT void PrnLep5(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t W,
                            int32_t H, double ArrowSize, uint8_t RoundPylon, uint8_t Double2,
                            uint8_t Dot);
// A communication line: poles of radius 2 Round(D/4), filled or outlined, and two dots at
// 4D from both ends of every segment at least 8D long.
TOPOKIT_EXPORT void PrnSvjaz5(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double D,
                              uint8_t Filled);
// The supports of a flume, without the line: at each vertex an open square of side S on
// either side, W off the line, with a dot in it.
TOPOKIT_EXPORT void PrnLotok5(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t W,
                              int32_t S);

namespace topokit {
TOPOKIT_NAME(CimetierPrn);
TOPOKIT_NAME(PrnPerehodPK);
TOPOKIT_NAME(PrnMestoShirn3);
TOPOKIT_NAME(PrnLep10);
TOPOKIT_NAME(PrnLep5);
TOPOKIT_NAME(PrnSvjaz5);
TOPOKIT_NAME(PrnLotok5);
}  // namespace topokit

// --- Dashes fitted to the sides of an outline ---

// Each side gets a dash at both of its corners, and the dashes between are stretched by
// whole canvas units to fill the side.

// With four or more points every side from Pts[i] to Pts[i+1] is dashed on its own, with
// half a dash at each end. With two or three points only the first segment is drawn, in
// a pattern symmetric about its middle. Fewer than two points draw nothing. Gap + Dash
// of 0 on a side long enough to need a pattern is a division by zero (MathError).
TOPOKIT_EXPORT void PrnNaves(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double Gap,
                             double Dash);

namespace topokit {
TOPOKIT_NAME(PrnNaves);
}  // namespace topokit

// --- Coded marks at a step along a line ---

// The object code chooses the mark; the spacing runs on across the vertices, the first
// mark falling half a step after the first point. The line itself is not drawn.

// Step is the distance between marks and must be positive (any other Step draws
// nothing); marks finer than 1/1024 of a canvas unit are left out, so such a Step draws
// nothing too. Len is the size of a mark. A vertex with a negative X is an ordinary point.
TOPOKIT_EXPORT void PrnOtkos5(topo::Canvas& Canvas, int32_t Code, std::span<const topo::RNn> Pts,
                              double Step, double Len);

namespace topokit {
TOPOKIT_NAME(PrnOtkos5);
}  // namespace topokit

// --- Offset lines and bands ---

// The offsets lie to the right (A + pi/2) and the left of each segment. A line of fewer
// than two points, or one that needs a direction that does not exist, draws nothing.
// Kind 10 smooths the offset lines with a cubic B-spline.

// Two lines at W on either side of Pts, the left one first.
TOPOKIT_EXPORT void PrnDoishParallel(topo::Canvas& Canvas, std::span<const topo::RNn> Pts,
                                     int32_t W, uint8_t Kind);
// The same two lines dashed by PrnRuslo with Gap and Dash, the right one first.
TOPOKIT_EXPORT void PrnDoishParallelDot(topo::Canvas& Canvas, std::span<const topo::RNn> Pts,
                                        double Gap, double Dash, int32_t W, uint8_t Kind);
// A filled band of half-width W around Pts, each segment offset on its own (no joins).
TOPOKIT_EXPORT void PrnAvtoDor200(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t W);
// A filled band from about the line to about 2W on its right.
TOPOKIT_EXPORT void ColoredGran(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t W);
// A greenhouse 0.6 W wide on the segment Pts[0]-Pts[1], barred every 2 W (further points
// are ignored). A W of zero or below lays the outline without bars.
TOPOKIT_EXPORT void PrnParnik(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double W);
// A river of half-width W0 at the first point growing evenly to W1 at the last: two
// outlines (Fill 0) or a filled band (any other Fill).
TOPOKIT_EXPORT void PrnReka(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double W0,
                            double W1, uint8_t Kind, uint32_t Fill);

namespace topokit {
TOPOKIT_NAME(PrnDoishParallel);
TOPOKIT_NAME(PrnDoishParallelDot);
TOPOKIT_NAME(PrnAvtoDor200);
TOPOKIT_NAME(ColoredGran);
TOPOKIT_NAME(PrnParnik);
TOPOKIT_NAME(PrnReka);
}  // namespace topokit

// --- Hatching inside an outline ---

// Hatches the inside of Pts with lines along x (Vertical 0) or along y (Vertical not 0),
// Round(B) apart, walked in steps of Round(0.1 A) that keep 0.05 A clear of the edges
// between consecutive points; the inside test closes the ring from the last point to
// the first. A step or spacing that rounds to 0 is taken as 1.
TOPOKIT_EXPORT void PrnNeft(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double A,
                            double B, uint8_t Vertical);

namespace topokit {
TOPOKIT_NAME(PrnNeft);
}  // namespace topokit

// --- Slope marks and fences ---

// The top edge (not for codes 2440 and 2441), a form at its first point, and marks at
// every S along Top, each running from a top mark towards its partner on Bottom: as many
// partners spaced evenly along Bottom, the last top mark paired with Bottom's end. The
// code chooses the mark and the form; codes 1680, 2800 and 2802 draw filled triangles and
// leave the canvas pen Round(L/8) wide. When the first bottom segment crosses the
// perpendicular to the top edge at Top[0] (on the right of travel), Bottom[0] is moved to
// that crossing, in the caller's array. S must be positive and finite: any other S, and
// an empty Top or Bottom, draw nothing and leave Bottom as it was. An S finer than 1/1024
// of a canvas unit leaves the marks out: the top edge and the form at its first point stay.
TOPOKIT_EXPORT void PrnOtksSkala5(topo::Canvas& Canvas, int32_t Code,
                                  std::span<const topo::RNn> Top, std::span<topo::RNn> Bottom,
                                  double S, double L);
// Bars of length 2L across the line at its first point, at every Step (the first on the
// first segment one Step from its start, none within half a Step of its end; from the
// second segment on at (m + 1/2) Step along the line) and at its last point; code 4730
// adds a second bar L farther on at every inner place. A vertex with a negative X breaks
// the line: the segments touching it are not walked. Step must be positive and finite:
// any other Step draws nothing. A Step finer than 1/1024 of a canvas unit leaves out the
// bars between the first and the last point.
TOPOKIT_EXPORT void PrnOgrada500(topo::Canvas& Canvas, int32_t Code, std::span<const topo::RNn> Pts,
                                 double Step, double L);

namespace topokit {
TOPOKIT_NAME(PrnOtksSkala5);
TOPOKIT_NAME(PrnOgrada500);
}  // namespace topokit

// --- The circle through three map points ---

// A centre is handed back as a canvas pixel, (0, 0) standing for none. The map points
// need three elements, the canvas points one (PrnKrugD) or three (PrnDugaD); shorter
// arrays raise std::out_of_range.

// The pixel of the centre of the circle through MapPts[0..2], or (0, 0) when this try
// finds none. With UseRec the centre goes through the orientation record; otherwise
// x = Offset + Round((Y - OY) Scale), y = Offset + Round((OX - X) Scale), the origin
// (OX, OY) being (X0, Y0), or, for Mode 2 with Geo 1, their plane coordinates about L0
// with the false easting.
TOPOKIT_EXPORT void PrnCentr(std::span<const topo::RDn> MapPts, uint8_t Mode, uint8_t Geo,
                             double X0, double Y0, double L0, int32_t& ScrX, int32_t& ScrY,
                             double Scale, int32_t Offset, uint8_t UseRec, topo::RZemPar Rec);
// The circle through the three points: filled for Kind 11, else an open circle; its
// radius reaches ScrPts[0].
TOPOKIT_EXPORT void PrnKrugD(topo::Canvas& Canvas, std::span<const topo::RNn> ScrPts, int32_t Mode,
                             uint8_t Geo, uint8_t Kind, double X0, double Y0, double L0,
                             std::span<const topo::RDn> MapPts, double Scale, int32_t Offset,
                             uint8_t UseRec, topo::RZemPar Rec);
// The arc (Kind 2) or the chord (any other Kind) from the radial through ScrPts[2] to
// the radial through ScrPts[0].
TOPOKIT_EXPORT void PrnDugaD(topo::Canvas& Canvas, std::span<const topo::RNn> ScrPts, int32_t Mode,
                             uint8_t Geo, uint8_t Kind, double X0, double Y0, double L0,
                             std::span<const topo::RDn> MapPts, double Scale, int32_t Offset,
                             uint8_t UseRec, topo::RZemPar Rec);

namespace topokit {
TOPOKIT_NAME(PrnCentr);
TOPOKIT_NAME(PrnKrugD);
TOPOKIT_NAME(PrnDugaD);
}  // namespace topokit

namespace topokit {
// Every export of Pathsigns.so besides the maths (kMathsExports).
inline constexpr const char* kPathsignsExports[] = {kShtrih,
                                                    kProbel,
                                                    kPrnRuslo,
                                                    kPrnGranObl,
                                                    kPrnGazoprd,
                                                    kPrnKiariz,
                                                    kPrnOgrMetFund5,
                                                    kPrnKabel,
                                                    kPrnOtks,
                                                    kPrnOtksUkrp,
                                                    kTramvay,
                                                    kKrest,
                                                    kMonorels,
                                                    kValik,
                                                    kPrnZapoved,
                                                    kLotokLes,
                                                    kPorogi,
                                                    kStenkaPodporn,
                                                    kPrnPodprn,
                                                    kGryadaKam,
                                                    kOgradaMetall,
                                                    kEstakada,
                                                    kCircleM,
                                                    kBeregUkrp,
                                                    kPrnOtmelNew,
                                                    kPrnOtmel,
                                                    kPerekat,
                                                    kPrnRodnikL,
                                                    kstrlkarier,
                                                    kstrlkavan,
                                                    kCimetierPrn,
                                                    kPrnPerehodPK,
                                                    kPrnMestoShirn3,
                                                    kPrnLep10,
                                                    kPrnLep5,
                                                    kPrnSvjaz5,
                                                    kPrnLotok5,
                                                    kPrnNaves,
                                                    kPrnOtkos5,
                                                    kPrnDoishParallel,
                                                    kPrnDoishParallelDot,
                                                    kPrnAvtoDor200,
                                                    kColoredGran,
                                                    kPrnParnik,
                                                    kPrnReka,
                                                    kPrnNeft,
                                                    kPrnOtksSkala5,
                                                    kPrnOgrada500,
                                                    kPrnCentr,
                                                    kPrnKrugD,
                                                    kPrnDugaD,
                                                    kSetMapWindow};
}  // namespace topokit

// The exports of Screensigns.so: the screen symbols, at built-in pixel sizes. Besides
// these it carries the maths of maths.h and the three setters of setters.h. It loads
// Sheetdialogs.so while it is loaded, for the ground-to-image transform ZemCoordInt.
#pragma once

#include <topokit/canvas.h>
#include <topokit/export.h>
#include <topokit/maths.h>
#include <topokit/setters.h>
#include <topokit/types.h>

#include <cstdint>
#include <span>
#include <vector>

// --- Ornaments at a step along a line ---

// ComOtkos reads the object code in the plain classifier, ComOtkos5 in the "5" one;
// the placement is the same. The line itself is not drawn.

// Marks every Step pixels (12 for the code 2560, whatever Step says). A Step below 1
// cannot advance along the line and draws nothing.
TOPOKIT_EXPORT void ComOtkos(topo::Canvas& Canvas, int32_t Code, std::span<const topo::RNn> Pts,
                             int32_t Step);
TOPOKIT_EXPORT void ComOtkos5(topo::Canvas& Canvas, int32_t Code, std::span<const topo::RNn> Pts,
                              int32_t Step);

namespace topokit {
TOPOKIT_NAME(ComOtkos);
TOPOKIT_NAME(ComOtkos5);
}  // namespace topokit

// --- Polyline and area symbols ---

// A point with a negative X breaks the line in the exports that say so. An array
// shorter than the points an export reads draws nothing.

// One stroke from Pts[0] to Pts[1].
TOPOKIT_EXPORT void D_Kontset(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// The line with cross ticks of 5 px every 10 px, each segment from its own first
// point; breaks at negative X.
TOPOKIT_EXPORT void TramLine(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// Strips of circles, dots and black pixels for the codes 3860-3862, 3970, 3971 and
// 4740-4743 (the last four with the line); any other code draws nothing. Breaks at
// negative X.
TOPOKIT_EXPORT void D_Polosa(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t Code);
// A pole line: a circle at every point and 10 px stubs from both ends of each segment;
// the codes 1152 and 1154 draw NaprTechen instead.
TOPOKIT_EXPORT void D_Lep(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t Code);
// The filled area of the first N points. A last point whose X differs from the first
// point's is replaced by the first point in the host's array; a break point is drawn
// as the point before it. Done becomes 1.
TOPOKIT_EXPORT void Plosh(topo::Canvas& Canvas, std::span<topo::RNn> Pts, int32_t N, uint8_t& Done);
// The outline (breaks at negative X) and an upright cross at the mean of point 0 and
// points 2 onwards.
TOPOKIT_EXPORT void Cimetier(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// Kind 3: the filled quadrilateral of points 0-3; Kind 4: the filled triangle of
// points 0-2; any other Kind nothing.
TOPOKIT_EXPORT void Figures(topo::Canvas& Canvas, uint8_t Kind, std::span<const topo::RNn> Pts);
// A polyline through every point with an arrowhead on the last one.
TOPOKIT_EXPORT void Vynoska(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);

namespace topokit {
TOPOKIT_NAME(D_Kontset);
TOPOKIT_NAME(TramLine);
TOPOKIT_NAME(D_Polosa);
TOPOKIT_NAME(D_Lep);
TOPOKIT_NAME(Plosh);
TOPOKIT_NAME(Cimetier);
TOPOKIT_NAME(Figures);
TOPOKIT_NAME(Vynoska);
}  // namespace topokit

// --- Circle centres ---

// The screen pixel of the centre of the circle through the first three of the N (3 or
// 4) screen points; the map coordinates are X = X0 - y / Scale, Y = x / Scale + Y0.
// Coincident points give the middle of screen points 0 and 2. Another N, or fewer
// points than N, leaves ScrX and ScrY as they were.
TOPOKIT_EXPORT void Centr(std::span<const topo::RNn> Pts, int32_t N, double Scale, double X0,
                          double Y0, int32_t& ScrX, int32_t& ScrY);
// The screen pixel of the centre of the circle through three map points whose order
// runs clockwise on the screen: Offset + Round((Y - Y0) Scale), Offset + Round((X0 - X)
// Scale), or ZemCoordInt's pixel with the orientation switch on. (0, 0) when there is
// no centre. The second argument is not read.
TOPOKIT_EXPORT void CentrD(std::span<const topo::RDn> MapPts, int32_t Unused, int32_t& ScrX,
                           int32_t& ScrY, double Scale, double X0, double Y0, int32_t Offset);
// The circle through ScrPts[0] about the centre of MapPts: filled for Kind 11, an
// outline otherwise. Without a centre: a message, the pen set red and 2 wide, and a
// disc of radius 10 at ScrPts[0].
TOPOKIT_EXPORT void KrugD(topo::Canvas& Canvas, std::span<const topo::RNn> ScrPts, uint8_t Kind,
                          int32_t HandedOn, std::span<const topo::RDn> MapPts, double Scale,
                          double X0, double Y0, int32_t Offset);
// The arc (Kind 2) or the chord (any other Kind) from the radial through ScrPts[2] to
// the radial through ScrPts[0], on the circle of KrugD.
TOPOKIT_EXPORT void DugaD(topo::Canvas& Canvas, std::span<const topo::RNn> ScrPts, uint8_t Kind,
                          int32_t HandedOn, std::span<const topo::RDn> MapPts, double Scale,
                          double X0, double Y0, int32_t Offset);

namespace topokit {
TOPOKIT_NAME(Centr);
TOPOKIT_NAME(CentrD);
TOPOKIT_NAME(KrugD);
TOPOKIT_NAME(DugaD);
}  // namespace topokit

// --- Rectangle services ---

// The corners are written into the host's array, which is never resized: one too short
// raises std::out_of_range and is left untouched.

// The closed ring of the axis-parallel rectangle with the opposite corners Pts[0] and
// Pts[1]: Pts[0..4] (5 elements).
TOPOKIT_EXPORT void RectUslCr(std::vector<topo::RDn>& Pts);
// The fourth corner Pts[3] of the rectangle with the side Pts[0]-Pts[1] and the width
// from Pts[1] to Pts[2], laid on Pts[2]'s side (4 elements).
TOPOKIT_EXPORT void RectMDop(std::vector<topo::RDn>& Pts);
// As RectMDop, and Pts[2] squared up onto the corner beside Pts[1] (4 elements).
TOPOKIT_EXPORT void RectM(std::vector<topo::RDn>& Pts);

namespace topokit {
TOPOKIT_NAME(RectUslCr);
TOPOKIT_NAME(RectMDop);
TOPOKIT_NAME(RectM);
}  // namespace topokit

// --- Segment and point symbols ---

// Only the first two points are read and none is changed; fewer than two points draw
// nothing.

// The segment with an arrowhead of 6 px barbs at +-30 degrees on Pts[1].
TOPOKIT_EXPORT void NaprTechen(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// NaprTechen with a bar of 8 px across the start.
TOPOKIT_EXPORT void Drenaj(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// The segment with a bar of 8 px across the end.
TOPOKIT_EXPORT void D_PerehodPK(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// A double-headed arrow, barbs of 6 px at +-22.5 degrees.
TOPOKIT_EXPORT void MestoShirn(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// An outlined band 4 px wide along the segment with a bar across its middle.
TOPOKIT_EXPORT void Parnik(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// A bridge with splayed ends from Pts[0], 8 px long, or spanning the segment for the
// codes 1574 and 1578.
TOPOKIT_EXPORT void MostOs(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t Code);
// A footbridge: an axis over the segment with splayed ends.
TOPOKIT_EXPORT void MostPesh(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// A spring: a dot with a bent tail leaving it across the angle A (radians); S scales
// the tail.
TOPOKIT_EXPORT void RodnikL(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
// A scale bar: a double bar of 240 px with seven ticks 40 px apart, from (X, Y).
TOPOKIT_EXPORT void EshlLineDisp(topo::Canvas& Canvas, int32_t X, int32_t Y);

namespace topokit {
TOPOKIT_NAME(NaprTechen);
TOPOKIT_NAME(Drenaj);
TOPOKIT_NAME(D_PerehodPK);
TOPOKIT_NAME(MestoShirn);
TOPOKIT_NAME(Parnik);
TOPOKIT_NAME(MostOs);
TOPOKIT_NAME(MostPesh);
TOPOKIT_NAME(RodnikL);
TOPOKIT_NAME(EshlLineDisp);
}  // namespace topokit

namespace topokit {
// Every export of Screensigns.so besides the maths (kMathsExports).
inline constexpr const char* kScreensignsExports[] = {
    kComOtkos, kComOtkos5,    kD_Kontset,    kTramLine,     kD_Polosa,      kD_Lep,
    kPlosh,    kCimetier,     kFigures,      kVynoska,      kCentr,         kCentrD,
    kKrugD,    kDugaD,        kRectUslCr,    kRectMDop,     kRectM,         kNaprTechen,
    kDrenaj,   kD_PerehodPK,  kMestoShirn,   kParnik,       kMostOs,        kMostPesh,
    kRodnikL,  kEshlLineDisp, kSetMapWindow, kSetCoordMode, kSetOrientation};
}  // namespace topokit

// The circle through three points on the screen: its centre from three screen points
// (Centr) or from the same points in map coordinates (CentrD), and the circle, arc or
// chord through them (KrugD, DugaD). With the orientation switch on, CentrD hands its
// centre to the dialog library's ground-to-image transform instead.
#pragma once

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

// The screen pixel of the centre of the circle through the first three of the N (3 or
// 4) screen points; the map coordinates are X = X0 - y / Scale, Y = x / Scale + Y0.
// Coincident points give the middle of screen points 0 and 2. Another N, or fewer
// points than N, leaves ScrX and ScrY as they were.
TOPO_EXPORT void Centr(std::span<const topo::RNn> Pts, int32_t N, double Scale, double X0,
                       double Y0, int32_t& ScrX, int32_t& ScrY);
// The screen pixel of the centre of the circle through three map points whose order
// runs clockwise on the screen: Offset + Round((Y - Y0) Scale), Offset + Round((X0 - X)
// Scale), or ZemCoordInt's pixel with the orientation switch on. (0, 0) when there is
// no centre. The second argument is not read.
TOPO_EXPORT void CentrD(std::span<const topo::RDn> MapPts, int32_t Unused, int32_t& ScrX,
                        int32_t& ScrY, double Scale, double X0, double Y0, int32_t Offset);
// The circle through ScrPts[0] about the centre of MapPts: filled for Kind 11, an
// outline otherwise. Without a centre: a message, the pen set red and 2 wide, and a
// disc of radius 10 at ScrPts[0].
TOPO_EXPORT void KrugD(topo::Canvas& Canvas, std::span<const topo::RNn> ScrPts, uint8_t Kind,
                       int32_t HandedOn, std::span<const topo::RDn> MapPts, double Scale, double X0,
                       double Y0, int32_t Offset);
// The arc (Kind 2) or the chord (any other Kind) from the radial through ScrPts[2] to
// the radial through ScrPts[0], on the circle of KrugD.
TOPO_EXPORT void DugaD(topo::Canvas& Canvas, std::span<const topo::RNn> ScrPts, uint8_t Kind,
                       int32_t HandedOn, std::span<const topo::RDn> MapPts, double Scale, double X0,
                       double Y0, int32_t Offset);

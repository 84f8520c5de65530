// Figures that are always drawn upright, whatever the direction of the object: rings and
// discs with dots, rays and triangles, stars, peaks, dot groups, crosses, grids and
// dashes. Three members compare the object code with fixed values and add parts for those
// codes; ZnRingDotCode and ZnRingBowtieCode take the code before the device point.
#pragma once

#include <topokit/pointsigns.h>

#include <cstdint>

#include "canvas/canvas.h"
#include "export.h"

namespace topo::ps {

void ZnRing(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnDisc(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnRingCoreDisc(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnRingSmallDisc(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnRingDotSmall(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnSquareRingDot(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnRingTopTriangle(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
// Code 51 adds four rays of length T.
void ZnRingDotCode(topo::Canvas& Canvas, int32_t Code, int32_t X, int32_t Y, int32_t S, int32_t T);
// Codes 113 and 115 add two small triangles above the ring.
void ZnRingBowtieCode(topo::Canvas& Canvas, int32_t Code, int32_t X, int32_t Y, double G);
// Code 2261 adds a ring of radius 3S.
void ZnRingLongRays(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t Code, int32_t S);
void ZnRingInRays8Dot(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnThreeDiscs(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnDotFountain(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnStarStrokes(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
// Code is received and not used.
void ZnStarFilled(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t Code, int32_t S);
void ZnTwoPeaks(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnDiagonalCross(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnDashLevel(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnThreeBarsStaggered(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnBarSCurve(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnRectDiagonal(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnRectEnvelope(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnRectSplayedLegs(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnHashGrid(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnBranchedZigzag(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);

}  // namespace topo::ps

// Dots and dot groups: symbols made of discs, with a few strokes, all upright about
// the device point. The open circle round a disc, ZnRingDot, is one of the rings.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"

namespace topo::ps {

void ZnDiscOnStem(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnThreeDotsRow(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnTwoDotsRow(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnVeeTwoDots(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnDiscTwoDots(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, int32_t U);
void ZnPostTwoDots(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnTripodDots(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnFourDotsRow(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnSixDots(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnThreeDotsTriangle(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnDotsCurve(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
// Code 1970 adds a small open circle at the point.
void ZnDotRing8(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t Code, int32_t S, int32_t T);
void ZnDotStemHorns(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnDiscPostBar(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnTriangleDot(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnTriangleDotRays(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);

}  // namespace topo::ps

// Rings, suns and half rings: symbols built round an open circle or an upper half
// circle. All are drawn upright about the device point.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"

namespace topo::ps {

// S is the ring's radius; the upright rays double it, so allow 2S round the point.
void ZnSunRays8(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
// G is the inner radius where the rays start; the outer ring has about twice that radius.
void ZnRingInRays8(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnSunRays6(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnRingInRays6(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
// The outer radius is 2.1 G, slightly more than in the variants with six and eight rays.
void ZnRingInRays5(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnSun6(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnSun6Hook(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnSunHooks(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnRingSlash(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnRingX(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnRingBar(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
// T is half the height of the zigzag, not its full height.
void ZnRingW(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnRingBaseline(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnRingTopHalf(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnRingDot(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
// S is the ring's radius, T the dots' radius and U their offset from the centre; being plain
// integers, they can be swapped without an error from the compiler.
void ZnRingThreeDots(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, int32_t U);
void ZnRingThreeDotsLeaf(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T,
                         int32_t U);
void ZnRingSixDots(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, int32_t U);
void ZnHalfRing(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnHalfRingStem(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnHalfRingBase(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnHalfRingTail(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
// S is where the rays stop near the centre; the arc's radius is 3S.
void ZnHalfRingRays(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
// S is a quarter of the dome's width.
void ZnDomeDashes(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);

}  // namespace topo::ps

// Structures standing on the device point and rising towards -v: masts, spikes, rings
// with masts, mills, pillars, spires, a chimney and a chapel. Most turn by the angle A
// (radians); ZnSpireStar, ZnSpireStarWings, ZnChimneySmoke and ZnChapelCross are always
// upright.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"

namespace topo::ps {

// Waves: zero draws the mast alone, any other value adds the radio waves.
void ZnSpikeWaves(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A, uint8_t Waves);
void ZnSpike(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnSpikeLegs(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnTriangleStemBar(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnDiscMastTriangle(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnRingTee(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnRingMast(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnRingMastFork(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnRingTreeDots(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnRingDiscStemCross(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T,
                         double A);
void ZnRingDiscStemStar(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);
void ZnRingWedgeBase(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);
void ZnBigRingPole(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnDiscLightning(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnMillOutline(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnMillFilled(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnPillarArm(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnPillarHook(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnPillarFork(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnSpireStar(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnSpireStarWings(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnChimneySmoke(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnChapelCross(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);

}  // namespace topo::ps

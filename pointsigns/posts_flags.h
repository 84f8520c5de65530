// Posts, flags, spikes, towers and buildings: symbols that stand on the device point
// and rise above it. The members that take A turn with it, "up" being -v in the
// symbol's axes; ZnMarkOnPost and ZnFlagOnBase choose their base figure by the code.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"

namespace topo::ps {

void ZnRingSpike(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnDiscSpike(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnRingFilledSpike(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnRingSpikeFlame(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnDiscStemPennant(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnTower(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnTowerMast(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnTowerNarrow(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnStemHalfDisc(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);
void ZnPostX(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnPostXTall(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnRingPostX(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
// The object code comes before the device point; code 700 stands the flag on a ring.
void ZnFlagOnBase(topo::Canvas& Canvas, int32_t Code, int32_t X, int32_t Y, int32_t S, double A);
// Code 520 puts the post on a filled square, any other code on a disc.
void ZnMarkOnPost(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, int32_t Code,
                  double A);
void ZnRingZigzag(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);
void ZnMarkPostArc(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnFunnelPost(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnHouseMast(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnTriangleMastArrows(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnHouseMastUpright(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnSpireFlag(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnMastArms(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnDotArchMastX(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnSpireBase(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnDoubleLineDotX(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);

}  // namespace topo::ps

// Posts standing on the device point (rising towards -v) with something carried at their
// top or side. Most turn by the angle A in radians; the banners and horns take the angle
// in degrees (Deg) and convert it themselves.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"

namespace topo::ps {

void ZnPostCrossbar(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnPostHook(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnPostBox(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);
void ZnBoardOnPost(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnTallBoardOnPost(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnFlagFilled(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnPennantTwoDots(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnLozengeThreeDots(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnArchTwoDots(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnRingPostDial(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnBannerOnPost(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double Deg);
void ZnTwoBannersOnPost(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double Deg);
// Drawn by the dispatchers only as the right half of ZnTwoHorns.
void ZnHornRight(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double Deg);
void ZnHornLeft(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double Deg);
void ZnTwoHorns(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double Deg);
void ZnHornLeftBase(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double Deg);

}  // namespace topo::ps

// Turned figures that follow the direction: a half-filled ring on a stem, an arch, a
// crescent, a hull, a trapezium, a triangle, discs with tails and diagonals, arrows, a dot
// grid, a trussed wedge, a cross, a chevron, a slanted V and a dash. Each turns by the
// angle A (radians) about the device point.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"

namespace topo::ps {

void ZnRingHalfPie(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnArchFilled(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnCrescentDot(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnShipHull(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnTrapeziumFilled(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnTriangleDownDot(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnDiscZigzagTail(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnDiscX(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnLightningArrow(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnArrowHatched(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnDotsGridBox(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnBoxTrussWedge(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnCrossLongArm(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnChevronTurned(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);
void ZnSlantVee(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnDashTurned(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);

}  // namespace topo::ps

// Square and rectangle outlines with marks, laid out in the symbol's own axes and turned
// by the angle A (radians) about the device point.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"

namespace topo::ps {

void ZnSquareOutline(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnSquareOutline2(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnSquareCentreDot(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnRectOutline(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnSquareX(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnSquareRidge(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnRectMidBar(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);
void ZnSquareCornerTicks(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnSquareXLong(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnSquareInnerTicks(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnSquarePlus(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnSquareTeeth(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnRectTwoBars(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);
void ZnSquareFourBars(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);
// The first half-size lies across the axis, the second along it.
void ZnRectTwoHorns(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);
void ZnRectCornerLegs(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);
void ZnArchFeet(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);

}  // namespace topo::ps

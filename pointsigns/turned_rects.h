// Turned rectangles, filled blocks and dot patterns: symbols laid out on a rectangle or
// square in the symbol's own axes and turned with it. Four of them are exports that the
// host calls directly.
#pragma once

#include <topokit/pointsigns.h>

#include <cstdint>

#include "canvas/canvas.h"
#include "export.h"

namespace topo::ps {

void ZnRectFilled(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);
void ZnSquareFilled(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnThreeSquaresBar(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnFourSquaresCorners(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnRectStemChevron(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);
void ZnRectTwoDots(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);
void ZnSquareQuarterFilled(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnSquareTriangle(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnRectHalfFilled(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);
void ZnRectHalfFilledFrame(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T,
                           double A);
void ZnRectHalfFilledFeet(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T,
                          double A);
void ZnSquareHalfLongSides(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
// The first half-size lies across the axis, the second along it.
void ZnRectInRectFilled(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A);

}  // namespace topo::ps

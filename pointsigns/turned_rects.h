// Turned rectangles, filled blocks and dot patterns: symbols laid out on a rectangle or
// square in the symbol's own axes and turned with it. Four of them are exports that the
// host calls directly.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"
#include "export.h"

// Six dots on the corners and long edges of a rectangle.
TOPO_EXPORT void PrnRasvalU(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t HalfW,
                            int32_t HalfH, double Angle);
// Eight dots: those of PrnRasvalU and the middles of the short edges.
TOPO_EXPORT void PrnRasval10U(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t HalfW,
                              int32_t HalfH, double Angle);
// A filled block 2 HalfW long and about two thirds as wide.
TOPO_EXPORT void PrnBlokPostU(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t HalfW,
                              double Angle);
// Rectangle outline with a centre dot; the point comes after the two half-sizes, and the
// first of them lies across the axis.
TOPO_EXPORT void OporaBet(topo::Canvas& Canvas, int32_t HalfV, int32_t HalfU, int32_t X, int32_t Y,
                          double Angle);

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

// Crosses, bars and stroke figures: symbols drawn mainly with strokes, all upright
// about the device point.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"

namespace topo::ps {

// Declares the drawing routines for upright stroke figures that the two dispatchers call by object
// code. Each takes the canvas, the device point and one or two sizes: a real G where fractions of
// a device unit count, otherwise an integer S, with T as a second measure. There is no angle among
// the parameters, so a caller cannot turn these figures. They return nothing, so a caller gets no
// sign of whether something was drawn.
void ZnCross(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnCrossNoLeft(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnCrossNoTop(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnCrossNoRight(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnCrossNoBottom(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnPlus(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnPlusUpright(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnCrossOpen(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
// Both dispatchers pass Size as S and E as T. The two are neighbouring integers, so the compiler
// accepts them swapped.
void ZnTeeDown(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnTeeUp(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnTwoBars(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnThreeBars(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnStepBars(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnThreeSlants(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnVee(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
// The dispatcher that uses this one passes the integer Size widened to double, not the separate
// real size.
void ZnChevronUp(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnAngleMark(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnStemFoot(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnStemTwigs(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnArrowDown(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnTwigBranches(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnStemZigzag(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
// Znchk takes G from E, Znchk5Prn from Size.
void ZnChainLink(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnGableLine(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnPentagonRough(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnGate(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnGateSill(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnCrossArrowsUp(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnCrossArrowsDown(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnSquareFourArrows(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T);
void ZnTwoHookedPosts(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);

}  // namespace topo::ps

// Trees, pairs of trees and plants. The trees stand on the device point with their top
// towards -v and turn by the angle A (radians); the plants are always upright.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"

namespace topo::ps {

void ZnTreeConifer(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnTreeChevrons(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnTreeBoxCrown(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnTreePointedCrown(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnTreeRoundCrown(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnTreePairMixed(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnTreePairConifer(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnTreePairChevrons(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnTreeHalfFilledPlain(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnTreeHalfFilled(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnTwoStalks(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnTuft(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);
void ZnLeafStem(topo::Canvas& Canvas, int32_t X, int32_t Y, double G);

}  // namespace topo::ps

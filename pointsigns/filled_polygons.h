// Filled polygons, wedges and turned squares: silhouettes, wedges, pennants, petals,
// notched bars and half-filled figures. The members that take A turn every vertex with
// it; ZnPennant, ZnThreeWedges, ZnNotchedBar, ZnFourWedges and ZnFlagSlant stay upright.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"

namespace topo::ps {

void ZnAircraft(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnCrescent(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnThreeWedges(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnThreeWedgesTurned(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnPennant(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnPennantTurned(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnNotchedBar(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnNotchedBarTurned(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnFivePetals(topo::Canvas& Canvas, int32_t X, int32_t Y, double G, double A);
void ZnFourWedges(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);
void ZnTwoWedgesOut(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnHalfTriangle(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnHalfSquare(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnHalfSquareChimney(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnSquareDot(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnSquareDotRays(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnBoxArch(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnBoatMasts(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
void ZnFlagSlant(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S);

}  // namespace topo::ps

// The exports of Pointsigns.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"
#include "export.h"

// Single symbols at a point.
TOPO_EXPORT void PrnMSquare(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t Size, double Angle);
TOPO_EXPORT void OporaMetall(topo::Canvas& Canvas, int32_t HalfU, int32_t HalfV, int32_t X, int32_t Y,
                             double Angle);
TOPO_EXPORT void PrnMost(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t Len, double Width,
                         double Angle);
TOPO_EXPORT void PrnMost3(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t Len, double Width,
                          double Angle);
TOPO_EXPORT void PrnLuk(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t R);
TOPO_EXPORT void PrnPesok(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t R, int32_t Step);
TOPO_EXPORT void PrnMechetZ10(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t U, double Angle);
TOPO_EXPORT void PrnGidrantKol(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t R);
TOPO_EXPORT void PrnZaboloch(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t U);

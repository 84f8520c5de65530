// Ornaments at a step along a polyline of device points, for the screen: ticks, bars,
// dots, open circles, triangles and groups of circles, chosen by the host's object
// code. The line itself is not drawn. ComOtkos reads the code in the plain classifier,
// ComOtkos5 in the "5" classifier; the placement is the same. A point with a negative
// X breaks the line; the spacing runs on across vertices and breaks.
#pragma once

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

// Marks every Step pixels (12 for the code 2560, whatever Step says). A Step below 1
// cannot advance along the line and draws nothing.
TOPO_EXPORT void ComOtkos(topo::Canvas& Canvas, int32_t Code, std::span<const topo::RNn> Pts,
                          int32_t Step);
TOPO_EXPORT void ComOtkos5(topo::Canvas& Canvas, int32_t Code, std::span<const topo::RNn> Pts,
                           int32_t Step);

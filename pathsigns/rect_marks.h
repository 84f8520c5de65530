// Turned rectangles of the linear symbols: marks of the coded lines and pylons of the
// power lines. Both are centred on the device point (X, Y); U runs along the angle A and
// V across it, towards A + pi/2, and each corner is turned with RotPoint.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"

namespace topo::path {

// The outline through (-HalfL, -HalfW), (HalfL, -HalfW), (HalfL, HalfW), (-HalfL, HalfW)
// and back, then a dot of radius Round(0.2 HalfW) on the centre. Note the order: the
// half-width comes first here and second in PrnRectFill.
void PrnRectFrame(Canvas& Canvas, int32_t HalfW, int32_t HalfL, int32_t X, int32_t Y, double A);
// The same four corners as one polygon, outlined in the host's pen, filled with its brush.
void PrnRectFill(Canvas& Canvas, int32_t HalfL, int32_t HalfW, int32_t X, int32_t Y, double A);

}  // namespace topo::path

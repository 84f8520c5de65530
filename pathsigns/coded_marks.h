// The marks of a coded linear symbol, laid along a polyline one at every step. The
// host's object code chooses the mark; the spacing runs on across the vertices, the
// first mark falling half a step after the first point. A two-point line no longer than
// 1.5 steps gets one mark at its middle, and only for a few codes. The line itself is not
// drawn (code 4754, a chain of squares, draws its own between the marks). Marks on the
// mark side stand to the right of the direction of travel on the y-down canvas.
#pragma once

#include <topokit/pathsigns.h>

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

namespace topo::path {

// A tick of length L from P towards A + 3 pi/4, back and to the right.
void PrnDiagTick(Canvas& Canvas, double X, double Y, double L, double A);
// Ticks of length L to the right of A: one ending at P for code 4721, two standing at
// L/2 behind and ahead of P for codes 4720 and 4730, none for any other code.
void PrnPairTicks(Canvas& Canvas, int32_t Code, double X, double Y, double L, double A);
// A right angle with its corner at P and legs of L, opening to the right of travel when
// bit 0 of Forward is set and to the left otherwise.
void PrnChevron(Canvas& Canvas, uint8_t Forward, double X, double Y, double L, double A);

}  // namespace topo::path

// Dash-and-gap walkers that add their own elements to the pattern: dot groups, markers,
// ring elements and arrow heads. Each runs the dash walker along Pts (break points at a
// negative X, segments without a direction left out, dashes and gaps carried across
// vertices) and adds its elements where a gap ends. The elements take the host's pen
// and brush. Gap and Dash are meant to be positive; other sizes end as the plain
// walker's do.
#pragma once

#include <topokit/pathsigns.h>

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

namespace topo::path {

// A circle of radius R about (X, Y) as an outline, and the half of its disc above the
// diagonal from the upper left to the lower right corner of its box, filled.
void PrnHalfCircle(Canvas& Canvas, int32_t X, int32_t Y, int32_t R);
// A ring element from the pen (X, Y) along A: (L - R)/2 of line, a circle of radius R and
// (L - R)/2 of line. The pen ends L + R further on.
void PrnRingDash(Canvas& Canvas, double& X, double& Y, double L, double A, int32_t R);

}  // namespace topo::path

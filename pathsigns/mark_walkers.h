// Dash-and-gap walkers that add their own elements to the pattern: dot groups, markers,
// ring elements and arrow heads. Each runs the dash walker along Pts (break points at a
// negative X, segments without a direction left out, dashes and gaps carried across
// vertices) and adds its elements where a gap ends. The elements take the host's pen
// and brush. Gap and Dash are meant to be positive; other sizes end as the plain
// walker's do.
#pragma once

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

// Boundary lines: after every dash and its gap a group of dots of radius R, Gap apart
// and followed by a gap: three dots when N is 3, two for any other N.
TOPO_EXPORT void PrnGranObl(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double Gap,
                            double Dash, int32_t R, int32_t N);
// After every N dashes (every 256 with N = 0) a marker of radius R and a gap. With Kind
// clear a filled circle; with Kind set, N = 1 adds a dot of 0.2 R inside the circle, N = 2
// draws the point symbol PrnLuk and N = 3 a circle with a filled half.
TOPO_EXPORT void PrnGazoprd(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double Gap,
                            double Dash, int32_t R, uint8_t N, uint8_t Kind);
// After every N dashes a ring element (a dash of Dash with a circle of radius R in its
// middle) and a gap. With N of 1 or 0 the whole dashes are left out and only the rings
// remain (with N = 0 one after every 256 gaps).
TOPO_EXPORT void PrnKiariz(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double Gap,
                           double Dash, int32_t R, uint8_t N);
// As PrnKiariz, but with N = 1 the dashes stay: dash, gap, ring, gap, dash ...
TOPO_EXPORT void PrnOgrMetFund5(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double Gap,
                                double Dash, int32_t R, uint8_t N);
// Cables: every other dash, from the first on, carries an arrow head of barb length
// ArrowLen at each end (a double head when Double2 is not 0). A remainder of a third of
// Dash or less after a gap at a vertex is left blank, and the next dash begins at the
// vertex.
TOPO_EXPORT void PrnKabel(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double Gap,
                          double Dash, double ArrowLen, uint8_t Double2);

namespace topo::path {

// A circle of radius R about (X, Y) as an outline, and the half of its disc above the
// diagonal from the upper left to the lower right corner of its box, filled.
void PrnHalfCircle(Canvas& Canvas, int32_t X, int32_t Y, int32_t R);
// A ring element from the pen (X, Y) along A: (L - R)/2 of line, a circle of radius R and
// (L - R)/2 of line. The pen ends L + R further on.
void PrnRingDash(Canvas& Canvas, double& X, double& Y, double L, double A, int32_t R);

}  // namespace topo::path

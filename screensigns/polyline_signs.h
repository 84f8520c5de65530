// Screen symbols along a whole polyline of device points: a plain segment, a line with
// cross ticks, strips of dots and circles, a pole line, a filled area, an outline with
// a centre cross, filled triangles and quadrilaterals, and a leader line. Sizes and
// spacings are built-in pixel values. A point with a negative X breaks the line in the
// exports that say so. An array shorter than the points an export reads draws nothing.
#pragma once

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

// One stroke from Pts[0] to Pts[1].
TOPO_EXPORT void D_Kontset(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// The line with cross ticks of 5 px every 10 px, each segment from its own first
// point; breaks at negative X.
TOPO_EXPORT void TramLine(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// Strips of circles, dots and black pixels for the codes 3860-3862, 3970, 3971 and
// 4740-4743 (the last four with the line); any other code draws nothing. Breaks at
// negative X.
TOPO_EXPORT void D_Polosa(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t Code);
// A pole line: a circle at every point and 10 px stubs from both ends of each segment;
// the codes 1152 and 1154 draw NaprTechen instead.
TOPO_EXPORT void D_Lep(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t Code);
// The filled area of the first N points. A last point whose X differs from the first
// point's is replaced by the first point in the host's array; a break point is drawn
// as the point before it. Done becomes 1.
TOPO_EXPORT void Plosh(topo::Canvas& Canvas, std::span<topo::RNn> Pts, int32_t N, uint8_t& Done);
// The outline (breaks at negative X) and an upright cross at the mean of point 0 and
// points 2 onwards.
TOPO_EXPORT void Cimetier(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// Kind 3: the filled quadrilateral of points 0-3; Kind 4: the filled triangle of
// points 0-2; any other Kind nothing.
TOPO_EXPORT void Figures(topo::Canvas& Canvas, uint8_t Kind, std::span<const topo::RNn> Pts);
// A polyline through every point with an arrowhead on the last one.
TOPO_EXPORT void Vynoska(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);

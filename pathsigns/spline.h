// The uniform cubic B-spline that smooths the offset lines of the bands and rivers.
//
// The end points are doubled among the control points, so that the curve starts and
// ends at the line's own ends; each span between two control points gives eight points,
// the last of a span and the first of the next being the same point.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas/canvas.h"
#include "dvarglob.h"

namespace topo::path {

// Replaces Line by the smoothed polyline of its first N points: P0, then eight points for
// each of the N - 1 spans, the last set back to P(N-1), 1 + 8 (N - 1) points in all.
// N outside 1 .. the length of Line raises std::out_of_range and leaves Line as it was.
void PrnSpline(int32_t N, std::vector<RNn>& Line);
// The same, stroking the curve as it is computed: a move to P0, a line to each span
// point in turn (the last one before it is set back) and a final line to P(N-1).
void PrnSplineDraw(Canvas& Canvas, int32_t N, std::vector<RNn>& Line);

}  // namespace topo::path

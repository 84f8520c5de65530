// Signs that belong to the vertices of a polyline rather than to a pattern along it: a
// cross in an outline, a bar across the end of a crossing, two strokes at a middle point,
// power lines with pylons and arrow heads, a communication line with poles and dots, and
// the supports of a flume. Nothing carries from one segment to the next; the pylon, pole
// or support of a vertex comes with the segment that starts there, so the last point of
// a line gets none. The host's pen and brush are used and never changed.
//
// A byte flag counts as set when it is not 0. Only CimetierPrn treats a vertex with a
// negative X as a break; the others take it as an ordinary point. A segment whose two
// points coincide has no direction and is left out (in PrnLotok5 it ends the drawing).
#pragma once

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

// The outline, without the segments that touch a break, and a cross of arm R at the mean
// of the first point and the third to the last (the second point is not part of it, break
// points are). No points draw nothing.
TOPO_EXPORT void CimetierPrn(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t R);
// The first segment and a bar of length W across its end, from the mark side to the
// other. Only the first two points are used; fewer draw nothing.
TOPO_EXPORT void PrnPerehodPK(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double W);
// Two strokes of L from the second point: back along the first segment and on along the
// second. Only the first three points are used; fewer draw nothing.
TOPO_EXPORT void PrnMestoShirn3(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double L);
// A power line: a round pylon of radius W or a filled rectangle (W div 2 along, H across)
// at each vertex, and arrow heads of 0.84 ArrowSize at 2.5 ArrowSize from the segment's
// ends: the backward head not on the last segment.
TOPO_EXPORT void PrnLep10(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t W,
                          int32_t H, double ArrowSize, uint8_t RoundPylon);
// A power line stopping W short of each vertex: a round pylon (with a centre dot when Dot
// is set), a framed rectangle (Dot set) or a filled one, and heads of ArrowSize at
// 4 ArrowSize from both ends of every segment at least 8 ArrowSize long, doubled when
// Double2 is set.
TOPO_EXPORT void PrnLep5(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t W, int32_t H,
                         double ArrowSize, uint8_t RoundPylon, uint8_t Double2, uint8_t Dot);
// A communication line: poles of radius 2 Round(D/4), filled or outlined, and two dots at
// 4D from both ends of every segment at least 8D long.
TOPO_EXPORT void PrnSvjaz5(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double D,
                           uint8_t Filled);
// The supports of a flume, without the line: at each vertex an open square of side S on
// either side, W off the line, with a dot in it.
TOPO_EXPORT void PrnLotok5(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t W,
                           int32_t S);

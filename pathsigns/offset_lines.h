// Symbols built from lines that run beside a polyline of device points: two parallel
// lines, solid or dashed, filled bands around a line or along one side of it, a
// greenhouse outline with cross bars, and a river that widens along its course.
//
// Offsets are taken to the right (A + pi/2, to the right of travel on the y-down canvas)
// and to the left (A - pi/2) of each segment. At an inner vertex the offset point lies
// on the bisector of the two normals at the offset distance itself, not at the mitre
// length, so the offset line is pulled in at corners. A symbol that needs a direction
// that does not exist (two equal consecutive points, a line that turns straight back)
// draws nothing at all, and so does a line of fewer than two points. No vertex of Pts is
// a break: a negative X is an ordinary coordinate (but PrnRuslo, which dashes the lines
// of PrnDoishParallelDot, breaks at an offset vertex with a negative X). Kind 10 smooths
// the offset lines with the B-spline of spline.h; lines use the host's pen, filled bands
// its brush.
#pragma once

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

// Two lines at W on either side of Pts, the left one first.
TOPO_EXPORT void PrnDoishParallel(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t W,
                                  uint8_t Kind);
// The same two lines dashed by PrnRuslo with Gap and Dash, the right one first.
TOPO_EXPORT void PrnDoishParallelDot(topo::Canvas& Canvas, std::span<const topo::RNn> Pts,
                                     double Gap, double Dash, int32_t W, uint8_t Kind);
// A filled band of half-width W around Pts, each segment offset on its own (no joins).
TOPO_EXPORT void PrnAvtoDor200(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t W);
// A filled band from about the line to about 2W on its right.
TOPO_EXPORT void ColoredGran(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t W);
// A greenhouse 0.6 W wide on the segment Pts[0]-Pts[1], barred every 2 W (further points
// are ignored). A W of zero or below lays the outline without bars.
TOPO_EXPORT void PrnParnik(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double W);
// A river of half-width W0 at the first point growing evenly to W1 at the last: two
// outlines (Fill 0) or a filled band (any other Fill).
TOPO_EXPORT void PrnReka(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double W0, double W1,
                         uint8_t Kind, uint32_t Fill);

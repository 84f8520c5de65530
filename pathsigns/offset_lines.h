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

#include <topokit/pathsigns.h>

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

// Marks laid at a step between or across polylines of device points, for print: the
// slope and cliff symbols between a top and a bottom edge, and the bars of a fence.
// Marks fall at whole steps along the line, the spacing running on across vertices; a
// mark that would fall exactly at the end of the length laid out so far is not placed.
// Neither routine keeps state between calls.
#pragma once

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

// The top edge (not for codes 2440 and 2441), a form at its first point, and marks at
// every S along Top, each running from a top mark towards its partner on Bottom: as many
// partners spaced evenly along Bottom, the last top mark paired with Bottom's end. The
// code chooses the mark and the form; codes 1680, 2800 and 2802 draw filled triangles and
// leave the canvas pen Round(L/8) wide. When the first bottom segment crosses the
// perpendicular to the top edge at Top[0] (on the right of travel), Bottom[0] is moved to
// that crossing, in the caller's array. S must be positive and finite: any other S, and
// an empty Top or Bottom, draw nothing and leave Bottom as it was.
TOPO_EXPORT void PrnOtksSkala5(topo::Canvas& Canvas, int32_t Code, std::span<const topo::RNn> Top,
                               std::span<topo::RNn> Bottom, double S, double L);
// Bars of length 2L across the line at its first point, at every Step (the first on the
// first segment one Step from its start, none within half a Step of its end; from the
// second segment on at (m + 1/2) Step along the line) and at its last point; code 4730
// adds a second bar L farther on at every inner place. A vertex with a negative X breaks
// the line: the segments touching it are not walked. Step must be positive and finite:
// any other Step draws nothing.
TOPO_EXPORT void PrnOgrada500(topo::Canvas& Canvas, int32_t Code, std::span<const topo::RNn> Pts,
                              double Step, double L);

// Marks laid at a step between or across polylines of device points, for print: the
// slope and cliff symbols between a top and a bottom edge, and the bars of a fence.
// Marks fall at whole steps along the line, the spacing running on across vertices; a
// mark that would fall exactly at the end of the length laid out so far is not placed.
// Neither routine keeps state between calls.
#pragma once

#include <topokit/pathsigns.h>

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

// The linear symbols' binding to PrnLuk, the point symbol of the point-symbol library
// that some markers draw. The function is looked up by name on every call and never
// linked: the two libraries only meet at run time, inside the host's process.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"
#include "dvarglob.h"

namespace topo::path {

// The module in which PrnLuk is looked up. This library never loads one into it, so it
// keeps its start value 0. A zero handle stands for the point-symbol library that the
// host has loaded into its process ("Pointsigns.so"); the lookup never loads it.
extern ModuleHandle hPointsigns;

// Draws PrnLuk at (X, Y) with size R. When the lookup finds nothing it shows
// "Нет процедуры PrnLuk" and draws nothing; an exception raised inside PrnLuk is
// discarded, so the caller's line goes on.
void CallPrnLuk(Canvas& Canvas, int32_t X, int32_t Y, int32_t R);

}  // namespace topo::path

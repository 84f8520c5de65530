// The two pen steps of the linear symbols. A pen is a pair of doubles that walks along a
// line; a step of Len along the direction A moves it by Len (cos A, sin A), each product
// stored as a double before it is added.
#pragma once

#include <topokit/pathsigns.h>

#include "canvas/canvas.h"
#include "export.h"

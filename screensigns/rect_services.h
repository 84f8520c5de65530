// Rectangles in map coordinates completed from the corners that the user has given.
// The corners are written into the host's own array, which is never resized: an array
// too short for the corners written raises std::out_of_range and is left untouched.
// A first side or a width of no length leaves the array as it was.
#pragma once

#include <topokit/screensigns.h>

#include <vector>

#include "dvarglob.h"
#include "export.h"

// Outlines dashed side by side (sheds, canopies): each side gets a dash at both of its
// corners, so that the corners read as solid, and the dashes between are stretched by
// whole canvas units to fill the side. Nothing is carried from one side to the next, and
// a negative X is an ordinary coordinate here.
#pragma once

#include <topokit/pathsigns.h>

#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

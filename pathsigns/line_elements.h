// The single elements of which linear symbols are made, each drawn at one point P =
// (X, Y) of the canvas and turned to the direction A of the line there (radians from the
// canvas x axis towards its y axis). The mark side is A + pi/2: on the y-down canvas, to
// the right of the direction of travel. Sizes are in canvas units; a zero size collapses
// an element onto its point and a negative one turns it to the other side. No element
// changes the pen or the brush. They are exports, declared in the installed header.
#pragma once

#include <topokit/pathsigns.h>

#include "canvas/canvas.h"
#include "export.h"

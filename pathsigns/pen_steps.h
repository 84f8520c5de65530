// The two pen steps of the linear symbols. A pen is a pair of doubles that walks along a
// line; a step of Len along the direction A moves it by Len (cos A, sin A), each product
// stored as a double before it is added.
#pragma once

#include "canvas/canvas.h"
#include "export.h"

// An inked step: a stroke from the rounded pen to the rounded pen after the step.
// Len and A are only read.
TOPO_EXPORT void Shtrih(topo::Canvas& Canvas, double& X, double& Y, double& Len, double& A);
// A step without ink: the pen moves, nothing is drawn.
TOPO_EXPORT void Probel(double& X, double& Y, double& Len, double& A);

// Every routine of the point-symbol catalogue with a way to draw it from one size and
// an angle, for the catalogue-wide tests, the contact sheet and the benchmark. Each
// entry maps the one size onto the routine's arguments (S = size, T = size / 2, ...)
// so that a size of 0 gives 0 to every size argument.
#pragma once

#include <cstdint>
#include <span>

#include "canvas/canvas.h"

namespace topo::catalogue {

struct Entry {
  const char* name;
  bool turned;  // the routine takes an angle (radians or degrees) and turns with it
  // Draws the routine at (X, Y) with every size derived from Size, at AngleRad (turned
  // routines that take degrees get it converted back).
  void (*draw)(topo::Canvas& canvas, int32_t X, int32_t Y, int32_t Size, double AngleRad);
};

// Rings, crosses, dots, filled polygons, posts and turned rectangles.
std::span<const Entry> firstHalf();
// Turned outlines, trees, signs on posts, towers, upright figures and turned arrows.
std::span<const Entry> secondHalf();

}  // namespace topo::catalogue

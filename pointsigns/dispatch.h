// The two dispatchers through which the host draws a point symbol by its object code:
// Znchk for the plain classifier, Znchk5Prn for the "5" one. Each turns the angle into
// radians once and hands the sizes to the one routine (or short inline drawing) that
// its own table gives the code; a code outside the table draws nothing. A number that
// occurs in both tables usually stands for a different symbol in each.
#pragma once

#include <topokit/pointsigns.h>

#include <cstdint>

#include "canvas/canvas.h"
#include "export.h"
#include "notation.h"

// The inline drawings that both tables use besides the catalogue routines. Offsets and
// radii are taken in 64 bits, so that a multiple of a size cannot overflow; the device
// point sums wrap into 32 bits as those of the routines do.
namespace topo::ps::dispatch {

using topo::kPi;

// The point (X + a, Y + b) of the frame's device point.
inline Point offset(const Frame& f, int64_t a, int64_t b) {
  return f.at(static_cast<int32_t>(a), static_cast<int32_t>(b));
}
// Disc of radius r at the point: the ellipse on its box.
inline void discAt(const Frame& f, int64_t r) { f.ellipseBox(offset(f, -r, -r), offset(f, r, r)); }
// Open circle of radius r at the point: an arc whose start and end both lie on the
// lower right corner of its box, so it is never filled.
inline void ringAt(const Frame& f, int64_t r) {
  const Point corner = offset(f, r, r);
  f.arcBox(offset(f, -r, -r), corner, corner, corner);
}
// An upright cross of arm Size.
inline void uprightCross(const Frame& f, int64_t s) {
  f.stroke({offset(f, 0, -s), offset(f, 0, s)});
  f.stroke({offset(f, -s, 0), offset(f, s, 0)});
}

}  // namespace topo::ps::dispatch

// The notation of the catalogue lists (included by them only). An entry's call is
// written in cv (the canvas), X, Y, z (the size) and, for turned routines, a (the angle
// in radians) or deg (the same angle in degrees).
#pragma once

#include "catalogue_list.h"
#include "numbers/pi.h"

namespace topo::catalogue {

constexpr double kDegPerRad = 180.0 / kPiDouble;

}  // namespace topo::catalogue

#define ENTRY(label, turned, call)                                                     \
  ::topo::catalogue::Entry {                                                           \
    label, turned, [](::topo::Canvas& cv, int32_t X, int32_t Y, int32_t z, double a) { \
      [[maybe_unused]] const double deg = a * ::topo::catalogue::kDegPerRad;           \
      (void)X, (void)Y, (void)z, (void)a;                                              \
      call;                                                                            \
    }                                                                                  \
  }
// An upright routine: only the size reaches it.
#define FLAT(name, ...) ENTRY(#name, false, name(cv, X, Y, __VA_ARGS__))
// A turned routine, with the angle in radians last.
#define RAD(name, ...) ENTRY(#name, true, name(cv, X, Y, __VA_ARGS__, a))
// A turned routine that takes degrees.
#define DEG(name, ...) ENTRY(#name, true, name(cv, X, Y, __VA_ARGS__, deg))

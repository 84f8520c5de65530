/*
 * Overwrites the globals VMode and VL0 together, storing both values as given.
 */
#include <topokit/setters.h>

#include "dvarglob.h"
#include "export.h"

TOPO_EXPORT void SetCoordMode(uint8_t Mode, double L0) {
  topo::VMode = Mode;
  topo::VL0 = L0;
}

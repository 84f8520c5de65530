/*
 * Replaces VOrientOn and VOrient in one call, so setting the flag requires a record too.
 */
#include <topokit/setters.h>

#include "dvarglob.h"
#include "export.h"

TOPO_EXPORT void SetOrientation(uint8_t On, const topo::RZemPar& R) {
  topo::VOrientOn = On;
  topo::VOrient = R;
}

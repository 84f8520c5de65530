// One variable a file, so that a plug-in links only the variables its code names.
#include "dvarglob.h"

namespace topo {
uint8_t VOrientOn = 0;
}  // namespace topo

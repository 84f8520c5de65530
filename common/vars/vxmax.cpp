// One variable a file, so that a plug-in links only the variables its code names.
#include "dvarglob.h"

namespace topo {
double VXmax = 0.0;
}  // namespace topo

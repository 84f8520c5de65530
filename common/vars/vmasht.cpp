// One variable a file, so that a plug-in links only the variables its code names.
#include "dvarglob.h"

namespace topo {
long double VMasht = 0.0L;
}  // namespace topo

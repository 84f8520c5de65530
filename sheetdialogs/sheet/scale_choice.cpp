#include "scale_choice.h"

namespace topo {

uint8_t MetrRadUnits = 0;

}  // namespace topo

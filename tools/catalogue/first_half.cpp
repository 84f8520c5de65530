#include "catalogue_list.h"

namespace topo::catalogue {

std::span<const Entry> firstHalf() { return {}; }

}  // namespace topo::catalogue

#include "catalogue_list.h"

namespace topo::catalogue {

std::span<const Entry> secondHalf() { return {}; }

}  // namespace topo::catalogue

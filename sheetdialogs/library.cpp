// The plug-in's start and end: Geocalc is bound while Sheetdialogs is loaded.
#include "helpmat.h"

namespace {

struct GeocalcBinding {
  GeocalcBinding() { topo::loadGeocalc(); }
  ~GeocalcBinding() { topo::freeGeocalc(); }
};

const GeocalcBinding binding;

}  // namespace

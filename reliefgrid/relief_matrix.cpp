#include "relief_matrix.h"

namespace topo {

uint8_t MatrizaOk = 0;

}  // namespace topo

#include "relief_matrix_state.h"

namespace topo {

uint8_t MatrizaOk = 0;

}  // namespace topo

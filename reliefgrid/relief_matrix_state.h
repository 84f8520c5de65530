// The relief-matrix dialog's state that outlives the form: the OK byte of the last call.
// The form itself is in relief_matrix_form.h.
#pragma once

#include <topokit/reliefgrid.h>

#include <cstdint>

#include "export.h"

namespace topo {

// 1 after OK, 0 after Cancel; 0 when the library is loaded. Only the two buttons write it.
extern uint8_t MatrizaOk;

}  // namespace topo

// The function types under which the tests and the host look these exports up.
namespace topo {
using topokit::ShowMatrzFrmFn;
}  // namespace topo

// Receivers for the outputs of the dialog exports, for the tests that open every dialog
// in turn and look at the dialogs, not at what they hand back.
#pragma once

#include <topokit/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace topotest {

struct DialogOutputs {
  topo::TDn pts;
  uint8_t b = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0;
  int32_t i = 0, i2 = 0;
  double x = 0.7, y = 1.2, h = 0, ldeg = 0, dbl = 0;  // x, y: a latitude and a longitude
  long double factor = 0;
  uint32_t c1 = 0, c2 = 0;
  std::string s1, s2;
  std::vector<int32_t> codes;
};

}  // namespace topotest

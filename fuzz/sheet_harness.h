// The nomenclature fuzzers: the text is parsed at every scale that the dialog offers,
// and at one it does not; an accepted sheet must be a proper trapezium, and its corner
// table must come out or be refused with the library's errors.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "trapezium.h"

namespace fuzz {

using SheetParser = void (*)(int32_t, const std::string&, uint8_t&);

inline void fuzzSheet(SheetParser parse, const uint8_t* data, size_t size) {
  quietMessages();
  bindGeocalc();
  const std::string nomen(reinterpret_cast<const char*>(data), size);
  for (const int32_t scale : {1000000, 500000, 200000, 100000, 50000, 25000, 10000, 300000, 0}) {
    uint8_t ok = 2;
    if (!guarded([&] { parse(scale, nomen, ok); })) continue;
    check(ok == 0 || ok == 1, "Ok is neither 0 nor 1", nomen);
    if (ok == 0) continue;
    const auto& b = topo::CornerB;
    const auto& l = topo::CornerL;
    for (int k = 0; k < 4; ++k)
      check(std::isfinite(b[k]) && std::isfinite(l[k]),
            "an accepted sheet has a corner that is not finite", nomen);
    check(b[0] == b[3] && b[1] == b[2] && l[0] == l[1] && l[2] == l[3],
          "an accepted sheet's edge differs between its two corners", nomen);
    check(b[0] < b[1] && l[0] < l[2], "an accepted sheet is not south of north and west of east",
          nomen);
    // The areas are left out: 240 projections of the maths behind the text, not its reading.
    guarded([&] { topo::FillCornerTable(scale); });
  }
}

}  // namespace fuzz

// The international sheet nomenclature, as typed into the trapezium dialog ("N-37-144-Б-в-4").
#include "sheet_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::fuzzSheet(topo::ParseNomen, data, size);
  return 0;
}

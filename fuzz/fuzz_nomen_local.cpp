// The local grid nomenclature, as typed into the trapezium dialog ("19-38-Г-г-4").
#include "sheet_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::fuzzSheet(topo::ParseNomenLocal, data, size);
  return 0;
}

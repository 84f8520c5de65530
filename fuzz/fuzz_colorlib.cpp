// The colour library "ColorLib.txt": eighteen colour texts, one a line. Every colour
// read must come back from its own colour text.
#include "colours/colours.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietMessages();
  const std::string path = fuzz::Scratch::get().write("ColorLib.txt", data, size);
  topo::ColorLib lib;
  lib.fill(topo::kWhite);
  if (!fuzz::guarded([&] { topo::readColorLib(path, lib); })) return 0;
  for (const uint32_t c : lib) {
    const std::string text = topo::ColorToString(c);
    uint32_t back = 0;
    fuzz::check(fuzz::guarded([&] { back = topo::StringToColor(text); }) && back == c,
                "a colour does not come back from its own text", text);
  }
  return 0;
}

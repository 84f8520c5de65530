// The residual file ".dor" of an orientation: a 32-bit count and that many pairs of
// doubles, shown one line per pair by the residual viewer.
#include "fuzz_support.h"
#include "orientation/orientation_dialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietMessages();
  const std::string path = fuzz::Scratch::get().write("points.dor", data, size);
  std::vector<std::string> lines;
  fuzz::guarded([&] { topo::readResidualLines(path, lines); });
  // Each pair takes 16 bytes after the count.
  fuzz::check(lines.size() <= (size < 4 ? 0 : (size - 4) / 16),
              "more lines than the file holds pairs");
  for (const std::string& l : lines) fuzz::checkMessage(l);
  return 0;
}

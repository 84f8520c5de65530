// The code list of a layer, "<layer>.rtf": a title paragraph, then one object code per
// paragraph as a decimal integer. The codes collected always end in one 0.
//
// The input chooses the layer's name too, so that the refusals are reached (a name that
// leads out of the folder, a name whose file is missing): an input that begins with a
// byte below 0x20 holds that many bytes of name after it, then the file; any other input
// is the file of the layer "Рельеф суши". The file is written only under a name that
// can only mean a file in the scratch folder.
#include <unistd.h>

#include <cstring>

#include "fuzz_support.h"
#include "lists/layers.h"
#include "loader/dynlib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietMessages();
  auto& scratch = fuzz::Scratch::get();
  std::string layer = "Рельеф суши";
  if (size > 0 && data[0] < 0x20) {
    const size_t n = std::min<size_t>(data[0], size - 1);
    layer.assign(reinterpret_cast<const char*>(data + 1), n);
    data += 1 + n;
    size -= 1 + n;
  }
  std::string written;
  if (topo::isPlainFileName(layer + ".rtf")) written = scratch.write(layer + ".rtf", data, size);
  std::vector<int32_t> codes;
  std::string message;
  if (fuzz::guarded([&] { message = topo::collectLayerCodes(scratch.folder(), {layer}, codes); })) {
    fuzz::checkMessage(message);
    fuzz::check(!codes.empty() && codes.back() == 0, "the codes do not end in 0");
    fuzz::check(message.empty() == (codes.size() > 1), "codes and message disagree", message);
    // A layer without its file gives no code.
    fuzz::check(!written.empty() || codes.size() == 1, "codes of a layer without a file", layer);
  } else {
    fuzz::check(codes.size() >= 2 && codes.back() == 0 && codes[codes.size() - 2] == 0,
                "a refused code list does not keep its two trailing zeros");
  }
  // Every input writes its own name: none stays for the next.
  if (!written.empty()) ::unlink(written.c_str());
  return 0;
}

// The code list of a layer, "<layer>.rtf": a title paragraph, then one object code per
// paragraph as a decimal integer. The codes collected always end in one 0.
#include "fuzz_support.h"
#include "lists/layers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietMessages();
  auto& scratch = fuzz::Scratch::get();
  scratch.write("Рельеф суши.rtf", data, size);
  std::vector<int32_t> codes;
  std::string message;
  if (fuzz::guarded(
          [&] { message = topo::collectLayerCodes(scratch.folder(), {"Рельеф суши"}, codes); })) {
    fuzz::checkMessage(message);
    fuzz::check(!codes.empty() && codes.back() == 0, "the codes do not end in 0");
    fuzz::check(message.empty() == (codes.size() > 1), "codes and message disagree", message);
  } else {
    fuzz::check(codes.size() >= 2 && codes.back() == 0 && codes[codes.size() - 2] == 0,
                "a refused code list does not keep its two trailing zeros");
  }
  return 0;
}

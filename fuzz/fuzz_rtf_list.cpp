// The layer lists "Sloys.rtf" and "Sloys5.rtf": RTF (or plain code page 1251 text), one
// layer name per paragraph. The items are UTF-8 text, and a list saved as RTF reads back
// as the same items.
#include "fuzz_support.h"
#include "lists/layers.h"
#include "ui/rtf_text.h"

namespace {

// Items that a saved list can carry: no control characters but the tab.
bool plainText(const std::vector<std::string>& items) {
  for (const std::string& item : items)
    for (const char c : item)
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietMessages();
  const std::string path = fuzz::Scratch::get().write("Sloys.rtf", data, size);
  std::vector<std::string> items;
  if (!fuzz::guarded([&] { items = topo::readListItems(path); })) return 0;
  for (const std::string& item : items)
    fuzz::check(fuzz::validUtf8(item), "a list item is not UTF-8", item);
  // The text reader itself, on the same bytes, also where they are no RTF.
  fuzz::guarded(
      [&] { topo::rtfLines(std::string_view(reinterpret_cast<const char*>(data), size)); });

  if (!plainText(items)) return 0;
  std::string saved;
  if (!fuzz::guarded([&] { saved = topo::rtfFromLines(items); })) return 0;
  std::vector<std::string> back;
  fuzz::guarded([&] { back = topo::rtfLines(saved); });
  fuzz::check(back == items, "a list saved as RTF reads back otherwise", saved);
  return 0;
}

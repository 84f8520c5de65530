// The text file reader of every list and passport: code page 1251 (or UTF-8) with CR LF
// line ends. Lines are UTF-8 without line ends; code page 1251 text converts to UTF-8
// and back unchanged.
#include "files/files.h"
#include "fuzz_support.h"
#include "text/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietMessages();
  const std::string path = fuzz::Scratch::get().write("lines.txt", data, size);
  std::vector<std::string> lines;
  if (fuzz::guarded([&] { lines = topo::readTextLines(path); })) {
    for (const std::string& l : lines) {
      fuzz::check(fuzz::validUtf8(l), "a line is not UTF-8", l);
      fuzz::check(l.find_first_of("\r\n") == std::string::npos, "a line holds a line end", l);
    }
  }
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string utf8;
  if (!fuzz::guarded([&] { utf8 = topo::fromCp1251(bytes); })) return 0;
  fuzz::check(fuzz::validUtf8(utf8), "code page 1251 text converts to text that is not UTF-8",
              utf8);
  if (bytes.find('\x98') != std::string::npos) return 0;  // the one byte without a character
  std::string back;
  fuzz::check(fuzz::guarded([&] { back = topo::toCp1251(utf8); }) && back == bytes,
              "code page 1251 text does not convert back unchanged", bytes);
  return 0;
}

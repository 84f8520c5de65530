// The passport file ".psp" of a sheet: sixteen (or eleven) lines of code page 1251 text.
// What was read is saved again and must read back the same, line breaks inside a field
// turned into blanks, unless the saved bytes are also valid UTF-8 text, which the reader
// takes for UTF-8.
#include <algorithm>

#include "files/files.h"
#include "fuzz_support.h"
#include "passport.h"

namespace {

bool utf8WithNonAscii(const std::string& bytes) {
  return fuzz::validUtf8(bytes) && std::any_of(bytes.begin(), bytes.end(), [](char c) {
           return static_cast<unsigned char>(c) >= 0x80;
         });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietMessages();
  auto& scratch = fuzz::Scratch::get();
  const std::string file = topo::passportPath(scratch.folder() + "/sheet.map");
  scratch.write("sheet.psp", data, size);
  topo::PassportFields fields = topo::defaultPassport();
  if (!fuzz::guarded([&] { topo::readPassport(file, fields); })) return 0;
  for (const std::string& f : fields)
    fuzz::check(fuzz::validUtf8(f), "a passport field is not UTF-8", f);

  const std::string saved = scratch.folder() + "/saved.psp";
  if (!fuzz::guarded([&] { topo::writePassport(saved, fields); })) return 0;
  topo::PassportFields again = topo::defaultPassport();
  if (!fuzz::guarded([&] { topo::readPassport(saved, again); })) return 0;
  if (utf8WithNonAscii(scratch.read(saved))) return 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    std::string want = fields[i];
    std::replace_if(
        want.begin(), want.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    fuzz::check(again[i] == want, "a saved passport reads back otherwise", want);
  }
  return 0;
}

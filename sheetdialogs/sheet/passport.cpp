#include "passport.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>

#include "files/files.h"
#include "numbers/errors.h"
#include "text/text.h"

namespace topo {

PassportFields defaultPassport() {
  PassportFields f;
  f[1] = kPassportSystems[0];
  f[8] = "Балтийская";
  f[9] = "Картографическое предприятие";
  f[10] = "1:";
  for (int i = 12; i < kPassportLines; ++i) f[i] = "Не сведена";
  return f;
}

std::string passportPath(const std::string& path) { return ChangeFileExt(path, ".psp"); }

void takePassportLines(PassportFields& fields, const std::vector<std::string>& lines) {
  const auto line = [&](size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  for (size_t i = 0; i < kPassportShortLines; ++i) fields[i] = line(i);
  if (lines.size() <= kPassportShortLines) return;
  for (size_t i = kPassportShortLines; i < kPassportLines; ++i) fields[i] = line(i);
}

namespace {

// The characters beyond ASCII that code page 1251 holds, as UTF-8.
const std::set<std::string>& cp1251Letters() {
  static const std::set<std::string> letters = [] {
    std::set<std::string> all;
    for (int b = 0x80; b <= 0xFF; ++b)
      if (b != 0x98) all.insert(fromCp1251(std::string(1, static_cast<char>(b))));
    return all;
  }();
  return letters;
}

// The first character of Text that code page 1251 cannot hold, or "" when it holds all.
std::string firstForeignCharacter(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::string c = text.substr(i, n);
    if (lead >= 0x80 && cp1251Letters().count(c) == 0) return c;
    i += n;
  }
  return {};
}

}  // namespace

void readPassport(const std::string& file, PassportFields& fields) {
  // Only nothing at all at the path is a new passport: whatever else is there is read,
  // and refused with its reason, rather than shown as defaults that Save would write
  // over it. A link to nothing is nothing.
  struct stat st {};
  if (file.find('\0') == std::string::npos && ::stat(file.c_str(), &st) != 0 && errno == ENOENT)
    return;
  takePassportLines(fields, readTextLines(file));
}

void writePassport(const std::string& file, const PassportFields& fields) {
  std::vector<std::string> lines(fields.begin(), fields.end());
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string& l = lines[i];
    std::replace_if(
        l.begin(), l.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const std::string foreign = firstForeignCharacter(l);
    if (!foreign.empty())
      throw ConvertError(file + " is not written: the field \"" + kPassportLabels[i] +
                         "\" holds \"" + foreign + "\", which code page 1251 cannot hold");
  }
  writeTextLines(file, lines);
}

}  // namespace topo

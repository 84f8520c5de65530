#include "passport.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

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

// The first character of Text that code page 1251 cannot hold, for the message of a
// text that toCp1251 refused: the shortest refused prefix, found by halving, ends with it.
std::string firstForeignCharacter(const std::string& text) {
  std::vector<size_t> starts;  // where each UTF-8 character begins
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(text.size());
  const auto holds = [&](size_t chars) {
    try {
      toCp1251(text.substr(0, starts[chars]));
      return true;
    } catch (const ConvertError&) {
      return false;
    }
  };
  // Holds(lo) and not holds(hi).
  size_t lo = 0, hi = starts.size() - 1;
  if (holds(hi)) return {};
  while (hi - lo > 1) {
    const size_t mid = lo + (hi - lo) / 2;
    (holds(mid) ? lo : hi) = mid;
  }
  return text.substr(starts[lo], starts[hi] - starts[lo]);
}

}  // namespace

void readPassport(const std::string& file, PassportFields& fields) {
  // Only nothing at all at the path is a new passport: whatever else is there is read,
  // and refused with its reason, rather than shown as defaults that Save would write
  // over it. A link to nothing is nothing.
  struct stat st {};
  if (file.find('\0') == std::string::npos && ::stat(file.c_str(), &st) != 0 && errno == ENOENT)
    return;
  // Sixteen lines and no more: a file of line breaks would otherwise become millions.
  takePassportLines(fields, readTextLines(file, kMaxFileSize, kPassportLines));
}

void writePassport(const std::string& file, const PassportFields& fields) {
  std::vector<std::string> lines(fields.begin(), fields.end());
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string& l = lines[i];
    std::replace_if(
        l.begin(), l.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    try {
      toCp1251(l);
    } catch (const ConvertError&) {
      throw ConvertError(file + " is not written: the field \"" + kPassportLabels[i] +
                         "\" holds \"" + firstForeignCharacter(l) +
                         "\", which code page 1251 cannot hold");
    }
  }
  writeTextLines(file, lines);
}

}  // namespace topo

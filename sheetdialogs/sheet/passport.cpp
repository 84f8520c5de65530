#include "passport.h"

#include <algorithm>

#include "files/files.h"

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

void readPassport(const std::string& file, PassportFields& fields) {
  if (!FileExists(file)) return;
  takePassportLines(fields, readTextLines(file));
}

void writePassport(const std::string& file, const PassportFields& fields) {
  std::vector<std::string> lines(fields.begin(), fields.end());
  for (std::string& l : lines)
    std::replace_if(
        l.begin(), l.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  writeTextLines(file, lines);
}

}  // namespace topo

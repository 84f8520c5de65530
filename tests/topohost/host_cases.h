// topohost of the build run as a user runs it, for the tests of its commands.
#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host_run.h"
#include "plugins.h"

namespace hosttest {

// Runs topohost with Args under Locale (LC_ALL and LANG), offscreen unless Env says
// otherwise, in Cwd when given.
inline topotest::RunResult topohost(
    const std::vector<std::string>& args, const std::string& locale = "C",
    std::vector<std::pair<std::string, std::optional<std::string>>> env = {},
    const std::string& cwd = {}) {
  topotest::RunOptions o;
  o.args = args;
  o.cwd = cwd;
  o.env = {{"LC_ALL", locale}, {"LANG", locale}, {"QT_QPA_PLATFORM", "offscreen"}};
  o.env.insert(o.env.end(), env.begin(), env.end());
  return topotest::runProgram(topotest::binDir() + "topohost", o);
}

// The arguments as one line, for messages.
inline std::string line(const std::vector<std::string>& args) {
  std::string s = "topohost";
  for (const std::string& a : args) s += " '" + a + "'";
  return s;
}

// The number that follows Label in Text ("X = " in "X = 4573990.462 m"), read with the
// point; NaN when there is none.
inline double numberAfter(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  if (at == std::string::npos) return std::nan("");
  const char* first = text.data() + at + label.size();
  double v = std::nan("");
  std::from_chars(first, text.data() + text.size(), v);
  return v;
}

// True when Text holds a comma between two digits, as a decimal comma is written.
inline bool hasDecimalComma(const std::string& text) {
  for (size_t i = 1; i + 1 < text.size(); ++i)
    if (text[i] == ',' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
        std::isdigit(static_cast<unsigned char>(text[i + 1])))
      return true;
  return false;
}

// True when Bytes begin as a PNG file does.
inline bool isPng(const std::filesystem::path& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) return false;
  unsigned char head[8] = {};
  const size_t n = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return n == 8 && std::equal(head, head + 8, png);
}

// The names in Folder, sorted.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace hosttest

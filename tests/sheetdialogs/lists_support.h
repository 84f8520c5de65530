// Sample layer, code, region and district lists for the tests, written into the test's
// own temporary folder.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "files/files.h"
#include "text/text.h"

namespace liststest {

// An RTF document as a word processor saves it: a font table, code page 1251 escapes,
// one paragraph per line and the last paragraph's mark before the closing brace.
inline std::string rtfDocument(const std::vector<std::string>& paragraphs) {
  std::string out =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}\r\n"
      "\\viewkind4\\uc1\\pard\\f0\\fs20 ";
  for (const std::string& p : paragraphs) {
    for (const char ch : topo::toCp1251(p)) {
      const auto b = static_cast<unsigned char>(ch);
      if (b >= 0x80) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\'%02x", b);
        out += hex;
      } else {
        if (ch == '\\' || ch == '{' || ch == '}') out += '\\';
        out += ch;
      }
    }
    out += "\\par\r\n";
  }
  return out + "}\r\n";
}

inline void writeRtf(const std::filesystem::path& file,
                     const std::vector<std::string>& paragraphs) {
  topo::replaceFile(file.string(), rtfDocument(paragraphs));
}

inline void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::filesystem::create_directories(file.parent_path());
  topo::writeTextLines(file.string(), lines);
}

}  // namespace liststest

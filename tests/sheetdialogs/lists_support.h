// Sample layer, code, region and district lists for the tests, written into the test's
// own temporary folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "files/files.h"
#include "ui/rtf_text.h"

namespace liststest {

inline void writeRtf(const std::filesystem::path& file,
                     const std::vector<std::string>& paragraphs) {
  topo::replaceFile(file.string(), topo::rtfFromLines(paragraphs));
}

inline void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::filesystem::create_directories(file.parent_path());
  topo::writeTextLines(file.string(), lines);
}

}  // namespace liststest

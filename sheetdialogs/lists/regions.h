// The administrative lists in the host's folder Dir: the regions in "Viloyats.txt",
// the districts of region R in R/R.ray. Code page 1251 text, one unit a line:
// "name;code;" and anything after the second ";" ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace topo {

// The shown names and the hidden codes of a list, in file order, parallel.
struct UnitList {
  std::vector<std::string> names;
  std::vector<std::string> codes;
};

// The name is the text before the first ";", the code the text between it and the
// next ";"; a missing ";" gives an empty part. Blanks are kept.
void splitUnitLine(const std::string& line, std::string& name, std::string& code);

// Every line of the file as a unit (code page 1251, or UTF-8 where the file holds it),
// up to kMaxListRows: a longer list keeps its first rows and says so in a message;
// InOutError when it is not a regular file (a FIFO is refused without waiting for a
// writer), is larger than the readers' limit, or cannot be opened or read.
UnitList readUnitList(const std::string& path);

// Dir + "/Viloyats.txt".
std::string regionListPath(const std::string& Dir);

// Dir + "/" + Region + "/" + Region + ".ray"; std::nullopt when Region leads out of Dir.
std::optional<std::string> districtListPath(const std::string& Dir, const std::string& Region);

}  // namespace topo

#include "lists/regions.h"

#include "files/files.h"
#include "lists/list_paths.h"
#include "ui/message.h"

namespace topo {

namespace {

// The text before the next ";", removed from Rest with its ";"; all of Rest's text stays
// when there is none, and the part is then empty.
std::string takePart(std::string& rest) {
  const size_t p = rest.find(';');
  if (p == std::string::npos) return {};
  std::string part = rest.substr(0, p);
  rest.erase(0, p + 1);
  return part;
}

}  // namespace

void splitUnitLine(const std::string& line, std::string& name, std::string& code) {
  std::string rest = line;
  name = takePart(rest);
  code = takePart(rest);
}

UnitList readUnitList(const std::string& path) {
  UnitList list;
  bool more = false;
  const std::vector<std::string> lines = readTextLines(path, kMaxFileSize, kMaxListRows, &more);
  if (more) showMessage(tooManyRowsMessage(path));
  for (const std::string& line : lines) {
    std::string name, code;
    splitUnitLine(line, name, code);
    list.names.push_back(std::move(name));
    list.codes.push_back(std::move(code));
  }
  return list;
}

std::string regionListPath(const std::string& Dir) { return Dir + "/Viloyats.txt"; }

std::optional<std::string> districtListPath(const std::string& Dir, const std::string& Region) {
  return pathInside(Dir, Region + "/" + Region + ".ray");
}

}  // namespace topo

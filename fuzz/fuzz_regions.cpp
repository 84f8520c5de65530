// The region list "Viloyats.txt" and a district list ".ray": "name;code;" lines of code
// page 1251 text. Every line gives one name and one code, and a name taken for a district
// folder never leads out of the lists' folder.
#include <filesystem>

#include "fuzz_support.h"
#include "lists/regions.h"

namespace {

// True when Path, taken lexically, lies inside Folder.
bool inside(const std::string& folder, const std::string& path) {
  const std::filesystem::path base = std::filesystem::path(folder).lexically_normal();
  const std::filesystem::path p = std::filesystem::path(path).lexically_normal();
  auto b = base.begin();
  auto q = p.begin();
  for (; b != base.end() && !b->empty(); ++b, ++q)
    if (q == p.end() || *q != *b) return false;
  return q != p.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietMessages();
  auto& scratch = fuzz::Scratch::get();
  const std::string path = scratch.write("Viloyats.txt", data, size);
  topo::UnitList list;
  if (!fuzz::guarded([&] { list = topo::readUnitList(path); })) return 0;
  fuzz::check(list.names.size() == list.codes.size(), "the name and code lists differ in length");
  for (size_t i = 0; i < list.names.size(); ++i) {
    fuzz::check(fuzz::validUtf8(list.names[i]) && fuzz::validUtf8(list.codes[i]),
                "a unit is not UTF-8", list.names[i]);
    fuzz::check(list.names[i].find(';') == std::string::npos &&
                    list.codes[i].find(';') == std::string::npos,
                "a name or code holds its separator", list.names[i]);
    const auto district = topo::districtListPath(scratch.folder(), list.names[i]);
    if (district)
      fuzz::check(inside(scratch.folder(), *district), "a district list lies outside the folder",
                  *district);
  }
  return 0;
}

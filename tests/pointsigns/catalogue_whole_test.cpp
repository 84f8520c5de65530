// The catalogue list (tools/catalogue) is what the catalogue-wide tests, the contact sheet
// and the benchmarks draw, so a routine missing from it is never tried there. This test
// reads the dispatchers' sources, takes every routine of the point-symbol families that
// they call, and asks for an entry of that routine in the list: a new symbol behind a new
// code fails here until it has its entry.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "catalogue_list.h"

namespace {

std::string readSource(const std::string& relative) {
  std::ifstream in(std::string(TOPO_SOURCE_DIR) + "/" + relative, std::ios::binary);
  EXPECT_TRUE(in) << relative;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names that `pattern`'s first group matches in `text`.
std::set<std::string> names(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
    found.insert((*it)[1].str());
  return found;
}

TEST(CatalogueList, EveryRoutineADispatcherCallsHasItsEntry) {
  const char* families[] = {"rings_suns.h",      "crosses_bars.h",    "dots.h",
                            "filled_polygons.h", "posts_flags.h",     "turned_rects.h",
                            "turned_outlines.h", "trees_plants.h",    "signs_on_posts.h",
                            "towers_masts.h",    "upright_figures.h", "turned_arrows.h"};
  // A routine of a family is declared as "void Name(topo::Canvas& ...".
  const std::regex declared(R"(void\s+([A-Z]\w*)\s*\(\s*(?:topo::)?Canvas\s*&)");
  std::set<std::string> routines;
  for (const char* header : families)
    routines.merge(names(readSource(std::string("pointsigns/") + header), declared));
  ASSERT_GT(routines.size(), 100u) << "the families' headers were not read";

  const std::regex called(R"(\b([A-Z]\w*)\s*\()");
  std::set<std::string> dispatched;
  for (const char* source : {"pointsigns/dispatch_znchk.cpp", "pointsigns/dispatch_znchk5.cpp"})
    for (const std::string& name : names(readSource(source), called))
      if (routines.count(name) != 0) dispatched.insert(name);
  ASSERT_GT(dispatched.size(), 100u) << "the dispatchers were not read";

  // An entry's label is the routine's name, followed by the code it stands for where a
  // routine has one entry per figure ("ZnDotRing8 1950").
  std::set<std::string> listed;
  for (auto half : {topo::catalogue::firstHalf(), topo::catalogue::secondHalf()})
    for (const topo::catalogue::Entry& e : half) {
      const std::string label = e.name;
      listed.insert(label.substr(0, label.find(' ')));
    }
  for (const std::string& name : dispatched)
    EXPECT_EQ(listed.count(name), 1u) << name << " is drawn by a dispatcher but has no entry in "
                                      << "tools/catalogue";
}

}  // namespace

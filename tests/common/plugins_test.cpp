// Every plug-in loads the way a host loads it, and holds its own module variables.
#include <gtest/gtest.h>
#include <topokit/maths.h>
#include <topokit/setters.h>

#include <string>

#include "numbers/errors.h"
#include "plugins.h"

namespace {

const char* const kPlugins[] = {"Pointsigns.so", "Pathsigns.so", "Sheetdialogs.so",
                                "Screensigns.so", "Reliefgrid.so", "Geocalc.so"};

TEST(PlugIns, EveryPlugInLoadsThroughDlopen) {
  for (const char* name : kPlugins) {
    EXPECT_NO_THROW(topotest::Loaded p(name)) << name;
  }
}

TEST(PlugIns, InternalsStayHidden) {
  for (const char* name : kPlugins) {
    topotest::Loaded p(name);
    // Our internals, the typeinfo of the error types (compared by name, not address), and
    // the unique static data of a standard template, which would pin the plug-in in memory.
    for (const char* internal : {"_ZN4topo8RotPointEiiiidRiS0_", "_ZN4topo5VXmaxE",
                                 "_ZN4topo7LoadLibERmRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE",
                                 "_ZTIN4topo9MathErrorE", "_ZTIN4topo10InOutErrorE",
                                 "_ZZNSt8__detail18__to_chars_10_implIjEEvPcjT_E8__digits"})
      EXPECT_EQ(p.sym(internal), nullptr) << name << " shows " << internal;
  }
}

TEST(PlugIns, TheSettersAreThoseOfTheVariablesTheCodeReads) {
  const struct {
    const char* plugin;
    bool mapWindow, coordMode, orientation;
  } cases[] = {{"Pointsigns.so", true, false, false},  {"Pathsigns.so", true, false, false},
               {"Sheetdialogs.so", true, false, false}, {"Screensigns.so", true, true, true},
               {"Reliefgrid.so", true, true, false},    {"Geocalc.so", false, false, false}};
  for (const auto& c : cases) {
    topotest::Loaded p(c.plugin);
    EXPECT_EQ(p.sym("SetMapWindow") != nullptr, c.mapWindow) << c.plugin;
    EXPECT_EQ(p.sym("SetCoordMode") != nullptr, c.coordMode) << c.plugin;
    EXPECT_EQ(p.sym("SetOrientation") != nullptr, c.orientation) << c.plugin;
  }
}

TEST(PlugIns, EachPlugInHasItsOwnModuleVariables) {
  // GeoKor1 reads the map window of its own plug-in: set it in one plug-in only.
  topotest::Loaded ps("Pointsigns.so");
  topotest::Loaded pa("Pathsigns.so");
  ASSERT_NE(ps.sym("GeoKor1"), nullptr);
  ps.fn<topokit::SetMapWindowFn>(topokit::kSetMapWindow)(4573990.46, 0, 0, 516750.79, 1.0L);
  std::string s;
  ps.fn<topokit::GeoKor1Fn>(topokit::kGeoKor1)(s, 0, 0);
  EXPECT_EQ(s, "X=4573990.46 Y=516750.79");
  // Pathsigns' scale is still 0: the division fails there, and the host can catch the
  // library's own error type.
  std::string t = "unchanged";
  EXPECT_THROW(pa.fn<topokit::GeoKor1Fn>(topokit::kGeoKor1)(t, 0, 0), topo::MathError);
}

}  // namespace

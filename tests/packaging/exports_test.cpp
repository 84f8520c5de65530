// The installed headers are the plug-ins' interface: each plug-in exports exactly the
// names that its header declares, and a host that looks them up under the header's
// types and names reaches the routines.
#include <gtest/gtest.h>
#include <topokit/geocalc.h>
#include <topokit/pathsigns.h>
#include <topokit/pointsigns.h>
#include <topokit/reliefgrid.h>
#include <topokit/screensigns.h>
#include <topokit/sheetdialogs.h>
#include <topokit/version.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "plugins.h"

namespace {

// The sorted names of a plug-in's own exports, with the maths that every plug-in but
// Geocalc also carries.
std::vector<std::string> names(std::span<const char* const> own, bool withMaths = true) {
  std::vector<std::string> all(own.begin(), own.end());
  if (withMaths) all.insert(all.end(), std::begin(topokit::kMathsExports), std::end(topokit::kMathsExports));
  std::sort(all.begin(), all.end());
  return all;
}

TEST(Packaging, EachPlugInExportsExactlyWhatItsHeaderDeclares) {
  const struct {
    const char* file;
    std::vector<std::string> declared;
  } cases[] = {
      {"Pointsigns.so", names(topokit::kPointsignsExports)},
      {"Pathsigns.so", names(topokit::kPathsignsExports)},
      {"Sheetdialogs.so", names(topokit::kSheetdialogsExports)},
      {"Screensigns.so", names(topokit::kScreensignsExports)},
      {"Reliefgrid.so", names(topokit::kReliefgridExports)},
      {"Geocalc.so", names(topokit::kGeocalcExports, false)},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> exported = topotest::dynamicExports(c.file);
    std::vector<std::string> undeclared, missing;
    std::set_difference(exported.begin(), exported.end(), c.declared.begin(), c.declared.end(),
                        std::back_inserter(undeclared));
    std::set_difference(c.declared.begin(), c.declared.end(), exported.begin(), exported.end(),
                        std::back_inserter(missing));
    EXPECT_TRUE(undeclared.empty()) << c.file << " exports " << testing::PrintToString(undeclared)
                                    << ", which its header does not declare";
    EXPECT_TRUE(missing.empty()) << c.file << " lacks " << testing::PrintToString(missing);
  }
}

TEST(Packaging, TheNameWithALeadingBlankIsFoundAsDeclared) {
  EXPECT_STREQ(topokit::kDirug, " Dirug");
  const topotest::Loaded ps("Pointsigns.so");
  auto* dirug = ps.fn<topokit::DirugFn>(topokit::kDirug);
  ASSERT_NE(dirug, nullptr);
  EXPECT_EQ(ps.sym("Dirug"), nullptr);
  // Due east of the origin: length 5, direction a quarter turn from +X towards +Y.
  double len = 0, angle = 0;
  dirug(0, 0, 0, 5, len, angle);
  EXPECT_DOUBLE_EQ(len, 5);
  EXPECT_DOUBLE_EQ(angle, std::numbers::pi / 2);
}

TEST(Packaging, TypedLookupsReachTheRoutines) {
  const topotest::Loaded ps("Pointsigns.so");
  auto* znchk = topokit::lookup<topokit::ZnchkFn>(ps.handle(), topokit::kZnchk);
  ASSERT_NE(znchk, nullptr);
  // Code 1 is the upright cross of arm 2.5 GSize: two strokes through the point.
  topo::RecordingCanvas canvas;
  znchk(canvas, 1, 50, 60, 0, 0, 0, 0, 4.0, 0.0);
  EXPECT_EQ(canvas.script(), (std::vector<std::string>{"moveTo 50 50", "lineTo 50 70",
                                                       "moveTo 40 60", "lineTo 60 60"}));

  const topotest::Loaded rg("Reliefgrid.so");
  auto* dnRec = rg.fn<topokit::DnRecFn>(topokit::kDnRec);
  ASSERT_NE(dnRec, nullptr);
  std::vector<topo::RDn> q(4);
  dnRec(100, 200, 10, q);
  EXPECT_EQ(q, (std::vector<topo::RDn>{{110, 190}, {110, 210}, {90, 210}, {90, 190}}));
}

TEST(Packaging, TheVersionIsThePackagesVersion) { EXPECT_STREQ(TOPOKIT_VERSION, "1.0.0"); }

}  // namespace

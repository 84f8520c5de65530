// The maths exports, looked up by name the way a host finds them.
#include <gtest/gtest.h>
#include <topokit/maths.h>

#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "dmatemat.h"
#include "numbers/errors.h"
#include "plugins.h"

namespace {

// The tests load the built plug-ins, look up exports by name and call them through the function
// types of the public header. Compile-time checks first pin those types to fixed argument lists;
// then come the presence of the names in each library and a few worked calls. The expected numbers
// are known values, so a name bound to the wrong routine shows up as a wrong result.
const char* const kMaths[] = {" Dirug",   "Distanse",   "GeoDistanse", "Area",         "Cnv",
                              "GeoKor1",  "GeoKor2",    "Mxybl",       "Mblxy",        "Rad2",
                              "Gra2",     "Bessel",     "MGAUSS",      "Line2Croiser", "Croiser",
                              "DoisLine", "CroiserNaz", "DoisLineA",   "BoundedD",     "Bounded",
                              "SortMaxT", "BLMap"};
static_assert(std::size(kMaths) == 22);

// Geocalc.so is not listed here because it exports only part of the set; it has a test of its own.
const char* const kPlugins[] = {"Pointsigns.so", "Pathsigns.so", "Sheetdialogs.so",
                                "Screensigns.so", "Reliefgrid.so"};

// A host calls the exports under the header's types; these are the argument lists that
// the libraries' callers have always used, so the header may not drift from them.
template <class A, class B>
constexpr bool kSame = std::is_same_v<A, B>;
// A name looked up at run time carries no type, so a mismatch between header and library would not
// be caught when the call is compiled.
static_assert(kSame<topokit::DirugFn, void(double, double, double, double, double&, double&)>);
static_assert(kSame<topokit::MblxyFn, void(double, double, double, double&, double&)>);
static_assert(kSame<topokit::MxyblFn, void(double, double, double&, double&)>);
static_assert(kSame<topokit::Rad2Fn, double(double, double, double)>);
static_assert(kSame<topokit::Gra2Fn, void(double, double&, double&, double&)>);
static_assert(kSame<topokit::MGAUSSFn,
                    void(uint8_t, const topo::TMatrix5&, const topo::TVector5&, topo::TVector5&)>);
static_assert(kSame<topokit::BLMapFn, void(int32_t, double, double, std::string&, int32_t&)>);
static_assert(kSame<topokit::BoundedFn, bool(int32_t, int32_t, std::span<const topo::RNn>)>);
static_assert(kSame<topokit::DistanseFn, double(double, double, double, double, uint8_t)>);

TEST(MathsExports, EveryPlugInExportsAllTwentyTwo) {
  for (const char* plugin : kPlugins) {
    topotest::Loaded p(plugin);
    for (const char* name : kMaths)
      EXPECT_NE(p.sym(name), nullptr) << plugin << " lacks \"" << name << "\"";
    // Lookup is by the exact string, so the leading blank is part of the exported name and must
    // not be trimmed.
    EXPECT_EQ(p.sym("Dirug"), nullptr) << plugin << ": the name begins with a blank";
  }
}

TEST(MathsExports, GeocalcExportsItsFive) {
  topotest::Loaded g("Geocalc.so");
  for (const char* name : {"Mxybl", "Mblxy", "Rad2", "Gra2", "MGAUSS"})
    EXPECT_NE(g.sym(name), nullptr) << name;
  // The absent names matter as much as the present ones: this library must not start exporting the
  // rest of the set.
  for (const char* name : {" Dirug", "Bessel", "BLMap", "GeoKor1"})
    EXPECT_EQ(g.sym(name), nullptr) << name;
}

TEST(MathsExports, TheExportsComputeWhatTheRoutinesCompute) {
  constexpr double d = std::numbers::pi / 180;
  for (const char* plugin : {"Pointsigns.so", "Reliefgrid.so", "Geocalc.so"}) {
    topotest::Loaded p(plugin);
    double X = 0, Y = 0;
    p.fn<topokit::MblxyFn>(topokit::kMblxy)(41.3 * d, 69.2 * d, 69 * d, X, Y);
    EXPECT_NEAR(X, 4573990.46, 0.005) << plugin;
    double B = 0, l = 0;
    // The X and Y just computed go back in, so the latitude must return to 41.3 degrees.
    p.fn<topokit::MxyblFn>(topokit::kMxybl)(X, Y, B, l);
    EXPECT_NEAR(B / d, 41.3, 1e-8) << plugin;
    // The sign of the degrees covers the minutes too: -45 and 30 give -45.5, not -44.5.
    EXPECT_DOUBLE_EQ(p.fn<topokit::Rad2Fn>(topokit::kRad2)(-45, 30, 0), -45.5 * d) << plugin;
    double deg, min, sec;
    p.fn<topokit::Gra2Fn>(topokit::kGra2)(-45.5 * d, deg, min, sec);
    EXPECT_EQ(deg, -45) << plugin;
    topo::TMatrix5 A{};
    // The equations are 2x + y = 3 and x + 3y = 5, so x = 0.8 and y = 1.4. Both the matrix and the
    // result count from 0, which makes R[1] the y.
    A[0] = {2, 1};
    A[1] = {1, 3};
    topo::TVector5 R{};
    p.fn<topokit::MGAUSSFn>(topokit::kMGAUSS)(2, A, topo::TVector5{3, 5}, R);
    EXPECT_NEAR(static_cast<double>(R[1]), 1.4, 1e-15) << plugin;
    // The solver's fault reaches the host as the library's own error type.
    A[0][0] = 0;
    EXPECT_THROW(p.fn<topokit::MGAUSSFn>(topokit::kMGAUSS)(2, A, topo::TVector5{3, 5}, R),
                 topo::MathError)
        << plugin;
  }
  topotest::Loaded p("Pathsigns.so");
  double len = 0, angle = 0;
  p.fn<topokit::DirugFn>(topokit::kDirug)(0, 0, 0, 1, len, angle);
  EXPECT_DOUBLE_EQ(angle, std::numbers::pi / 2);
  std::string s;
  int32_t n = 0;
  // The sheet K-42 runs from 40 to 44 degrees north and 66 to 72 east, cut into 6 by 6. The point
  // is 2.7 degrees below the north edge, row 4 at 40' a row, and 3.2 degrees in, column 3, so the
  // number is 4 * 6 + 3 + 1 = 28.
  p.fn<topokit::BLMapFn>(topokit::kBLMap)(200, 41.3 * d, 69.2 * d, s, n);
  EXPECT_EQ(s, "K-42-XXVIII");
  EXPECT_EQ(n, 28);
  // The first corner is not repeated at the end; the routine closes the outline itself.
  const std::vector<topo::RNn> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(p.fn<topokit::BoundedFn>(topokit::kBounded)(5, 5, square));
  // No host has set this plug-in's map window: the scale is 0.
  EXPECT_THROW(p.fn<topokit::DistanseFn>(topokit::kDistanse)(0, 0, 1, 1, 1), topo::MathError);
}

}  // namespace

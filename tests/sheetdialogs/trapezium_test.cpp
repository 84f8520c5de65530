#include "trapezium.h"

#include <gtest/gtest.h>
#include <proj.h>
#include <sys/resource.h>
#include <unistd.h>

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/PolygonArea.hpp>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "dvarglob.h"
#include "files/files.h"
#include "host_run.h"
#include "numbers/errors.h"
#include "sheet_support.h"
#include "text/text.h"

namespace {

using sheettest::MessageLog;
using sheettest::rad;

constexpr double kPi = std::numbers::pi;

// Transverse Mercator on the Krasovsky ellipsoid about a meridian, false-easted as the
// table shows it.
class Krasovsky {
 public:
  explicit Krasovsky(double meridianDeg) {
    ctx_ = proj_context_create();
    // The meridian with the point, whatever the process's locale.
    char lon[32];
    const auto end = std::to_chars(lon, lon + sizeof lon, meridianDeg).ptr;
    const std::string def = "+proj=tmerc +lat_0=0 +lon_0=" + std::string(lon, end) +
                            " +k=1 +x_0=500000 +y_0=0 +ellps=krass +units=m +no_defs";
    pj_ = proj_create_crs_to_crs(ctx_, "+proj=longlat +ellps=krass +no_defs", def.c_str(), nullptr);
  }
  ~Krasovsky() {
    proj_destroy(pj_);
    proj_context_destroy(ctx_);
  }
  // Northing and easting of (B, L) in radians.
  std::pair<double, double> xy(double B, double L) const {
    const PJ_COORD out = proj_trans(pj_, PJ_FWD, proj_coord(L * 180 / kPi, B * 180 / kPi, 0, 0));
    return {out.xy.y, out.xy.x};
  }
  // Latitude and longitude in radians of the northing X and the false-easted easting Y.
  std::pair<double, double> bl(double X, double Y) const {
    const PJ_COORD out = proj_trans(pj_, PJ_INV, proj_coord(Y, X, 0, 0));
    return {out.lp.phi * kPi / 180, out.lp.lam * kPi / 180};
  }

 private:
  PJ_CONTEXT* ctx_ = nullptr;
  PJ* pj_ = nullptr;
};

uint8_t parse(int32_t scale, const char* nomen) {
  MessageLog quiet;
  uint8_t ok = 0;
  topo::ParseNomen(scale, nomen, ok);
  return ok;
}

struct TableCase {
  int32_t scale;
  const char* nomen;
  const char* b[4];  // latitudes of corners 1 to 4
  const char* l[4];
};

const TableCase kTables[] = {
    {1000000,
     "N-37",
     {"52   0  0.0", "56   0  0.0", "56   0  0.0", "52   0  0.0"},
     {"36   0  0.0", "36   0  0.0", "42   0  0.0", "42   0  0.0"}},
    {500000,
     "N-37-Г",
     {"52   0  0.0", "54   0  0.0", "54   0  0.0", "52   0  0.0"},
     {"39   0  0.0", "39   0  0.0", "42   0  0.0", "42   0  0.0"}},
    {200000,
     "N-37-36",
     {"52   0  0.0", "52  40  0.0", "52  40  0.0", "52   0  0.0"},
     {"41   0  0.0", "41   0  0.0", "42   0  0.0", "42   0  0.0"}},
    {100000,
     "N-37-144",
     {"52   0  0.0", "52  20  0.0", "52  20  0.0", "52   0  0.0"},
     {"41  30  0.0", "41  30  0.0", "42   0  0.0", "42   0  0.0"}},
    {50000,
     "N-37-144-Б",
     {"52  10  0.0", "52  20  0.0", "52  20  0.0", "52  10  0.0"},
     {"41  45  0.0", "41  45  0.0", "42   0  0.0", "42   0  0.0"}},
    {25000,
     "N-37-144-Б-в",
     {"52  10  0.0", "52  15  0.0", "52  15  0.0", "52  10  0.0"},
     {"41  45  0.0", "41  45  0.0", "41  52 30.0", "41  52 30.0"}},
    {10000,
     "N-37-144-Б-в-4",
     {"52  10  0.0", "52  12 30.0", "52  12 30.0", "52  10  0.0"},
     {"41  48 45.0", "41  48 45.0", "41  52 30.0", "41  52 30.0"}},
};

class CornerTable : public sheettest::WithGeocalc,
                    public ::testing::WithParamInterface<TableCase> {};

TEST_P(CornerTable, TextsAndPrintedSidesOfOneSheetOfEachScale) {
  const TableCase& c = GetParam();
  ASSERT_EQ(parse(c.scale, c.nomen), 1);
  const topo::CornerTable t = topo::FillCornerTable(c.scale);
  const Krasovsky tm(39);
  std::pair<double, double> p[4];
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(t.rows[k].B, c.b[k]);
    EXPECT_EQ(t.rows[k].L, c.l[k]);
    p[k] = tm.xy(topo::CornerB[k], topo::CornerL[k]);
    // X as 7:1; Y as the zone, a blank and 7:1.
    EXPECT_NEAR(sheettest::realIn(t.rows[k].X), p[k].first, 0.051);
    ASSERT_EQ(t.rows[k].Y.substr(0, 3), " 7 ");
    EXPECT_NEAR(sheettest::realIn(t.rows[k].Y.substr(3)), p[k].second, 0.051);
    EXPECT_EQ(t.rows[k].X, topo::formatFixed(sheettest::realIn(t.rows[k].X), 7, 1));
  }
  const auto printed = [&](int a, int b) {
    return std::hypot(p[a].first - p[b].first, p[a].second - p[b].second) / c.scale * 100;
  };
  EXPECT_NEAR(sheettest::realIn(t.north), printed(1, 2), 0.0051);
  EXPECT_NEAR(sheettest::realIn(t.south), printed(0, 3), 0.0051);
  EXPECT_NEAR(sheettest::realIn(t.west), printed(0, 1), 0.0051);
  EXPECT_NEAR(sheettest::realIn(t.diagonal), printed(1, 3), 0.0051);
}

INSTANTIATE_TEST_SUITE_P(EachScale, CornerTable, ::testing::ValuesIn(kTables));

using CornerCarry = sheettest::WithGeocalc;

TEST_F(CornerCarry, SecondsAbove5995CarryIntoMinutesAndSixtyMinutesIntoDegrees) {
  struct {
    double d, m, s;
    const char* text;
  } const cases[] = {
      {52, 19, 59.97, "52  20  0.0"}, {41, 59, 59.96, "42   0  0.0"},
      {41, 59, 59.94, "41  59 59.9"}, {52, 20, 0.0, "52  20  0.0"},
      {0, 0, 59.99, " 0   1  0.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(topo::dmsText(rad(c.d, c.m, c.s), 3, 4), c.text);
  // The same carry in the table itself.
  topo::CornerB = {rad(52, 19, 59.97), rad(52, 19, 59.97), 0, 0};
  topo::CornerL = {rad(41, 59, 59.96), 0, 0, 0};
  topo::VL0 = rad(39);
  const topo::CornerTable t = topo::FillCornerTable(100000);
  EXPECT_EQ(t.rows[0].B, "52  20  0.0");
  EXPECT_EQ(t.rows[0].L, "42   0  0.0");
}

TEST_F(CornerCarry, AZeroScaleIsAMathErrorNotAnInfiniteLength) {
  ASSERT_EQ(parse(100000, "N-37-144"), 1);
  EXPECT_THROW(topo::FillCornerTable(0), topo::MathError);
}

// --- The converters, against PROJ ---

using Converters = sheettest::WithGeocalc;

TEST_F(Converters, PlaneToGeographicTakesTheZoneFromTheMillionsOfY) {
  struct {
    double X, Y;
    double meridianDeg;  // the zone's axial meridian: zone × 6 - 3
    double easting;      // Y without the zone, false-easted
  } const cases[] = {
      {5800000, 7512345, 39, 512345},   // 12 345 m east of the axial meridian
      {5763000, 7400000, 39, 400000},   // 100 km west of it
      {4200000, 13600000, 75, 600000},  // a zone of two digits
      {6000000, 12500000, 69, 500000},  // on the axial meridian
      {5800000, 500000, -3, 500000},    // no zone in front: zone 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Y);
    const topo::ZoneGeoPoint p = topo::zonePlaneToGeo(c.X, c.Y);
    const auto [b, l] = Krasovsky(c.meridianDeg).bl(c.X, c.easting);
    EXPECT_NEAR(p.B, b, 1e-9);
    EXPECT_NEAR(p.L, l, 1e-9);
  }
  // On the axial meridian the longitude is the meridian itself.
  EXPECT_NEAR(topo::zonePlaneToGeo(6000000, 12500000).L, rad(69), 1e-12);
}

TEST_F(Converters, GeographicToPlaneTakesTheZoneOfTheLongitudeDegrees) {
  struct {
    double b[3], l[3];
    int32_t zone;
    double meridianDeg;
  } const cases[] = {
      {{52, 30, 0}, {39, 0, 0}, 7, 39},        // on the axial meridian
      {{52, 10, 0}, {41, 48, 45}, 7, 39},      // a corner of N-37-144-Б-в-4
      {{52, 0, 0}, {36, 0, 0}, 7, 39},         // a zone's west edge belongs to it
      {{52, 0, 0}, {35, 59, 59.9}, 6, 33},     // just west of it: the zone before
      {{40, 30, 0}, {69, 30, 0}, 12, 69},      // 69 / 6 = 11.5
      {{-33, 52, 0}, {151, 12, 30}, 26, 153},  // south of the equator
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.l[0] + c.l[1] / 60);
    const topo::ZonePlanePoint p =
        topo::geoToZonePlane(c.b[0], c.b[1], c.b[2], c.l[0], c.l[1], c.l[2]);
    EXPECT_EQ(p.zone, c.zone);
    const auto [x, y] = Krasovsky(c.meridianDeg)
                            .xy(rad(std::fabs(c.b[0]), c.b[1], c.b[2]) * (c.b[0] < 0 ? -1 : 1),
                                rad(c.l[0], c.l[1], c.l[2]));
    EXPECT_NEAR(p.X, x, 0.001);
    EXPECT_NEAR(p.Y, y, 0.001);
  }
  // On the axial meridian the easting is the false easting alone.
  EXPECT_NEAR(topo::geoToZonePlane(52, 30, 0, 39, 0, 0).Y, 500000, 1e-6);
}

TEST(ZonedEasting, TheZoneABlankAndTheEastingToADecimetre) {
  EXPECT_EQ(topo::zonedEastingText(7, 500000), " 7 500000.0");
  EXPECT_EQ(topo::zonedEastingText(13, 612345.06), "13 612345.1");
  EXPECT_EQ(topo::zonedEastingText(7, 87654.3), " 7 87654.3");
}

// --- Areas against GeographicLib and PROJ ---

double areaIn(const std::string& text, const std::string& head) {
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_EQ(text.substr(text.size() - 5), " га");
  return sheettest::realIn(text.substr(head.size()));
}

const char* const kSphereHead = "Площадь трапеции на сфере      =";
const char* const kPlaneHead = "Площадь трапеции на плоскости=";

// The ellipsoid area of the trapezium in hectares: its parallels followed closely by
// short geodesics.
double geodesicArea(double s, double n, double w, double e) {
  const GeographicLib::Geodesic g(6378245, 1 / 298.3);
  GeographicLib::PolygonArea poly(g);
  const int steps = 4000;
  const double deg = 180 / kPi;
  for (int i = 0; i <= steps; ++i) poly.AddPoint(s * deg, (w + (e - w) * i / steps) * deg);
  for (int i = 0; i <= steps; ++i) poly.AddPoint(n * deg, (e - (e - w) * i / steps) * deg);
  double perimeter = 0, area = 0;
  poly.Compute(false, true, perimeter, area);
  return area / 10000;
}

// The 40 strips of the plane area on the corners of each strip converted by PROJ.
double stripArea(double s, double n, double w, double e, double meridianDeg) {
  const Krasovsky tm(meridianDeg);
  const auto dist = [&](double b1, double l1, double b2, double l2) {
    const auto p = tm.xy(b1, l1), q = tm.xy(b2, l2);
    return std::hypot(p.first - q.first, p.second - q.second);
  };
  const double step = (e - w) / 40;
  double sum = 0;
  for (int i = 0; i < 40; ++i) {
    const double la = w + i * step, lb = la + step, lm = (la + lb) / 2;
    sum += (dist(n, la, n, lb) + dist(s, la, s, lb)) / 2 * dist(s, lm, n, lm) / 10000;
  }
  return sum;
}

// The plane area of the same trapezium: its outline converted by PROJ.
double planeArea(double s, double n, double w, double e, double meridianDeg) {
  const Krasovsky tm(meridianDeg);
  std::vector<std::pair<double, double>> ring;
  const int steps = 400;
  for (int i = 0; i < steps; ++i) ring.push_back(tm.xy(s, w + (e - w) * i / steps));
  for (int i = 0; i < steps; ++i) ring.push_back(tm.xy(s + (n - s) * i / steps, e));
  for (int i = 0; i < steps; ++i) ring.push_back(tm.xy(n, e - (e - w) * i / steps));
  for (int i = 0; i < steps; ++i) ring.push_back(tm.xy(n - (n - s) * i / steps, w));
  double twice = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const auto& a = ring[i];
    const auto& b = ring[(i + 1) % ring.size()];
    twice += a.first * b.second - b.first * a.second;
  }
  return std::abs(twice) / 2 / 10000;
}

struct AreaCase {
  int32_t scale;
  const char* nomen;
  double planeRelTol;  // the 40 strips against the whole converted outline
};

const AreaCase kAreas[] = {
    {1000000, "N-37", 5e-4},         {100000, "N-37-144", 5e-6}, {100000, "N-37-1", 5e-6},
    {10000, "N-37-144-Б-в-4", 5e-6}, {100000, "O-38-13", 5e-6},
};

class Areas : public sheettest::WithGeocalc, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(Areas, EllipsoidAgainstGeographicLibAndPlaneAgainstProj) {
  const AreaCase& c = GetParam();
  ASSERT_EQ(parse(c.scale, c.nomen), 1);
  const double s = topo::CornerB[0], n = topo::CornerB[1], w = topo::CornerL[0],
               e = topo::CornerL[3];
  std::string plane, sphere;
  topo::TrapAreas(plane, sphere, s, n, w, e);
  EXPECT_NEAR(areaIn(sphere, kSphereHead), geodesicArea(s, n, w, e), 0.1);
  const double meridian = topo::VL0 * 180 / kPi;
  const double planeHa = areaIn(plane, kPlaneHead);
  // The strips on PROJ's points agree to the text's last digit; the strips themselves
  // miss the curved images of the parallels by a small fraction of the sheet.
  EXPECT_NEAR(planeHa, stripArea(s, n, w, e, meridian), 0.06);
  const double outline = planeArea(s, n, w, e, meridian);
  EXPECT_NEAR(planeHa, outline, outline * c.planeRelTol + 0.05);
  // The last strip passed through VDenom: a fortieth of the sheet, roughly.
  EXPECT_NEAR(topo::VDenom * 40, areaIn(plane, kPlaneHead), areaIn(plane, kPlaneHead) * 0.01);
}

INSTANTIATE_TEST_SUITE_P(Sheets, Areas, ::testing::ValuesIn(kAreas));

// --- The ".ort" file ---

class OrtFile : public sheettest::WithGeocalc {
 protected:
  sheettest::TempDir tmp_;
  const std::filesystem::path& dir_ = tmp_.path;
};

TEST_F(OrtFile, CountFourThenTheCornersNorthWestFirst) {
  ASSERT_EQ(parse(100000, "N-37-144"), 1);
  const std::string map = (dir_ / "sheet.map").string();
  topo::saveTrapeziumOrt(map);
  const auto bytes = topo::readFileBytes((dir_ / "sheet.ort").string());
  ASSERT_EQ(bytes.size(), 68u);
  topo::ByteReader r(bytes);
  EXPECT_EQ(r.i32(), 4);
  for (int k : {1, 2, 3, 0}) {
    EXPECT_EQ(r.f64(), topo::CornerB[k]);
    EXPECT_EQ(r.f64(), topo::CornerL[k]);
  }
  EXPECT_NEAR(topo::CornerB[1], rad(52, 20), 1e-12);  // north-west is corner 2
  EXPECT_NEAR(topo::CornerL[1], rad(41, 30), 1e-12);
}

TEST_F(OrtFile, AFailedSaveLeavesThePreviousFileAsItWas) {
  ASSERT_EQ(parse(100000, "N-37-144"), 1);
  const std::string map = (dir_ / "sheet.map").string();
  topo::saveTrapeziumOrt(map);
  const auto before = topo::readFileBytes((dir_ / "sheet.ort").string());
  ASSERT_EQ(parse(100000, "N-37-1"), 1);
  // A file size limit below the record makes the write fail, even for root.
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 10;
  ::setrlimit(RLIMIT_FSIZE, &small);
  bool failed = false;
  try {
    topo::saveTrapeziumOrt(map);
  } catch (const topo::InOutError&) {
    failed = true;
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_TRUE(failed);
  EXPECT_EQ(topo::readFileBytes((dir_ / "sheet.ort").string()), before);
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) files += entry.exists();
  EXPECT_EQ(files, 1u) << "no temporary file is left behind";
}

// --- Without Geocalc ---

// The plug-in beside topohost without Geocalc.so, the trapezium opened (offscreen, shot
// to a PNG): the load failure is said once, then each function that the dialog misses
// once, instead of once for every conversion of the corners and the 40 strips.
TEST(TrapeziumAlone, TheLoadFailureAndEachMissingFunctionAreSaidOnce) {
  const topotest::HostCopy host(topotest::HostCopy::Layout::Flat, {"Sheetdialogs.so"});
  topotest::RunOptions o;
  o.args = {"trap", "--shot", "shot.png", "N-37-144", "100000"};
  o.cwd = host.root().string();
  o.env = {{"QT_QPA_PLATFORM", "offscreen"}};
  const topotest::RunResult r = topotest::runProgram(host.program().string(), o);
  ASSERT_TRUE(r.exited && r.exitCode == 0) << topotest::describe(r);
  std::vector<std::string> messages;
  size_t from = 0;
  for (size_t at; (at = r.out.find("message: ", from)) != std::string::npos; from = at + 1)
    messages.push_back(r.out.substr(at + 9, r.out.find('\n', at) - at - 9));
  EXPECT_EQ(messages, (std::vector<std::string>{"Library Geocalc.so fail",
                                                "Не загружена Geocalc.so", "Нет Function Rad2",
                                                "Нет Procedure Gra2", "Нет Procedure Mblxy"}))
      << r.out;
  EXPECT_TRUE(std::filesystem::exists(host.root() / "shot.png"));
}

}  // namespace

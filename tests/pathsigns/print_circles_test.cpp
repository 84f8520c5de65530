#include "print_circles.h"

#include <gtest/gtest.h>
#include <topokit/sheetdialogs.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "dmatemat.h"
#include "numbers/errors.h"
#include "plugins.h"
#include "ui/message.h"

namespace {

using topo::RDn;
using topo::RNn;
using topo::RZemPar;
using Script = std::vector<std::string>;

constexpr double kDeg = M_PI / 180.0;

// Clockwise with north up: west, north, east of the centre (900, 100), radius 100.
const std::vector<RDn> kClockwise = {{900, 0}, {1000, 100}, {900, 200}};
const std::vector<RDn> kCounter = {{900, 200}, {1000, 100}, {900, 0}};
// The same circle through points none of whose chords is a diameter: the crossing of
// the bisectors then never lies at the end of one of them.
const std::vector<RDn> kClockwiseSkew = {{900, 0}, {1000, 100}, {840, 180}};
const std::vector<RDn> kCounterSkew = {{840, 180}, {1000, 100}, {900, 0}};

struct Pixel {
  int32_t x = -1, y = -1;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

Pixel centre(const std::vector<RDn>& pts, uint8_t mode = 0, uint8_t geo = 0, double x0 = 1000,
             double y0 = 0, double scale = 1, int32_t offset = 10, uint8_t useRec = 0,
             RZemPar rec = {}, double l0 = 0) {
  Pixel p;
  PrnCentr(pts, mode, geo, x0, y0, l0, p.x, p.y, scale, offset, useRec, rec);
  return p;
}

Pixel centreAlt(const std::vector<RDn>& pts) {
  Pixel p;
  topo::path::PrnCentrAlt(pts, 0, 0, 1000, 0, 0, p.x, p.y, 1, 10, 0, {});
  return p;
}

// The record of a fit with S = 2, no rotation and no axis correction: the ground point
// (1900, 5100) lies under pixel (50, 50).
RZemPar plainRecord() {
  RZemPar r;
  r.S = 2;
  r.Kx = 1;
  r.Ky = 1;
  r.X0 = 5800.0 / 3;
  r.Y0 = 15200.0 / 3;
  r.U0 = -100.0 / 3;
  r.V0 = 100.0 / 3;
  return r;
}

Script drawCircle(topokit::PrnKrugDFn* f, const std::vector<RDn>& map, std::vector<RNn> scr,
                  uint8_t kind, int32_t mode = 0, uint8_t geo = 0) {
  topo::RecordingCanvas rc;
  f(rc, scr, mode, geo, kind, 1000, 0, 0, map, 1, 10, 0, {});
  return rc.script();
}

// The canvas points of kClockwise under Scale 1, origin (1000, 0), Offset 10.
const std::vector<RNn> kScreen = {{10, 110}, {110, 10}, {210, 110}};

TEST(PrintCircles, CentreOfClockwisePointsAsACanvasPixel) {
  EXPECT_EQ(centre(kClockwise), (Pixel{110, 110}));
  // Scale and offset apply to the differences from the origin.
  EXPECT_EQ(centre(kClockwise, 0, 0, 1000, 0, 0.5, -3), (Pixel{-3 + 50, -3 + 50}));
  // Points that run the other way are the other try's: the first finds no centre.
  EXPECT_EQ(centre(kCounter), (Pixel{0, 0}));
  EXPECT_EQ(centreAlt(kCounter), (Pixel{110, 110}));
  EXPECT_EQ(centreAlt(kClockwise), (Pixel{0, 0}));
  EXPECT_EQ(centre(kClockwiseSkew), (Pixel{110, 110}));
  EXPECT_EQ(centre(kCounterSkew), (Pixel{0, 0}));
  EXPECT_EQ(centreAlt(kCounterSkew), (Pixel{110, 110}));
  EXPECT_EQ(centreAlt(kClockwiseSkew), (Pixel{0, 0}));
}

TEST(PrintCircles, OriginInLatitudeAndLongitudeOnlyForMode2WithGeo1) {
  const double B = 41.3 * kDeg, L = 69.2 * kDeg, L0 = 69 * kDeg;
  double ox = 0, oy = 0;
  topo::Mblxy(B, L, L0, ox, oy);
  oy += topo::FalseEasting;
  // A circle of radius 100 m whose centre lies 300 m north and 200 m east of the origin.
  const double cx = std::round(ox) + 300, cy = std::round(oy) + 200;
  const std::vector<RDn> pts = {{cx, cy - 100}, {cx + 100, cy}, {cx, cy + 100}};
  const Pixel want{static_cast<int32_t>(std::nearbyint(cy - oy)),
                   static_cast<int32_t>(std::nearbyint(ox - cx))};
  EXPECT_EQ(centre(pts, 2, 1, B, L, 1, 0, 0, {}, L0), want);
  // Mode 2 with Geo 0, and Geo 1 without Mode 2, take X0 and Y0 as plane coordinates.
  const std::vector<RDn> near = {{6700, 5100}, {6800, 5200}, {6700, 5300}};
  EXPECT_EQ(centre(near, 2, 0, 7000, 5000, 1, 0), (Pixel{200, 300}));
  EXPECT_EQ(centre(near, 0, 1, 7000, 5000, 1, 0), (Pixel{200, 300}));
}

TEST(PrintCircles, CentreThroughTheOrientationRecordIgnoresScaleOffsetAndOrigin) {
  const std::vector<RDn> pts = {{1900, 5000}, {2000, 5100}, {1900, 5200}};
  EXPECT_EQ(centre(pts, 0, 0, 123, 456, 7, 89, 1, plainRecord()), (Pixel{50, 50}));
  EXPECT_EQ(centre(pts, 2, 1, 0.7, 1.2, 0.3, -5, 1, plainRecord(), 1.2), (Pixel{50, 50}))
      << "the origin is not converted (and not used) when the record takes over";
}

TEST(PrintCircles, OwnGroundToPixelMatchesTheOrientationFormula) {
  int32_t px = 0, py = 0;
  topo::path::PrnZemCoordInt(px, py, 0, 1900, 5100, 0, plainRecord());
  EXPECT_EQ(px, 50);
  EXPECT_EQ(py, 50);

  // A turned record (30 degrees, scale 1.5) inverts its own pixel-to-ground formula.
  RZemPar r;
  r.S = 1.5;
  r.A = 1 - std::cos(30 * kDeg);
  r.B = 0.5;
  r.Kx = 1;
  r.Ky = 1;
  r.X0 = 3000;
  r.Y0 = 7000;
  r.U0 = -50;
  r.V0 = 100;
  for (const auto& [col, row] : {std::pair{0, 0}, {200, 0}, {200, 100}, {37, -12}}) {
    const double p = (-row - r.U0) * r.S, q = (col - r.V0) * r.S;
    const double X = (p - (p * r.A - q * r.B)) * r.Kx + r.X0;
    const double Y = (q - (p * r.B + q * r.A)) * r.Ky + r.Y0;
    topo::path::PrnZemCoordInt(px, py, 0, X, Y, 0, r);
    EXPECT_EQ(px, col);
    EXPECT_EQ(py, row);
  }

  // Mode 2 with a geodetic record converts latitude and longitude first.
  const double B = 41.3 * kDeg, L = 69.2 * kDeg, L0 = 69 * kDeg;
  double x = 0, y = 0;
  topo::Mblxy(B, L, L0, x, y);
  RZemPar g = plainRecord();
  g.X0 = x;
  g.Y0 = y + topo::FalseEasting;
  g.U0 = 0;
  g.V0 = 0;
  g.Geo = 1;
  topo::path::PrnZemCoordInt(px, py, 2, B, L, L0, g);
  EXPECT_EQ(px, 0);
  EXPECT_EQ(py, 0);
  // Geo 1 without Mode 2 converts nothing: (B, L) are then metres next to (X0, Y0).
  topo::path::PrnZemCoordInt(px, py, 0, g.X0 - 20, g.Y0 + 40, L0, g);
  EXPECT_EQ(px, 20);
  EXPECT_EQ(py, 10);

  RZemPar bad = plainRecord();
  bad.Kx = 0;
  EXPECT_THROW(topo::path::PrnZemCoordInt(px, py, 0, 1900, 5100, 0, bad), topo::MathError);
  bad = plainRecord();
  bad.S = 0;
  EXPECT_THROW(topo::path::PrnZemCoordInt(px, py, 0, 1900, 5100, 0, bad), topo::MathError);
}

TEST(PrintCircles, OwnGroundToPixelAgreesWithTheDialogLibrarysExport) {
  // The dialog library's ZemCoordInt, looked up by name as the screen symbols do, converts
  // through the outside maths library; this library's copy must give the same pixels.
  const topotest::Loaded lib("Sheetdialogs.so");
  const auto zem = lib.fn<topokit::ZemCoordIntFn>(topokit::kZemCoordInt);
  ASSERT_NE(zem, nullptr);
  const double L0 = 69 * kDeg;
  double x = 0, y = 0;
  topo::Mblxy(41.3 * kDeg, 69.2 * kDeg, L0, x, y);
  RZemPar r;
  r.S = 1.7;
  r.A = 1 - std::cos(12 * kDeg);
  r.B = std::sin(12 * kDeg);
  r.Kx = 1.0003;
  r.Ky = 0.9998;
  r.X0 = x;
  r.Y0 = y + topo::FalseEasting;
  r.U0 = -400.25;
  r.V0 = 310.5;
  const std::vector<std::pair<double, double>> angles = {{41.3 * kDeg, 69.2 * kDeg},
                                                         {41.31 * kDeg, 69.18 * kDeg}};
  const std::vector<std::pair<double, double>> metres = {{x + 830.4, r.Y0 - 1210.9},
                                                         {x - 5.5, r.Y0 + 7.25}};
  for (uint8_t geo : {0, 1}) {
    r.Geo = geo;
    for (uint8_t mode : {0, 2}) {
      // Only Mode 2 with a geodetic record reads the point as latitude and longitude.
      for (const auto& [X, Y] : (mode == 2 && geo == 1) ? angles : metres) {
        int32_t want[2] = {0, 0}, got[2] = {0, 0};
        zem(want[0], want[1], X, Y, mode, L0, r);
        topo::path::PrnZemCoordInt(got[0], got[1], mode, X, Y, L0, r);
        EXPECT_EQ(got[0], want[0]) << int(mode) << " " << int(geo) << " " << X << " " << Y;
        EXPECT_EQ(got[1], want[1]) << int(mode) << " " << int(geo) << " " << X << " " << Y;
      }
    }
  }
}

TEST(PrintCircles, PixelKeepsTheLow32BitsOfTheRoundedValue) {
  RZemPar r = plainRecord();
  r.S = 1;
  r.U0 = 0;
  r.V0 = 4294967296.0 + 7;  // 2^32 + 7
  int32_t px = 0, py = 0;
  topo::path::PrnZemCoordInt(px, py, 0, r.X0, r.Y0, 0, r);
  EXPECT_EQ(px, 7);
  EXPECT_EQ(py, 0);
}

TEST(PrintCircles, CircleAndArcOnTheCanvas) {
  const struct {
    const char* what;
    topokit::PrnKrugDFn* f;
    std::vector<RDn> map;
    uint8_t kind;
    Script want;
  } cases[] = {
      {"open circle: an arc whose ends meet at the box corner",
       PrnKrugD,
       kClockwise,
       0,
       {"arc 10 10 210 210 210 210 210 210"}},
      {"filled circle", PrnKrugD, kClockwise, 11, {"ellipse 10 10 210 210"}},
      {"counterclockwise points: the second try finds the same centre",
       PrnKrugD,
       kCounter,
       0,
       {"arc 10 10 210 210 210 210 210 210"}},
      {"arc from the radial through the third point to that through the first",
       PrnDugaD,
       kClockwise,
       2,
       {"arc 10 10 210 210 210 110 10 110"}},
      {"any other kind: the chord",
       PrnDugaD,
       kClockwise,
       0,
       {"chord 10 10 210 210 210 110 10 110"}},
      {"kind 11 is a chord for the arc export",
       PrnDugaD,
       kClockwise,
       11,
       {"chord 10 10 210 210 210 110 10 110"}},
  };
  for (const auto& c : cases) EXPECT_EQ(drawCircle(c.f, c.map, kScreen, c.kind), c.want) << c.what;
}

TEST(PrintCircles, RadiusReachesTheFirstCanvasPoint) {
  // The radius is Round of the distance to ScrPts[0]: sqrt(60^2 + 25^2) = 65.
  const std::vector<RNn> scr = {{110 - 60, 110 + 25}, {0, 0}, {0, 0}};
  EXPECT_EQ(drawCircle(PrnKrugD, kClockwise, scr, 11), (Script{"ellipse 45 45 175 175"}));
}

TEST(PrintCircles, OnlyTheLowByteOfTheModeCounts) {
  const std::vector<RDn> near = {{6700, 5100}, {6800, 5200}, {6700, 5300}};
  topo::RecordingCanvas a, b;
  const std::vector<RNn> scr = {{200, 200}};
  // 0x200 has a zero low byte: plane origin, whatever Geo says.
  PrnKrugD(a, scr, 0x200, 1, 11, 7000, 5000, 0, near, 1, 0, 0, {});
  PrnKrugD(b, scr, 0, 1, 11, 7000, 5000, 0, near, 1, 0, 0, {});
  EXPECT_EQ(a.script(), b.script());
  EXPECT_EQ(a.script(), (Script{"ellipse 100 200 300 400"}));
}

TEST(PrintCircles, NoCentreDrawsNothingAndSaysNothing) {
  std::vector<std::string> shown;
  const auto old = topo::setMessageSink([&](const std::string& s) { shown.push_back(s); });
  const std::vector<std::vector<RDn>> degenerate = {
      {{900, 0}, {900, 0}, {900, 200}},     // coincident points
      {{900, 0}, {1000, 100}, {900, 0}},    // the third point back on the first
      {{900, 0}, {950, 100}, {1000, 200}},  // on one line: parallel bisectors
      {{1e6, 3}, {1e6 + 0.1, 3.2}, {1e6 + 0.3, 3.6}},
      {{0, 0}, {0, 0}, {0, 0}},
  };
  for (const auto& pts : degenerate) {
    EXPECT_EQ(centre(pts), (Pixel{0, 0}));
    EXPECT_EQ(centreAlt(pts), (Pixel{0, 0}));
    EXPECT_TRUE(drawCircle(PrnKrugD, pts, kScreen, 0).empty());
    EXPECT_TRUE(drawCircle(PrnDugaD, pts, kScreen, 2).empty());
  }
  topo::setMessageSink(old);
  EXPECT_TRUE(shown.empty());
}

TEST(PrintCircles, ACentreOnPixelZeroCountsAsNone) {
  // The centre (900, 100) lands on (0, 0) with the origin at (900, 100) and no offset.
  EXPECT_EQ(centre(kClockwise, 0, 0, 900, 100, 1, 0), (Pixel{0, 0}));
  topo::RecordingCanvas rc;
  PrnKrugD(rc, kScreen, 0, 0, 0, 900, 100, 0, kClockwise, 1, 0, 0, {});
  EXPECT_TRUE(rc.script().empty());
}

TEST(PrintCircles, ShortArraysAreRefused) {
  const std::vector<RDn> two = {{900, 0}, {1000, 100}};
  int32_t x = 5, y = 5;
  EXPECT_THROW(PrnCentr(two, 0, 0, 1000, 0, 0, x, y, 1, 10, 0, {}), std::out_of_range);
  topo::RecordingCanvas rc;
  EXPECT_THROW(PrnKrugD(rc, {}, 0, 0, 0, 1000, 0, 0, kClockwise, 1, 10, 0, {}), std::out_of_range);
  const std::vector<RNn> one = {{10, 110}};
  EXPECT_NO_THROW(PrnKrugD(rc, one, 0, 0, 0, 1000, 0, 0, kClockwise, 1, 10, 0, {}));
  EXPECT_THROW(PrnDugaD(rc, one, 0, 0, 2, 1000, 0, 0, kClockwise, 1, 10, 0, {}), std::out_of_range);
  EXPECT_THROW(PrnDugaD(rc, kScreen, 0, 0, 2, 1000, 0, 0, two, 1, 10, 0, {}), std::out_of_range);
}

TEST(PrintCircles, ScaleThatCannotBecomeAPixelRaises) {
  int32_t x = 0, y = 0;
  EXPECT_THROW(PrnCentr(kClockwise, 0, 0, 1000, 0, 0, x, y, INFINITY, 0, 0, {}), topo::MathError);
  EXPECT_THROW(PrnCentr(kClockwise, 0, 0, 1000, 0, 0, x, y, 1e300, 0, 0, {}), topo::MathError);
}

TEST(PrintCircles, ExportedByNameFromThePlugin) {
  const topotest::Loaded lib("Pathsigns.so");
  for (const char* name : {"PrnCentr", "PrnKrugD", "PrnDugaD"})
    EXPECT_NE(lib.sym(name), nullptr) << name;
  for (const char* name : {"PrnCentrAlt", "PrnZemCoordInt"})
    EXPECT_EQ(lib.sym(name), nullptr) << name << " stays private";
  const auto krug = lib.fn<topokit::PrnKrugDFn>(topokit::kPrnKrugD);
  topo::RecordingCanvas rc;
  krug(rc, kScreen, 0, 0, 11, 1000, 0, 0, kClockwise, 1, 10, 0, {});
  EXPECT_EQ(rc.script(), (Script{"ellipse 10 10 210 210"}));
}

}  // namespace

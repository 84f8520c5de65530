// The corner table, the areas and the ".ort" file of the parsed sheet.
#include "trapezium.h"

#include <cmath>

#include "display_formats.h"
#include "dmatemat.h"
#include "dvarglob.h"
#include "files/files.h"
#include "helpmat.h"
#include "numbers/numbers.h"
#include "text/text.h"

namespace topo {

namespace {

struct PlanePoint {
  double X = 0.0;
  double Y = 0.0;  // with the false easting
};

// The Gauss-Krueger point of (B, L) about VL0, as the table shows it.
PlanePoint planePoint(double B, double L) {
  PlanePoint p;
  CallMblxy(p.X, p.Y, B, L, VL0);
  // The offset is the same for all points, so it cancels in distance() and matters only where Y is
  // shown.
  p.Y = p.Y + FalseEasting;
  return p;
}

long double distance(const PlanePoint& a, const PlanePoint& b) {
  // Widening before the subtraction keeps the difference of two large coordinates in extended
  // precision.
  const long double dx = static_cast<long double>(a.X) - b.X;
  const long double dy = static_cast<long double>(a.Y) - b.Y;
  return std::sqrt(dx * dx + dy * dy);
}

// Printed length in centimetres at 1:Scale.
std::string printedLength(const PlanePoint& a, const PlanePoint& b, int32_t scale) {
  // Metres divided by the scale give metres on paper, and × 100 gives centimetres: 36 000 m at
  // 1:100000 is 0.36 m, or 36 cm.
  return formatFixed(static_cast<double>(divide(distance(a, b), scale) * 100), kPrintedCentimetres);
}

// The authalic term of the ellipsoid area at latitude B.
long double authalic(long double B, long double e) {
  const long double es = e * std::sin(B);
  return std::sin(B) / (1 - es * es) + std::log((1 + es) / (1 - es)) / (2 * e);
}

}  // namespace

std::string dmsText(double R, int minWidth, int secWidth) {
  const GeocalcCall geocalc;
  double d = 0.0, m = 0.0, s = 0.0;
  CallGra2(d, m, s, R);
  // One decimal is printed, so 59.97 would come out as 60.0. Seconds must carry before minutes are
  // tested: 54° 59' 59.97" becomes 54° 60' 0" and then 55° 0' 0".
  if (s > 59.95) {
    m = m + 1;
    s = 0;
  }
  if (m == 60) {
    d = d + 1;
    m = 0;
  }
  return formatFixed(d, kDegrees) + " " + formatFixed(m, minWidth, 0) + " " +
         formatFixed(s, secWidth, 1);
}

CornerTable FillCornerTable(int32_t Scale) {
  const GeocalcCall geocalc;
  CornerTable t;
  std::array<PlanePoint, 4> p;
  // The unrounded plane points are kept in p, so the side lengths below do not depend on the
  // rounded texts.
  for (size_t k = 0; k < 4; ++k) {
    CornerRow& row = t.rows[k];
    row.B = dmsText(CornerB[k], 3, 4);
    row.L = dmsText(CornerL[k], 3, 4);
    p[k] = planePoint(CornerB[k], CornerL[k]);
    row.X = formatFixed(p[k].X, kCornerMetres);
    row.Y = zonedEastingText(SheetZone, p[k].Y);
  }
  t.north = printedLength(p[1], p[2], Scale);
  t.south = printedLength(p[0], p[3], Scale);
  t.west = printedLength(p[0], p[1], Scale);
  t.diagonal = printedLength(p[1], p[3], Scale);
  return t;
}

void TrapAreas(std::string& PlaneText, std::string& SphereText, long double South,
               long double North, long double West, long double East) {
  const GeocalcCall geocalc;
  const long double a = 6378245.0L;
  const long double e = 0.08181333L;
  // The closed formula has a factor of 1/2; with 1/10000 for square metres to hectares that makes
  // 5e-05.
  const long double sphere =
      5e-05L * a * a * (East - West) * (authalic(North, e) - authalic(South, e)) * (1 - e * e);
  SphereText =
      "Площадь трапеции на сфере      =" + formatFixed(static_cast<double>(sphere), kHectares) +
      " га";

  const long double step = (East - West) / 40;
  long double sum = 0;
  for (int i = 1; i <= 40; ++i) {
    // Each strip's west edge is computed from West, not from the previous strip, so rounding does
    // not build up. A sheet 30' wide gives strips of 45".
    const long double la = West + (i - 1) * step;
    const long double lb = la + step;
    const long double lm = (la + lb) / 2;
    const auto at = [](long double b, long double l) {
      return planePoint(static_cast<double>(b), static_cast<double>(l));
    };
    const PlanePoint southA = at(South, la), northA = at(North, la);
    const PlanePoint northB = at(North, lb), southB = at(South, lb);
    const long double top = distance(northA, northB);
    const long double bottom = distance(southA, southB);
    const long double height = distance(at(South, lm), at(North, lm));
    // Mean of the parallel chords times the height along the middle meridian, in hectares. Storing
    // it in VDenom rounds it to double before it is summed, and leaves the last strip's area in
    // that global.
    VDenom = static_cast<double>((top + bottom) / 2 * height / 10000);
    sum = sum + VDenom;
  }
  PlaneText =
      "Площадь трапеции на плоскости=" + formatFixed(static_cast<double>(sum), kHectares) + " га";
}

ZoneGeoPoint zonePlaneToGeo(double X, double Y) {
  // For Y = 8 400 000 the zone is 8 and y is 400 000 − 500 000 = −100 000, a point west of the
  // axial meridian 8 × 6 − 3 = 45°.
  const int32_t zone = Trunc(Y / 1000000);
  const double y = Y - zone * 1000000.0 - FalseEasting;
  ZoneGeoPoint p;
  double l = 0.0;
  CallMxybl(p.B, l, X, y);
  p.L = l + CallRad2(zone * 6.0 - 3, 0, 0);
  return p;
}

ZonePlanePoint geoToZonePlane(double Bd, double Bm, double Bs, double Ld, double Lm, double Ls) {
  const double b = CallRad2(Bd, Bm, Bs);
  const double l = CallRad2(Ld, Lm, Ls);
  // L of 37° gives sixth = 6, the axial meridian 39° and zone 7. A longitude on a zone boundary
  // belongs to the eastern zone: 42° gives 45° and zone 8.
  const int32_t sixth = Trunc(Ld / 6);
  const double l0 = CallRad2(sixth * 6.0 + 3, 0, 0);
  ZonePlanePoint p;
  p.zone = sixth + 1;
  double y = 0.0;
  CallMblxy(p.X, y, b, l, l0);
  p.Y = y + FalseEasting;
  return p;
}

std::string zonedEastingText(double zone, double Y) {
  return formatFixed(zone, kZoneNumber) + " " + formatFixed(Y, kCornerMetres);
}

std::vector<uint8_t> trapeziumOrt() {
  ByteWriter w;
  // A 4-byte count and eight 8-byte doubles make up the 68 bytes.
  w.i32(4);
  for (size_t k : {1, 2, 3, 0}) {
    w.f64(CornerB[k]);
    w.f64(CornerL[k]);
  }
  return w.bytes();
}

void saveTrapeziumOrt(const std::string& path) {
  // Only the extension changes, so "a/sheet.txt" is saved as "a/sheet.ort" in the same folder.
  replaceFile(ChangeFileExt(path, ".ort"), trapeziumOrt());
}

}  // namespace topo

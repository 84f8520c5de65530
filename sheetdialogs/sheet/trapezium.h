// The sheet trapezium of a nomenclature: the two nomenclature parsers (the
// international sheets and the local grid of 20' by 30' sheets), the corner table with
// the side lengths, the two areas and the ".ort" file of the corners. Plain functions:
// the dialog only moves their results into its widgets. Every angle conversion and
// projection goes through the Geocalc binding.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace topo {

// The corners of the last parsed sheet, in radians; index 0 to 3 are the corners 1 to
// 4: south-west, north-west, north-east, south-east. An edge is always set in both of
// its entries (CornerB[0] = CornerB[3] is the south edge, CornerL[0] = CornerL[1] the
// west edge). Module state: kept between calls, written by the parsers.
extern std::array<double, 4> CornerB;
extern std::array<double, 4> CornerL;
// The number of the six-degree zone, shown in front of every Y.
extern double SheetZone;

// The international nomenclature (N-37-144-А-а-1) at the scale denominator Scale. Ok is
// 1 when the corners were set; 0 after a refusal, which shows one message and leaves
// the edges and VL0 as far as the parser got. VL0 receives the axial meridian.
void ParseNomen(int32_t Scale, const std::string& Nomen, uint8_t& Ok);
// The local grid RR-CC (rows from 19 northwards of 34°50', columns from 38 eastwards of
// 56°01'), with the letter and digit parts of the larger scales.
void ParseNomenLocal(int32_t Scale, const std::string& Nomen, uint8_t& Ok);

struct CornerRow {
  std::string B, L;  // "dd mmm ss.s"
  std::string X, Y;  // X as 7:1; Y as the zone, a blank and the false-easted easting
};
struct CornerTable {
  std::array<CornerRow, 4> rows;  // corners 1 to 4
  // Side lengths on the printed sheet in centimetres, as 4:2; the east side is not given.
  std::string north, south, west, diagonal;
};
// The corner table of the parsed sheet; the lengths are scaled by 1:Scale (a Scale of 0
// raises MathError).
CornerTable FillCornerTable(int32_t Scale);

// The plane and the ellipsoid area texts of the trapezium between the parallels South
// and North and the meridians West and East (radians), in hectares. The plane area sums
// 40 strips of plane points about VL0, each passing through VDenom.
void TrapAreas(std::string& PlaneText, std::string& SphereText, long double South,
               long double North, long double West, long double East);

// R in degrees, minutes and seconds: "D M S" with D as 2:0, M as MinWidth:0 and S as
// SecWidth:1; seconds above 59.95 carry into the next minute, 60 minutes into the next
// degree.
std::string dmsText(double R, int minWidth, int secWidth);

// The converters of the dialog, on a zone's Gauss-Krueger grid.
// Plane to geographic: Y as the user types it, the zone number in front of the
// false-easted easting (7 512 345 is zone 7, 12 345 m east of its axial meridian 39°).
// B and L in radians.
struct ZoneGeoPoint {
  double B = 0.0;
  double L = 0.0;
};
ZoneGeoPoint zonePlaneToGeo(double X, double Y);
// Geographic to plane: B and L in degrees, minutes and seconds; the zone is the
// six-degree zone of the L degrees (Trunc(Ld / 6) + 1, about Trunc(Ld / 6) × 6 + 3°),
// Y false-easted without the zone number.
struct ZonePlanePoint {
  int32_t zone = 0;
  double X = 0.0;
  double Y = 0.0;
};
ZonePlanePoint geoToZonePlane(double Bd, double Bm, double Bs, double Ld, double Lm, double Ls);
// Y as the table and the converter show it: the zone as 2:0, a blank, the easting 7:1.
std::string zonedEastingText(double zone, double Y);

// The 68-byte trapezium ".ort" record: the count 4, then the corners north-west,
// north-east, south-east and south-west, each latitude and longitude as doubles.
std::vector<uint8_t> trapeziumOrt();
// Replaces ChangeFileExt(Path, ".ort") whole with trapeziumOrt(); InOutError on failure.
void saveTrapeziumOrt(const std::string& path);

}  // namespace topo

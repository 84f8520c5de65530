// topohost gk, geo, inverse, sheet: the shared maths at the command line. The
// conversions are called in the plug-ins by name, the way the editor binds them:
// Gauss-Krueger through Geocalc.so, the inverse problem and the nomenclature through
// Pointsigns.so (every plug-in carries them).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "args.h"
#include "host.h"
#include "text/text.h"

namespace topohost {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;
constexpr double kFalseEasting = 500000.0;

std::string dms(const Plugin& p, double r) {
  double d = 0, m = 0, s = 0;
  p.fn<topokit::Gra2Fn>(topokit::kGra2)(r, d, m, s);
  // Seconds that print as 60 carry into the minutes, and those into the degrees.
  if (std::round(s * 1e4) >= 60e4) {
    s = 0;
    if (++m >= 60) {
      m = 0;
      d = std::signbit(d) ? d - 1 : d + 1;
    }
  }
  // Whole minutes and the seconds' integer part in two digits, as "%02.0f" and "%07.4f".
  const auto twoDigits = [](std::string t) { return t.size() < 2 || t[1] == '.' ? "0" + t : t; };
  return fixed(r / kDeg, 9) + "° = " + (std::signbit(d) ? "-" : "") + fixed(std::fabs(d), 0) + "°" +
         twoDigits(fixed(m, 0)) + "'" + twoDigits(fixed(s, 4)) + "\"";
}

// The six-degree zone of a longitude (zone 1 from 0 to 6 degrees east; west longitudes
// count on from 180 east) and its axial meridian in degrees.
int zoneOf(double lon) {
  double east = lon / kDeg;
  if (east < 0) east += 360;
  const int zone = static_cast<int>(std::floor(east / 6)) + 1;
  return zone > 60 ? 60 : zone;
}

int zoneNumber(const std::string& text, size_t position) {
  return wholeNumber(text, argument(position, "the zone"), 1, 60);
}

// The axial meridian of a zone, in radians east of Greenwich (zones 31 to 60 lie west:
// their meridians come out beyond 180 degrees, which the series take as they are).
double axial(int zone) { return (6.0 * zone - 3) * kDeg; }

// A longitude in (-180, 180] degrees, for printing.
double signedDegrees(double r) {
  double d = std::remainder(r / kDeg, 360.0);
  if (d == -180) d = 180;
  return d;
}

// How far from its axial meridian the series serve: the zone itself (3 degrees either
// side) with room for the overlap into the neighbouring zones that a sheet near the
// edge is given in. Beyond it they drift away from the projection they stand for. The
// bound has room for the series' own error (below 0.01") at a point typed as 6 degrees.
constexpr double kMaxOffAxial = 6 * kDeg + 1e-7;

// The longitude L counted from the axial meridian of Zone, within a half turn.
double offAxial(double L, int zone) { return std::remainder(L - axial(zone), 2 * kPi); }

std::string degreesText(double r) { return fixed(r / kDeg, 3); }

int runGk(const std::vector<std::string>& args) {
  requireCount(args, 2, 3, "LAT LON [ZONE]");
  const Plugin g("Geocalc.so");
  const double B = latitude(g, args[0], argument(1, "the latitude"));
  const double L = longitude(g, args[1], argument(2, "the longitude"));
  const int zone = args.size() == 3 ? zoneNumber(args[2], 3) : zoneOf(L);
  const double l = offAxial(L, zone);
  if (std::fabs(l) > kMaxOffAxial)
    throw Failure("gk: longitude " + topo::quoteInput(args[1]) + " lies " +
                  degreesText(std::fabs(l)) + "° from the axial meridian of zone " +
                  std::to_string(zone) + "; the zone serves points up to 6° from it");
  double X = 0, Y = 0;
  g.fn<topokit::MblxyFn>(topokit::kMblxy)(B, axial(zone) + l, axial(zone), X, Y);
  finiteResult(X, "gk"), finiteResult(Y, "gk");
  const std::string axialDeg = fixed(signedDegrees(axial(zone)), 0);
  std::printf(
      "zone %d (axial meridian %s°)\nX = %s m\nY = %s m (with the false easting of 500000 m)\n",
      zone, axialDeg.c_str(), fixed(X, 3).c_str(), fixed(Y + kFalseEasting, 3).c_str());
  // The dialogs write the zone number before the easting.
  std::printf("as the dialogs show it: X = %s, Y = %d %s\n", fixed(X, 1).c_str(), zone,
              fixed(Y + kFalseEasting, 1).c_str());
  return 0;
}

// An easting typed as the dialogs show it, with the zone number in front ("12516750.8"
// for zone 12): the easting without it, or empty when Text is not of that form.
std::string withoutZonePrefix(const std::string& text, const std::string& zone) {
  if (text.size() <= zone.size() || text.compare(0, zone.size(), zone) != 0) return {};
  const std::string rest = text.substr(zone.size());
  try {
    const double y = number(rest, argument(2, "Y"));
    return y >= 0 && y < 1e6 ? rest : std::string();
  } catch (const Failure&) {
    return {};
  }
}

int runGeo(const std::vector<std::string>& args) {
  requireCount(args, 3, 3, "X Y ZONE, Y with the false easting of 500000 m");
  const Plugin g("Geocalc.so");
  const double X = number(args[0], argument(1, "X")), Y = number(args[1], argument(2, "Y"));
  const int zone = zoneNumber(args[2], 3);
  const double y = Y - kFalseEasting;
  double B = 0, l = 0;
  g.fn<topokit::MxyblFn>(topokit::kMxybl)(X, y, B, l);
  const std::string zoneText = "zone " + std::to_string(zone);
  // The series give numbers for any input; only those of a point of the zone are an
  // answer. The easting first: a wild one spoils the latitude too.
  if (!std::isfinite(l) || std::fabs(l) > kMaxOffAxial) {
    std::string why = "geo: Y " + topo::quoteInput(args[1]) + " is no easting of " + zoneText +
                      " at this X: it gives ";
    if (!std::isfinite(l) || std::fabs(l) > kPi)
      why += "no point on the globe";
    else
      why += "a point " + degreesText(std::fabs(l)) +
             "° from the axial meridian, and the zone serves points up to 6° from it";
    const std::string bare = withoutZonePrefix(args[1], args[2]);
    if (!bare.empty()) why += "; give Y without the zone number in front (" + bare + ")";
    throw Failure(why);
  }
  if (!std::isfinite(B) || std::fabs(B) > 90 * kDeg)
    throw Failure("geo: X " + topo::quoteInput(args[0]) + " lies beyond the pole: no point of " +
                  zoneText + " has it");
  // A point of the zone goes back to the plane coordinates it came from (the series agree
  // to millimetres there); what does not was never the image of a point. At the pole
  // itself there is no way back to try.
  double X2 = X, y2 = y;
  try {
    g.fn<topokit::MblxyFn>(topokit::kMblxy)(B, l, 0, X2, y2);
  } catch (const std::exception&) {
  }
  if (!(std::hypot(X2 - X, y2 - y) <= 1.0))
    throw Failure("geo: X " + topo::quoteInput(args[0]) + ", Y " + topo::quoteInput(args[1]) +
                  " are the plane coordinates of no point of " + zoneText);
  std::printf("B = %s\nL = %s\n", dms(g, B).c_str(),
              dms(g, signedDegrees(axial(zone) + l) * kDeg).c_str());
  return 0;
}

int runInverse(const std::vector<std::string>& args) {
  requireCount(args, 4, 4, "LAT1 LON1 LAT2 LON2");
  const Plugin p("Pointsigns.so");
  const double B1 = latitude(p, args[0], argument(1, "the first latitude"));
  const double L1 = longitude(p, args[1], argument(2, "the first longitude"));
  const double B2 = latitude(p, args[2], argument(3, "the second latitude"));
  const double L2 = longitude(p, args[3], argument(4, "the second longitude"));
  double Az = 0, S = 0;
  p.fn<topokit::BesselFn>(topokit::kBessel)(B1, L1, B2, L2, Az, S);
  std::printf("azimuth = %s\ndistance = %s m\n", dms(p, Az).c_str(), fixed(S, 3).c_str());
  return 0;
}

// "K-42": a row letter A to V, a dash and a column 1 to 60.
bool millionSheet(const std::string& s) {
  if (s.size() < 3 || s[0] < 'A' || s[0] > 'V' || s[1] != '-') return false;
  const std::string column = s.substr(2);
  if (column.size() > 2 || column.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const int c = std::stoi(column);
  return c >= 1 && c <= 60;
}

int runSheet(const std::vector<std::string>& args) {
  requireCount(args, 2, 2, "LAT LON");
  const Plugin p("Pointsigns.so");
  const double B = latitude(p, args[0], argument(1, "the latitude"));
  const double L = longitude(p, args[1], argument(2, "the longitude"));
  if (B <= 0)
    throw Failure("sheet: latitude " + topo::quoteInput(args[0]) +
                  ": the sheet scheme names northern sheets only");
  const auto blmap = p.fn<topokit::BLMapFn>(topokit::kBLMap);
  for (int32_t masht : {1000, 500, 300, 200, 100, 50, 25, 10, 5, 2}) {
    std::string s;
    int32_t n = 0;
    blmap(masht, B, L, s, n);
    // The 1:1 000 000 sheet is a row A to V (4 degrees each, up to 88 degrees north) and
    // a column 1 to 60; at the edges of that range the routine names sheets that are not
    // there ("@-30" on the equator, "W-30" about the pole).
    if (masht == 1000 && !millionSheet(s))
      throw Failure("sheet: latitude " + topo::quoteInput(args[0]) + ", longitude " +
                    topo::quoteInput(args[1]) + " lie in no sheet of the scheme (BLMap gives \"" +
                    s + "\"; rows A to V reach from the equator to 88° north)");
    std::printf("1:%-9s %s\n", (std::to_string(masht) + " 000").c_str(), s.c_str());
  }
  return 0;
}

}  // namespace

Command gkCommand() {
  return {"gk", "gk LAT LON [ZONE]: geographic to Gauss-Krueger (Krasovsky 1940)", runGk};
}

Command geoCommand() {
  return {"geo", "geo X Y ZONE: Gauss-Krueger (Y with 500000 m) to geographic", runGeo};
}

Command inverseCommand() {
  return {"inverse", "inverse LAT1 LON1 LAT2 LON2: azimuth and geodesic distance", runInverse};
}

Command sheetCommand() {
  return {"sheet", "sheet LAT LON: the sheet nomenclature at every scale, 1:1 000 000 to 1:2 000",
          runSheet};
}

}  // namespace topohost

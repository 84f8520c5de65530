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

namespace topohost {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;
constexpr double kFalseEasting = 500000.0;

using Rad2Fn = double(double, double, double);
using Gra2Fn = void(double, double&, double&, double&);
using MblxyFn = void(double, double, double, double&, double&);
using MxyblFn = void(double, double, double&, double&);
using BesselFn = void(double, double, double, double, double&, double&);
using BLMapFn = void(int32_t, double, double, std::string&, int32_t&);

std::string dms(const Plugin& p, double r) {
  double d = 0, m = 0, s = 0;
  p.fn<Gra2Fn>("Gra2")(r, d, m, s);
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
  return fixed(r / kDeg, 9) + "° = " + (std::signbit(d) ? "-" : "") + fixed(std::fabs(d), 0) +
         "°" + twoDigits(fixed(m, 0)) + "'" + twoDigits(fixed(s, 4)) + "\"";
}

// The six-degree zone of a longitude (zone 1 from 0 to 6 degrees east; west longitudes
// count on from 180 east) and its axial meridian in degrees.
int zoneOf(double lon) {
  double east = lon / kDeg;
  if (east < 0) east += 360;
  const int zone = static_cast<int>(std::floor(east / 6)) + 1;
  return zone > 60 ? 60 : zone;
}

int zoneNumber(const std::string& text) {
  const double z = number(text, "zone");
  if (z != std::trunc(z) || z < 1 || z > 60)
    throw Failure("zone must be a whole number 1..60, not " + text);
  return static_cast<int>(z);
}

double axial(int zone) { return (6.0 * zone - 3) * kDeg; }

int runGk(const std::vector<std::string>& args) {
  if (args.size() < 2 || args.size() > 3)
    throw Failure("usage: topohost gk LAT LON [ZONE]; " + std::string(kAngleHelp));
  const Plugin g("Geocalc.so");
  const double B = latitude(g, args[0]), L = longitude(g, args[1]);
  const int zone = args.size() == 3 ? zoneNumber(args[2]) : zoneOf(L);
  double X = 0, Y = 0;
  g.fn<MblxyFn>("Mblxy")(B, L, axial(zone), X, Y);
  std::printf(
      "zone %d (axial meridian %d°)\nX = %.3f m\nY = %.3f m (with the false easting of 500000 m)\n",
      zone, 6 * zone - 3, X, Y + kFalseEasting);
  // The dialogs write the zone number before the easting.
  std::printf("as the dialogs show it: X = %.1f, Y = %d %.1f\n", X, zone, Y + kFalseEasting);
  return 0;
}

int runGeo(const std::vector<std::string>& args) {
  if (args.size() != 3)
    throw Failure("usage: topohost geo X Y ZONE (Y with the false easting of 500000 m)");
  const Plugin g("Geocalc.so");
  const double X = number(args[0], "X"), Y = number(args[1], "Y");
  const int zone = zoneNumber(args[2]);
  double B = 0, l = 0;
  g.fn<MxyblFn>("Mxybl")(X, Y - kFalseEasting, B, l);
  std::printf("B = %s\nL = %s\n", dms(g, B).c_str(), dms(g, axial(zone) + l).c_str());
  return 0;
}

int runInverse(const std::vector<std::string>& args) {
  if (args.size() != 4)
    throw Failure("usage: topohost inverse LAT1 LON1 LAT2 LON2; " + std::string(kAngleHelp));
  const Plugin p("Pointsigns.so");
  const double B1 = latitude(p, args[0]), L1 = longitude(p, args[1]);
  const double B2 = latitude(p, args[2]), L2 = longitude(p, args[3]);
  double Az = 0, S = 0;
  p.fn<BesselFn>("Bessel")(B1, L1, B2, L2, Az, S);
  std::printf("azimuth = %s\ndistance = %.3f m\n", dms(p, Az).c_str(), S);
  return 0;
}

int runSheet(const std::vector<std::string>& args) {
  if (args.size() != 2) throw Failure("usage: topohost sheet LAT LON; " + std::string(kAngleHelp));
  const Plugin p("Pointsigns.so");
  const double B = latitude(p, args[0]), L = longitude(p, args[1]);
  if (B <= 0)
    throw Failure("latitude " + args[0] + ": the sheet scheme names northern sheets only");
  for (int32_t masht : {1000, 500, 300, 200, 100, 50, 25, 10, 5, 2}) {
    std::string s;
    int32_t n = 0;
    p.fn<BLMapFn>("BLMap")(masht, B, L, s, n);
    std::printf("1:%-9s %s\n", (std::to_string(masht) + " 000").c_str(), s.c_str());
  }
  return 0;
}

const bool registered =
    registerCommand(
        {"gk", "gk LAT LON [ZONE]: geographic to Gauss-Krueger (Krasovsky 1940)", runGk}) &&
    registerCommand(
        {"geo", "geo X Y ZONE: Gauss-Krueger (Y with 500000 m) to geographic", runGeo}) &&
    registerCommand(
        {"inverse", "inverse LAT1 LON1 LAT2 LON2: azimuth and geodesic distance", runInverse}) &&
    registerCommand({"sheet",
                     "sheet LAT LON: the sheet nomenclature at every scale, 1:1 000 000 to 1:2 000",
                     runSheet});

}  // namespace

}  // namespace topohost

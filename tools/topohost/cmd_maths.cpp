// topohost gk, geo, inverse, sheet: the shared maths at the command line. The
// conversions are called in the plug-ins by name, the way the editor binds them:
// Gauss-Krueger through Geocalc.so, the inverse problem and the nomenclature through
// Pointsigns.so (every plug-in carries them).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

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

const char* const kAngleHelp =
    "angles are decimal degrees (41.3, -0.5) or degrees:minutes[:seconds] (41:18:05.26, "
    "-0:30)";

double number(const std::string& text, const std::string& what) {
  double v = 0;
  const char* end = text.data() + text.size();
  const char* first = text.data();
  if (first != end && *first == '+') ++first;
  const auto r = std::from_chars(first, end, v);
  if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
    throw Failure(what + ": \"" + text + "\" is not a number");
  return v;
}

// Degrees as typed, in radians through the plug-in's Rad2. The sign is taken off
// first, since Rad2 counts zero degrees as positive ("-0:30" is half a degree west).
double angle(const Plugin& p, const std::string& text, const std::string& what) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string body = negative ? text.substr(1) : text;
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= body.size(); ++i)
    if (i == body.size() || body[i] == ':') {
      parts.push_back(body.substr(start, i - start));
      start = i + 1;
    }
  if (parts.size() > 3)
    throw Failure(what + ": \"" + text + "\" has too many parts; " + kAngleHelp);
  double deg = number(parts[0], what), min = 0, sec = 0;
  if (deg < 0) throw Failure(what + ": \"" + text + "\" has a sign inside it");
  if (parts.size() > 1) {
    if (deg != std::trunc(deg))
      throw Failure(what + ": \"" + text + "\": whole degrees before ':'");
    min = number(parts[1], what);
    if (min < 0 || min >= 60) throw Failure(what + ": minutes must lie in 0..59, not " + parts[1]);
  }
  if (parts.size() > 2) {
    if (min != std::trunc(min))
      throw Failure(what + ": \"" + text + "\": whole minutes before ':'");
    sec = number(parts[2], what);
    if (sec < 0 || sec >= 60) throw Failure(what + ": seconds must lie in 0..60, not " + parts[2]);
  }
  const double r = p.fn<Rad2Fn>("Rad2")(deg, min, sec);
  return negative ? -r : r;
}

double latitude(const Plugin& p, const std::string& text) {
  const double b = angle(p, text, "latitude");
  if (std::fabs(b) > 90 * kDeg) throw Failure("latitude " + text + " lies outside -90..90 degrees");
  return b;
}

double longitude(const Plugin& p, const std::string& text) {
  const double l = angle(p, text, "longitude");
  if (std::fabs(l) > 180 * kDeg)
    throw Failure("longitude " + text + " lies outside -180..180 degrees");
  return l;
}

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
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.9f° = %s%.0f°%02.0f'%07.4f\"", r / kDeg,
                std::signbit(d) ? "-" : "", std::fabs(d), m, s);
  return buf;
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

// Runs a call into the plug-in and turns its error into a Failure while the plug-in
// is still loaded: the error object's code lives in the plug-in, which closes when
// the command's Plugin goes out of scope.
template <class F>
void inPlugin(const char* what, F call) {
  try {
    call();
  } catch (const Failure&) {
    throw;
  } catch (const std::exception& e) {
    throw Failure(std::string(what) + ": " + e.what());
  }
}

int runGk(const std::vector<std::string>& args) {
  if (args.size() < 2 || args.size() > 3)
    throw Failure("usage: topohost gk LAT LON [ZONE]; " + std::string(kAngleHelp));
  const Plugin g("Geocalc.so");
  const double B = latitude(g, args[0]), L = longitude(g, args[1]);
  const int zone = args.size() == 3 ? zoneNumber(args[2]) : zoneOf(L);
  double X = 0, Y = 0;
  inPlugin("Mblxy", [&] { g.fn<MblxyFn>("Mblxy")(B, L, axial(zone), X, Y); });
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
  inPlugin("Mxybl", [&] { g.fn<MxyblFn>("Mxybl")(X, Y - kFalseEasting, B, l); });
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
  inPlugin("Bessel", [&] { p.fn<BesselFn>("Bessel")(B1, L1, B2, L2, Az, S); });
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
    inPlugin("BLMap", [&] { p.fn<BLMapFn>("BLMap")(masht, B, L, s, n); });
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

// topohost orient: the orientation of an image on control points, fitted by
// Sheetdialogs.so as the editor has it done. The points come from a small text file, one
// a line: pixel column, pixel row, ground X (northing, m) and Y (easting with the false
// easting, m), or latitude and longitude in degrees with --latlon; "#" starts a comment.
// The record, the residuals and the files written beside the image path are printed,
// with each control point taken back to its pixel.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "args.h"
#include "dvarglob.h"
#include "files/files.h"
#include "host.h"
#include "orientation/orientation.h"
#include "text/text.h"

namespace topohost {

namespace {

using topo::RDn;
using topo::RZemPar;

const char* const kUsage =
    "orient POINTS.txt IMAGE_PATH [--latlon L0] [--geodetic]: fit an image to control points "
    "(lines: column row X Y; with --latlon, Y X are latitude longitude in degrees about the axial "
    "meridian L0); the files go beside IMAGE_PATH";

constexpr double kDeg = std::numbers::pi / 180;

struct Control {
  topo::TOrnPoints img{}, gnd{};
  int32_t count = 0;
};

// The fields of a line, split at blanks and tabs.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  size_t i = 0;
  while (true) {
    i = line.find_first_not_of(" \t\r", i);
    if (i == std::string::npos) return fields;
    const size_t end = line.find_first_of(" \t\r", i);
    fields.push_back(line.substr(i, end - i));
    if (end == std::string::npos) return fields;
    i = end;
  }
}

Control readPoints(const std::string& file, bool latlon) {
  Control c;
  const std::vector<std::string> lines = topo::readTextLines(file);
  for (size_t k = 0; k < lines.size(); ++k) {
    std::string line = lines[k];
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const std::vector<std::string> fields = fieldsOf(line);
    if (fields.empty()) continue;
    const std::string where = "orient: " + file + ":" + std::to_string(k + 1);
    if (fields.size() != 4) throw Failure(where + ": give four numbers, column row X Y");
    double v[4];
    for (int i = 0; i < 4; ++i) v[i] = number(fields[i], where);
    if (latlon && (std::fabs(v[2]) > 90 || std::fabs(v[3]) > 180))
      throw Failure(where + ": latitude and longitude lie within -90..90 and -180..180 degrees");
    if (c.count == topo::kOrnMaxPoints)
      throw Failure("orient: at most " + std::to_string(topo::kOrnMaxPoints) + " control points");
    c.img[c.count] = {v[0], v[1]};
    c.gnd[c.count] = latlon ? RDn{v[2] * kDeg, v[3] * kDeg} : RDn{v[2], v[3]};
    ++c.count;
  }
  if (c.count < 2) throw Failure("orient: the fit needs at least two control points");
  return c;
}

int runOrient(const std::vector<std::string>& args) {
  std::vector<std::string> plain;
  bool latlon = false, geodetic = false;
  double l0 = 0;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--latlon" && i + 1 < args.size()) {
      latlon = true;
      l0 = number(args[++i], "orient: L0");
      if (std::fabs(l0) > 180)
        throw Failure("orient: L0 " + topo::quoteInput(args[i]) +
                      " lies outside -180..180 degrees");
      l0 *= kDeg;
    } else if (args[i] == "--geodetic") {
      geodetic = true;
    } else if (args[i].starts_with("--")) {
      throw Failure(std::string("usage: ") + kUsage);
    } else {
      plain.push_back(args[i]);
    }
  }
  if (plain.size() != 2) throw Failure(std::string("usage: ") + kUsage);
  if (geodetic && !latlon) throw Failure("orient: --geodetic needs --latlon");
  const Control c = readPoints(plain[0], latlon);
  const uint8_t mode = latlon ? 2 : 0, geo = geodetic ? 1 : 0;

  const Plugin dialogs("Sheetdialogs.so");
  RZemPar r{};
  std::vector<RDn> resid(c.count + 1);
  try {
    dialogs.fn<topokit::NormalUrvMFn>(topokit::kNormalUrvM)(plain[1], c.count, c.img, c.gnd, mode,
                                                            geo, l0, r, resid);
  } catch (const std::exception& e) {
    throw Failure(std::string("orient: NormalUrvM: ") + e.what());
  }

  // Each control point back to its pixel, before anything is printed: a fit that cannot
  // take a point back fails the run without half a report.
  const auto zemCoordInt = dialogs.fn<topokit::ZemCoordIntFn>(topokit::kZemCoordInt);
  std::vector<topo::RNn> pixels(c.count);
  try {
    for (int32_t i = 0; i < c.count; ++i)
      zemCoordInt(pixels[i].X, pixels[i].Y, c.gnd[i].X, c.gnd[i].Y, mode, l0, r);
  } catch (const std::exception& e) {
    throw Failure(std::string("orient: ZemCoordInt on the fitted record: ") + e.what());
  }

  const bool geoRecord = mode == 2 && geo == 1;
  std::printf("record (%s):\n", geoRecord ? "geodetic" : "plane");
  const char* unit = geoRecord ? " rad" : " m";
  const auto g = [](double v, int digits) { return general(v, digits); };
  std::printf("  Xmax %s%s  Xmin %s%s\n  Ymax %s%s  Ymin %s%s\n", g(r.Xmax, 10).c_str(), unit,
              g(r.Xmin, 10).c_str(), unit, g(r.Ymax, 10).c_str(), unit, g(r.Ymin, 10).c_str(),
              unit);
  std::printf("  U0 %s  V0 %s px\n  X0 %s  Y0 %s m  L0 %s rad\n", fixed(r.U0, 6).c_str(),
              fixed(r.V0, 6).c_str(), fixed(r.X0, 4).c_str(), fixed(r.Y0, 4).c_str(),
              g(r.L0, 10).c_str());
  std::printf("  A %s  B %s  (turn %s deg, similarity factor %s)\n", g(r.A, 12).c_str(),
              g(r.B, 12).c_str(), fixed(std::atan2(r.B, 1 - r.A) / kDeg, 6).c_str(),
              g(std::hypot(1 - r.A, r.B), 12).c_str());
  std::printf("  S %s m/px  Kx %s  Ky %s  Mode %u  Geo %u\n", g(r.S, 9).c_str(),
              g(r.Kx, 12).c_str(), g(r.Ky, 12).c_str(), r.Mode, r.Geo);
  std::printf("residuals (ground minus fit, m) and the pixel of each control point:\n");
  double sum = 0;
  for (int32_t i = 0; i < c.count; ++i) {
    const int32_t px = pixels[i].X, py = pixels[i].Y;
    const RDn& d = resid[i + 1];
    sum += d.X * d.X + d.Y * d.Y;
    std::printf("  %d: dX %s dY %s   pixel %s %s -> %d %d\n", i + 1, fixed(d.X, 4, true).c_str(),
                fixed(d.Y, 4, true).c_str(), g(c.img[i].X, 6).c_str(), g(c.img[i].Y, 6).c_str(), px,
                py);
  }
  std::printf("  rms %s m\n", fixed(std::sqrt(sum / c.count), 4).c_str());
  for (const char* ext : {".ort", geoRecord ? ".orn" : ".orm", ".dor"})
    std::printf("wrote %s\n", topo::ChangeFileExt(plain[1], ext).c_str());
  return 0;
}

const bool registered = registerCommand({"orient", kUsage, runOrient});

}  // namespace

}  // namespace topohost

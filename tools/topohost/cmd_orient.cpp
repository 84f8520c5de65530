// topohost orient: the orientation of an image on control points, fitted by
// Sheetdialogs.so as the editor has it done. The points come from a small text file, one
// a line: pixel column, pixel row, ground X (northing, m) and Y (easting with the false
// easting, m), or latitude and longitude in degrees with --latlon; "#" starts a comment.
// The record, the residuals and the files written beside the image path are printed,
// with each control point taken back to its pixel.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "dvarglob.h"
#include "files/files.h"
#include "host.h"
#include "orientation/orientation.h"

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

Control readPoints(const std::string& file, bool latlon) {
  std::ifstream in(file);
  if (!in) throw Failure("orient: cannot read " + file);
  Control c;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    double v[4];
    size_t n = 0;
    while (n < 4 && fields >> v[n]) ++n;
    if (n == 0 && fields.eof()) continue;
    std::string rest;
    if (n < 4 || (fields >> rest) || !fields.eof())
      throw Failure("orient: " + file + ":" + std::to_string(number) +
                    ": give four numbers, column row X Y");
    for (double x : v)
      if (!std::isfinite(x))
        throw Failure("orient: " + file + ":" + std::to_string(number) +
                      ": a number that is not finite");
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
      std::istringstream in(args[++i]);
      if (!(in >> l0) || !in.eof()) throw Failure("orient: L0 \"" + args[i] + "\" is not a number");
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
    dialogs.fn<topo::NormalUrvMFn>("NormalUrvM")(plain[1], c.count, c.img, c.gnd, mode, geo, l0, r,
                                                 resid);
  } catch (const std::exception& e) {
    throw Failure(std::string("orient: NormalUrvM: ") + e.what());
  }

  const bool geoRecord = mode == 2 && geo == 1;
  std::printf("record (%s):\n", geoRecord ? "geodetic" : "plane");
  const char* unit = geoRecord ? " rad" : " m";
  std::printf("  Xmax %.10g%s  Xmin %.10g%s\n  Ymax %.10g%s  Ymin %.10g%s\n", r.Xmax, unit, r.Xmin,
              unit, r.Ymax, unit, r.Ymin, unit);
  std::printf("  U0 %.6f  V0 %.6f px\n  X0 %.4f  Y0 %.4f m  L0 %.10g rad\n", r.U0, r.V0, r.X0, r.Y0,
              r.L0);
  std::printf("  A %.12g  B %.12g  (turn %.6f deg, similarity factor %.12g)\n", r.A, r.B,
              std::atan2(r.B, 1 - r.A) / kDeg, std::hypot(1 - r.A, r.B));
  std::printf("  S %.9g m/px  Kx %.12g  Ky %.12g  Mode %u  Geo %u\n", r.S, r.Kx, r.Ky, r.Mode,
              r.Geo);
  std::printf("residuals (ground minus fit, m) and the pixel of each control point:\n");
  const auto zemCoordInt = dialogs.fn<topo::ZemCoordIntFn>("ZemCoordInt");
  double sum = 0;
  for (int32_t i = 0; i < c.count; ++i) {
    int32_t px = 0, py = 0;
    zemCoordInt(px, py, c.gnd[i].X, c.gnd[i].Y, mode, l0, r);
    const RDn& d = resid[i + 1];
    sum += d.X * d.X + d.Y * d.Y;
    std::printf("  %d: dX %+.4f dY %+.4f   pixel %g %g -> %d %d\n", i + 1, d.X, d.Y, c.img[i].X,
                c.img[i].Y, px, py);
  }
  std::printf("  rms %.4f m\n", std::sqrt(sum / c.count));
  for (const char* ext : {".ort", geoRecord ? ".orn" : ".orm", ".dor"})
    std::printf("wrote %s\n", topo::ChangeFileExt(plain[1], ext).c_str());
  return 0;
}

const bool registered = registerCommand({"orient", kUsage, runOrient});

}  // namespace

}  // namespace topohost

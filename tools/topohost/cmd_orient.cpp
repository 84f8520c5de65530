// topohost orient: the orientation of an image on control points, fitted by
// Sheetdialogs.so as the editor has it done. The points come from a small text file, one
// a line: pixel column, pixel row, ground X (northing, m) and Y (easting with the false
// easting, m), or latitude and longitude in degrees with --latlon; "#" starts a comment.
// The record, the residuals and the files written beside the image path are printed,
// with each control point taken back to its pixel.
#include <stdlib.h>
#include <sys/stat.h>
#include <topokit/types.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "args.h"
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

// A private folder beside the image, where the fit writes its files under the image's
// name; removed with what is in it when it goes, and on an interrupt.
class Staging {
 public:
  explicit Staging(const std::string& image) : image_(image) {
    const size_t slash = image.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : image.substr(0, slash + 1);
    std::string pattern = folder + ".topohost-orient-XXXXXX";
    const SignalsHeld held;  // the folder is marked for removal as soon as it is there
    if (::mkdtemp(pattern.data()) == nullptr)
      throw Failure("cannot write beside " + image + ": " + std::strerror(errno));
    dir_ = pattern;
    removeOnInterrupt(dir_);
    const std::string name = slash == std::string::npos ? image : image.substr(slash + 1);
    inside_ = dir_ + "/" + name;
    for (const char* ext : kExtensions) {
      const std::string f = topo::ChangeFileExt(inside_, ext);
      removeOnInterrupt(f);
    }
  }
  ~Staging() {
    for (const char* ext : kExtensions) {
      const std::string f = topo::ChangeFileExt(inside_, ext);
      ::unlink(f.c_str());
      unmarkOnInterrupt(f);
    }
    ::rmdir(dir_.c_str());
    unmarkOnInterrupt(dir_);
  }
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;

  const std::string& imagePath() const { return inside_; }

  // Puts the files of Extensions beside the image, each through the whole-file replace,
  // and returns their names. All or none: when one cannot be written, those already
  // put back are returned to what they were (removed, when they were not there).
  std::vector<std::string> publish(const std::vector<std::string>& extensions) const {
    struct Before {
      std::string target;
      std::optional<std::vector<uint8_t>> bytes;  // none: there was no file
    };
    std::vector<std::pair<std::string, std::vector<uint8_t>>> fresh;
    for (const std::string& ext : extensions)
      fresh.emplace_back(topo::ChangeFileExt(image_, ext),
                         topo::readFileBytes(topo::ChangeFileExt(inside_, ext)));
    std::vector<Before> done;
    const SignalsHeld held;
    try {
      for (const auto& [target, bytes] : fresh) {
        struct stat st {};
        Before b{target, std::nullopt};
        if (::lstat(target.c_str(), &st) == 0) b.bytes = topo::readFileBytes(target);
        topo::replaceFile(target, bytes);
        done.push_back(std::move(b));
      }
    } catch (...) {
      for (auto it = done.rbegin(); it != done.rend(); ++it) {
        try {
          if (it->bytes)
            topo::replaceFile(it->target, *it->bytes);
          else
            ::unlink(it->target.c_str());
        } catch (const std::exception&) {
          // The first failure is the one reported; this file keeps the new content.
        }
      }
      throw;
    }
    std::vector<std::string> names;
    for (const auto& f : fresh) names.push_back(f.first);
    return names;
  }

 private:
  static constexpr const char* kExtensions[] = {".ort", ".orm", ".orn", ".dor"};
  std::string image_, dir_, inside_;
};

Control readPoints(const std::string& file, bool latlon) {
  Control c;
  const std::vector<std::string> lines = topo::readTextLines(file);
  for (size_t k = 0; k < lines.size(); ++k) {
    std::string line = lines[k];
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const std::vector<std::string> fields = fieldsOf(line);
    if (fields.empty()) continue;
    const std::string where = file + ":" + std::to_string(k + 1);
    if (fields.size() != 4) throw Failure(where + ": give four numbers, column row X Y");
    const char* const meaning[4] = {"the column", "the row", latlon ? "the latitude" : "X",
                                    latlon ? "the longitude" : "Y"};
    double v[4];
    for (int i = 0; i < 4; ++i) v[i] = number(fields[i], where + ", " + meaning[i]);
    if (latlon && (std::fabs(v[2]) > 90 || std::fabs(v[3]) > 180))
      throw Failure(where + ": latitude and longitude lie within -90..90 and -180..180 degrees");
    if (c.count == topo::kOrnMaxPoints)
      throw Failure("at most " + std::to_string(topo::kOrnMaxPoints) + " control points");
    c.img[c.count] = {v[0], v[1]};
    c.gnd[c.count] = latlon ? RDn{v[2] * kDeg, v[3] * kDeg} : RDn{v[2], v[3]};
    ++c.count;
  }
  if (c.count < 2) throw Failure("the fit needs at least two control points");
  return c;
}

int runOrient(const std::vector<std::string>& args) {
  std::vector<std::string> plain;
  bool latlon = false, geodetic = false;
  double l0 = 0;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--latlon") {
      if (i + 1 == args.size()) missingValue(args[i]);
      latlon = true;
      l0 = number(args[i + 1], argument(i + 2, "L0 after --latlon"));
      ++i;
      if (std::fabs(l0) > 180)
        throw Failure("L0 " + topo::quoteInput(args[i]) + " lies outside -180..180 degrees");
      l0 *= kDeg;
    } else if (args[i] == "--geodetic") {
      geodetic = true;
    } else if (args[i].starts_with("-") && args[i].size() > 1) {
      unknownOption(args[i]);
    } else {
      plain.push_back(args[i]);
    }
  }
  requireCount(plain, 2, 2, "POINTS.txt IMAGE_PATH");
  if (geodetic && !latlon) throw Failure("--geodetic needs --latlon");
  const Control c = readPoints(plain[0], latlon);
  const uint8_t mode = latlon ? 2 : 0, geo = geodetic ? 1 : 0;

  const Plugin dialogs("Sheetdialogs.so");
  RZemPar r{};
  std::vector<RDn> resid(c.count + 1);
  // The fit writes its files as it goes (the control points first, then the record and
  // the residuals), and a fit that fails leaves what it wrote before the failure. It
  // writes them into a folder of its own, and they replace the files beside the image
  // only once the fit and its check below have succeeded.
  const Staging staging(plain[1]);
  try {
    dialogs.fn<topokit::NormalUrvMFn>(topokit::kNormalUrvM)(staging.imagePath(), c.count, c.img,
                                                            c.gnd, mode, geo, l0, r, resid);
  } catch (const std::exception& e) {
    throw Failure(std::string("NormalUrvM: ") + e.what());
  }

  // Each control point back to its pixel, before anything is printed: a fit that cannot
  // take a point back fails the run without half a report.
  const auto zemCoordInt = dialogs.fn<topokit::ZemCoordIntFn>(topokit::kZemCoordInt);
  std::vector<topo::RNn> pixels(c.count);
  try {
    for (int32_t i = 0; i < c.count; ++i)
      zemCoordInt(pixels[i].X, pixels[i].Y, c.gnd[i].X, c.gnd[i].Y, mode, l0, r);
  } catch (const std::exception& e) {
    throw Failure(std::string("ZemCoordInt on the fitted record: ") + e.what());
  }
  const bool geoRecord = mode == 2 && geo == 1;
  const std::vector<std::string> written =
      staging.publish({".ort", geoRecord ? ".orn" : ".orm", ".dor"});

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
  for (const std::string& file : written) std::printf("wrote %s\n", file.c_str());
  return 0;
}

}  // namespace

Command orientCommand() { return {"orient", kUsage, runOrient}; }

}  // namespace topohost

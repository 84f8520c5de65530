/*
 * Converts angles and control-point coordinates between the host's numbers and the texts of the
 * dialogs, and formats the residuals of a fit. An angle goes out through radToDms and
 * dmsFieldTexts and comes back through readOrnEntry and dmsToRad, its sign carried by the degrees
 * alone. Residuals come either from an array, as grid rows, or from a file, as lines.
 */
#include "orientation_dialogs.h"

#include <cmath>
#include <numbers>

#include "files/files.h"
#include "numbers/numbers.h"
#include "text/text.h"

namespace topo {

namespace {

// The characters of a UTF-8 text: every byte that does not continue a sequence.
size_t characters(const std::string& utf8) {
  size_t n = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

Dms radToDms(double R) {
  const double t = std::fabs(R * 180 / std::numbers::pi);
  Dms d;
  const int32_t deg = Trunc(t);
  const double minutes = (t - deg) * 60;  // stored as a double before the seconds
  d.Min = Trunc(minutes);
  d.Sec = (minutes - d.Min) * 60;
  // -0 for an angle between -1° and 0, so that its sign is shown and read back.
  d.Deg = R < 0 ? -static_cast<double>(deg) : static_cast<double>(deg);
  return d;
}

double dmsToRad(double Deg, double Min, double Sec) {
  // signbit is used because -0 < 0 is false: Deg = -0, Min = 30, Sec = 0 must give half a degree
  // below zero, not above it.
  const long double sign = std::signbit(Deg) ? -1.0L : 1.0L;
  const long double v = sign *
                        (std::fabs(static_cast<long double>(Deg)) + Min / 60.0L + Sec / 3600.0L) *
                        std::numbers::pi_v<long double> / 180.0L;
  return static_cast<double>(v);
}

std::array<std::string, 3> dmsFieldTexts(double R) {
  Dms d = radToDms(R);
  // 12° 59' 59.95" carries twice, to 60 minutes and then to 13° 0' 0". Seconds left alone are at
  // most 59.9, so rounding them to two decimals cannot show 60.
  if (d.Sec > 59.9) {
    ++d.Min;
    d.Sec = 0;
    if (d.Min == 60) {
      // Away from zero: the carry adds to the size of the angle, whatever its sign.
      d.Deg = std::copysign(std::fabs(d.Deg) + 1, d.Deg);
      d.Min = 0;
    }
  }
  return {formatFixed(d.Deg, 2, 0), formatFixed(d.Min, 2, 0), formatFixed(d.Sec, 2, 2)};
}

void readOrnEntry(const OrnFields& f, double& X, double& Y, double& H, double& Ldeg,
                  uint8_t& Kind) {
  if (!f.X.empty() && !f.Y.empty()) {
    X = readTypedReal(f.X).value;
    Y = readTypedReal(f.Y).value;
    H = readTypedReal(f.H).value;
    Ldeg = 0;
    Kind = 1;
  }
  // A second test rather than an else, so that a filled geographic group overwrites what the
  // rectangular one has just stored.
  if (!f.B[0].empty() && !f.L[0].empty()) {
    const auto rad = [](const std::array<std::string, 3>& t) {
      return dmsToRad(readTypedReal(t[0]).value, readTypedReal(t[1]).value,
                      readTypedReal(t[2]).value);
    };
    X = rad(f.B);
    Y = rad(f.L);
    H = readTypedReal(f.GeoH).value;
    Ldeg = readTypedReal(f.L[0]).value;
    Kind = 2;
  }
}

std::vector<std::array<std::string, 3>> residualGridRows(std::span<const RDn> Resid) {
  std::vector<std::array<std::string, 3>> rows;
  rows.push_back({"Номер точки", "   dx(м)", "   dy(м)"});
  for (size_t i = 1; i < Resid.size(); ++i)
    rows.push_back({formatFixed(static_cast<double>(i), 4, 0), formatFixed(Resid[i].X, 4, 2),
                    formatFixed(Resid[i].Y, 4, 2)});
  return rows;
}

std::string residualLine(int32_t k, double dX, double dY) {
  return std::to_string(k) + "  dx= " + formatFixed(dX, 4, 2) + "  dy= " + formatFixed(dY, 4, 2);
}

void readResidualLines(const std::string& Path, std::vector<std::string>& Lines) {
  if (characters(Path) > kOrnPathMax)
    throw InOutError("The path of the residual file is longer than " + std::to_string(kOrnPathMax) +
                     " characters: " + quoteInput(Path));
  const std::vector<uint8_t> bytes = readFileBytes(Path, kDorMaxSize);
  ByteReader in(bytes, Path);
  const int32_t n = in.i32();
  // The layout is the one residualsDor writes: a 32-bit count, then two doubles per point. A count
  // of zero or less adds no lines, and bytes after the announced pairs are not looked at.
  for (int32_t k = 1; k <= n; ++k) {
    const double dX = in.f64();
    const double dY = in.f64();
    Lines.push_back(residualLine(k, dX, dY));
  }
}

}  // namespace topo

// The orientation dialogs: the entry of one control point's ground coordinates
// (rectangular, or in degrees, minutes and seconds), the grid of the residuals of a fit
// and the viewer of a residual file ".dor". The conversions, the reading of the entry
// and the texts of the grid and the viewer are here, apart from the forms.
#pragma once

#include <topokit/sheetdialogs.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dvarglob.h"
#include "export.h"
#include "orientation.h"

namespace topo {

// An angle as degrees, minutes and seconds. The sign is on the degrees only; Deg is a
// real so that an angle between -1° and 0 keeps its sign as -0.
struct Dms {
  double Deg = 0;
  int32_t Min = 0;
  double Sec = 0;
};

// Degrees, minutes and seconds of R radians (minutes and seconds truncated, not rounded).
// A value that is not finite or beyond 32-bit degrees raises MathError.
Dms radToDms(double R);
// Sign (that of Deg, -0 included) times |Deg| + Min / 60 + Sec / 3600, in radians.
double dmsToRad(double Deg, double Min, double Sec);

// The texts of the three fields of R: seconds above 59.9 carry into the minutes and 60
// minutes into the degrees (away from zero), then degrees and minutes 2:0, seconds 2:2.
std::array<std::string, 3> dmsFieldTexts(double R);

// The texts of the entry dialog's fields, rectangular and geographic.
struct OrnFields {
  std::string X, Y, H;
  std::array<std::string, 3> B, L;
  std::string GeoH;
};

// The entry as numbers, each field read once, with the two facts that choose what it
// hands back: X and Y both filled, and both degree fields filled.
struct OrnEntry {
  bool rectangular = false;
  bool geographic = false;
  double X = 0, Y = 0, H = 0;
  std::array<double, 3> B{}, L{};
  double GeoH = 0;
};
// The entry of the texts Fields, each read as a typed number (readTypedReal).
OrnEntry ornEntry(const OrnFields& f);

// What the dialog hands back after its loop: X, Y and H typed (Kind 1, Ldeg 0) when
// X and Y are both filled; B and L in radians with the geographic H and the L degrees as
// typed (Kind 2) when both degree fields are filled, the geographic entry winning when
// both groups are; otherwise the outputs keep their values and Kind stays as it came.
void readOrnEntry(const OrnEntry& e, double& X, double& Y, double& H, double& Ldeg, uint8_t& Kind);
// The same for the entry of the texts Fields.
void readOrnEntry(const OrnFields& f, double& X, double& Y, double& H, double& Ldeg, uint8_t& Kind);

// The rows of the residual grid: the header, then for i = 1 .. size - 1 the number and
// the residual Resid[i] (element 0 is not shown).
std::vector<std::array<std::string, 3>> residualGridRows(std::span<const RDn> Resid);

// The longest path, in characters, that the residual viewer takes: the host hands it
// over as a short string, and a longer one, cut, would name another file.
inline constexpr size_t kOrnPathMax = 255;

// The largest residual file: its count and the pairs of a fit of the most points.
inline constexpr size_t kDorMaxSize = 4 + static_cast<size_t>(kOrnMaxPoints) * 16;

// One line of the residual viewer: "1  dx= 0.25  dy= -1.50".
std::string residualLine(int32_t k, double dX, double dY);
// Appends to Lines the lines of the residual file at Path (read as named, the bytes of
// the name as they are), one per pair the file announces; a short file raises
// InOutError after the lines read before it; a missing file, one that is not a regular
// file or is larger than kDorMaxSize, and a path longer than kOrnPathMax characters
// raise it before any.
void readResidualLines(const std::string& Path, std::vector<std::string>& Lines);

}  // namespace topo

// The function types under which the tests and the host look these exports up.
namespace topo {
using topokit::ShowOrnDlgFrmFn;
using topokit::ShowOrnPresizFrmFn;
using topokit::ShowRezOrnFrmFn;
}  // namespace topo

// The orientation dialogs: the entry of one control point's ground coordinates
// (rectangular, or in degrees, minutes and seconds), the grid of the residuals of a fit
// and the viewer of a residual file ".dor". The conversions, the reading of the entry
// and the texts of the grid and the viewer are here, apart from the forms.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dvarglob.h"
#include "export.h"
#include "ui/form.h"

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

// What the dialog hands back after its loop: X, Y and H typed (Kind 1, Ldeg 0) when
// X and Y are both filled; B and L in radians with the geographic H and the L degrees as
// typed (Kind 2) when both degree fields are filled, the geographic entry winning when
// both groups are; otherwise the outputs keep their values and Kind stays as it came.
void readOrnEntry(const OrnFields& f, double& X, double& Y, double& H, double& Ldeg, uint8_t& Kind);

// The rows of the residual grid: the header, then for i = 1 .. size - 1 the number and
// the residual Resid[i] (element 0 is not shown).
std::vector<std::array<std::string, 3>> residualGridRows(std::span<const RDn> Resid);

// The longest path, in characters, that the residual viewer takes: the host hands it
// over as a short string, and a longer one, cut, would name another file.
inline constexpr size_t kOrnPathMax = 255;

// One line of the residual viewer: "1  dx= 0.25  dy= -1.50".
std::string residualLine(int32_t k, double dX, double dY);
// Appends to Lines the lines of the residual file at Path (read as named), one per pair
// the file announces; a missing or short file raises InOutError after the lines read
// before it, a path longer than kOrnPathMax characters before any.
void readResidualLines(const std::string& Path, std::vector<std::string>& Lines);

}  // namespace topo

// The ground coordinates of one control point. X and Y come in as B and L in radians
// and fill the geographic fields; with Mode not 0 the form also asks for heights. Kind
// := 1 (X, Y, H rectangular as typed, Ldeg 0), 2 (X, Y := B, L in radians, H, Ldeg :=
// the L degrees typed) or 0 (nothing entered, or the dialog cancelled: the outputs are
// still written as for an accepted entry).
TOPO_EXPORT void ShowOrnDlgFrm(topo::WindowHandle AppHandle, uint8_t Mode, double& X, double& Y,
                               double& H, double& Ldeg, uint8_t& Kind);
// The residuals Resid[1 ..] of a fit in a grid; nothing is returned.
TOPO_EXPORT void ShowRezOrnFrm(topo::WindowHandle AppHandle, std::span<const topo::RDn> Resid);
// The residual file at Path (exactly as named), one line per point. A file that cannot be
// read is reported and the viewer shows what was read before.
TOPO_EXPORT void ShowOrnPresizFrm(topo::WindowHandle AppHandle, const std::string& Path);

namespace topo {
using ShowOrnDlgFrmFn = decltype(ShowOrnDlgFrm);
using ShowRezOrnFrmFn = decltype(ShowRezOrnFrm);
using ShowOrnPresizFrmFn = decltype(ShowOrnPresizFrm);
}  // namespace topo

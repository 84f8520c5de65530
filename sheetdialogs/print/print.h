// The print layout dialogs: the print scale with the printer format and the frame
// options, the raster output settings, the printing of separate pages, the left indent,
// and the paper-size window that stays open while the host works; and the choices
// behind them as plain functions.
#pragma once

#include <topokit/sheetdialogs.h>

#include <cstdint>
#include <string>

#include "export.h"
#include "ui/form.h"

namespace topo {
class TParerSizeFrm;
}

namespace topo {

constexpr int kScaleCount = 10;
// The scales offered by both scale dialogs, as captioned and as denominators.
extern const char* const kScaleCaptions[kScaleCount];
constexpr int32_t kScaleDenominators[kScaleCount] = {500,   1000,  2000,   5000,   10000,
                                                     25000, 50000, 100000, 200000, 500000};

// The printer format constants.
constexpr long double kFormatA3 = 2.3743717L;
constexpr long double kFormatA0 = 1.18172278L;

// The scale part that both scale dialogs share.
struct ScaleChoice {
  int scale = -1;           // index of the chosen scale; -1 when none is chosen
  bool anyScale = false;    // "Произвольный масштаб" ticked
  std::string denominator;  // its edit box
  bool adjacentKm = false;  // "Печатать км смежной зоны" ticked
  int zone = -1;            // "Зона": 0 "Запад", 1 "Восток", -1 neither
};

// The denominator chosen: the typed one when "Произвольный масштаб" is ticked (plain
// typed reading, readTypedReal), else that of the chosen scale, else 0.
double chosenScale(const ScaleChoice& choice);
// An integer field of the raster dialog, read as typed: its leading number truncated; 0
// when it holds none or the number does not fit 32 bits.
int32_t fieldInteger(const std::string& text);

struct PrnEshelInput : ScaleChoice {
  bool a0 = false;  // "A0" chosen instead of "A3"
  bool frame = false, gridOnly = false;
};
struct PrnEshelValues {
  long double Factor = 0;
  double Scale = 0;
  uint8_t Fmt = 0, Frame = 0, GridOnly = 0, AdjZone = 0, AdjEast = 0;
};
// The OK handler of the print scale dialog on V; returns the message to show, or "".
std::string acceptPrnEshel(const PrnEshelInput& in, PrnEshelValues& v);

struct BmpEshelInput : ScaleChoice {
  std::string dpi, gridStep;
  bool frameBySigns = false, gridOnly = false;
};
struct BmpEshelValues {
  double Scale = 0;
  int32_t GridStep = 0, Dpi = 0;
  uint8_t FrameBySigns = 0, GridOnly = 0, OK = 0, AdjZone = 0, East = 0;
};
// The OK handler of the raster dialog on V; returns the message to show, or "".
std::string acceptBmpEshel(const BmpEshelInput& in, BmpEshelValues& v);

// The refusal of the separate-pages entry after an OK, or "" when both fields hold text.
std::string pagesRefusal(const std::string& startNo, const std::string& pageNo);

}  // namespace topo

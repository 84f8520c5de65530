// The print layout dialogs: the print scale with the printer format and the frame
// options, the raster output settings, the printing of separate pages, the left indent,
// and the paper-size window that stays open while the host works; and the choices
// behind them as plain functions.
#pragma once

#include <cstdint>
#include <string>

#include "export.h"
#include "ui/form.h"

namespace topo {
class TParerSizeFrm;
}

// The print scale. The values persist between calls: Cancel (or the close box) hands
// back those of the last accepted dialog, with AdjZone and AdjEast 0.
TOPO_EXPORT void ShowPrnEshelFrm(topo::WindowHandle AppHandle, long double& Factor, double& Scale,
                                 uint8_t& Fmt, uint8_t& Frame, uint8_t& GridOnly, uint8_t& AdjZone,
                                 uint8_t& AdjEast);
// The raster output settings; OK is 1 only after an accepted, complete entry.
TOPO_EXPORT void ShowBmpEshelFrm(topo::WindowHandle AppHandle, double& Scale, int32_t& GridStep,
                                 int32_t& Dpi, uint8_t& FrameBySigns, uint8_t& GridOnly,
                                 uint8_t& OK, uint8_t& AdjacentZoneKm, uint8_t& EastZone);
// The start number and page number of separate pages, as texts.
TOPO_EXPORT void ShowPrnPagesFrm(topo::WindowHandle AppHandle, std::string& StartNo,
                                 std::string& PageNo, uint8_t& IsLast, uint8_t& OK);
// The left indent; a text that is not an integer raises ConvertError and writes nothing.
TOPO_EXPORT void ShowOtstupFrm(topo::WindowHandle AppHandle, int32_t& Indent);
// Shows the paper size W x H without waiting and returns the window, or null when it
// could not be shown. The host hands it back to CloseParerSizeFrm.
TOPO_EXPORT topo::TParerSizeFrm* OpenParerSizeFrm(topo::WindowHandle AppHandle,
                                                  const std::string& W, const std::string& H);
// Closes and destroys a window that OpenParerSizeFrm returned; anything else (null, a
// window closed already) is ignored.
TOPO_EXPORT void CloseParerSizeFrm(topo::TParerSizeFrm* Form);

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
// decimal reading, unchecked), else that of the chosen scale, else 0.
double chosenScale(const ScaleChoice& choice);
// An integer field of the raster dialog, unchecked: its leading number truncated; 0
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

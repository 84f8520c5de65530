/*
 * Turns what the print dialogs read from their fields into the values handed to the host, without
 * touching a window. Both accept functions get the scale from chosenScale, where 0 stands for no
 * scale, fill the caller's struct and return the text to show, empty when the input is taken. A
 * missing scale also shows in the values: Factor 0 in one struct, OK 0 in the other.
 */
#include <cmath>
#include <limits>

#include "print.h"
#include "text/text.h"

namespace topo {

const char* const kScaleCaptions[kScaleCount] = {"1:500",     "1:1000",   "1:2000",   "1:5000",
                                                 "1:10 000",  "1:25 000", "1:50 000", "1:100 000",
                                                 "1:200 000", "1:500 000"};

namespace {

// The adjacent zone's kilometres, taken only with the sign frame; the side is left as
// it was when neither is chosen.
void takeAdjacentZone(const ScaleChoice& in, uint8_t& adjZone, uint8_t& east) {
  if (!in.adjacentKm) return;
  adjZone = 1;
  if (in.zone == 1) east = 1;
  if (in.zone == 0) east = 0;
}

}  // namespace

double chosenScale(const ScaleChoice& choice) {
  double scale = 0;
  if (choice.scale >= 0 && choice.scale < kScaleCount) scale = kScaleDenominators[choice.scale];
  // The typed denominator wins over a chosen radio button, even when it reads as 0.
  if (choice.anyScale) scale = readTypedReal(choice.denominator).value;
  return scale;
}

int32_t fieldInteger(const std::string& text) {
  const double v = std::trunc(readTypedReal(text).value);
  // The negated test also turns away NaN, and casting a value outside int32_t would be undefined.
  // A value of 300.9 gives 300, and 3000000000 gives 0.
  if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()))
    return 0;
  return static_cast<int32_t>(v);
}

std::string acceptPrnEshel(const PrnEshelInput& in, PrnEshelValues& v) {
  const long double c = in.a0 ? kFormatA0 : kFormatA3;
  v.Fmt = in.a0 ? 0 : 3;
  v.Factor = 0;
  v.Scale = chosenScale(in);
  v.Frame = in.frame ? 1 : 0;
  v.GridOnly = in.gridOnly ? 1 : 0;
  if (v.Frame == 1) takeAdjacentZone(in, v.AdjZone, v.AdjEast);
  if (v.Scale == 0) return "Не указан масштаб.";
  // Reached only with a nonzero Scale; at Scale 500 the factor is 20 * c.
  v.Factor = c * 10000 / v.Scale;
  return {};
}

std::string acceptBmpEshel(const BmpEshelInput& in, BmpEshelValues& v) {
  v.OK = 1;
  v.Scale = chosenScale(in);
  v.FrameBySigns = in.frameBySigns ? 1 : 0;
  v.GridOnly = in.gridOnly ? 1 : 0;
  const char* refusal = v.Scale == 0          ? "Не указан масштаб."
                        : in.dpi.empty()      ? "Не указали dpi."
                        : in.gridStep.empty() ? "Не указали шаг сетки."
                                              : nullptr;
  if (refusal != nullptr) {
    v.OK = 0;
    return refusal;
  }
  v.Dpi = fieldInteger(in.dpi);
  v.GridStep = fieldInteger(in.gridStep);
  if (v.FrameBySigns == 1) takeAdjacentZone(in, v.AdjZone, v.East);
  return {};
}

std::string pagesRefusal(const std::string& startNo, const std::string& pageNo) {
  if (startNo.empty()) return "Укажите начальный номер";
  if (pageNo.empty()) return "Укажите номер страницы";
  return {};
}

}  // namespace topo

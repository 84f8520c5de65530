// The nomenclature parsers. The text is walked as the original did, component by
// component between dashes, in characters (a Cyrillic letter is one character).
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "dvarglob.h"
#include "helpmat.h"
#include "text/text.h"
#include "trapezium.h"
#include "ui/message.h"

namespace topo {

std::array<double, 4> CornerB{};
std::array<double, 4> CornerL{};
double SheetZone = 0.0;

namespace {

const char* const kMsgLatin = "Первая буква должна быть латинская";
const char* const kMsgMillion = "Ошибка в номенклатуре масштаба 1:1 000 000";
const char* const kMsgScale = "Номенклатура не соответствует масштабу";
const char* const kMsgCapital = "Буква должна быть русская(А,Б,В,Г-заглавная";
const char* const kMsgRange36 = "Номер листа должен быть в пределах 1..36.";
const char* const kMsgHundredK = "Номенклатура не соответствует масштабу 1:100 000";
const char* const kMsgRange144 = "Номер листа должен быть в пределах 1..144.";
const char* const kMsgSmall = "Буква должна быть русская(а,б,в,г)";
const char* const kMsgRange4 = "Номер листа должен быть в пределах 1..4.";
const char* const kMsgLocal = "Ошибка в номенклатуре масштаба 1:100 000";

double south() { return CornerB[0]; }
double north() { return CornerB[1]; }
double west() { return CornerL[0]; }
double east() { return CornerL[2]; }
void setSouth(double v) { CornerB[0] = CornerB[3] = v; }
void setNorth(double v) { CornerB[1] = CornerB[2] = v; }
void setWest(double v) { CornerL[0] = CornerL[1] = v; }
void setEast(double v) { CornerL[2] = CornerL[3] = v; }

// The number at the start of Text. Only its characters up to the first that is not
// ASCII can take part in a number, so they alone are read, without a copy of the rest.
double number(std::u16string_view text) {
  std::string ascii;
  for (const char16_t c : text) {
    if (c >= 0x80) break;
    ascii.push_back(static_cast<char>(c));
  }
  return readReal(ascii);
}

// The edge T minutes east (or north) of a base given in degrees.
double minutesFrom(double baseDeg, double t) {
  const double whole = std::trunc(t / 60.0);
  return CallRad2(baseDeg + whole, t - 60.0 * whole, 0.0);
}

// The text is walked through views of the one copy that each parser makes, in UTF-16
// units: a character beyond U+FFFF counts as two, and each byte of a broken UTF-8
// sequence as one U+FFFD, so that a position names the same character for every text.
// The text before the next dash; empty when there is no dash.
std::u16string_view component(std::u16string_view s) {
  const size_t dash = s.find(u'-');
  return dash == std::u16string_view::npos ? std::u16string_view() : s.substr(0, dash);
}
// Deletes the component and its dash (nothing when there is no dash).
void dropComponent(std::u16string_view& s) {
  const size_t dash = s.find(u'-');
  if (dash != std::u16string_view::npos) s.remove_prefix(dash + 1);
}
// Deletes the first N characters, or all there are.
void drop(std::u16string_view& s, size_t n) { s.remove_prefix(std::min(n, s.size())); }
// At most N characters from Pos; empty when the text is no longer than Pos.
std::u16string_view mid(std::u16string_view s, size_t pos, size_t n) {
  return pos >= s.size() ? std::u16string_view() : s.substr(pos, n);
}

// Nomen with a dash after it, in characters.
std::u16string withDash(const std::string& nomen) {
  std::u16string s = utf16FromUtf8(nomen);
  s.push_back(u'-');
  return s;
}

enum class Quarter { NorthWest, NorthEast, SouthWest, SouthEast };

// Narrows the sheet to one of its quarters of H by W (radians).
void takeQuarter(Quarter q, double h, double w) {
  switch (q) {
    case Quarter::NorthWest:
      setSouth(north() - h);
      setEast(west() + w);
      break;
    case Quarter::NorthEast:
      setSouth(north() - h);
      setWest(west() + w);
      break;
    case Quarter::SouthWest:
      setNorth(south() + h);
      setEast(west() + w);
      break;
    case Quarter::SouthEast:
      setNorth(south() + h);
      setWest(east() - w);
      break;
  }
}

// The quarter that the first character of the next component names among Letters
// (north-west, north-east, south-west, south-east); false after showing a message.
bool quarterPart(std::u16string_view s, std::u16string_view letters, const char* wrong,
                 Quarter& q) {
  const std::u16string_view c = component(s);
  if (c.empty()) {
    showMessage(kMsgScale);
    return false;
  }
  const size_t at = letters.find(c[0]);
  if (at == std::u16string_view::npos) {
    showMessage(wrong);
    return false;
  }
  q = static_cast<Quarter>(at);
  return true;
}

// The letter and digit parts below the 1:100 000 sheet (scales 50 000, 25 000 and
// 10 000), shared by both parsers; S starts at the first of them.
bool subSheets(int32_t scale, std::u16string_view s) {
  if (scale != 50000 && scale != 25000 && scale != 10000) return true;
  Quarter q{};
  if (!quarterPart(s, u"АБВГ", kMsgCapital, q)) return false;
  takeQuarter(q, CallRad2(0, 10, 0), CallRad2(0, 15, 0));
  if (scale == 50000) return true;
  dropComponent(s);
  if (!quarterPart(s, u"абвг", kMsgSmall, q)) return false;
  takeQuarter(q, CallRad2(0, 5, 0), CallRad2(0, 7, 30));
  if (scale == 25000) return true;
  dropComponent(s);
  if (!quarterPart(s, u"1234", kMsgRange4, q)) return false;
  takeQuarter(q, CallRad2(0, 2, 30), CallRad2(0, 3, 45));
  return true;
}

// Refusal: one message, Ok 0.
void refuse(const char* text, uint8_t& ok) {
  showMessage(text);
  ok = 0;
}

// Sheet N of the PerRow by PerRow sheets of H by W minutes that fill the 1:1 000 000
// sheet, numbered row by row from the north-west.
void numberedSheet(double n, double perRow, double h, double w, double southDeg, double westDeg) {
  const double whole = std::trunc(n / perRow);
  const bool last = n / perRow - whole == 0.0;  // the last sheet of its row
  const double row = perRow - whole + (last ? 1 : 0);
  setNorth(minutesFrom(southDeg, row * h));
  setSouth(north() - CallRad2(0, h, 0));
  const double colMinutes = last ? (perRow - 1) * w : (n - perRow * whole - 1) * w;
  setWest(minutesFrom(westDeg, colMinutes));
  setEast(west() + CallRad2(0, w, 0));
}

}  // namespace

void ParseNomen(int32_t Scale, const std::string& Nomen, uint8_t& Ok) {
  const GeocalcCall geocalc;
  Ok = 1;
  const std::u16string text = withDash(Nomen);
  std::u16string_view s = text;
  char16_t c = s[0];
  if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  // The rows end with V (84 to 88 degrees), the columns with 60 (174 to 180 degrees
  // east): a letter or column beyond them names no sheet on the globe.
  if (c > u'V' || c < u'A') return refuse(kMsgLatin, Ok);
  const double southDeg = (c - u'A') * 4.0;
  const double col = number(mid(s, 2, 2));
  if (col < 30 || col > 60) return refuse(kMsgMillion, Ok);
  SheetZone = col - 30;
  const double westDeg = (col - 31) * 6.0;
  VL0 = westDeg + 3.0;
  VL0 = CallRad2(VL0, 0, 0);
  if (Scale == 1000000) {
    setSouth(CallRad2(southDeg, 0, 0));
    setNorth(CallRad2(southDeg + 4, 0, 0));
    setWest(CallRad2(westDeg, 0, 0));
    setEast(CallRad2(westDeg + 6, 0, 0));
    return;
  }
  drop(s, 5);
  const std::u16string_view p = component(s);
  if (Scale == 500000) {
    if (p.empty()) return refuse(kMsgScale, Ok);
    const size_t letter = std::u16string_view(u"АБВГ").find(p[0]);
    if (letter == std::u16string_view::npos) return refuse(kMsgCapital, Ok);
    if (p.size() == 1) {
      const bool northRow = letter < 2;
      const bool eastColumn = letter % 2 == 1;
      setSouth(CallRad2(southDeg + (northRow ? 2 : 0), 0, 0));
      setNorth(CallRad2(southDeg + (northRow ? 4 : 2), 0, 0));
      setWest(CallRad2(westDeg + (eastColumn ? 3 : 0), 0, 0));
      setEast(CallRad2(westDeg + (eastColumn ? 6 : 3), 0, 0));
      return;
    }
    // A longer text after the letter is taken for a 1:100 000 sheet number below.
  } else if (Scale == 200000) {
    const double n = number(p);
    if (p.empty()) return refuse(kMsgScale, Ok);
    if (n < 1 || n > 36) return refuse(kMsgRange36, Ok);
    numberedSheet(n, 6, 40, 60, southDeg, westDeg);
    return;
  }
  const double n = number(p);
  if (p.empty()) return refuse(kMsgHundredK, Ok);
  if (n < 1 || n > 144) return refuse(kMsgRange144, Ok);
  numberedSheet(n, 12, 20, 30, southDeg, westDeg);
  dropComponent(s);
  if (!subSheets(Scale, s)) Ok = 0;
}

void ParseNomenLocal(int32_t Scale, const std::string& Nomen, uint8_t& Ok) {
  const GeocalcCall geocalc;
  Ok = 1;
  const double originB = CallRad2(34, 50, 0);
  const double originL = CallRad2(56, 1, 0);
  const std::u16string text = withDash(Nomen);
  const std::u16string_view nomen = std::u16string_view(text).substr(0, text.size() - 1);
  const double c = number(mid(nomen, 3, 2));
  double meridian = 0;
  if (c > 37 && c <= 45)
    meridian = 57;
  else if (c > 45 && c <= 57)
    meridian = 63;
  else if (c > 57 && c <= 69)
    meridian = 69;
  else if (c > 69 && c <= 75)
    meridian = 75;
  else
    // Outside the four zones of the grid there is no axial meridian to use; the column
    // check below would refuse the low ones anyway, with this same message.
    return refuse(kMsgLocal, Ok);
  VL0 = meridian;
  SheetZone = (VL0 - 3) / 6 + 1;
  VL0 = CallRad2(VL0, 0, 0);
  std::u16string_view s = text;
  const double row = number(s.substr(0, 2));
  if (row < 19) return refuse(kMsgLocal, Ok);
  const double rowMinutes = (row - 19) * 20;
  const double rowWhole = std::trunc(rowMinutes / 60);
  setNorth(originB + CallRad2(rowWhole, rowMinutes - 60 * rowWhole, 0));
  setSouth(north() - CallRad2(0, 20, 0));
  drop(s, 3);
  const double col = number(s.substr(0, 2));
  if (col < 38) return refuse(kMsgLocal, Ok);
  const double colMinutes = (col - 38) * 30;
  const double colWhole = std::trunc(colMinutes / 60);
  setWest(originL + CallRad2(colWhole, colMinutes - 60 * colWhole, 0));
  setEast(west() + CallRad2(0, 30, 0));
  drop(s, 3);
  if (!subSheets(Scale, s)) Ok = 0;
}

}  // namespace topo

// The nomenclature parsers. The text is walked as the original did, component by
// component between dashes, in characters (a Cyrillic letter is one character).
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <string>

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
double number(QStringView text) {
  std::string ascii;
  for (const QChar c : text) {
    if (c.unicode() >= 0x80) break;
    ascii.push_back(static_cast<char>(c.unicode()));
  }
  return readReal(ascii);
}

// The edge T minutes east (or north) of a base given in degrees.
double minutesFrom(double baseDeg, double t) {
  const double whole = std::trunc(t / 60.0);
  return CallRad2(baseDeg + whole, t - 60.0 * whole, 0.0);
}

// The text is walked through views of the one copy that each parser makes.
// The text before the next dash; empty when there is no dash.
QStringView component(QStringView s) {
  const qsizetype dash = s.indexOf(u'-');
  return dash < 0 ? QStringView() : s.left(dash);
}
// Deletes the component and its dash (nothing when there is no dash).
void dropComponent(QStringView& s) { s = s.sliced(s.indexOf(u'-') + 1); }
// Deletes the first N characters, or all there are.
void drop(QStringView& s, qsizetype n) { s = s.sliced(std::min(n, s.size())); }

// Nomen with a dash after it, in characters.
QString withDash(const std::string& nomen) {
  QString s = QString::fromUtf8(nomen.data(), static_cast<qsizetype>(nomen.size()));
  s.append(u'-');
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
bool quarterPart(QStringView s, QStringView letters, const char* wrong, Quarter& q) {
  const QStringView c = component(s);
  if (c.isEmpty()) {
    showMessage(kMsgScale);
    return false;
  }
  const qsizetype at = letters.indexOf(c.at(0));
  if (at < 0) {
    showMessage(wrong);
    return false;
  }
  q = static_cast<Quarter>(at);
  return true;
}

// The letter and digit parts below the 1:100 000 sheet (scales 50 000, 25 000 and
// 10 000), shared by both parsers; S starts at the first of them.
bool subSheets(int32_t scale, QStringView s) {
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
  const QString text = withDash(Nomen);
  QStringView s = text;
  char16_t c = s.at(0).unicode();
  if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  // The rows end with V (84 to 88 degrees), the columns with 60 (174 to 180 degrees
  // east): a letter or column beyond them names no sheet on the globe.
  if (c > u'V' || c < u'A') return refuse(kMsgLatin, Ok);
  const double southDeg = (c - u'A') * 4.0;
  const double col = number(s.mid(2, 2));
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
  const QStringView p = component(s);
  if (Scale == 500000) {
    if (p.isEmpty()) return refuse(kMsgScale, Ok);
    const qsizetype letter = QStringView(u"АБВГ").indexOf(p.at(0));
    if (letter < 0) return refuse(kMsgCapital, Ok);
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
    if (p.isEmpty()) return refuse(kMsgScale, Ok);
    if (n < 1 || n > 36) return refuse(kMsgRange36, Ok);
    numberedSheet(n, 6, 40, 60, southDeg, westDeg);
    return;
  }
  const double n = number(p);
  if (p.isEmpty()) return refuse(kMsgHundredK, Ok);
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
  const QString text = withDash(Nomen);
  const QStringView nomen = QStringView(text).chopped(1);
  const double c = number(nomen.mid(3, 2));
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
  QStringView s = text;
  const double row = number(s.left(2));
  if (row < 19) return refuse(kMsgLocal, Ok);
  const double rowMinutes = (row - 19) * 20;
  const double rowWhole = std::trunc(rowMinutes / 60);
  setNorth(originB + CallRad2(rowWhole, rowMinutes - 60 * rowWhole, 0));
  setSouth(north() - CallRad2(0, 20, 0));
  drop(s, 3);
  const double col = number(s.left(2));
  if (col < 38) return refuse(kMsgLocal, Ok);
  const double colMinutes = (col - 38) * 30;
  const double colWhole = std::trunc(colMinutes / 60);
  setWest(originL + CallRad2(colWhole, colMinutes - 60 * colWhole, 0));
  setEast(west() + CallRad2(0, 30, 0));
  drop(s, 3);
  if (!subSheets(Scale, s)) Ok = 0;
}

}  // namespace topo

// The nomenclature of the map sheet that holds a point: the international 1:1 000 000
// sheet and its nested subdivisions down to 1:2 000.
#include <cmath>
#include <stdexcept>
#include <string>

#include "dmatemat.h"
#include "numbers/numbers.h"
#include "text/text.h"

namespace topo {

namespace {

constexpr long double kRadPerDeg = kPi / 180;

// Each code divides its parent into n rows and n columns of the sizes given (degrees).
struct Subdivision {
  int32_t code;
  int32_t n;
  long double dB, dL;
};

constexpr Subdivision kSubdivisions[] = {
    {500, 2, 2.0L, 3.0L},
    {300, 3, 4.0L / 3, 2.0L},
    {200, 6, 2.0L / 3, 1.0L},
    {100, 12, 1.0L / 3, 0.5L},
    {50, 2, 1.0L / 6, 0.25L},
    {25, 2, 1.0L / 12, 0.125L},
    {10, 2, 1.0L / 24, 1.0L / 16},
    {5, 16, 1.0L / 48, 1.0L / 32},
    {2, 3, 25.0L / 3600, 37.5L / 3600},
};

const Subdivision& subdivision(int32_t code) {
  for (const Subdivision& s : kSubdivisions)
    if (s.code == code) return s;
  throw std::invalid_argument("SheetNum: no subdivision of code " + std::to_string(code));
}

const char* const kCapitals[] = {"А", "Б", "В", "Г"};
const char* const kSmall[] = {"а", "б", "в", "г", "д", "е", "ж", "з", "и"};

// Whole part of d plus 1 when its fraction exceeds tol, divided by size rounded up.
int32_t cell(double d, double tol, int32_t size) {
  int32_t e = Trunc(d);
  if (d - e > tol) ++e;
  return e / size + (e % size > 0 ? 1 : 0);
}

// The north-west corner (radians) of the sheet found so far in the chain.
struct Sheet {
  double north = 0, west = 0;
};

int32_t subdivide(int32_t code, Sheet& sheet, double B, double L) {
  int32_t num = 0;
  SheetNum(code, sheet.north, sheet.west, B, L, num, sheet.north, sheet.west);
  return num;
}

std::string roman(int32_t n) {
  std::string s;
  uint8_t pos = 0;
  RomanNum(n, s, pos);
  return s.substr(0, pos - 1);
}

}  // namespace

void SheetNum(int32_t Code, double Nn, double Ww, double B, double L, int32_t& Num, double& North,
              double& West) {
  const Subdivision& s = subdivision(Code);
  const long double dB = s.dB * kRadPerDeg, dL = s.dL * kRadPerDeg;
  // The last match wins: a point on a line between two rows belongs to the southern
  // one, between two columns to the eastern one. A point outside the parent (within
  // the tolerances of BLMap) matches nothing and gets the nearest row or column.
  int32_t row = 0, column = 0;
  for (int32_t i = 1; i <= s.n; ++i)
    if (Nn - i * dB <= B && B <= Nn - (i - 1) * dB) row = i;
  if (row == 0) row = B > Nn ? 1 : s.n;
  for (int32_t j = 1; j <= s.n; ++j)
    if (Ww + (j - 1) * dL <= L && L <= Ww + j * dL) column = j;
  if (column == 0) column = L < Ww ? 1 : s.n;
  North = static_cast<double>(Nn - (row - 1) * dB);
  West = static_cast<double>(Ww + (column - 1) * dL);
  Num = (row - 1) * s.n + column;
}

void RomanNum(int32_t N, std::string& S, uint8_t& Pos) {
  static const struct {
    int32_t value;
    const char* text;
  } kDigits[] = {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
  Pos = 1;
  if (N < 0) return;
  // Without L or C the numeral grows by one X for every ten; Pos must still hold
  // its length plus one.
  if (N > 2540)
    throw topo::RangeError("RomanNum: " + std::to_string(N) + " is too long a numeral");
  std::string numeral;
  for (const auto& d : kDigits)
    while (N >= d.value) {
      numeral += d.text;
      N -= d.value;
    }
  S.insert(0, numeral + " ");
  Pos = static_cast<uint8_t>(numeral.size() + 1);
}

void BLMap(int32_t Masht, double B, double L, std::string& S, int32_t& N) {
  const double dB = static_cast<double>(B / kRadPerDeg);
  const double dL = static_cast<double>(L / kRadPerDeg);
  const int32_t row = cell(dB, 0.0001, 4);
  const int32_t column = cell(dL, 0.0000001, 6);
  const int32_t letter = 'A' + row - 1;
  if (letter < ' ' || letter > '~')
    throw topo::RangeError("BLMap: the latitude " + formatShortest(dB) + " lies in no sheet row");
  std::string text = std::string(1, static_cast<char>(letter)) + "-" + std::to_string(column + 30);
  Sheet sheet{static_cast<double>(4 * row * kRadPerDeg),
              static_cast<double>(6 * (column - 1) * kRadPerDeg)};

  auto hundred = [&] { text += "-" + std::to_string(subdivide(100, sheet, B, L)); };
  switch (Masht) {
    case 500:
      text += std::string("-") + kCapitals[subdivide(500, sheet, B, L) - 1];
      break;
    case 300:
      text = roman(subdivide(300, sheet, B, L)) + "-" + text;
      break;
    case 200: {
      const int32_t num = subdivide(200, sheet, B, L);
      N = num;
      std::string blanks(11, ' ');
      uint8_t pos = 0;
      RomanNum(num, blanks, pos);
      text += "-" + blanks.substr(0, pos - 1);
      break;
    }
    case 100:
      hundred();
      break;
    case 50:
    case 25:
    case 10:
      hundred();
      text += std::string("-") + kCapitals[subdivide(50, sheet, B, L) - 1];
      if (Masht == 50) break;
      text += std::string("-") + kSmall[subdivide(25, sheet, B, L) - 1];
      if (Masht == 25) break;
      text += "-" + std::to_string(subdivide(10, sheet, B, L));
      break;
    case 5:
    case 2:
      hundred();
      text += "-(" + std::to_string(subdivide(5, sheet, B, L)) + ")";
      if (Masht == 2)
        text.insert(text.size() - 1, std::string("-") + kSmall[subdivide(2, sheet, B, L) - 1]);
      break;
    default:
      break;  // 1000 and codes outside the table: the 1:1 000 000 sheet alone
  }
  S = text;
}

}  // namespace topo

// The nomenclature of the map sheet that holds a point: the international 1:1 000 000
// sheet and its nested subdivisions down to 1:2 000.
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "dmatemat.h"
#include "numbers/numbers.h"
#include "text/text.h"

namespace topo {

namespace {

constexpr long double kRadPerDeg = kPi / 180;

// Each code divides its parent into n rows and n columns of the sizes given (degrees).
// The sizes are kept in radians as well, with the reciprocals of their doubles that
// place a point among the rows and columns.
struct Subdivision {
  int32_t code;
  int32_t n;
  long double dB, dL;
  long double radB = dB * kRadPerDeg, radL = dL * kRadPerDeg;
  double perB = 1 / static_cast<double>(radB), perL = 1 / static_cast<double>(radL);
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

// Whole part of d plus 1 when its fraction exceeds tol, divided by size rounded up; in
// 64 bits, so that the whole part of the largest d that Trunc takes still gets its 1.
int64_t cell(double d, double tol, int32_t size) {
  int64_t e = Trunc(d);
  if (d - e > tol) ++e;
  return e / size + (e % size > 0 ? 1 : 0);
}

// Where the point lies T steps of its band from the parent's edge, and T is farther than
// Margin from every whole number, each edge of the scan below compares with the point as
// its double estimate does: the index is the band that holds T, 0 when T lies outside
// all N. -1 leaves it to the scan.
inline int32_t quickIndex(double t, double margin, int32_t n) {
  if (!(std::fabs(t) < 1e6)) return -1;
  double whole = static_cast<double>(static_cast<int32_t>(t));  // floor, without a call
  if (whole > t) whole -= 1;
  if (t - whole <= margin || whole + 1 - t <= margin) return -1;
  if (t < 0 || t > n) return 0;
  return static_cast<int32_t>(whole) + 1;
}

// The estimate's error, in steps: the roundings of the difference, the size and the
// product, and those of the 80-bit edges of the scan, all well below 1e-15 of the values
// involved; the margin takes 1e-9 of them.
double marginOf(double t, double edge, double point, double per) {
  return 1e-9 * (1 + std::fabs(t) + (std::fabs(edge) + std::fabs(point)) * per);
}

// The last row of the subdivision whose band holds B, 0 for none. The scan of every row
// that the table describes tests Nn - i dB <= B <= Nn - (i - 1) dB; the edges
// v(j) = Nn - j dB only fall as j grows (a rounded product and difference keep their
// order), so the rows that match are one run, and the last of them is the number k of
// edges with v(j) >= B when row k matches at all. k is sought from an estimate, each step
// with the very edges of the scan, so the answer is the scan's.
int32_t lastRow(const Subdivision& s, double Nn, double B) {
  const double t = (Nn - B) * s.perB;
  const int32_t quick = quickIndex(t, marginOf(t, Nn, B, s.perB), s.n);
  if (quick >= 0) return quick;
  const auto v = [&](int32_t j) { return Nn - j * s.radB; };
  int32_t k = !(t >= 0) ? 0 : t >= s.n ? s.n : static_cast<int32_t>(t) + 1;
  while (k < s.n && v(k) >= B) ++k;
  while (k > 0 && v(k - 1) < B) --k;
  return k >= 1 && v(k) <= B ? k : 0;
}

// The same for the columns, whose edges w(j) = Ww + j dL only rise.
int32_t lastColumn(const Subdivision& s, double Ww, double L) {
  const double t = (L - Ww) * s.perL;
  const int32_t quick = quickIndex(t, marginOf(t, Ww, L, s.perL), s.n);
  if (quick >= 0) return quick;
  const auto w = [&](int32_t j) { return Ww + j * s.radL; };
  int32_t k = !(t >= 0) ? 0 : t >= s.n ? s.n : static_cast<int32_t>(t) + 1;
  while (k < s.n && w(k) <= L) ++k;
  while (k > 0 && w(k - 1) > L) --k;
  return k >= 1 && L <= w(k) ? k : 0;
}

// The north-west corner (radians) of the sheet found so far in the chain.
struct Sheet {
  double north = 0, west = 0;
};

void sheetNum(const Subdivision& s, double Nn, double Ww, double B, double L, int32_t& Num,
              double& North, double& West) {
  // The last match wins: a point on a line between two rows belongs to the southern
  // one, between two columns to the eastern one. A point outside the parent (within
  // the tolerances of BLMap) matches nothing and gets the nearest row or column.
  int32_t row = lastRow(s, Nn, B);
  if (row == 0) row = B > Nn ? 1 : s.n;
  int32_t column = lastColumn(s, Ww, L);
  if (column == 0) column = L < Ww ? 1 : s.n;
  North = static_cast<double>(Nn - (row - 1) * s.radB);
  West = static_cast<double>(Ww + (column - 1) * s.radL);
  Num = (row - 1) * s.n + column;
}

// The subdivisions in the order of the table, by the index BLMap names them with.
enum Code { k500, k300, k200, k100, k50, k25, k10, k5, k2 };

int32_t subdivide(Code code, Sheet& sheet, double B, double L) {
  int32_t num = 0;
  sheetNum(kSubdivisions[code], sheet.north, sheet.west, B, L, num, sheet.north, sheet.west);
  return num;
}

// The name of the sheet, written into a buffer that holds the longest one: a row letter,
// a column of at most ten digits and the parts below, each a few bytes.
class Name {
 public:
  void add(const char* text) {
    while (*text != 0) buf_[len_++] = *text++;
  }
  void add(char c) { buf_[len_++] = c; }
  void add(int64_t n) {
    len_ = static_cast<size_t>(std::to_chars(buf_ + len_, buf_ + sizeof buf_, n).ptr - buf_);
  }
  // Inserts text before the last character.
  void insertBeforeLast(const char* text) {
    const char last = buf_[--len_];
    add(text);
    add(last);
  }
  void prepend(const std::string& text) {
    std::memmove(buf_ + text.size(), buf_, len_);
    std::memcpy(buf_, text.data(), text.size());
    len_ += text.size();
  }
  void assignTo(std::string& s) const { s.assign(buf_, len_); }

 private:
  char buf_[96];
  size_t len_ = 0;
};

std::string roman(int32_t n) {
  std::string s;
  uint8_t pos = 0;
  RomanNum(n, s, pos);
  return s.substr(0, pos - 1);
}

}  // namespace

void SheetNum(int32_t Code, double Nn, double Ww, double B, double L, int32_t& Num, double& North,
              double& West) {
  sheetNum(subdivision(Code), Nn, Ww, B, L, Num, North, West);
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
  if (N > 2540) throw topo::RangeError("RomanNum: " + std::to_string(N) + " is too long a numeral");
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
  const int64_t row = cell(dB, 0.0001, 4);
  const int64_t column = cell(dL, 0.0000001, 6);
  const int64_t letter = 'A' + row - 1;
  if (letter < ' ' || letter > '~')
    throw topo::RangeError("BLMap: the latitude " + formatShortest(dB) + " lies in no sheet row");
  Name text;
  text.add(static_cast<char>(letter));
  text.add('-');
  text.add(column + 30);
  Sheet sheet{static_cast<double>(4 * row * kRadPerDeg),
              static_cast<double>(6 * (column - 1) * kRadPerDeg)};

  auto hundred = [&] {
    text.add('-');
    text.add(int64_t{subdivide(k100, sheet, B, L)});
  };
  switch (Masht) {
    case 500:
      text.add('-');
      text.add(kCapitals[subdivide(k500, sheet, B, L) - 1]);
      break;
    case 300:
      text.prepend(roman(subdivide(k300, sheet, B, L)) + "-");
      break;
    case 200: {
      const int32_t num = subdivide(k200, sheet, B, L);
      N = num;
      std::string blanks(11, ' ');
      uint8_t pos = 0;
      RomanNum(num, blanks, pos);
      text.add('-');
      text.add(blanks.substr(0, pos - 1).c_str());
      break;
    }
    case 100:
      hundred();
      break;
    case 50:
    case 25:
    case 10:
      hundred();
      text.add('-');
      text.add(kCapitals[subdivide(k50, sheet, B, L) - 1]);
      if (Masht == 50) break;
      text.add('-');
      text.add(kSmall[subdivide(k25, sheet, B, L) - 1]);
      if (Masht == 25) break;
      text.add('-');
      text.add(int64_t{subdivide(k10, sheet, B, L)});
      break;
    case 5:
    case 2:
      hundred();
      text.add("-(");
      text.add(int64_t{subdivide(k5, sheet, B, L)});
      text.add(')');
      if (Masht == 2) {
        text.insertBeforeLast("-");
        text.insertBeforeLast(kSmall[subdivide(k2, sheet, B, L) - 1]);
      }
      break;
    default:
      break;  // 1000 and codes outside the table: the 1:1 000 000 sheet alone
  }
  text.assignTo(S);
}

}  // namespace topo

#include "text/text.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <QLocale>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dmatemat.h"
#include "numbers/errors.h"

namespace {

TEST(Cp1251, RoundTripsRussianAndRefusesWhatItCannotHold) {
  const std::string ru = "Не загружена Geocalc.so: Листы «М-38» №5";
  const std::string cp = topo::toCp1251(ru);
  EXPECT_EQ(cp.size(), 40u);                           // one byte a character
  EXPECT_EQ(static_cast<unsigned char>(cp[0]), 0xCD);  // Н
  EXPECT_EQ(topo::fromCp1251(cp), ru);
  EXPECT_THROW(topo::toCp1251("漢字"), topo::ConvertError);
  // The one unassigned byte is kept visible, never dropped.
  EXPECT_EQ(topo::fromCp1251("a\x98z"), "a\xEF\xBF\xBDz");
}

TEST(FormatFixed, PadsOnTheLeftAndNeverCuts) {
  const struct {
    double v;
    int w, d;
    const char* want;
  } cases[] = {{4573990.46, 8, 2, "4573990.46"}, {12.5, 8, 2, "   12.50"}, {-3.25, 7, 1, "   -3.2"},
               {1.0 / 3, 0, 3, "0.333"},         {42.0, 5, 0, "   42"},    {-0.0, 4, 1, "-0.0"},
               {123456.789, 3, 1, "123456.8"}};
  for (const auto& c : cases) EXPECT_EQ(topo::formatFixed(c.v, c.w, c.d), c.want) << c.want;
}

TEST(ReadReal, ReadsThePrefixThatFormsANumber) {
  const struct {
    const char* text;
    double want;
  } cases[] = {{"", 0},      {"   ", 0},       {"12.5", 12.5},     {"  -3.25", -3.25},
               {"+7", 7},    {"1e3", 1000},    {"1e", 1},          {"2.5E-1x", 0.25},
               {"12,5", 12}, {"abc", 0},       {"-", 0},           {".5", 0.5},
               {"5.", 5},    {"7 512 345", 7}, {"1e400", HUGE_VAL}};
  for (const auto& c : cases) EXPECT_EQ(topo::readReal(c.text), c.want) << '"' << c.text << '"';
}

TEST(StrToInt, AcceptsIntegersAndNamesWhatIsNot) {
  EXPECT_EQ(topo::strToInt("42"), 42);
  EXPECT_EQ(topo::strToInt("  -17"), -17);
  EXPECT_EQ(topo::strToInt("$FF"), 255);
  EXPECT_EQ(topo::strToInt("2147483647"), 2147483647);
  EXPECT_EQ(topo::strToInt("-2147483648"), -2147483647 - 1);
  for (const char* bad : {"", "abc", "12a", "1.5", "2147483648", "99999999999999999999", "-"}) {
    try {
      topo::strToInt(bad);
      ADD_FAILURE() << "accepted \"" << bad << '"';
    } catch (const topo::ConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' is not a valid integer value");
    }
  }
}

TEST(ReadFieldReal, ReadsAsReadRealAndRefusesWhatIsNotFinite) {
  const struct {
    const char* text;
    double want;
  } good[] = {{"", 0},    {"  12.5", 12.5}, {"-3e2", -300}, {"7 512", 7},
              {"abc", 0}, {"1e-400", 0},    {"info", 0}};
  for (const auto& c : good) EXPECT_EQ(topo::readFieldReal(c.text), c.want) << '"' << c.text << '"';
  for (const char* bad : {"1e400", "-1.5e309", "inf", "-INF", "NaN", "+Infinity", " nan ", "+Inf",
                          "1,000.5", "1,5,3"}) {
    try {
      topo::readFieldReal(bad);
      ADD_FAILURE() << "accepted \"" << bad << '"';
    } catch (const topo::ConvertError& e) {
      EXPECT_EQ(std::string(e.what()),
                "'" + std::string(bad) + "' is not a valid floating point value");
    }
  }
}

// A typed number takes the decimal comma of the users' locale as the point; the values
// are the decimal fractions written out by hand.
TEST(ReadTypedReal, TakesTheDecimalCommaAsThePoint) {
  using topo::FieldFault;
  const struct {
    const char* text;
    double want;
    FieldFault fault;
  } cases[] = {
      {"2,5", 2.5, FieldFault::None},
      {"-0,25", -0.25, FieldFault::None},
      {"4573990,46", 4573990.46, FieldFault::None},
      {"  12,5 м", 12.5, FieldFault::None},
      {",5", 0.5, FieldFault::None},
      {"5,", 5, FieldFault::None},
      {"2,5e3", 2500, FieldFault::None},
      {"-1,5E-2", -0.015, FieldFault::None},
      {"12.5", 12.5, FieldFault::None},
      {"", 0, FieldFault::None},
      {"abc,5", 0, FieldFault::None},
      // Which mark was meant as the decimal one cannot be told: refused, read as the
      // plain reading reads it.
      {"1,000.5", 1, FieldFault::Separators},
      {"1.000,5", 1, FieldFault::Separators},
      {"1,5,3", 1, FieldFault::Separators},
      {",,", 0, FieldFault::Separators},
      {"1e400", HUGE_VAL, FieldFault::NotFinite},
      {"-1,5e400", -HUGE_VAL, FieldFault::NotFinite},
      {"inf", 0, FieldFault::NotFinite},
      // What a dialog shows for a host's value that is not finite reads back as it.
      {"+Inf", HUGE_VAL, FieldFault::NotFinite},
      {" -Inf", -HUGE_VAL, FieldFault::NotFinite},
  };
  for (const auto& c : cases) {
    const topo::FieldReading r = topo::readTypedReal(c.text);
    EXPECT_EQ(r.value, c.want) << '"' << c.text << '"';
    EXPECT_EQ(r.fault, c.fault) << '"' << c.text << '"';
  }
  const topo::FieldReading nan = topo::readTypedReal("Nan");
  EXPECT_TRUE(std::isnan(nan.value));
  EXPECT_EQ(nan.fault, FieldFault::NotFinite);
  // The reading of files keeps the point alone.
  EXPECT_EQ(topo::readReal("2,5"), 2);
  EXPECT_EQ(topo::readReal("+Inf"), 0);
}

TEST(ReadReal, TellsOverflowFromUnderflowWithoutTheCLibrary) {
  EXPECT_EQ(topo::readReal("1.5e400"), HUGE_VAL);
  EXPECT_EQ(topo::readReal("-0.001e312"), -HUGE_VAL);
  EXPECT_EQ(topo::readReal("123e-400"), 0.0);
  EXPECT_EQ(topo::readReal("0.0000e999"), 0.0);
  EXPECT_TRUE(std::signbit(topo::readReal("-1e-400")));
}

TEST(QuoteInput, CutsLongInputAtACharacterBoundary) {
  EXPECT_EQ(topo::quoteInput("short"), "short");
  EXPECT_EQ(topo::quoteInput(std::string(200, 'a')), std::string(200, 'a'));
  EXPECT_EQ(topo::quoteInput(std::string(201, 'a')), std::string(200, 'a') + "\xE2\x80\xA6");
  // Five two-byte letters cut to three stay whole letters.
  EXPECT_EQ(topo::quoteInput("\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96", 3),
            "\xD0\x96\xD0\x96\xD0\x96\xE2\x80\xA6");
  try {
    topo::strToInt(std::string(100000, '9'));
    ADD_FAILURE() << "accepted a long number";
  } catch (const topo::ConvertError& e) {
    EXPECT_EQ(std::string(e.what()),
              "'" + std::string(200, '9') + "\xE2\x80\xA6' is not a valid integer value");
  }
}

// The users' locale, whose decimal separator is a comma, set as a Qt host sets it from
// the environment (the C library's locale), and as a Qt program may set its own default
// (QLocale); the locales in force before are restored.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* before = std::setlocale(LC_ALL, nullptr);
    before_ = before != nullptr ? before : "C";
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) GTEST_SKIP() << "no ru_RU.UTF-8 locale";
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    // The C locale for the reference texts, on this thread only: the process keeps the
    // comma locale that the code under test sees.
    c_ = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    ASSERT_NE(c_, static_cast<locale_t>(nullptr));
  }
  void TearDown() override {
    if (c_ != static_cast<locale_t>(nullptr)) ::freelocale(c_);
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, before_.c_str());
  }
  // What the C library writes for printf's Format in the C locale.
  std::string cText(const char* format, int precision, double v) const {
    const locale_t old = ::uselocale(c_);
    char buf[512];
    std::snprintf(buf, sizeof buf, format, precision, v);
    ::uselocale(old);
    return buf;
  }
  // What the C library reads from Text in the C locale.
  double cRead(const std::string& text) const { return ::strtod_l(text.c_str(), nullptr, c_); }
  std::string before_;
  locale_t c_ = static_cast<locale_t>(nullptr);
};

// Doubles of every size, from fixed cases and from bit patterns of a small generator of
// our own, so that the cases reach far beyond what anyone would type.
std::vector<double> sampleDoubles() {
  std::vector<double> v = {0.1,         0.25,
                           -0.5,        1.0 / 3,
                           2.0 / 3,     5785721.3,
                           4573990.462, 12516750.8,
                           1981.8,      0.36,
                           -1e-7,       123456789.125,
                           1e21,        9.999999999999999e22,
                           5e-324,      1.7976931348623157e308};
  uint64_t x = 0x9E3779B97F4A7C15ULL;
  while (v.size() < 400) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    double d;
    std::memcpy(&d, &x, sizeof d);
    if (std::isfinite(d)) v.push_back(d);
    // And numbers of the sizes that fields hold: coordinates, angles, scales.
    v.push_back(static_cast<double>(static_cast<int64_t>(x % 20000000000ULL) - 10000000000LL) /
                static_cast<double>(1ULL << (x % 40)));
  }
  return v;
}

TEST_F(CommaLocale, NumbersAreWrittenAndReadWithThePoint) {
  EXPECT_EQ(topo::formatFixed(3.5, 0, 1), "3.5");
  EXPECT_EQ(topo::formatFixed(-4573990.456, 12, 2), " -4573990.46");
  EXPECT_EQ(topo::formatReal(0.25, 3), "0.250");
  EXPECT_EQ(topo::formatShortest(5785721.3), "5785721.3");
  EXPECT_EQ(topo::readReal("5785721.3"), 5785721.3);
  EXPECT_EQ(topo::readReal("5785721,3"), 5785721.0);
  EXPECT_EQ(topo::readReal("-2.5e-1"), -0.25);
  EXPECT_EQ(topo::readReal("1.5e400"), HUGE_VAL);
  EXPECT_EQ(topo::readFieldReal("0.125"), 0.125);
  EXPECT_EQ(topo::readFieldReal("5785721,3"), 5785721.3);
  EXPECT_EQ(topo::readFieldReal("-0,25"), -0.25);
  EXPECT_THROW(topo::readFieldReal("1.5e400"), topo::ConvertError);
}

// Every text has the point and is the text the C library writes in the C locale, and
// every text reads back as the value written, while the process runs in the comma locale.
TEST_F(CommaLocale, TextsOfEverySizeMatchTheCLocaleAndReadBackExactly) {
  for (const double v : sampleDoubles()) {
    const std::string shortest = topo::formatShortest(v);
    EXPECT_EQ(shortest.find(','), std::string::npos) << shortest;
    EXPECT_EQ(topo::readReal(shortest), v) << shortest;
    EXPECT_EQ(topo::readFieldReal(shortest), v) << shortest;
    EXPECT_EQ(cRead(shortest), v) << shortest;
    // No shorter text of the C library's reads back as the same value.
    for (int p = 1; p < 17; ++p) {
      const std::string shorter = cText("%.*e", p - 1, v);
      if (cRead(shorter) == v) {
        EXPECT_LE(shortest.size(), shorter.size()) << shortest << " vs " << shorter;
        break;
      }
    }
    if (std::fabs(v) < 1e15) {
      for (const int d : {0, 1, 2, 3, 6, 10}) {
        const std::string fixed = topo::formatReal(v, d);
        EXPECT_EQ(fixed, cText("%.*f", d, v)) << d;
        EXPECT_EQ(topo::formatFixed(v, 14, d), cText("%14.*f", d, v)) << d;
        EXPECT_EQ(topo::readReal(fixed), cRead(fixed)) << fixed;
      }
    }
    // The reading of texts that the C library also reads: exponents, signs, blanks.
    for (const char* form : {"%.*g", "%.*e", "%+.*E"}) {
      const std::string text = "  " + cText(form, 12, v);
      EXPECT_EQ(topo::readReal(text), cRead(text)) << text;
    }
  }
}

// The texts of the dialogs in the report of the comma locale: shown with the point and
// read back as written.
TEST_F(CommaLocale, TheTextsOfTheDialogsHaveThePoint) {
  const struct {
    double value;
    int width, decimals;
    const char* text;
  } cases[] = {{0.0, 4, 1, " 0.0"},   {1981.8, 0, 1, "1981.8"},
               {0.25, 4, 2, "0.25"},  {5785721.3, 0, 1, "5785721.3"},
               {-1.5, 4, 2, "-1.50"}, {52.17, 0, 4, "52.1700"}};
  for (const auto& c : cases) {
    EXPECT_EQ(topo::formatFixed(c.value, c.width, c.decimals), c.text);
    EXPECT_EQ(topo::readReal(c.text), c.value) << c.text;
  }
  // A routine's message that holds a number: the latitude of no sheet row.
  std::string sheet;
  int32_t n = 0;
  try {
    topo::BLMap(1000000, 5.0, 1.0, sheet, n);
    ADD_FAILURE() << "BLMap took a latitude of 286 degrees";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("286.4788975654116"), std::string::npos) << e.what();
  }
}

TEST(FormatShortest, WritesTheShortestTextThatReadsBack) {
  const struct {
    double v;
    const char* want;
  } cases[] = {
      {0.1, "0.1"}, {-2.5, "-2.5"}, {1e300, "1e+300"}, {0.0, "0"}, {1.0 / 3, "0.3333333333333333"}};
  for (const auto& c : cases) EXPECT_EQ(topo::formatShortest(c.v), c.want) << c.want;
  EXPECT_EQ(topo::formatReal(2.0 / 3, 4), "0.6667");
  EXPECT_EQ(topo::formatReal(-HUGE_VAL, 2), "-Inf");
}

}  // namespace

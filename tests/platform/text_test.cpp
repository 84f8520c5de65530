#include "text/text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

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
  for (const char* bad : {"1e400", "-1.5e309", "inf", "-INF", "NaN", "+Infinity", " nan "}) {
    try {
      topo::readFieldReal(bad);
      ADD_FAILURE() << "accepted \"" << bad << '"';
    } catch (const topo::ConvertError& e) {
      EXPECT_EQ(std::string(e.what()),
                "'" + std::string(bad) + "' is not a valid floating point value");
    }
  }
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
// the environment; the locale in force before is restored.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* before = std::setlocale(LC_ALL, nullptr);
    before_ = before != nullptr ? before : "C";
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) GTEST_SKIP() << "no ru_RU.UTF-8 locale";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  }
  void TearDown() override { std::setlocale(LC_ALL, before_.c_str()); }
  std::string before_;
};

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
  EXPECT_THROW(topo::readFieldReal("1.5e400"), topo::ConvertError);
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

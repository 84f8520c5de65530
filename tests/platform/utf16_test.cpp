// The UTF-16 decoding of UTF-8 bytes against the units worked out by hand, and against
// Qt's QString::fromUtf8, whose units the nomenclature's positions were counted in.
#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "text/text.h"

namespace {

// The length is passed explicitly, so a nul byte inside the text does not end it. The cast only
// renames Qt's 16-bit units, and the returned string is a copy that outlives the QString.
std::u16string qtUnits(const std::string& bytes) {
  const QString s = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()),
                        static_cast<size_t>(s.size()));
}

// Bytes are taken as unsigned: a negative char would give a negative index into the digits. D0 90
// becomes "D0 90 ", and the trailing blank separates it from the word that follows in the failure
// message.
std::string hex(const std::string& bytes) {
  static const char* const digits = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
    out += ' ';
  }
  return out;
}

// Both texts are strings rather than pointers, so that a row can hold a nul in the middle; such a
// row has to give its length, 5 for "N-\0-3".
struct Case {
  const char* name;
  std::string bytes;
  std::u16string units;  // worked out by hand
};

// Stands for one undecodable byte. It must be defined before the table, whose rows are built from
// it at start-up.
const std::u16string kR = u"\uFFFD";

// Each byte that cannot be decoded gives its own U+FFFD, so a cut E2 82 gives two, and decoding
// resumes at the next byte that can start a character. Literals are split before A or B because a
// hexadecimal escape would swallow these letters as digits. The emoji is U+1F600: less 0x10000
// that is 0xF600, whose upper ten bits, 0x3D, make D83D and whose lower ten, 0x200, make DE00.
const Case kCases[] = {
    {"empty", "", u""},
    {"ascii with a nul", std::string("N-\0-3", 5), std::u16string(u"N-\0-3", 5)},
    {"cyrillic", "\xD0\x90\xD0\xB0", u"\u0410\u0430"},
    {"three bytes", "\xE2\x82\xAC", u"\u20AC"},
    {"last of the BMP", "\xEF\xBF\xBF", u"\uFFFF"},
    {"noncharacter kept", "\xEF\xB7\x90", u"\uFDD0"},
    {"opening BOM dropped",
     "\xEF\xBB\xBF"
     "A",
     u"A"},
    {"only a BOM", "\xEF\xBB\xBF", u""},
    {"second BOM kept",
     "\xEF\xBB\xBF\xEF\xBB\xBF"
     "A",
     u"\uFEFFA"},
    {"later BOM kept", "A\xEF\xBB\xBF", u"A\uFEFF"},
    {"cut BOM",
     "\xEF\xBB"
     "A",
     kR + kR + u"A"},
    {"UTF-16 BOM bytes",
     "\xFE\xFF"
     "A",
     kR + kR + u"A"},
    {"first beyond the BMP", "\xF0\x90\x80\x80", u"\xD800\xDC00"},
    {"emoji as a pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
    {"last code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", kR + kR + kR + kR},
    {"lead F5", "\xF5\x80\x80\x80", kR + kR + kR + kR},
    {"lead F8", "\xF8\x88\x80\x80\x80", kR + kR + kR + kR + kR},
    {"lead FF",
     "\xFF"
     "A",
     kR + u"A"},
    {"overlong slash C0", "\xC0\xAF", kR + kR},
    {"overlong C1", "\xC1\xBF", kR + kR},
    {"overlong three", "\xE0\x80\xAF", kR + kR + kR},
    {"overlong four", "\xF0\x80\x80\xAF", kR + kR + kR + kR},
    {"high surrogate encoded", "\xED\xA0\x80", kR + kR + kR},
    {"low surrogate encoded", "\xED\xBF\xBF", kR + kR + kR},
    {"surrogate pair encoded", "\xED\xA0\xBD\xED\xB8\x80", kR + kR + kR + kR + kR + kR},
    {"lone continuation", "\x80", kR},
    {"continuations",
     "A\x80\xBF"
     "B",
     u"A" + kR + kR + u"B"},
    {"truncated two at the end", "N\xD0", u"N" + kR},
    {"truncated three at the end", "\xE2\x82", kR + kR},
    {"truncated four at the end", "\xF0\x9F\x98", kR + kR + kR},
    {"truncated three before ascii", "\xE2\x82-", kR + kR + u"-"},
    {"truncated then valid", "\xE2\xD0\x90", kR + u"\u0410"},
    {"lead then lead", "\xD0\xD0\x90", kR + u"\u0410"},
    {"four bytes cut by ascii",
     "\xF0\x9F"
     "A\x80",
     kR + kR + u"A" + kR},
};

TEST(Utf16FromUtf8, HandPickedSequences) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(topo::utf16FromUtf8(c.bytes), c.units);
    // Checks the hand-made units against Qt as well, so a failure here alone points to the table
    // or to Qt, not to the decoder under test.
    EXPECT_EQ(qtUnits(c.bytes), c.units) << "Qt decodes " << hex(c.bytes) << "otherwise";
  }
}

// Random strings, of raw bytes and of pieces near the edges of the encoding's ranges, so
// that valid, broken and truncated sequences meet in every order.
TEST(Utf16FromUtf8, AgreesWithQtOnRandomBytes) {
  // The fixed seed gives the same strings in each run, so a failure can be repeated.
  std::mt19937 rng(20270102);
  // Several pieces sit on either side of a limit for the second byte: E0 A0 is the lowest valid
  // start after E0, ED 9F the last before the surrogates, F0 90 the first that is not overlong,
  // and F4 90 the first past U+10FFFF.
  const std::vector<std::string> pieces = {"A",
                                           "-",
                                           "\x7F",
                                           "\x80",
                                           "\xBF",
                                           "\xC0",
                                           "\xC1",
                                           "\xC2",
                                           "\xDF",
                                           "\xE0",
                                           "\xE0\xA0",
                                           "\xED",
                                           "\xED\x9F",
                                           "\xED\xA0",
                                           "\xEF",
                                           "\xF0",
                                           "\xF0\x90",
                                           "\xF0\x8F",
                                           "\xF4",
                                           "\xF4\x8F",
                                           "\xF4\x90",
                                           "\xF5",
                                           "\xF8",
                                           "\xFE",
                                           "\xFF",
                                           "\xEF\xBB\xBF",
                                           "\xEF\xBB",
                                           "\xD0\x90",
                                           "\xE2\x82\xAC",
                                           "\xF0\x9F\x98\x80"};
  int compared = 0;
  for (int i = 0; i < 40000; ++i) {
    std::string bytes;
    // From 0 to 23 bytes or pieces, so the empty string is compared too.
    const int n = static_cast<int>(rng() % 24);
    for (int k = 0; k < n; ++k) {
      // Even rounds take raw bytes, which seldom form long valid sequences; odd rounds join
      // pieces, which often do or just miss.
      if (i % 2 == 0)
        bytes.push_back(static_cast<char>(rng() % 256));
      else
        bytes += pieces[rng() % pieces.size()];
    }
    // ASSERT stops at the first difference and prints its bytes, instead of repeating one fault
    // thousands of times.
    ASSERT_EQ(topo::utf16FromUtf8(bytes), qtUnits(bytes)) << hex(bytes);
    ++compared;
  }
  EXPECT_EQ(compared, 40000);
}

// Long runs, past any block that a decoder may take at once.
TEST(Utf16FromUtf8, AgreesWithQtOnLongTexts) {
  std::mt19937 rng(7);
  for (int i = 0; i < 200; ++i) {
    // Lengths run from 0 to 299. About one byte in four is then replaced by one from 80 to FF, so
    // ASCII runs of varying length break off at varying offsets.
    std::string bytes(static_cast<size_t>(rng() % 300), 'a');
    for (char& b : bytes)
      if (rng() % 4 == 0) b = static_cast<char>(0x80 + rng() % 128);
    ASSERT_EQ(topo::utf16FromUtf8(bytes), qtUnits(bytes)) << hex(bytes);
  }
}

}  // namespace

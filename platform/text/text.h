// Text conversions: code page 1251 at the file boundary, fixed-point texts and the
// reading of numbers typed into fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace topo {

// UTF-8 to code page 1251; a character the code page cannot hold raises ConvertError.
std::string toCp1251(const std::string& utf8);
// Code page 1251 to UTF-8 (every byte has a meaning, except 0x98, which becomes U+FFFD).
std::string fromCp1251(const std::string& cp1251);

// Whether Bytes are valid UTF-8 (no overlong forms, surrogates or values above U+10FFFF)
// holding at least one character beyond ASCII: the mark of a text saved as UTF-8, since
// a code page 1251 text of Cyrillic words is hardly ever valid UTF-8.
bool holdsUtf8(std::string_view bytes);
// Bytes as UTF-8, each byte that is not part of a valid sequence shown as U+FFFD, never
// dropped.
std::string repairedUtf8(std::string_view bytes);
// Bytes as UTF-16 code units, decoded as repairedUtf8 reads them: each byte that is not
// part of a valid sequence becomes one U+FFFD (a truncated sequence gives one for each
// of its bytes), a character beyond U+FFFF becomes a surrogate pair, and a byte order
// mark at the very start is dropped (one further on is kept). These are the
// units, and so the positions, that QString::fromUtf8 gives for the same bytes, which
// the sheet nomenclature's character positions were first counted in.
std::u16string utf16FromUtf8(std::string_view bytes);

// Numbers in text never follow the user's locale: every function here writes and reads
// the decimal point, whatever LC_NUMERIC or QLocale say.

// The fixed-point text of Value with Decimals decimals ("-3.25"), no padding; "Nan",
// "+Inf" and "-Inf" for values that are not finite.
std::string formatReal(double value, int decimals);
// The shortest text that reads back as the same double ("0.1", "5785721.3", "1e+300").
std::string formatShortest(double value);

// The fixed-point text "w:d": optional minus, digits, a point and d decimals (no
// point when d is 0), padded with blanks on the left to at least w characters.
std::string formatFixed(double value, int width, int decimals);

// The plain decimal reading of a text: leading blanks, sign, digits, point, exponent;
// the characters before the first one that cannot continue the number count, and a
// text without a number (the empty text among them) reads as 0. Only the point is a
// decimal separator: the files and the host's strings are read with it.
double readReal(const std::string& text);

// What keeps a typed number from being taken.
enum class FieldFault {
  None,
  Separators,  // both a comma and a point, or a second comma
  NotFinite,   // "1e400", "inf", "nan", "infinity"
};
struct FieldReading {
  double value = 0;
  FieldFault fault = FieldFault::None;
};
// A number the user typed into a field: readReal's reading, except that a comma stands
// for the decimal point ("2,5" is 2.5, "-0,25" is -0.25), since the users' locale
// writes one, whatever the locale of the process. A text with both separators or two
// commas is the fault Separators and reads as readReal reads it. The texts that
// formatReal writes for values that are not finite ("+Inf", "-Inf", "Nan") read back as
// those values, so that a field that still shows what the host passed in hands it back;
// they are NotFinite like every other text that is no finite number.
FieldReading readTypedReal(const std::string& text);
// A typed number that must be taken: readTypedReal's value; ConvertError for a fault
// ("'1e400' is not a valid floating point value").
double readFieldReal(const std::string& text);

// Text quoted in a message: at most Max characters of it, cut at a UTF-8 character
// boundary, with "…" appended when it was cut. The quote marks are the caller's.
std::string quoteInput(const std::string& text, size_t max = 200);

// An integer field: optional blanks, sign, decimal digits (or "$" and hexadecimal
// digits) and nothing else, within 32 bits; otherwise ConvertError
// ("'abc' is not a valid integer value").
int32_t strToInt(const std::string& text);

}  // namespace topo

/*
 * Converts text between code page 1251, UTF-8 and UTF-16, and turns numbers into text and back
 * without consulting the locale. Both code page functions go through convert, which wraps iconv;
 * the UTF-8 check, the repair and the UTF-16 decoding share utf8Sequence, so they agree on which
 * bytes are malformed. Number reading is layered: readNumberPrefix parses, readTypedReal adds the
 * comma rule and reports a fault beside the value, and readFieldReal turns that fault into
 * ConvertError. Nothing is kept between calls.
 */
#include "text/text.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "numbers/errors.h"

namespace topo {

namespace {

std::string convert(const std::string& in, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw ConvertError(std::string("No conversion from ") + from + " to " + to);
  // Four output bytes per input byte is more than either direction needs: a code page byte takes
  // at most three in UTF-8, and a UTF-8 character shrinks to one.
  std::string out(in.size() * 4 + 16, '\0');
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  while (srcLeft > 0) {
    // iconv moves src and dst and lowers both counters as it goes, so after a failure srcLeft
    // tells the offset of the offending byte, and after success dstLeft tells how much of the
    // buffer to trim.
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) {
      // Saved first, because iconv_close may itself change errno.
      const int err = errno;
      iconv_close(cd);
      if (err == EILSEQ || err == EINVAL)
        throw ConvertError("Text cannot be converted to " + std::string(to) + " at byte " +
                           std::to_string(in.size() - srcLeft) + ": \"" + quoteInput(in) + "\"");
      throw ConvertError("Text conversion failed");
    }
  }
  iconv_close(cd);
  out.resize(out.size() - dstLeft);
  return out;
}

}  // namespace

std::string toCp1251(const std::string& utf8) { return convert(utf8, "CP1251", "UTF-8"); }

std::string fromCp1251(const std::string& cp1251) {
  std::string out;
  // 0x98 is the one unassigned byte of the code page; keep it visible, never drop it.
  size_t start = 0;
  // The index runs one past the last byte so that the final run is converted too. For "A", 0x98,
  // "B" the loop converts "A" at i = 1, appends U+FFFD, and converts "B" at i = 3.
  for (size_t i = 0; i <= cp1251.size(); ++i) {
    if (i == cp1251.size() || static_cast<unsigned char>(cp1251[i]) == 0x98) {
      out += convert(cp1251.substr(start, i - start), "UTF-8", "CP1251");
      if (i < cp1251.size()) out += "\xEF\xBF\xBD";
      start = i + 1;
    }
  }
  return out;
}

namespace {

// The length of the valid UTF-8 sequence at Bytes[i] (no overlong form, no surrogate,
// nothing above U+10FFFF) with its code point in C, or 0.
size_t utf8Sequence(std::string_view bytes, size_t i, char32_t& c) {
  const auto b = static_cast<unsigned char>(bytes[i]);
  c = b;
  if (b < 0x80) return 1;
  size_t len;
  // C0 and C1 could only begin overlong forms, and F5 upwards only values above U+10FFFF, so they
  // are refused here together with stray continuation bytes.
  if (b >= 0xC2 && b <= 0xDF)
    len = 2, c = b & 0x1F;
  else if (b >= 0xE0 && b <= 0xEF)
    len = 3, c = b & 0x0F;
  else if (b >= 0xF0 && b <= 0xF4)
    len = 4, c = b & 0x07;
  else
    return 0;
  if (i + len > bytes.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto cb = static_cast<unsigned char>(bytes[i + k]);
    if ((cb & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: D0 9F starts with 0x10 and becomes 0x400 + 0x1F =
    // U+041F.
    c = (c << 6) | (cb & 0x3F);
  }
  // The lead byte alone cannot rule these out: E0 80 80 would be an overlong zero, and ED A0 80
  // the surrogate U+D800.
  if (len == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) return 0;
  if (len == 4 && (c < 0x10000 || c > 0x10FFFF)) return 0;
  return len;
}

size_t utf8Length(std::string_view bytes, size_t i) {
  char32_t c;
  return utf8Sequence(bytes, i, c);
}

}  // namespace

bool holdsUtf8(std::string_view bytes) {
  bool nonAscii = false;
  for (size_t i = 0; i < bytes.size();) {
    const size_t len = utf8Length(bytes, i);
    if (len == 0) return false;
    nonAscii = nonAscii || len > 1;
    i += len;
  }
  // Empty and purely ASCII texts give false: they read the same in either encoding, so they are no
  // evidence of UTF-8.
  return nonAscii;
}

std::string repairedUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const size_t len = utf8Length(bytes, i);
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      // Only one byte is skipped, so decoding resumes at the next possible start: E2 82 41 yields
      // two U+FFFD and then "A", rather than losing the letter.
      ++i;
    } else {
      out.append(bytes.substr(i, len));
      i += len;
    }
  }
  return out;
}

std::u16string utf16FromUtf8(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  // A byte order mark that opens the text is no character of it; one later is.
  const size_t start = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  for (size_t i = start; i < bytes.size();) {
    char32_t c;
    const size_t len = utf8Sequence(bytes, i, c);
    if (len == 0) {
      out.push_back(u'\uFFFD');
      ++i;
      continue;
    }
    if (c < 0x10000) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      // The offset above U+FFFF has 20 bits, ten for each half: U+1F600 leaves 0xF600, which gives
      // D83D and DE00.
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
    i += len;
  }
  return out;
}

std::string formatReal(double value, int decimals) {
  if (std::isnan(value)) return "Nan";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "+Inf";
  // The C library's printf takes its decimal separator from LC_NUMERIC, which a Qt host
  // sets from the user's environment; to_chars always writes the point.
  std::string body(static_cast<size_t>(decimals) + 330, '\0');
  // The result's error code needs no check: the largest double has 309 integer digits, so with
  // sign, point and decimals it fits in the 330 spare characters.
  const auto res = std::to_chars(body.data(), body.data() + body.size(), value,
                                 std::chars_format::fixed, decimals);
  body.resize(static_cast<size_t>(res.ptr - body.data()));
  return body;
}

std::string formatShortest(double value) {
  if (std::isnan(value)) return "Nan";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "+Inf";
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

// Width is a minimum: -3.25 at width 8 with 2 decimals gets three blanks in front, while a longer
// text is returned uncut. Negative decimals count as 0.
std::string formatFixed(double value, int width, int decimals) {
  std::string body = formatReal(value, decimals < 0 ? 0 : decimals);
  if (static_cast<int>(body.size()) < width)
    body.insert(0, static_cast<size_t>(width) - body.size(), ' ');
  return body;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number that a field's text begins with, read without the locale.
double readNumberPrefix(const std::string& text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  // The sign is taken off here because from_chars accepts no plus; the minus is applied to the
  // finished value.
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t bodyStart = i;
  size_t digits = 0;
  // Decimal position of the first significant digit, to tell overflow from underflow.
  long lead = 0;
  bool seenSignificant = false;
  long intDigits = 0;
  while (i < n && isDigit(text[i])) {
    if (text[i] != '0' || seenSignificant) {
      seenSignificant = true;
      ++intDigits;
    }
    ++i, ++digits;
  }
  if (seenSignificant) lead = intDigits;
  if (i < n && text[i] == '.') {
    ++i;
    long pos = 0;
    while (i < n && isDigit(text[i])) {
      --pos;
      if (!seenSignificant && text[i] != '0') {
        seenSignificant = true;
        // For 0.001 the first significant digit is at pos -3, so lead is -2; for 123.4 it is 3,
        // the count of integer digits.
        lead = pos + 1;
      }
      ++i, ++digits;
    }
  }
  if (digits == 0) return 0.0;
  size_t end = i;
  long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    bool expNegative = false;
    if (j < n && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
    const size_t expStart = j;
    while (j < n && isDigit(text[j])) {
      // Growth stops once the exponent reaches six digits, so a long run of digits cannot overflow
      // it, yet it stays far outside the range of a double.
      if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
      ++j;
    }
    // An "e" without digits after it is not part of the number: "5e+" leaves end before the "e"
    // and reads as 5.
    if (j > expStart) {
      end = j;
      if (expNegative) exponent = -exponent;
    }
  }
  double value = 0.0;
  const auto res = std::from_chars(text.data() + bodyStart, text.data() + end, value);
  if (res.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone when it is out of range; a number whose first
    // significant digit stands far above the point overflowed, far below it underflowed.
    value = lead + exponent > 0 ? HUGE_VAL : 0.0;
  }
  return negative ? -value : value;
}

// Needed beside the isfinite test because readNumberPrefix finds no digits in such a word and
// returns an ordinary 0. Case, one sign and surrounding blanks are ignored.
bool isNonFiniteWord(const std::string& text) {
  size_t i = 0, n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  while (n > i && (text[n - 1] == ' ' || text[n - 1] == '\t')) --n;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::string word;
  for (; i < n; ++i)
    word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))));
  return word == "inf" || word == "nan" || word == "infinity";
}

// The exact words of formatReal for values that are not finite, blanks around them
// allowed.
bool formattedNonFinite(const std::string& text, double& value) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  const size_t last = text.find_last_not_of(" \t");
  const std::string_view word(text.data() + first, last - first + 1);
  if (word == "+Inf")
    value = HUGE_VAL;
  else if (word == "-Inf")
    value = -HUGE_VAL;
  else if (word == "Nan")
    value = std::numeric_limits<double>::quiet_NaN();
  else
    return false;
  return true;
}

}  // namespace

double readReal(const std::string& text) { return readNumberPrefix(text); }

FieldReading readTypedReal(const std::string& text) {
  FieldReading r;
  // Tried first, since the match is exact: "+Inf" hands back infinity with the fault, whereas
  // "inf" goes on to the prefix reader and carries 0 with the same fault.
  if (formattedNonFinite(text, r.value)) {
    r.fault = FieldFault::NotFinite;
    return r;
  }
  const size_t commas = static_cast<size_t>(std::count(text.begin(), text.end(), ','));
  if (commas > 1 || (commas == 1 && text.find('.') != std::string::npos)) {
    // "1,000.5" or "1,5,3": which mark was meant as the decimal one cannot be told.
    r.value = readNumberPrefix(text);
    r.fault = FieldFault::Separators;
    return r;
  }
  if (commas == 1) {
    std::string pointed = text;
    pointed[pointed.find(',')] = '.';
    r.value = readNumberPrefix(pointed);
  } else {
    r.value = readNumberPrefix(text);
  }
  // The first test catches overflow such as "1e400", the second the spelled words. Text after a
  // number, or no number at all, raises no fault: "12abc" gives 12 and an empty field gives 0.
  if (!std::isfinite(r.value) || isNonFiniteWord(text)) r.fault = FieldFault::NotFinite;
  return r;
}

double readFieldReal(const std::string& text) {
  const FieldReading r = readTypedReal(text);
  if (r.fault != FieldFault::None)
    throw ConvertError("'" + quoteInput(text) + "' is not a valid floating point value");
  return r.value;
}

std::string quoteInput(const std::string& text, size_t max) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A byte that is not a UTF-8 continuation byte starts a character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // Reached at the first byte of character max + 1, so the cut never splits a character, and a
      // text of exactly max characters comes back whole, without the ellipsis.
      if (chars == max) return text.substr(0, i) + "\xE2\x80\xA6";
      ++chars;
    }
  }
  return text;
}

int32_t strToInt(const std::string& text) {
  // Declared to return int32_t, though it only throws, so that callers can write "return fail()"
  // in any branch.
  auto fail = [&]() -> int32_t {
    throw ConvertError("'" + quoteInput(text) + "' is not a valid integer value");
  };
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < n && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Refuses an empty text and a bare sign or prefix such as "$" or "0x".
  if (i == n) return fail();
  int64_t value = 0;
  for (; i < n; ++i) {
    const char c = text[i];
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return fail();
    value = value * base + d;
    // Checked after each digit, so value is at most 2^32 before the next multiplication and
    // int64_t cannot overflow, however long the text.
    if (value > (int64_t{1} << 32)) return fail();
  }
  if (negative) value = -value;
  // Unsigned hexadecimal may use all 32 bits as a pattern, so "$80000000" is the lowest int32_t.
  // With a minus sign, or in decimal, the number must fit the signed range as written:
  // "4294967295" fails.
  if (base == 16 && !negative && value <= 0xFFFFFFFFLL &&
      value > std::numeric_limits<int32_t>::max())
    return static_cast<int32_t>(static_cast<uint32_t>(value));  // "$FFFFFFFF" is -1
  if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
    return fail();
  return static_cast<int32_t>(value);
}

}  // namespace topo

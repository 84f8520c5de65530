// The numbers typed into fields and read from lists: readReal, readFieldReal (with its
// decimal comma) and strToInt, checked against the C library's own reading where both
// read the same language, and against their own texts read back.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "fuzz_support.h"
#include "text/text.h"

namespace {

// Only blanks, signs, digits, points and exponent letters: the texts on which strtod
// (in the C locale, which this program never leaves) reads what readReal reads.
bool decimalAlphabet(const std::string& s) {
  return s.find_first_not_of(" +-.0123456789eE") == std::string::npos;
}

// Blanks, an optional sign and decimal digits: an integer field as every reader takes it.
bool plainInteger(const std::string& s) {
  size_t i = s.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  if (s[i] == '+' || s[i] == '-') ++i;
  return i < s.size() && s.find_first_not_of("0123456789", i) == std::string::npos;
}

void checkReal(const std::string& text) {
  const double v = topo::readReal(text);
  fuzz::check(!std::isnan(v), "readReal gives NaN", text);
  if (decimalAlphabet(text)) {
    errno = 0;
    const double want = std::strtod(text.c_str(), nullptr);
    // Underflow to a subnormal or zero is left aside: either answer is fair there.
    const bool underflow = errno == ERANGE && std::fabs(want) < 1.0;
    if (!underflow) fuzz::check(v == want, "readReal differs from strtod", text);
  }
  if (std::isfinite(v)) {
    const std::string shortest = topo::formatShortest(v);
    fuzz::check(topo::readReal(shortest) == v, "readReal does not read formatShortest back",
                shortest);
    for (const int decimals : {0, 2, 6}) {
      const std::string fixed = topo::formatFixed(v, 10, decimals);
      fuzz::check(fixed.size() >= 10, "formatFixed is narrower than its width", fixed);
    }
  }
  // A typed number reads as the same text with its one comma written as the point.
  const size_t comma = text.find(',');
  const bool oneComma =
      comma != std::string::npos && text.find(',', comma + 1) == std::string::npos;
  std::string pointed = text;
  if (oneComma) pointed[comma] = '.';
  double field = 0;
  if (fuzz::guarded([&] { field = topo::readFieldReal(text); })) {
    fuzz::check(!oneComma || text.find('.') == std::string::npos,
                "readFieldReal takes both a comma and a point", text);
    fuzz::check(std::isfinite(field) && field == topo::readReal(pointed),
                "readFieldReal accepts what readReal reads otherwise", text);
  }
}

void checkInt(const std::string& text) {
  int32_t v = 0;
  const bool ok = fuzz::guarded([&] { v = topo::strToInt(text); });
  if (ok) {
    int32_t back = 0;
    fuzz::check(fuzz::guarded([&] { back = topo::strToInt(std::to_string(v)); }) && back == v,
                "strToInt does not read its own value back", text);
  }
  if (plainInteger(text)) {
    errno = 0;
    const long long want = std::strtoll(text.c_str(), nullptr, 10);
    const bool fits = errno == 0 && want >= std::numeric_limits<int32_t>::min() &&
                      want <= std::numeric_limits<int32_t>::max();
    fuzz::check(ok == fits,
                fits ? "strToInt refuses an integer" : "strToInt takes an integer beyond 32 bits",
                text);
    if (fits) fuzz::check(v == want, "strToInt reads an integer otherwise", text);
  }
}

void checkQuote(const std::string& text) {
  const std::string q = topo::quoteInput(text);
  if (q == text) return;
  const std::string_view ellipsis = "\xE2\x80\xA6";
  fuzz::check(q.ends_with(ellipsis) && fuzz::characters(q) <= 201,
              "quoteInput does not cut at its limit", q);
  const std::string_view kept = std::string_view(q).substr(0, q.size() - ellipsis.size());
  fuzz::check(std::string_view(text).starts_with(kept), "quoteInput is not a prefix of its text",
              q);
  if (fuzz::validUtf8(text)) fuzz::check(fuzz::validUtf8(kept), "quoteInput cuts a character", q);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietMessages();
  const std::string text(reinterpret_cast<const char*>(data), size);
  checkReal(text);
  checkInt(text);
  checkQuote(text);
  return 0;
}

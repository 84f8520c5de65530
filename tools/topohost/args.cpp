/*
 * Turns command-line text into checked values and values back into text, throwing Failure for
 * input it refuses. Numbers are read by from_chars, which ignores the locale, and count only when
 * the whole text is used up. Angles are split at colons, read part by part through the same number
 * reader, handed to the plug-in's Rad2 and given their sign last; latitude and longitude then add
 * a range check in radians. The functions share no state, so they can be called in whatever order
 * a command needs.
 */
#include "args.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <system_error>
#include <vector>

#include "host.h"
#include "text/text.h"

namespace topohost {

namespace {

constexpr double kDeg = std::numbers::pi / 180;

// Where the digits of Text begin: after one "+", which from_chars does not take; a "+"
// followed by a minus leaves nothing that reads.
const char* numberStart(const std::string& text) {
  const char* first = text.data();
  if (!text.empty() && text[0] == '+') {
    ++first;
    // Returning the end hands from_chars an empty range, which it reports as an error. Skipping
    // only the plus would let "+-5" read as -5.
    if (text.size() > 1 && text[1] == '-') return text.data() + text.size();
  }
  return first;
}

}  // namespace

std::string argument(size_t position, const std::string& meaning) {
  return "argument " + std::to_string(position) + ", " + meaning;
}

void unknownOption(const std::string& option) {
  throw Failure("unknown option '" + topo::quoteInput(option) + "'");
}

void missingValue(const std::string& option) {
  throw Failure("'" + topo::quoteInput(option) + "' needs a value after it");
}

void requireCount(const std::vector<std::string>& args, size_t min, size_t max,
                  const std::string& names) {
  if (args.size() >= min && args.size() <= max) return;
  // The wording follows the range: 2 and 2 give "2", 1 and 2 give "1 or 2", 1 and 3 give "1 to 3".
  // The plural depends on max alone, so 0 reads "takes 0 arguments".
  const std::string wanted = min == max       ? std::to_string(min)
                             : max == min + 1 ? std::to_string(min) + " or " + std::to_string(max)
                                              : std::to_string(min) + " to " + std::to_string(max);
  throw Failure("takes " + wanted + " argument" + (max == 1 ? "" : "s") + " (" + names + "), not " +
                std::to_string(args.size()));
}

std::string extensionOf(const std::string& path) {
  const size_t dot = path.rfind('.'), slash = path.rfind('/');
  // A dot before the last slash belongs to a folder: "out.d/sheet" has no extension, while
  // "out.d/sheet.PNG" gives ".png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot);
  // tolower is undefined for negative values other than EOF, and a plain char above 0x7F may be
  // negative, hence the cast to unsigned char first.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

void requireOutputs(const std::vector<std::string>& outputs, size_t firstPosition) {
  if (outputs.empty()) throw Failure("name at least one output file (.png, .pdf or .svg)");
  for (size_t i = 0; i < outputs.size(); ++i) {
    const std::string& out = outputs[i];
    // A lone "-" is not taken for an option; it has no extension, so the test below refuses it.
    if (out.size() > 1 && out[0] == '-') unknownOption(out);
    const std::string ext = extensionOf(out);
    if (ext != ".png" && ext != ".pdf" && ext != ".svg")
      throw Failure("'" + topo::quoteInput(out) + "' is no .png, .pdf or .svg file (" +
                    argument(firstPosition + i, "an output") + ")");
  }
}

double number(const std::string& text, const std::string& what) {
  double v = 0;
  const char* first = numberStart(text);
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(first, end, v);
  // Comparing r.ptr with the end refuses trailing text such as "12m". from_chars also reads "inf"
  // and "nan" without an error, so isfinite has to turn those away.
  if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
    throw Failure("'" + topo::quoteInput(text) + "' is not a number (" + what + ")");
  return v;
}

int32_t wholeNumber(const std::string& text, const std::string& what, int32_t min, int32_t max) {
  // Read in 64 bits so that 3000000000 is reported as outside the range rather than as no whole
  // number. Once the range check has passed, the cast back to 32 bits loses nothing.
  int64_t v = 0;
  const char* first = numberStart(text);
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(first, end, v);
  if (text.empty() || r.ec != std::errc() || r.ptr != end)
    throw Failure("'" + topo::quoteInput(text) + "' is not a whole number (" + what + ")");
  if (v < min || v > max)
    throw Failure(topo::quoteInput(text) + " lies outside " + std::to_string(min) + ".." +
                  std::to_string(max) + " (" + what + ")");
  return static_cast<int32_t>(v);
}

double finiteResult(double value, const std::string& what) {
  if (!std::isfinite(value)) throw Failure("the result is not a finite number (" + what + ")");
  return value;
}

// The sign is taken off first, since Rad2 counts zero degrees as positive ("-0:30" is
// half a degree west).
double angle(const Plugin& p, const std::string& text, const std::string& what) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string body = negative ? text.substr(1) : text;
  const auto fail = [&](const std::string& why) -> Failure {
    return Failure("'" + topo::quoteInput(text) + "' " + why + " (" + what + "); " + kAngleHelp);
  };
  std::vector<std::string> parts;
  size_t start = 0;
  // The loop runs one step past the last character to store the final part. Hence even an empty
  // text yields one (empty) part, parts[0] always exists, and a trailing colon leaves an empty
  // part that is refused later.
  for (size_t i = 0; i <= body.size(); ++i)
    if (i == body.size() || body[i] == ':') {
      parts.push_back(body.substr(start, i - start));
      start = i + 1;
    }
  if (parts.size() > 3) throw fail("has too many parts");
  // Failures of number are caught and worded anew, so that the message quotes the whole angle as
  // typed and adds the help on angle forms instead of naming a fragment.
  const auto value = [&](const std::string& t) {
    try {
      return number(t, what);
    } catch (const Failure&) {
      throw fail("is not a number");
    }
  };
  double deg = value(parts[0]), min = 0, sec = 0;
  // One leading minus is already gone, so "--5" arrives here as -5 and "-+5" still begins with a
  // plus. parts[0] is not empty at this point, since value has refused that.
  if (deg < 0 || (parts[0][0] == '+' && negative)) throw fail("has a sign inside it");
  // Minutes and seconds are plain digits, below 60; only the last part may have a
  // fraction.
  const auto part = [&](size_t i, const char* name) {
    const std::string& t = parts[i];
    // Testing the first character refuses "+30", "-30", ".5" and "inf", some of which number would
    // accept.
    if (t.empty() || t[0] < '0' || t[0] > '9')
      throw fail(std::string("is not an angle: the ") + name + " must be digits");
    const double v = value(t);
    if (v >= 60) throw fail(std::string("is not an angle: the ") + name + " must be below 60");
    return v;
  };
  if (parts.size() > 1) {
    // The test applies only when minutes follow: "41.5" passes, "41.5:30" does not.
    if (deg != std::trunc(deg)) throw fail("is not an angle: whole degrees before ':'");
    min = part(1, "minutes");
  }
  if (parts.size() > 2) {
    if (min != std::trunc(min)) throw fail("is not an angle: whole minutes before ':'");
    sec = part(2, "seconds");
  }
  const double r = p.fn<topokit::Rad2Fn>(topokit::kRad2)(deg, min, sec);
  // Negating the result carries minutes and seconds along with the degrees: "-1:30" goes to Rad2
  // as 1, 30, 0 and comes back as minus one and a half degrees.
  return negative ? -r : r;
}

double latitude(const Plugin& p, const std::string& text, const std::string& what) {
  const double b = angle(p, text, what);
  // The limit is converted because angle returns radians, while the message gives it in degrees.
  if (std::fabs(b) > 90 * kDeg)
    throw Failure("latitude " + topo::quoteInput(text) + " lies outside -90..90 degrees (" + what +
                  ")");
  return b;
}

double longitude(const Plugin& p, const std::string& text, const std::string& what) {
  const double l = angle(p, text, what);
  if (std::fabs(l) > 180 * kDeg)
    throw Failure("longitude " + topo::quoteInput(text) + " lies outside -180..180 degrees (" +
                  what + ")");
  return l;
}

std::string printable(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // C1 controls are U+0080..U+009F, in UTF-8 the pair C2 80..C2 9F.
    const bool c1 = c == 0xC2 && i + 1 < text.size() &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (c < 0x20 || c == 0x7F || c1) {
      // For a C1 pair the increment steps over C2 and only the second byte is shown, so C2 85
      // becomes \x85; a newline becomes \x0A.
      const unsigned v = c1 ? static_cast<unsigned char>(text[++i]) : c;
      out += "\\x";
      out += kHex[v >> 4];
      out += kHex[v & 15];
    } else if (c == '\\') {
      // Doubling keeps a backslash that was in the text apart from the escapes written above.
      out += "\\\\";
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string fixed(double value, int decimals, bool sign) {
  std::string s = topo::formatReal(value, decimals);
  // The formatted text decides, not the value, so a text that already starts with a minus never
  // gets a plus as well.
  if (sign && s[0] != '-') s.insert(0, 1, '+');
  return s;
}

std::string shortest(double value) { return topo::formatShortest(value); }

std::string general(double value, int digits) {
  if (!std::isfinite(value)) return topo::formatReal(value, 0);
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
  // to_chars writes no terminating NUL; r.ptr marks where the text ends.
  return std::string(buf, r.ptr);
}

}  // namespace topohost

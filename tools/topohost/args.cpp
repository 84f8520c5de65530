#include "args.h"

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
    if (text.size() > 1 && text[1] == '-') return text.data() + text.size();
  }
  return first;
}

}  // namespace

double number(const std::string& text, const std::string& what) {
  double v = 0;
  const char* first = numberStart(text);
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(first, end, v);
  if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
    throw Failure(what + ": \"" + topo::quoteInput(text) + "\" is not a number");
  return v;
}

int32_t wholeNumber(const std::string& text, const std::string& what, int32_t min, int32_t max) {
  int64_t v = 0;
  const char* first = numberStart(text);
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(first, end, v);
  if (text.empty() || r.ec != std::errc() || r.ptr != end)
    throw Failure(what + ": \"" + topo::quoteInput(text) + "\" is not a whole number");
  if (v < min || v > max)
    throw Failure(what + ": " + topo::quoteInput(text) + " lies outside " + std::to_string(min) +
                  ".." + std::to_string(max));
  return static_cast<int32_t>(v);
}

double finiteResult(double value, const std::string& what) {
  if (!std::isfinite(value)) throw Failure(what + ": the result is not a finite number");
  return value;
}

// The sign is taken off first, since Rad2 counts zero degrees as positive ("-0:30" is
// half a degree west).
double angle(const Plugin& p, const std::string& text, const std::string& what) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string body = negative ? text.substr(1) : text;
  const std::string quoted = "\"" + topo::quoteInput(text) + "\"";
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= body.size(); ++i)
    if (i == body.size() || body[i] == ':') {
      parts.push_back(body.substr(start, i - start));
      start = i + 1;
    }
  if (parts.size() > 3) throw Failure(what + ": " + quoted + " has too many parts; " + kAngleHelp);
  double deg = number(parts[0], what), min = 0, sec = 0;
  if (deg < 0 || (parts[0][0] == '+' && negative))
    throw Failure(what + ": " + quoted + " has a sign inside it");
  // Minutes and seconds are plain digits, below 60; only the last part may have a
  // fraction.
  const auto part = [&](size_t i, const char* name) {
    const std::string& t = parts[i];
    if (t.empty() || t[0] < '0' || t[0] > '9')
      throw Failure(what + ": " + quoted + ": the " + name + " must be digits");
    const double v = number(t, what);
    if (v >= 60)
      throw Failure(what + ": " + quoted + ": the " + name + " must be below 60, not " +
                    topo::quoteInput(t));
    return v;
  };
  if (parts.size() > 1) {
    if (deg != std::trunc(deg)) throw Failure(what + ": " + quoted + ": whole degrees before ':'");
    min = part(1, "minutes");
  }
  if (parts.size() > 2) {
    if (min != std::trunc(min)) throw Failure(what + ": " + quoted + ": whole minutes before ':'");
    sec = part(2, "seconds");
  }
  const double r = p.fn<topokit::Rad2Fn>(topokit::kRad2)(deg, min, sec);
  return negative ? -r : r;
}

double latitude(const Plugin& p, const std::string& text, const std::string& what) {
  const double b = angle(p, text, what);
  if (std::fabs(b) > 90 * kDeg)
    throw Failure(what + " " + topo::quoteInput(text) + " lies outside -90..90 degrees");
  return b;
}

double longitude(const Plugin& p, const std::string& text, const std::string& what) {
  const double l = angle(p, text, what);
  if (std::fabs(l) > 180 * kDeg)
    throw Failure(what + " " + topo::quoteInput(text) + " lies outside -180..180 degrees");
  return l;
}

std::string fixed(double value, int decimals, bool sign) {
  std::string s = topo::formatReal(value, decimals);
  if (sign && s[0] != '-') s.insert(0, 1, '+');
  return s;
}

std::string shortest(double value) { return topo::formatShortest(value); }

std::string general(double value, int digits) {
  if (!std::isfinite(value)) return topo::formatReal(value, 0);
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
  return std::string(buf, r.ptr);
}

}  // namespace topohost

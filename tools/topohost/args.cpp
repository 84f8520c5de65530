#include "args.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <system_error>
#include <vector>

#include "host.h"
#include "text/text.h"

namespace topohost {

namespace {

constexpr double kDeg = std::numbers::pi / 180;

using Rad2Fn = double(double, double, double);

}  // namespace

double number(const std::string& text, const std::string& what) {
  double v = 0;
  const char* first = text.data();
  const char* end = text.data() + text.size();
  if (first != end && *first == '+') ++first;
  const auto r = std::from_chars(first, end, v);
  if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
    throw Failure(what + ": \"" + topo::quoteInput(text) + "\" is not a number");
  return v;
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
  if (parts.size() > 1) {
    if (deg != std::trunc(deg)) throw Failure(what + ": " + quoted + ": whole degrees before ':'");
    min = number(parts[1], what);
    if (min < 0 || min >= 60) throw Failure(what + ": minutes must lie in 0..59, not " + parts[1]);
  }
  if (parts.size() > 2) {
    if (min != std::trunc(min)) throw Failure(what + ": " + quoted + ": whole minutes before ':'");
    sec = number(parts[2], what);
    if (sec < 0 || sec >= 60) throw Failure(what + ": seconds must lie in 0..60, not " + parts[2]);
  }
  const double r = p.fn<Rad2Fn>("Rad2")(deg, min, sec);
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

}  // namespace topohost

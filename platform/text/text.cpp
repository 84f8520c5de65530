#include "text/text.h"

#include <iconv.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "numbers/errors.h"

namespace topo {

namespace {

std::string convert(const std::string& in, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw ConvertError(std::string("No conversion from ") + from + " to " + to);
  std::string out(in.size() * 4 + 16, '\0');
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  while (srcLeft > 0) {
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) {
      const int err = errno;
      iconv_close(cd);
      if (err == EILSEQ || err == EINVAL)
        throw ConvertError("Text cannot be converted to " + std::string(to) + " at byte " +
                           std::to_string(in.size() - srcLeft) + ": \"" + in + "\"");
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
  for (size_t i = 0; i <= cp1251.size(); ++i) {
    if (i == cp1251.size() || static_cast<unsigned char>(cp1251[i]) == 0x98) {
      out += convert(cp1251.substr(start, i - start), "UTF-8", "CP1251");
      if (i < cp1251.size()) out += "\xEF\xBF\xBD";
      start = i + 1;
    }
  }
  return out;
}

std::string formatFixed(double value, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  std::string body;
  if (std::isnan(value)) {
    body = "Nan";
  } else if (std::isinf(value)) {
    body = value < 0 ? "-Inf" : "+Inf";
  } else {
    const int n = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    body.resize(static_cast<size_t>(n) + 1);
    std::snprintf(body.data(), body.size(), "%.*f", decimals, value);
    body.resize(static_cast<size_t>(n));
  }
  if (static_cast<int>(body.size()) < width)
    body.insert(0, static_cast<size_t>(width) - body.size(), ' ');
  return body;
}

double readReal(const std::string& text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  const size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  size_t end = i;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    const size_t expStart = j;
    while (j < n && text[j] >= '0' && text[j] <= '9') ++j;
    if (j > expStart) end = j;
  }
  std::string number = text.substr(start, end - start);
  if (!number.empty() && number[0] == '+') number.erase(0, 1);
  double value = 0.0;
  const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone on overflow and underflow; say which it was.
    const bool negative = !number.empty() && number[0] == '-';
    const double magnitude = std::strtod(number.c_str(), nullptr);
    value = std::isinf(magnitude) ? magnitude : (negative ? -0.0 : 0.0);
  }
  return value;
}

int32_t strToInt(const std::string& text) {
  auto fail = [&]() -> int32_t { throw ConvertError("'" + text + "' is not a valid integer value"); };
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
  if (i == n) return fail();
  int64_t value = 0;
  for (; i < n; ++i) {
    const char c = text[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return fail();
    value = value * base + d;
    if (value > (int64_t{1} << 32)) return fail();
  }
  if (negative) value = -value;
  if (base == 16 && !negative && value <= 0xFFFFFFFFLL && value > std::numeric_limits<int32_t>::max())
    return static_cast<int32_t>(static_cast<uint32_t>(value));  // "$FFFFFFFF" is -1
  if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
    return fail();
  return static_cast<int32_t>(value);
}

}  // namespace topo

// What every fuzzer shares: the scratch file that readers of a path are given, the
// check of the library's errors and messages, and the binding of Geocalc to the
// functions compiled into the fuzzer itself.
//
// A reader may refuse its input only with the library's own error family (topo::Error:
// MathError, ConvertError, InOutError, RangeError); any other exception that escapes is a
// fault, and so is a
// message that quotes so much of the input that it could not be shown.
#pragma once

#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <typeinfo>

#include "helpmat.h"
#include "numbers/errors.h"
#include "ui/message.h"

namespace fuzz {

// Messages quote at most about 200 characters of their input; one of this many
// characters quotes far more.
inline constexpr size_t kMessageLimit = 1000;

// Detail with the bytes outside printable ASCII escaped, at most 400 of them.
inline std::string escaped(std::string_view detail) {
  std::string out;
  for (const char c : detail.substr(0, 400)) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F && b != '\\') {
      out += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", b);
      out += hex;
    }
  }
  if (detail.size() > 400) out += "...";
  return out;
}

[[noreturn]] inline void fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "FUZZ FINDING: %s: \"%s\"\n", what, escaped(detail).c_str());
  std::abort();
}

inline void check(bool ok, const char* what, std::string_view detail = {}) {
  if (!ok) fail(what, detail);
}

// Characters of a UTF-8 text (bytes that are not continuation bytes).
inline size_t characters(std::string_view text) {
  size_t n = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

inline void checkMessage(std::string_view text) {
  if (characters(text) > kMessageLimit) fail("message longer than the limit", text);
}

// Valid UTF-8, without overlong forms, surrogates or values beyond U+10FFFF.
inline bool validUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t len;
    uint32_t c;
    if (b < 0x80) {
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2, c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3, c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4, c = b & 0x07;
    } else {
      return false;
    }
    if (i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      c = c << 6 | (t & 0x3F);
    }
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

// Runs Body; the library's errors end the input (after their message is checked), any
// other exception aborts the fuzzer. True when Body returned normally.
template <class Body>
bool guarded(Body&& body) {
  try {
    body();
    return true;
  } catch (const topo::Error& e) {
    checkMessage(e.what());
  } catch (const std::exception& e) {
    const std::string detail = std::string(typeid(e).name()) + ": " + e.what();
    fail("an exception outside the library's error family escaped", detail);
  } catch (...) {
    fail("an exception that is not a std::exception escaped", {});
  }
  return false;
}

// Messages are checked and swallowed: no message box, no output per input.
inline void quietMessages() {
  static const bool installed = [] {
    topo::setMessageSink([](const std::string& text) { checkMessage(text); });
    return true;
  }();
  (void)installed;
}

// Geocalc bound to the functions that this program carries and exports, so that the
// dialogs' lookups by name find them as in the loaded library.
inline void bindGeocalc() {
  if (topo::hGeocalc == 0)
    topo::hGeocalc = reinterpret_cast<topo::ModuleHandle>(::dlopen(nullptr, RTLD_NOW));
  if (topo::hGeocalc < 32) {
    const char* err = ::dlerror();
    fail("cannot open the program's own symbols", err != nullptr ? err : "");
  }
}

// A scratch folder of this process, made once; it and its files go at exit (a crash
// leaves them to the run's own temporary folder).
class Scratch {
 public:
  static Scratch& get() {
    static Scratch s;
    return s;
  }
  const std::string& folder() const { return folder_; }
  // The file Name in the folder, holding exactly Data.
  std::string write(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = folder_ + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    check(f != nullptr, "cannot create the scratch file", path);
    if (size > 0)
      check(std::fwrite(data, 1, size, f) == size, "cannot write the scratch file", path);
    check(std::fclose(f) == 0, "cannot write the scratch file", path);
    return path;
  }
  std::string write(const std::string& name, std::string_view text) {
    return write(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  }
  // The bytes of a file that the code under test wrote.
  std::string read(const std::string& path) {
    std::string bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return bytes;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    std::fclose(f);
    return bytes;
  }

 private:
  Scratch() {
    // Memory rather than a disk: the file is written again for every input.
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp != nullptr && *tmp != '\0'    ? tmp
                       : ::access("/dev/shm", W_OK) == 0 ? "/dev/shm"
                                                         : "/tmp";
    std::string tmpl = base + "/topo-fuzz-XXXXXX";
    check(::mkdtemp(tmpl.data()) != nullptr, "cannot create the scratch folder", tmpl);
    folder_ = tmpl;
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::string folder_;
};

}  // namespace fuzz

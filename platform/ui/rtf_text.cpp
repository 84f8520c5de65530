#include "ui/rtf_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "files/files.h"
#include "numbers/errors.h"
#include "text/text.h"

namespace topo {

namespace {

// Groups whose text is not part of the document's body.
constexpr std::string_view kHiddenDestinations[] = {"fonttbl",
                                                    "colortbl",
                                                    "stylesheet",
                                                    "info",
                                                    "pict",
                                                    "object",
                                                    "objdata",
                                                    "header",
                                                    "headerl",
                                                    "headerr",
                                                    "headerf",
                                                    "footer",
                                                    "footerl",
                                                    "footerr",
                                                    "footerf",
                                                    "footnote",
                                                    "listtable",
                                                    "listoverridetable",
                                                    "rsidtbl",
                                                    "generator",
                                                    "xmlnstbl",
                                                    "themedata",
                                                    "colorschememapping",
                                                    "latentstyles",
                                                    "datastore",
                                                    "pgdsctbl",
                                                    "filetbl",
                                                    "revtbl",
                                                    "pntext",
                                                    "pntxta",
                                                    "pntxtb",
                                                    "fldinst",
                                                    "bkmkstart",
                                                    "bkmkend",
                                                    "nonshppict",
                                                    "shppict",
                                                    "template",
                                                    "userprops",
                                                    "author",
                                                    "operator",
                                                    "title",
                                                    "subject",
                                                    "keywords",
                                                    "comment",
                                                    "doccomm",
                                                    "company",
                                                    "atnid",
                                                    "xe",
                                                    "tc",
                                                    "txe",
                                                    "rxe",
                                                    "mmathPr",
                                                    "blipuid"};

// Control words that stand for one character.
struct Special {
  std::string_view word;
  char32_t ch;
};
constexpr Special kSpecials[] = {
    {"tab", U'\t'},           {"cell", U'\t'},          {"emdash", U'\u2014'},
    {"endash", U'\u2013'},    {"lquote", U'\u2018'},    {"rquote", U'\u2019'},
    {"ldblquote", U'\u201C'}, {"rdblquote", U'\u201D'}, {"bullet", U'\u2022'},
    {"emspace", U' '},        {"enspace", U' '},        {"qmspace", U' '}};

constexpr std::string_view kLineBreaks[] = {"par", "line", "sect", "page", "row"};

template <class List>
bool listed(const List& list, std::string_view word) {
  return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
 public:
  // RawUtf8: the document's own 8-bit bytes are UTF-8 (it was saved so); its \\'xx
  // escapes stay code page 1251.
  Reader(std::string_view rtf, bool rawUtf8, size_t maxLines)
      : in_(rtf), rawUtf8_(rawUtf8), maxLines_(maxLines) {}

  // The lines, and in More (when given) whether the text holds more than MaxLines.
  std::vector<std::string> run(bool* more) {
    while (pos_ < in_.size() && !full_) {
      const char c = in_[pos_++];
      switch (c) {
        case '{':
          stack_.push_back(cur_);
          skipChars_ = 0;
          break;
        case '}':
          if (!stack_.empty()) {
            cur_ = stack_.back();
            stack_.pop_back();
          }
          skipChars_ = 0;
          break;
        case '\\':
          control();
          break;
        case '\r':
        case '\n':
        case '\0':
          break;
        default:
          rawByte(static_cast<unsigned char>(c));
      }
    }
    flushBytes();
    if (!line_.empty()) endLine();
    if (more != nullptr) *more = full_;
    return std::move(lines_);
  }

 private:
  struct State {
    bool hidden = false;
    int32_t uc = 1;  // characters that stand in for each \uN
  };

  // A character of the text as a code page 1251 byte; the bytes are converted a run at
  // a time, since one call per byte would be slow on long lists.
  void byte(unsigned char b) {
    if (consumedBySkip()) return;
    bytes_ += static_cast<char>(b);
  }
  // A byte of the document itself, not an escape: code page 1251, or a piece of a UTF-8
  // character in a document saved as UTF-8 (a character skipped or hidden is skipped
  // whole).
  void rawByte(unsigned char b) {
    if (!rawUtf8_ || b < 0x80) {
      byte(b);
      return;
    }
    if ((b & 0xC0) == 0x80) {
      // Only the rest of a character begun here: a byte left over from a character cut
      // by \bin is dropped, not passed on as broken UTF-8.
      if (utf8Left_ == 0) return;
      --utf8Left_;
      if (!skippingUtf8_) line_ += static_cast<char>(b);
      return;
    }
    utf8Left_ = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    skippingUtf8_ = consumedBySkip();
    if (skippingUtf8_) return;
    flushBytes();
    line_ += static_cast<char>(b);
  }
  void character(char32_t c) {
    if (consumedBySkip()) return;
    flushBytes();
    appendUtf8(line_, c);
  }
  bool consumedBySkip() {
    if (cur_.hidden) return true;
    if (skipChars_ > 0) {
      --skipChars_;
      return true;
    }
    return false;
  }
  void flushBytes() {
    if (bytes_.empty()) return;
    line_ += fromCp1251(bytes_);
    bytes_.clear();
  }
  void lineBreak() {
    if (cur_.hidden) return;
    endLine();
  }
  // A document marked as UTF-8 by its byte-order mark may still hold bytes that are
  // not: they become U+FFFD, as in a text file.
  void endLine() {
    // A line beyond the last one kept ends the reading.
    if (lines_.size() == maxLines_) {
      full_ = true;
      return;
    }
    flushBytes();
    lines_.push_back(rawUtf8_ ? repairedUtf8(line_) : std::move(line_));
    line_.clear();
  }

  void control() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    // A backslash before a character of a UTF-8 document escapes nothing: the character
    // is read as text, whole.
    if (rawUtf8_ && static_cast<unsigned char>(c) >= 0x80) return;
    if (!isLetter(c)) {
      ++pos_;
      symbol(c);
      return;
    }
    const size_t start = pos_;
    while (pos_ < in_.size() && isLetter(in_[pos_])) ++pos_;
    const std::string_view word = in_.substr(start, pos_ - start);
    bool hasParam = false;
    bool negative = false;
    int64_t param = 0;
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && isDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    while (pos_ < in_.size() && isDigit(in_[pos_])) {
      hasParam = true;
      // Saturates: a parameter longer than any the format allows is kept in range.
      if (param < (int64_t{1} << 40)) param = param * 10 + (in_[pos_] - '0');
      ++pos_;
    }
    if (negative) param = -param;
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    controlWord(word, hasParam, param);
  }

  void controlWord(std::string_view word, bool hasParam, int64_t param) {
    if (word == "bin") {
      // Binary data: its bytes are not text and may hold any brace or backslash.
      const auto n = static_cast<size_t>(
          std::clamp<int64_t>(param, 0, static_cast<int64_t>(in_.size() - pos_)));
      pos_ += n;
      return;
    }
    if (word == "u" && hasParam) {
      unicode(param);
      return;
    }
    if (word == "uc" && hasParam) {
      cur_.uc = static_cast<int32_t>(std::clamp<int64_t>(param, 0, 16));
      return;
    }
    if (listed(kLineBreaks, word)) {
      lineBreak();
      return;
    }
    if (listed(kHiddenDestinations, word)) {
      cur_.hidden = true;
      return;
    }
    for (const Special& s : kSpecials) {
      if (s.word == word) {
        character(s.ch);
        return;
      }
    }
  }

  void unicode(int64_t param) {
    // The parameter is a signed 16-bit value; characters above U+FFFF come as a pair
    // of surrogates.
    char32_t c = static_cast<char32_t>(static_cast<uint16_t>(param));
    if (c >= 0xD800 && c <= 0xDBFF) {
      highSurrogate_ = c;
    } else if (c >= 0xDC00 && c <= 0xDFFF && highSurrogate_ != 0) {
      character(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00));
      highSurrogate_ = 0;
    } else {
      if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
      character(c);
    }
    skipChars_ = cur_.uc;
  }

  void symbol(char c) {
    switch (c) {
      case '\\':
      case '{':
      case '}':
        byte(static_cast<unsigned char>(c));
        break;
      case '\'': {
        const int hi = pos_ < in_.size() ? hexDigit(in_[pos_]) : -1;
        const int lo = pos_ + 1 < in_.size() ? hexDigit(in_[pos_ + 1]) : -1;
        if (hi < 0 || lo < 0) break;
        pos_ += 2;
        byte(static_cast<unsigned char>(hi * 16 + lo));
        break;
      }
      case '~':
        character(U'\u00A0');
        break;
      case '_':
        character(U'-');
        break;
      case '*':
        cur_.hidden = true;
        break;
      case '\r':
      case '\n':
        lineBreak();
        break;
      default:
        break;  // \- optional hyphen, \| and \: index marks show nothing
    }
  }

  std::string_view in_;
  bool rawUtf8_;
  size_t maxLines_;
  bool full_ = false;
  bool skippingUtf8_ = false;
  int utf8Left_ = 0;  // bytes still to come of the UTF-8 character begun
  size_t pos_ = 0;
  State cur_;
  std::vector<State> stack_;
  int32_t skipChars_ = 0;
  char32_t highSurrogate_ = 0;
  std::string bytes_;
  std::string line_;
  std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> rtfLines(std::string_view rtf, size_t maxLines, bool* more) {
  return Reader(rtf, false, maxLines).run(more);
}

std::vector<std::string> readRtfLines(const std::string& path, size_t maxSize, size_t maxLines,
                                      bool* more) {
  // One read: the bytes looked at are the bytes decoded.
  const std::vector<uint8_t> raw = readFileBytes(path, maxSize);
  std::string_view text(reinterpret_cast<const char*>(raw.data()), raw.size());
  try {
    std::string_view body = text;
    if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
    if (body.substr(0, 5) != "{\\rtf") return decodeTextLines(text, maxLines, more);
    return Reader(body, body.size() < text.size() || holdsUtf8(body), maxLines).run(more);
  } catch (const std::bad_alloc&) {
    throw InOutError("Cannot read " + path + ": " + std::strerror(ENOMEM));
  }
}

std::string rtfFromLines(const std::vector<std::string>& lines) {
  std::string out =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}\r\n"
      "\\viewkind4\\uc1\\pard\\f0\\fs20 ";
  for (const std::string& line : lines) {
    for (const char ch : toCp1251(line)) {
      const auto b = static_cast<unsigned char>(ch);
      if (b >= 0x80) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\'%02x", b);
        out += hex;
      } else if (ch == '\t') {
        out += "\\tab ";
      } else {
        if (ch == '\\' || ch == '{' || ch == '}') out += '\\';
        out += ch;
      }
    }
    out += "\\par\r\n";
  }
  return out + "}\r\n";
}

}  // namespace topo

/*
 * Turns colours into text and back, reads and writes the colour library as one such text per line,
 * and draws the pen and brush previews. One table of named colours serves three lookups: a name by
 * value for writing, a value by name for reading, and a displayable RGB for values that have none.
 * The library functions go through the two text functions, so a system colour is saved and loaded
 * as its name and not as an RGB. The library array belongs to the caller, and nothing is kept here
 * between calls.
 */
#include "colours.h"

#include <strings.h>

#include <cstdio>
#include <string>
#include <vector>

#include "files/files.h"
#include "loader/dynlib.h"
#include "numbers/errors.h"
#include "text/text.h"

namespace topo {

namespace {

// Indexed by the same k that puts a category's outline at 2k and its fill at 2k+1 in a ColorLib,
// so reordering this table alone would set the captions beside other colours.
const char* const kCategory[kColorLibCategories] = {
    "Гидрография",
    "Рельеф",
    "Кварталы огнестойкие",
    "Кварталы неогнестойкие(1:25000 и мельче)",
    "Кварталы неогнестойкие(1:10000)",
    "Леса и сады",
    "Низкорослые леса, кустарники и пр. растит.",
    "Такыры",
    "Прочие объекты",
};

// The class library's colour names in its own order (the first name of a value wins
// when a colour is turned into text). A system colour is 0xFF000000 plus its index;
// Shown is what the classic desktop paints for it.
struct NamedColor {
  const char* name;
  uint32_t value;
  uint32_t shown;
};

constexpr uint32_t kSys = 0xFF000000;

// Red is the low byte and blue the third, so 0x0000FF is red and 0xFF0000 is blue. For the plain
// RGB entries value and shown are equal; they differ for the system colours, clNone and clDefault.
constexpr NamedColor kNamed[] = {
    {"clBlack", 0x000000, 0x000000},
    {"clMaroon", 0x000080, 0x000080},
    {"clGreen", 0x008000, 0x008000},
    {"clOlive", 0x008080, 0x008080},
    {"clNavy", 0x800000, 0x800000},
    {"clPurple", 0x800080, 0x800080},
    {"clTeal", 0x808000, 0x808000},
    {"clGray", 0x808080, 0x808080},
    {"clSilver", 0xC0C0C0, 0xC0C0C0},
    {"clRed", 0x0000FF, 0x0000FF},
    {"clLime", 0x00FF00, 0x00FF00},
    {"clYellow", 0x00FFFF, 0x00FFFF},
    {"clBlue", 0xFF0000, 0xFF0000},
    {"clFuchsia", 0xFF00FF, 0xFF00FF},
    {"clAqua", 0xFFFF00, 0xFFFF00},
    {"clWhite", 0xFFFFFF, 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0, 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6, 0xF0CAA6},
    {"clCream", 0xF0FBFF, 0xF0FBFF},
    {"clMedGray", 0xA4A0A0, 0xA4A0A0},
    {"clActiveBorder", kSys | 10, 0xC0C0C0},
    {"clActiveCaption", kSys | 2, 0x800000},
    {"clAppWorkSpace", kSys | 12, 0x808080},
    {"clBackground", kSys | 1, 0x808000},
    {"clBtnFace", kSys | 15, 0xC0C0C0},
    {"clBtnHighlight", kSys | 20, 0xFFFFFF},
    {"clBtnShadow", kSys | 16, 0x808080},
    {"clBtnText", kSys | 18, 0x000000},
    {"clCaptionText", kSys | 9, 0xFFFFFF},
    {"clDefault", 0x20000000, 0xFFFFFF},
    {"clGradientActiveCaption", kSys | 27, 0xD08410},
    {"clGradientInactiveCaption", kSys | 28, 0xC0C0C0},
    {"clGrayText", kSys | 17, 0x808080},
    {"clHighlight", kSys | 13, 0x800000},
    {"clHighlightText", kSys | 14, 0xFFFFFF},
    {"clHotLight", kSys | 26, 0x800000},
    {"clInactiveBorder", kSys | 11, 0xC0C0C0},
    {"clInactiveCaption", kSys | 3, 0x808080},
    {"clInactiveCaptionText", kSys | 19, 0xC0C0C0},
    {"clInfoBk", kSys | 24, 0xE1FFFF},
    {"clInfoText", kSys | 23, 0x000000},
    {"clMenu", kSys | 4, 0xC0C0C0},
    {"clMenuBar", kSys | 30, 0xC0C0C0},
    {"clMenuHighlight", kSys | 29, 0x800000},
    {"clMenuText", kSys | 7, 0x000000},
    {"clNone", 0x1FFFFFFF, 0xFFFFFF},
    {"clScrollBar", kSys | 0, 0xC0C0C0},
    {"cl3DDkShadow", kSys | 21, 0x000000},
    {"cl3DLight", kSys | 22, 0xC0C0C0},
    {"clWindow", kSys | 5, 0xFFFFFF},
    {"clWindowFrame", kSys | 6, 0x000000},
    {"clWindowText", kSys | 8, 0x000000},
};

}  // namespace

const char* colorLibCategory(int k) {
  // An index outside 0 to 8 gives an empty caption instead of reading beyond the table.
  return k >= 0 && k < kColorLibCategories ? kCategory[k] : "";
}

std::string colorLibPath() {
  // No program folder known: no library file, rather than one in the current folder.
  const std::string folder = programFolder();
  // The file name is appended without a separator, so the folder text has to end with one.
  return folder.empty() ? std::string() : folder + "ColorLib.txt";
}

namespace {

// Line numbers for a message, runs of three or more as ranges: "3, 5 to 18 and 20".
std::string lineNumbers(const std::vector<int>& lines) {
  // Expects ascending numbers without repeats, since a run is found by testing for the next number
  // plus one.
  std::vector<std::string> parts;
  for (size_t i = 0; i < lines.size();) {
    size_t j = i;
    while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1) ++j;
    // From i to j is one run. 5, 6, 7 has j - i = 2 and becomes "5 to 7", while 5, 6 stays two
    // separate parts.
    if (j - i >= 2) {
      parts.push_back(std::to_string(lines[i]) + " to " + std::to_string(lines[j]));
    } else {
      for (size_t k = i; k <= j; ++k) parts.push_back(std::to_string(lines[k]));
    }
    i = j + 1;
  }
  std::string text;
  // The last part is joined with "and", those between with commas. The test for i == 0 comes
  // first, so a single part gets neither.
  for (size_t i = 0; i < parts.size(); ++i)
    text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return text;
}

}  // namespace

void readColorLib(const std::string& path, ColorLib& lib) {
  // Lib is left as it came in, so the caller has to fill it with defaults before the call.
  if (!FileExists(path)) return;
  const std::vector<std::string> lines = readTextLines(path, kMaxFileSize, kColorLibLines);
  // A bad or missing line keeps its colour and the reading goes on, so that saving the
  // library keeps the colours of the lines after it.
  std::vector<int> bad, missing;
  std::string firstBad;
  // The loop runs over the library and not over the file, so lines beyond the eighteenth are
  // ignored and each absent one is counted as missing.
  for (int k = 0; k < kColorLibLines; ++k) {
    if (k >= static_cast<int>(lines.size())) {
      missing.push_back(k + 1);
      continue;
    }
    try {
      // The assignment happens only when the conversion succeeds, which is what leaves the default
      // in place for a bad line.
      lib[k] = StringToColor(lines[k]);
    } catch (const ConvertError&) {
      // Only the first bad text is kept for the message; the numbers are 1-based, as a text editor
      // shows them.
      if (bad.empty()) firstBad = lines[k];
      bad.push_back(k + 1);
    }
  }
  if (bad.empty() && missing.empty()) return;
  std::string message = path + ": ";
  if (!bad.empty()) {
    const std::string quote = "'" + quoteInput(firstBad) + "'";
    if (bad.size() == 1)
      message += "line " + lineNumbers(bad) + " is not a colour: " + quote;
    else
      message += "lines " + lineNumbers(bad) + " are not colours (line " +
                 std::to_string(bad.front()) + ": " + quote + ")";
    if (!missing.empty()) message += "; ";
  }
  if (!missing.empty())
    message += "the file ends after line " + std::to_string(lines.size()) + ", " +
               (missing.size() == 1 ? "line " + lineNumbers(missing) + " is missing"
                                    : "lines " + lineNumbers(missing) + " are missing");
  // Raised only after the whole array has been filled, so a caller that catches it, or acts while
  // it unwinds, can still use Lib.
  throw ConvertError(message + ". Those colours keep their default.");
}

void writeColorLib(const std::string& path, const ColorLib& lib) {
  std::vector<std::string> lines;
  lines.reserve(lib.size());
  // Array order is file order, and readColorLib relies on it when it matches line k + 1 to element
  // k.
  for (const uint32_t c : lib) lines.push_back(ColorToString(c));
  writeTextLines(path, lines);
}

std::string ColorToString(uint32_t color) {
  // The match is on the full 32 bits: 0x0000FF gives "clRed", but 0x010000FF is not that entry and
  // is written as digits.
  for (const NamedColor& n : kNamed)
    if (n.value == color) return n.name;
  // "$", eight digits and the terminator take 10 of the 16 bytes. 0x123456 becomes "$00123456".
  char text[16];
  std::snprintf(text, sizeof text, "$%08X", color);
  return text;
}

uint32_t StringToColor(const std::string& text) {
  // Names are tried before numbers, and the first match ends the search. "CLRED", "$0000FF" and
  // "255" all give the same value.
  for (const NamedColor& n : kNamed)
    if (strcasecmp(n.name, text.c_str()) == 0) return n.value;
  // An integer text, "$FFFFFFFF" being the colour whose bits are all set.
  return static_cast<uint32_t>(strToInt(text));
}

uint32_t displayColor(uint32_t color) {
  // Plain RGB values need no lookup. Above them clBtnFace, 0xFF00000F, is found in the table and
  // shown as 0xC0C0C0, while an unlisted 0x02123456 falls through to 0x123456.
  if (color <= 0xFFFFFF) return color;
  for (const NamedColor& n : kNamed)
    if (n.value == color) return n.shown;
  // Beyond the named values the class library takes the low three bytes.
  return color & 0xFFFFFF;
}

PenStyle penStyleOf(uint8_t style) {
  // The range is tested before the cast, so the canvas gets no value beyond the last enumerator.
  // The test relies on Clear being the last pen style.
  return style <= static_cast<uint8_t>(PenStyle::Clear) ? static_cast<PenStyle>(style)
                                                        : PenStyle::Clear;
}

BrushStyle brushStyleOf(uint8_t style) {
  // Here DiagCross has to be the last brush style, whereas the fallback is still Clear.
  return style <= static_cast<uint8_t>(BrushStyle::DiagCross) ? static_cast<BrushStyle>(style)
                                                              : BrushStyle::Clear;
}

void drawPenLine(Canvas& canvas, int width, const PenPreview& pen, int fromX) {
  // The pen is set before the line is drawn so that the line takes this colour, width and style.
  // For a canvas 100 wide the line ends at x = 95.
  canvas.setPen(Pen{pen.color, pen.width, penStyleOf(pen.style)});
  canvas.moveTo(fromX, 10);
  canvas.lineTo(width - 5, 10);
}

void redrawPenLine(Canvas& canvas, int width, const PenPreview& last, const PenPreview& now) {
  // The erasing line repeats the old style and width, because a thinner or differently dashed
  // white line would leave parts of the old one. It has to come before the new line, which it
  // would otherwise paint over.
  drawPenLine(canvas, width, PenPreview{kWhite, last.style, last.width}, 6);
  drawPenLine(canvas, width, now, 6);
}

void fillBrushPreview(Canvas& canvas, int width, int height, uint32_t color, uint8_t style) {
  canvas.setBrush(Brush{color, brushStyleOf(style)});
  canvas.fillRect(0, 0, width, height);
}

}  // namespace topo

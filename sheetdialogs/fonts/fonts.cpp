/*
 * Builds the label texts of the font dialogs, chooses a starting height and turns three text
 * entries into one colour. The functions keep no state, so they can be called in any order.
 */
#include "fonts.h"

#include "colours/colours.h"
#include "display_formats.h"
#include "text/text.h"

namespace topo {

std::string fontStyleWord(uint8_t italic, uint8_t bold) {
  if (bold != 0) return italic != 0 ? "полужирный курсив" : "полужирный";
  return italic != 0 ? "курсив" : "обычный";
}

std::string fontNameText(const std::string& name) { return std::string("Name: ") + " - " + name; }

std::string fontSizeText(int32_t sizePx, const std::string& unit) {
  std::string text = std::string("Height:") + " - " + std::to_string(sizePx);
  if (!unit.empty()) text += " " + unit;
  return text;
}

std::string fontHeightText(const std::string& caption, double heightMM) {
  return caption + " " + formatFixed(heightMM, kHeightMM) + " мм";
}

// Just an exact 0 means that no height is given: 18 pixels then start at 18 / 7.2 = 2.5 mm, while
// a height of 3.0 comes back unchanged.
double startHeightMM(int32_t sizePx, double heightMM) {
  return heightMM == 0 ? static_cast<double>(sizePx / 7.2L) : heightMM;
}

uint32_t colorFromBoxes(const std::string& red, const std::string& green, const std::string& blue) {
  const auto byte = [](const std::string& box) {
    // The mask wraps rather than clamps: 300 gives 44 and -1 gives 255.
    return static_cast<uint32_t>(strToInt(box)) & 0xFF;
  };
  // Separate statements fix the reading order, so with several bad boxes the error is that of the
  // first; the order of call arguments is not fixed in C++.
  const uint32_t r = byte(red);
  const uint32_t g = byte(green);
  const uint32_t b = byte(blue);
  return mixColor(r, g, b);
}

}  // namespace topo

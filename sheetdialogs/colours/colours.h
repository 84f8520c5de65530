// The colour library: eighteen colours, an outline and a fill colour for each of nine
// categories of map objects, kept in "ColorLib.txt" beside the host program; its editor
// and its picker, and the class library's colour text form that the file and the font
// dialogs use.
#pragma once

#include <topokit/sheetdialogs.h>

#include <array>
#include <cstdint>
#include <string>

#include "canvas/canvas.h"
#include "export.h"
#include "ui/form.h"

namespace topo {

constexpr int kColorLibCategories = 9;
constexpr int kColorLibLines = 2 * kColorLibCategories;
constexpr uint32_t kWhite = 0xFFFFFF;

// The eighteen colours in file order: line 2k+1 is the outline, 2k+2 the fill of
// category k.
using ColorLib = std::array<uint32_t, kColorLibLines>;

// The caption of category K (0 to 8), as the picker labels its row.
const char* colorLibCategory(int k);

// "ColorLib.txt" in the host program's folder; empty when that folder cannot be known.
std::string colorLibPath();

// Reads the library at Path into Lib in file order. A missing file reads nothing. A line
// that is not a colour text, and a line that a short file lacks, keeps its colour in
// Lib; every other line is read, and then one ConvertError names the bad and the
// missing lines and quotes the first bad one.
void readColorLib(const std::string& path, ColorLib& lib);
// Replaces the file at Path with the eighteen colour texts.
void writeColorLib(const std::string& path, const ColorLib& lib);

// The class library's colour text: the name of a named colour ("clRed", "clBtnFace"),
// else "$" and eight upper-case hexadecimal digits.
std::string ColorToString(uint32_t color);
// A colour name (in any case) or an integer text ("$" and hexadecimal digits, or
// decimal); ConvertError for anything else.
uint32_t StringToColor(const std::string& text);
// The colour that a swatch shows for Color: system colours and the "none" and
// "default" values have no RGB of their own and show the classic desktop's defaults.
uint32_t displayColor(uint32_t color);

// R + 256 G + 65536 B.
constexpr uint32_t mixColor(uint32_t r, uint32_t g, uint32_t b) {
  return (r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16;
}
constexpr uint8_t redOf(uint32_t c) { return static_cast<uint8_t>(c); }
constexpr uint8_t greenOf(uint32_t c) { return static_cast<uint8_t>(c >> 8); }
constexpr uint8_t blueOf(uint32_t c) { return static_cast<uint8_t>(c >> 16); }

// The picker's previews, drawn on their canvas of Width x Height pixels.
struct PenPreview {
  uint32_t color = 0;
  uint8_t style = 0;
  int32_t width = 0;
};
// The line 10 pixels from the top, from FromX to 5 pixels before the right edge.
void drawPenLine(Canvas& canvas, int width, const PenPreview& pen, int fromX);
// The preview after a width or pen style change: the line drawn last (Last) is erased
// in white from x = 6, then drawn from x = 6 with Now.
void redrawPenLine(Canvas& canvas, int width, const PenPreview& last, const PenPreview& now);
// The fill preview filled whole with the brush.
void fillBrushPreview(Canvas& canvas, int width, int height, uint32_t color, uint8_t style);
// A pen or brush style byte as the canvas takes it; a byte beyond the last style is the
// clear style.
PenStyle penStyleOf(uint8_t style);
BrushStyle brushStyleOf(uint8_t style);

}  // namespace topo

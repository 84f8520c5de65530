// The font dialogs of a map label: a view of one font, and the replacement of an old
// font by a new one with the new font's colour and height in millimetres; and the
// label texts and the reading of the entries as plain functions.
#pragma once

#include <topokit/sheetdialogs.h>

#include <cstdint>
#include <string>

#include "export.h"

namespace topo {

// "обычный", "курсив", "полужирный" or "полужирный курсив"; a flag is set when not 0.
std::string fontStyleWord(uint8_t italic, uint8_t bold);
// "Name:  - Arial".
std::string fontNameText(const std::string& name);
// "Height: - 18", and with Unit appended ("Height: - 18 pixel").
std::string fontSizeText(int32_t sizePx, const std::string& unit = {});
// Caption + " " + the height with one decimal + " мм".
std::string fontHeightText(const std::string& caption, double heightMM);
// The height in millimetres that the replacement dialog starts from: HeightMM, or the
// size in pixels / 7.2 when it is 0.
double startHeightMM(int32_t sizePx, double heightMM);
// The colour from three integer boxes, each cut to its low byte; ConvertError for a box
// that is not an integer.
uint32_t colorFromBoxes(const std::string& red, const std::string& green, const std::string& blue);

}  // namespace topo

// The font dialogs of a map label: a view of one font, and the replacement of an old
// font by a new one with the new font's colour and height in millimetres; and the
// label texts and the reading of the entries as plain functions.
#pragma once

#include <cstdint>
#include <string>

#include "export.h"
#include "ui/form.h"

// Shows the label's font; returns when the dialog closes.
TOPO_EXPORT void ShowFontViewFrm(topo::WindowHandle AppHandle, const std::string& Sample,
                                 const std::string& FontName, int32_t SizePx, uint8_t Italic,
                                 uint8_t Bold, double HeightMM);
// Shows the old and the new font. After the dialog, also when it is cancelled, NewColor
// and NewHeightMM are read from the boxes; a colour box that is not an integer raises
// ConvertError and nothing is written.
TOPO_EXPORT void ChangeFontFrm(topo::WindowHandle AppHandle, const std::string& Sample,
                               const std::string& OldName, int32_t OldSizePx, double OldHeightMM,
                               uint8_t OldItalic, uint8_t OldBold, uint32_t OldColor,
                               const std::string& NewName, int32_t NewSizePx, uint8_t NewItalic,
                               uint8_t NewBold, uint32_t& NewColor, double& NewHeightMM,
                               uint8_t& OK);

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

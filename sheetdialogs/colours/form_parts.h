// Parts that the forms of the layout, colour and font dialogs share: the colour swatch
// and the row of OK and Cancel buttons.
#pragma once

#include <QFrame>
#include <cstdint>
#include <functional>

#include "colours.h"
#include "ui/form.h"

class QHBoxLayout;
class QPushButton;

namespace topo {

// A coloured rectangle that reports a mouse press.
class Swatch : public QFrame {
 public:
  explicit Swatch(QWidget* parent, int width = 28, int height = 18);
  void setColor(uint32_t color);
  uint32_t color() const { return color_; }
  std::function<void()> onPress;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  uint32_t color_ = kWhite;
};

// The buttons "OKButton" (the default, with OkCaption) and "CancelButton" ("Cancel"),
// right-aligned in a row; no Cancel button when Cancel is null.
QHBoxLayout* dialogButtons(Form& form, const char* okCaption, QPushButton*& ok,
                           QPushButton** cancel);

// Wires the buttons of a dialog that keeps an OK byte: OK sets it to 1, Cancel (and so
// Escape and the close box) to 0, and each closes the dialog.
void wireOkByte(Form& form, QPushButton* ok, QPushButton* cancel, uint8_t& okByte);

}  // namespace topo

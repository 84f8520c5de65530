// The forms of the font dialogs.
#pragma once

#include "fonts.h"
#include "ui/form.h"

class QLabel;
class QLineEdit;

namespace topo {

class Swatch;

class TFontViewFrm : public Form {
 public:
  explicit TFontViewFrm(WindowHandle owner);

  QLabel* SampleLabel;
  QLabel* NameLabel;
  QLabel* SizeLabel;
  QLabel* StyleLabel;
  QLabel* HeightLabel;
};

// One panel of the replacement dialog, its components named with Prefix ("Old", "New").
struct FontPanel {
  QLabel* Sample;
  QLabel* Name;
  QLabel* Size;
  QLabel* Style;
  QLabel* ColorText;
  Swatch* ColorShape;
  QLineEdit* rgb[3];
};

class TChangeFontForm : public Form {
 public:
  explicit TChangeFontForm(WindowHandle owner);

  uint8_t OK = 0;
  FontPanel Old, New;
  QLabel* OldHeightLabel;
  QLineEdit* NewHeightEdit;
};

// The sample in the form's own typeface and size, bold and italic by the flags.
void showSample(QLabel& sample, const std::string& text, uint8_t italic, uint8_t bold);

}  // namespace topo

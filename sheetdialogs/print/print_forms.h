// The forms of the print layout dialogs.
#pragma once

#include "print.h"
#include "ui/form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QRadioButton;
class QWidget;

namespace topo {

// The scales, the typed denominator and the adjacent-zone panel that both scale dialogs
// show; the zone panel is placed by each form.
struct ScaleWidgets {
  ScaleWidgets(Form& form);
  ScaleChoice read() const;
  // ConvertError when the typed denominator is taken and is no finite number.
  void checkNumbers() const;
  // The form's layout: the scales on the left, Right beside them, the buttons below.
  void layOut(Form& form, QVBoxLayout* right, const char* okCaption, QPushButton*& ok,
              QPushButton*& cancel);

  QGroupBox* ScalesGroup;
  QRadioButton* scales[kScaleCount];
  QCheckBox* AnyScaleCheck;
  QLabel* DenomLabel;
  QLineEdit* DenomEdit;
  QWidget* AdjPanel;
  QCheckBox* AdjZoneCheck;
  QGroupBox* ZoneGroup;
  QRadioButton* WestRadio;
  QRadioButton* EastRadio;
};

class TPrnEshelFrm : public Form {
 public:
  explicit TPrnEshelFrm(WindowHandle owner);
  void OKButtonClick();

  ScaleWidgets s;
  QRadioButton* A3Radio;
  QRadioButton* A0Radio;
  QCheckBox* FrameCheck;
  QCheckBox* GridOnlyCheck;
};

class TBmpEshelFrm : public Form {
 public:
  explicit TBmpEshelFrm(WindowHandle owner);
  void OKButtonClick();
  void CancelButtonClick();

  ScaleWidgets s;
  QLineEdit* DpiEdit;
  QLineEdit* GridStepEdit;
  QRadioButton* FrameRadio;
  QRadioButton* GridOnlyRadio;
  QRadioButton* DefaultRadio;
};

class TPrnPagesFrm : public Form {
 public:
  explicit TPrnPagesFrm(WindowHandle owner);

  uint8_t OK = 0;
  QLineEdit* StartEdit;
  QLineEdit* PageEdit;
  QCheckBox* LastCheck;
};

class TOtstupFrm : public Form {
 public:
  explicit TOtstupFrm(WindowHandle owner);
  QLineEdit* IndentEdit;
};

class TParerSizeFrm : public Form {
 public:
  explicit TParerSizeFrm(WindowHandle owner);
  QLineEdit* WidthEdit;
  QLineEdit* HeightEdit;
};

}  // namespace topo

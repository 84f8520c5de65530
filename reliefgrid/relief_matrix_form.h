// The relief-matrix dialog: the grid step and the contour interval of the relief matrix,
// and whether spot heights are refined by interpolation. The form lives only during the
// call; its OK byte lives with the library between calls. The close box, like Escape,
// acts as the Cancel button, so a dismissed dialog never hands back an earlier call's 1.
#pragma once

#include "relief_matrix_state.h"
#include "ui/form.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace topo {

class TMatrizaForm : public Form {
 public:
  explicit TMatrizaForm(WindowHandle owner);

  void BitBtn1Click();
  void BitBtn2Click();

  QFrame* Panel1;
  QLabel* StaticText1;
  QLabel* StaticText2;
  QLabel* StaticText4;
  QLabel* StaticText5;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
};

}  // namespace topo

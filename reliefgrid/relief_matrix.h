// The relief-matrix dialog: the grid step and the contour interval of the relief matrix,
// and whether spot heights are refined by interpolation. The form lives only during the
// call; its OK byte lives with the library, so that a dialog closed by its close box
// hands back the byte of the previous call.
#pragma once

#include <QKeyEvent>
#include <cstdint>

#include "export.h"
#include "ui/form.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace topo {

// 1 after OK, 0 after Cancel; 0 when the library is loaded. Only the two buttons write it.
extern uint8_t MatrizaOk;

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

 protected:
  // Escape acts as the Cancel button (it writes the OK byte); the close box does not.
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace topo

// Shows the dialog modally. Whatever closed it, Step and Section are the numbers in the
// two fields (read without a check: an empty or non-numeric field gives 0), Refine is
// 1 when the first radio button is checked, OK the library's OK byte.
TOPO_EXPORT void ShowMatrzFrm(topo::WindowHandle AppHandle, double& Step, double& Section,
                              uint8_t& Refine, uint8_t& OK);

namespace topo {
using ShowMatrzFrmFn = decltype(ShowMatrzFrm);
}  // namespace topo

// The relief-matrix dialog's own tab order: its two choices (one stop, as a group of
// radio buttons is), the grid step, the contour interval, then OK and Cancel.
#include <gtest/gtest.h>
#include <topokit/reliefgrid.h>

#include <QApplication>
#include <QDialog>
#include <string>
#include <vector>

#include "dialog_driver.h"
#include "focus_walk.h"
#include "relief_matrix.h"

namespace {

using Names = std::vector<std::string>;

TEST(ReliefMatrixTabOrder, TabGoesFromTheChoiceToTheFieldsAndTheButtons) {
  topotest::DialogDriver driver;
  double step = 0, section = 0;
  uint8_t refine = 0, ok = 0;
  std::string start;
  Names forward, backward;
  driver.run([&] { ShowMatrzFrm(0, step, section, refine, ok); },
             [&](QDialog& d) {
               d.activateWindow();
               QApplication::processEvents();
               start = topotest::componentOf(QApplication::focusWidget());
               forward = topotest::tabWalk(d, true);
               backward = topotest::tabWalk(d, false);
             });
  topo::MatrizaOk = 0;
  EXPECT_EQ(start, "RadioButton1");
  EXPECT_EQ(forward, (Names{"RadioButton1", "Edit1", "Edit2", "BitBtn1", "BitBtn2"}));
  EXPECT_EQ(backward, (Names{"RadioButton1", "BitBtn2", "BitBtn1", "Edit2", "Edit1"}));
}

}  // namespace

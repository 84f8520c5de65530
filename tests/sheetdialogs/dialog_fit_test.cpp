// Dialogs under a large font: the passport's fields widen with the font instead of
// cutting their defaults, and a form taller than the screen keeps within it, its content
// in a scroll area that the keyboard still walks in reading order.
#include <gtest/gtest.h>
#include <topokit/sheetdialogs.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <string>
#include <vector>

#include "dialog_driver.h"
#include "focus_walk.h"
#include "sheet_support.h"

namespace {

using topotest::DialogDriver;

// The application's font at Factor times its size while the object lives.
class LargeFont {
 public:
  explicit LargeFont(double factor) : old_(QApplication::font()) {
    QFont f = old_;
    f.setPointSizeF(old_.pointSizeF() * factor);
    QApplication::setFont(f);
  }
  ~LargeFont() { QApplication::setFont(old_); }

 private:
  QFont old_;
};

// Pixels that a line edit shows text in: its width less its frame and Qt's margin of
// two pixels on each side of the text.
int textRoom(const QLineEdit& e, bool framed) {
  const int frame = framed ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &e) : 0;
  return e.width() - 2 * frame - 4 - e.textMargins().left() - e.textMargins().right();
}

class DialogFit : public ::testing::Test {
 protected:
  DialogDriver driver_;
  sheettest::TempDir tmp_;
  const std::string sheet_ = (tmp_.path / "sheet.map").string();
};

TEST_F(DialogFit, ThePassportsFieldsHoldTheirDefaultsInALargeFont) {
  const LargeFont large(2.0);
  std::vector<std::string> cut;
  driver_.run([&] { ShowPasportFrm(0, sheet_); },
              [&](QDialog& d) {
                for (const QLineEdit* e : d.findChildren<QLineEdit*>()) {
                  const bool inCombo = qobject_cast<QComboBox*>(e->parentWidget()) != nullptr;
                  const QFontMetrics fm(e->font());
                  if (fm.horizontalAdvance(e->text()) > textRoom(*e, !inCombo))
                    cut.push_back(e->text().toStdString());
                }
                // Every system of the list fits into the drop-down's edit.
                auto& combo = static_cast<QComboBox&>(DialogDriver::widget(d, "ComboBox1"));
                const QFontMetrics fm(combo.lineEdit()->font());
                for (int i = 0; i < combo.count(); ++i)
                  if (fm.horizontalAdvance(combo.itemText(i)) > textRoom(*combo.lineEdit(), false))
                    cut.push_back(combo.itemText(i).toStdString());
              });
  ASSERT_TRUE(driver_.sawDialog());
  EXPECT_EQ(cut, std::vector<std::string>{});
}

TEST_F(DialogFit, AFormTallerThanTheScreenScrollsWithinItAndKeepsItsTabOrder) {
  const LargeFont large(3.0);
  QRect frame, room;
  bool scrolls = false, exitShown = false;
  std::vector<std::string> walk;
  driver_.run([&] { ShowPasportFrm(0, sheet_); },
              [&](QDialog& d) {
                d.activateWindow();
                QApplication::processEvents();
                frame = d.frameGeometry();
                room = d.screen()->availableGeometry();
                scrolls = d.findChild<QScrollArea*>() != nullptr;
                walk = topotest::tabWalk(d);
                // Tab to the last button: the area scrolls it into view.
                auto& exit = DialogDriver::widget(d, "ExitBtn");
                while (QApplication::focusWidget() != &exit) {
                  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                  QApplication::sendEvent(QApplication::focusWidget(), &tab);
                }
                QApplication::processEvents();
                exitShown = !exit.visibleRegion().isEmpty();
              });
  ASSERT_TRUE(driver_.sawDialog());
  EXPECT_TRUE(scrolls);
  EXPECT_TRUE(room.contains(frame)) << "frame " << frame.width() << "x" << frame.height()
                                    << " on a screen of " << room.width() << "x" << room.height();
  EXPECT_TRUE(exitShown);
  const std::vector<std::string> want = {
      "Edit1", "ComboBox1", "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",   "Edit8",
      "Edit9", "Edit10",    "Edit13", "Edit11", "Edit12", "Edit14", "Edit15", "SaveBtn", "ExitBtn"};
  EXPECT_EQ(walk, want);
}

}  // namespace

// The relief-matrix dialog on its real widgets: what the export hands back for each way
// of closing it, and the OK byte that outlives the call.
#include <gtest/gtest.h>
#include <topokit/reliefgrid.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <string>
#include <utility>
#include <vector>

#include "dialog_driver.h"
#include "plugins.h"
#include "relief_matrix.h"

namespace {

using topotest::DialogDriver;

// The starting values lie outside what the dialog hands back in these tests: no entry gives -1,
// and the two bytes come back as 0 or 1. An output that the export leaves alone therefore shows up
// as -1 or 9.
struct Result {
  double step = -1, section = -1;
  uint8_t refine = 9, ok = 9;
};

// sendEvent delivers the key at once and straight to the target, so the widget needs no focus. A
// key that an edit ignores is passed on by QApplication to its parents, which is how Enter and
// Escape can reach the dialog.
void press(QWidget& target, int key) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&target, &down);
}

class ReliefMatrixDialog : public ::testing::Test {
 protected:
  // Each test starts as a freshly loaded library.
  void SetUp() override { topo::MatrizaOk = 0; }
  // MatrizaOk is a global that outlives the call, so a 1 left by an OK test would otherwise reach
  // later tests in the same program.
  void TearDown() override { topo::MatrizaOk = 0; }

  // Passes a fresh Result by reference into the modal call and runs the script against the open
  // dialog. The sawDialog check keeps a call that opened nothing from passing as a quiet close.
  Result show(const DialogDriver::Script& script) {
    Result r;
    driver_.run([&] { ShowMatrzFrm(0, r.step, r.section, r.refine, r.ok); }, script);
    EXPECT_TRUE(driver_.sawDialog());
    return r;
  }
  static void closeBox(QDialog& d) { d.close(); }

  DialogDriver driver_;
};

TEST_F(ReliefMatrixDialog, ShowsItsCaptionsAndOkAtOnceGivesZerosAndRefine) {
  std::vector<std::string> texts;
  std::string title;
  bool checked1 = false, checked2 = true, bold = false, sunken = false;
  const Result r = show([&](QDialog& d) {
    title = d.windowTitle().toStdString();
    // The texts are collected in this order and compared by position with the list further down,
    // so a name added here needs its caption at the same place there.
    for (const char* n : {"StaticText1", "StaticText2", "StaticText4", "StaticText5", "Edit1",
                          "Edit2", "RadioButton1", "RadioButton2", "BitBtn1", "BitBtn2"})
      texts.push_back(DialogDriver::text(d, n));
    checked1 = static_cast<QRadioButton&>(DialogDriver::widget(d, "RadioButton1")).isChecked();
    checked2 = static_cast<QRadioButton&>(DialogDriver::widget(d, "RadioButton2")).isChecked();
    auto& l = static_cast<QLabel&>(DialogDriver::widget(d, "StaticText1"));
    bold = l.font().bold();
    sunken = l.frameShadow() == QFrame::Sunken;
    // The eight controls sit on the panel.
    EXPECT_EQ(DialogDriver::widget(d, "Edit2").parentWidget(), &DialogDriver::widget(d, "Panel1"));
    DialogDriver::click(d, "BitBtn1");
  });
  EXPECT_EQ(title, "MatrizaForm");
  const std::vector<std::string> want = {"Шаг сетки",
                                         "Сечение рельефа",
                                         "м.",
                                         "м.",
                                         "",
                                         "",
                                         "Уточнять отметки интерполированием",
                                         "Не уточнять отметки интерполированием",
                                         "OK",
                                         "Cancel"};
  EXPECT_EQ(texts, want);
  EXPECT_TRUE(checked1);
  EXPECT_FALSE(checked2);
  EXPECT_TRUE(bold);
  EXPECT_TRUE(sunken);
  // Nothing was typed, and an empty field reads as 0, which replaces the -1 that went in; refine
  // is 1 because RadioButton1 is the checked one.
  EXPECT_EQ(r.step, 0);
  EXPECT_EQ(r.section, 0);
  EXPECT_EQ(r.refine, 1);
  EXPECT_EQ(r.ok, 1);
  EXPECT_EQ(topo::MatrizaOk, 1);
}

TEST_F(ReliefMatrixDialog, CancelStillHandsBackTheFields) {
  // Starting from 1 makes the 0 expected below the work of Cancel and not a leftover.
  topo::MatrizaOk = 1;
  const Result r = show([&](QDialog& d) {
    DialogDriver::type(d, "Edit1", "25");
    DialogDriver::type(d, "Edit2", "2.5");
    DialogDriver::click(d, "RadioButton2");
    DialogDriver::click(d, "BitBtn2");
  });
  EXPECT_EQ(r.step, 25);
  EXPECT_EQ(r.section, 2.5);
  EXPECT_EQ(r.refine, 0);
  EXPECT_EQ(r.ok, 0);
}

TEST_F(ReliefMatrixDialog, TheCloseBoxActsAsCancelAfterAnAcceptedCall) {
  EXPECT_EQ(show(closeBox).ok, 0);
  show([](QDialog& d) { DialogDriver::click(d, "BitBtn1"); });
  ASSERT_EQ(topo::MatrizaOk, 1);
  // Closed by its close box, the dialog hands back the Cancel button's 0, not the OK
  // byte of the call before; the fields are read as on every close.
  const Result r = show([](QDialog& d) {
    DialogDriver::type(d, "Edit1", "100");
    closeBox(d);
  });
  EXPECT_EQ(r.ok, 0);
  EXPECT_EQ(r.step, 100);
}

TEST_F(ReliefMatrixDialog, EnterActsAsOkAndEscapeAsCancel) {
  const Result entered = show([](QDialog& d) {
    DialogDriver::type(d, "Edit2", "5");
    press(DialogDriver::widget(d, "Edit2"), Qt::Key_Return);
  });
  EXPECT_EQ(entered.ok, 1);
  EXPECT_EQ(entered.section, 5);
  const Result escaped =
      show([](QDialog& d) { press(DialogDriver::widget(d, "Edit1"), Qt::Key_Escape); });
  EXPECT_EQ(escaped.ok, 0);
  // The Enter call above left 1 in the byte, so this 0 was written by the escaped call.
  EXPECT_EQ(topo::MatrizaOk, 0);
}

TEST_F(ReliefMatrixDialog, FieldsReadWithoutACheckAndStartEmpty) {
  struct Case {
    const char* step;
    const char* section;
    double wantStep, wantSection;
  };
  // The value is the longest leading part that reads as a number, after blanks: "12.5м" gives
  // 12.5, "1e" gives 1 because its exponent has no digits, and "abc" or "-" gives 0.
  const Case cases[] = {{"abc", "", 0, 0},
                        {"12.5м", " -3e2", 12.5, -300},
                        {"+7.", "1e", 7, 1},
                        {"-", "0.25 м", 0, 0.25},
                        // The users' decimal comma, whatever the locale.
                        {"2,5", "-0,25", 2.5, -0.25},
                        {"4573990,46", "1,5e1 м", 4573990.46, 15}};
  for (const Case& c : cases) {
    // The start values are not empty, so the check for an empty edit needs the script to have run.
    // From the second case on it also shows that the text typed last time is not kept.
    std::string before1 = "x", before2 = "x";
    const Result r = show([&](QDialog& d) {
      before1 = DialogDriver::text(d, "Edit1");
      before2 = DialogDriver::text(d, "Edit2");
      DialogDriver::type(d, "Edit1", c.step);
      DialogDriver::type(d, "Edit2", c.section);
      DialogDriver::click(d, "BitBtn1");
    });
    EXPECT_EQ(before1, "") << c.step;
    EXPECT_EQ(before2, "") << c.step;
    // Compared exactly: "4573990,46" has to come out as the same double as the literal 4573990.46,
    // so reading the comma may not cost the last bit.
    EXPECT_EQ(r.step, c.wantStep) << c.step;
    EXPECT_EQ(r.section, c.wantSection) << c.section;
  }
}

// OK refuses a field that holds no finite number or two decimal marks, with a message
// that names the field by its caption, and the dialog stays open.
TEST_F(ReliefMatrixDialog, OkRefusesANumberItCannotTakeAndNamesTheField) {
  const struct {
    const char* field;
    const char* text;
    std::string message;
  } cases[] = {
      {"Edit1", "1e400", "Поле «Шаг сетки»: «1e400» не является конечным числом"},
      {"Edit2", "nan", "Поле «Сечение рельефа»: «nan» не является конечным числом"},
      {"Edit2", "2,5.0",
       "Поле «Сечение рельефа»: в числе «2,5.0» больше одного десятичного знака; пишите одну "
       "запятую или одну точку"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // driver_ serves the whole loop, so messages of the previous case would add to this one's
    // list.
    driver_.clearMessages();
    bool open = false;
    const Result r = show([&](QDialog& d) {
      DialogDriver::type(d, c.field, c.text);
      DialogDriver::click(d, "BitBtn1");
      // The first OK was refused, so the dialog should still be visible here; the 5 then replaces
      // the bad entry and the second OK ends the call without a further message.
      open = d.isVisible();
      DialogDriver::type(d, c.field, "5");
      DialogDriver::click(d, "BitBtn1");
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(driver_.messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(r.ok, 1);
  }
}

// Cancel, Escape and the close box always close; a field whose entry OK would refuse
// hands back the host's own value, the other field what it holds.
TEST_F(ReliefMatrixDialog, EveryDismissalClosesAndARefusedFieldKeepsTheHostsValue) {
  const std::pair<const char*, DialogDriver::Script> ways[] = {
      {"Cancel", [](QDialog& d) { DialogDriver::click(d, "BitBtn2"); }},
      {"Escape", [](QDialog& d) { press(DialogDriver::widget(d, "Edit1"), Qt::Key_Escape); }},
      {"close box", closeBox}};
  for (const auto& [way, dismiss] : ways) {
    SCOPED_TRACE(way);
    driver_.clearMessages();
    bool closed = false;
    Result r;
    // These play the host's own values, which show() cannot supply because it starts from a fresh
    // Result.
    r.step = 40;
    r.section = 2.5;
    driver_.run([&] { ShowMatrzFrm(0, r.step, r.section, r.refine, r.ok); },
                [&, dismiss = dismiss](QDialog& d) {
                  DialogDriver::type(d, "Edit1", "1e400");
                  DialogDriver::type(d, "Edit2", "5,5");
                  dismiss(d);
                  closed = !d.isVisible();
                });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(driver_.messages().empty());
    // "1e400" overflows a double, so the 40 stays, while "5,5" is taken and replaces 2.5. No
    // message appears, though OK shows one for the same entry.
    EXPECT_EQ(r.step, 40);
    EXPECT_EQ(r.section, 5.5);
    EXPECT_EQ(r.ok, 0);
  }
}

TEST_F(ReliefMatrixDialog, TabOrderRunsThroughThePanelThenTheButtons) {
  std::vector<std::string> order;
  show([&](QDialog& d) {
    QWidget* w = &DialogDriver::widget(d, "RadioButton1");
    for (int i = 0; i < 6; ++i) {
      order.push_back(w->objectName().toStdString());
      // Skips widgets that take no focus and the dialog itself, which is part of the chain. Both
      // radio buttons appear because the chain lists widgets singly, whereas the Tab key treats a
      // group of radio buttons as one stop.
      do w = w->nextInFocusChain();
      while (w->focusPolicy() == Qt::NoFocus || w == &d);
    }
  });
  const std::vector<std::string> want = {"RadioButton1", "RadioButton2", "Edit1",
                                         "Edit2",        "BitBtn1",      "BitBtn2"};
  EXPECT_EQ(order, want);
}

TEST_F(ReliefMatrixDialog, ThroughThePluginItsOwnOkByte) {
  topotest::Loaded plugin("Reliefgrid.so");
  auto* f = plugin.fn<topokit::ShowMatrzFrmFn>(topokit::kShowMatrzFrm);
  ASSERT_NE(f, nullptr);
  Result r;
  driver_.run([&] { f(0, r.step, r.section, r.refine, r.ok); },
              [](QDialog& d) {
                DialogDriver::type(d, "Edit1", "50");
                DialogDriver::click(d, "BitBtn1");
              });
  EXPECT_EQ(r.step, 50);
  EXPECT_EQ(r.ok, 1);
  EXPECT_EQ(topo::MatrizaOk, 0);  // the plug-in's byte is not this program's
  // r still holds the 1 of the accepted call, so the 0 has to be written by this one.
  driver_.run([&] { f(0, r.step, r.section, r.refine, r.ok); }, closeBox);
  EXPECT_EQ(r.ok, 0);
}

}  // namespace

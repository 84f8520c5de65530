// The scale choice and the small choice dialogs on their real widgets, through the
// built plug-in as the editor calls them.
#include "scale_choice.h"

#include <gtest/gtest.h>
#include <topokit/sheetdialogs.h>

#include <QDialog>
#include <QRadioButton>

#include "dialog_driver.h"
#include "dvarglob.h"
#include "plugins.h"
#include "scale_support.h"
#include "sheet_support.h"

namespace {

using topotest::DialogDriver;

// Fixture for the dialogs reached through the plug-in's exports. A test looks its export up with
// fn, lets driver_ open the dialog and act on the widgets by object name, then checks what came
// back in the reference arguments.
class SmallDialogs : public ::testing::Test {
 protected:
  // A failed lookup is recorded but does not stop the test, because gtest's ASSERT macros cannot
  // be used in a function that returns a value. Callers therefore assert on the returned pointer
  // themselves before calling through it.
  template <class F>
  F* fn(const char* name) {
    auto* f = plugin_.fn<F>(name);
    EXPECT_NE(f, nullptr) << name;
    return f;
  }
  // isVisible also depends on the parents being shown, so this is meaningful only while the dialog
  // is open, that is, inside a driver script.
  static bool shown(QDialog& d, const char* name) {
    return DialogDriver::widget(d, name).isVisible();
  }
  // The cast is unchecked: name must belong to a QRadioButton.
  static bool checked(QDialog& d, const char* name) {
    return static_cast<QRadioButton&>(DialogDriver::widget(d, name)).isChecked();
  }

  DialogDriver driver_;
  topotest::Loaded plugin_{"Sheetdialogs.so"};
};

TEST_F(SmallDialogs, ScaleIsTheChosenButtonWhicheverWayTheDialogCloses) {
  auto* show = fn<topokit::ShowEchelFrmFn>(topokit::kShowEchelFrm);
  ASSERT_NE(show, nullptr);
  struct Case {
    const char* button;  // nullptr: no choice
    const char* close;   // the button that closes, nullptr: the close box
    int32_t scale;
  };
  // The first two rows pick the same button and close in different ways, yet both expect 25000:
  // closing does not cancel the choice. The last two rows pick nothing and expect 0, with OK as
  // well as with the close box.
  const Case cases[] = {
      {"RadioButton6", "BitBtn2", 25000},
      {"RadioButton6", nullptr, 25000},
      {"RadioButton1", "OkBitBtn", 1000000},
      {"RadioButton4", "OkBitBtn", 100000},
      {"RadioButton7", "OkBitBtn", 10000},
      {nullptr, "OkBitBtn", 0},
      {nullptr, nullptr, 0},
  };
  for (const Case& c : cases) {
    // 123 is expected by no row, so a call that leaves the argument unwritten fails in every case,
    // including those that expect 0.
    int32_t scale = 123;
    // The first lambda opens the dialog and the second works on it while it is open. Both capture
    // by reference, so scale is compared only after run has returned.
    driver_.run([&] { show(0, 'N', scale); },
                [&](QDialog& d) {
                  if (c.button != nullptr) DialogDriver::click(d, c.button);
                  if (c.close != nullptr)
                    DialogDriver::click(d, c.close);
                  else
                    DialogDriver::close(d);
                });
    EXPECT_EQ(scale, c.scale) << (c.button ? c.button : "none") << " " << (c.close ? c.close : "x");
  }
}

TEST_F(SmallDialogs, ScaleCaptionsAndTheLocalGrid) {
  auto* show = fn<topokit::ShowEchelFrmFn>(topokit::kShowEchelFrm);
  ASSERT_NE(show, nullptr);
  std::vector<std::string> texts;
  std::string title, group;
  // Starts true and is and-ed with each button's state, so one preselected button is enough to
  // turn it false.
  bool noneChecked = true;
  int32_t scale = 0;
  driver_.run([&] { show(0, 'N', scale); },
              [&](QDialog& d) {
                // Titles and captions are copied into strings here, since the dialog's widgets are
                // to be read only while the script runs.
                title = d.windowTitle().toStdString();
                for (int n = 1; n <= 7; ++n) {
                  const std::string name = "RadioButton" + std::to_string(n);
                  texts.push_back(DialogDriver::text(d, name.c_str()));
                  noneChecked = noneChecked && !checked(d, name.c_str());
                }
              });
  EXPECT_EQ(title, "Выбор масштаба");
  EXPECT_TRUE(noneChecked);
  EXPECT_EQ(texts, (std::vector<std::string>{"1:1000 000", "1:500 000", "1:200 000", "1:100 000",
                                             "1:50 000", "1:25 000", "1:10 000"}));
  std::vector<bool> visible;
  // The same export with '?' in place of 'N' offers a shorter list: buttons 1 to 3 are hidden,
  // which leaves 1:100 000 to 1:10 000.
  driver_.run([&] { show(0, '?', scale); },
              [&](QDialog& d) {
                // Visibility has to be read before the clicks below, because OK closes the dialog
                // and its children then stop being visible.
                for (int n = 1; n <= 7; ++n)
                  visible.push_back(shown(d, ("RadioButton" + std::to_string(n)).c_str()));
                DialogDriver::click(d, "RadioButton5");
                DialogDriver::click(d, "OkBitBtn");
              });
  EXPECT_EQ(visible, (std::vector<bool>{false, false, false, true, true, true, true}));
  // A button keeps its scale when others are hidden: RadioButton5 is captioned 1:50 000 and still
  // yields 50000, although it is now the second one shown.
  EXPECT_EQ(scale, 50000);
}

// In-process: the variable is the test's own instance.
TEST(ScaleDialog, ShowingItClearsTheScaleTail) {
  // A nonzero start makes the clearing observable; scale likewise starts at 1, so the 0 expected
  // below must have been written by the call.
  topo::VMashtTail = 7;
  int32_t scale = 1;
  DialogDriver driver;
  driver.run([&] { ShowEchelFrm(0, 'N', scale); }, nullptr);
  EXPECT_EQ(topo::VMashtTail, 0);
  EXPECT_EQ(scale, 0);
}

TEST_F(SmallDialogs, InformationWindows) {
  auto* info = fn<topokit::ShowInfoFileFrmFn>(topokit::kShowInfoFileFrm);
  auto* image = fn<topokit::ShowPropImgFrmFn>(topokit::kShowPropImgFrm);
  ASSERT_TRUE(info && image);
  std::string title, objects, names;
  bool tool = false;
  driver_.run([&] { info(0, 120, 7); },
              [&](QDialog& d) {
                title = d.windowTitle().toStdString();
                // Qt::Tool is a combination of several bits, some shared with Qt::Dialog. Only
                // comparing the masked value with the whole of Qt::Tool tells a tool window from
                // an ordinary dialog; a nonzero test would accept both.
                tool = (d.windowFlags() & Qt::Tool) == Qt::Tool;
                objects = DialogDriver::text(d, "StaticText1");
                names = DialogDriver::text(d, "StaticText2");
              });
  EXPECT_EQ(title, "Информация о файле");
  EXPECT_TRUE(tool);
  EXPECT_EQ(objects, "Количество объектов: 120");
  EXPECT_EQ(names, "Количество названий: 7");
  std::string w, h, colour;
  // The sizes are shown as passed: -3 must appear as "-3", neither clamped nor rejected.
  driver_.run([&] { image(0, 1024, -3, "clSkyBlue"); },
              [&](QDialog& d) {
                title = d.windowTitle().toStdString();
                tool = (d.windowFlags() & Qt::Tool) == Qt::Tool;
                w = DialogDriver::text(d, "Edit1");
                h = DialogDriver::text(d, "Edit2");
                colour = DialogDriver::text(d, "StaticText4");
              });
  EXPECT_EQ(title, "Image Properties");
  EXPECT_TRUE(tool);
  EXPECT_EQ(w, "1024");
  EXPECT_EQ(h, "-3");
  EXPECT_EQ(colour, "clSkyBlue");
}

TEST_F(SmallDialogs, WidthAndKindAreTheSelectedButtons) {
  auto* larger = fn<topokit::ShowLargerFrmFn>(topokit::kShowLargerFrm);
  auto* kind = fn<topokit::ShowObjTipeFrmFn>(topokit::kShowObjTipeFrm);
  ASSERT_TRUE(larger && kind);
  // The row without a button checks the default: accepting the dialog untouched gives 1, the same
  // as clicking RadioButton1.
  const std::pair<const char*, uint8_t> widths[] = {
      {nullptr, 1}, {"RadioButton1", 1}, {"RadioButton2", 2}};
  for (const auto& [button, expected] : widths) {
    uint8_t choice = 0;
    std::string title;
    driver_.run([&] { larger(0, choice); },
                [&, b = button](QDialog& d) {
                  title = d.windowTitle().toStdString();
                  if (b != nullptr) DialogDriver::click(d, b);
                  DialogDriver::click(d, "BitBtn1");
                });
    EXPECT_EQ(title, "Принять ширину объекта");
    EXPECT_EQ(choice, expected) << (button ? button : "default");
  }
  // The results are codes, not button positions: RadioButton3 gives 5 and RadioButton4 gives 6,
  // while an untouched dialog gives 3.
  const std::pair<const char*, uint8_t> kinds[] = {
      {nullptr, 3}, {"RadioButton2", 2}, {"RadioButton3", 5}, {"RadioButton4", 6}};
  for (const auto& [button, expected] : kinds) {
    uint8_t k = 0;
    std::vector<std::string> texts;
    driver_.run(
        [&] { kind(0, k); },
        [&, b = button](QDialog& d) {
          for (const char* n : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"})
            texts.push_back(DialogDriver::text(d, n));
          if (b != nullptr) DialogDriver::click(d, b);
          DialogDriver::close(d);  // closed with the close box: still copied
        });
    EXPECT_EQ(texts, (std::vector<std::string>{"Площадной простой", "Линейный простой",
                                               "Площадной сложный", "Линейный сложный"}));
    EXPECT_EQ(k, expected) << (button ? button : "default");
  }
}

// A copy of the plug-in of its own: the units byte starts at zero.
TEST(MetrRadDialog, OnlyOkWritesTheUnitsByte) {
  // Declared before the plug-in copy because the folder must exist when the library is copied into
  // it.
  sheettest::TempDir tmp;
  sheettest::FreshPlugin fresh(tmp.path);
  auto* show = fresh.fn<topokit::ShowMetrRadFormFn>(topokit::kShowMetrRadForm);
  ASSERT_NE(show, nullptr);
  DialogDriver driver;
  // Returns what the dialog left in the argument. 99 is no expected result, so it would reveal a
  // call that wrote nothing. The runs below share the byte kept in this plug-in copy, so their
  // order matters.
  const auto run = [&](const DialogDriver::Script& script) {
    uint8_t units = 99;
    driver.run([&] { show(0, units); }, script);
    return units;
  };
  // Selects the other unit and then abandons the dialog, so the selection must not reach the
  // stored byte.
  const auto closeBox = [](QDialog& d) {
    DialogDriver::click(d, "RadioButton2");
    DialogDriver::close(d);
  };
  std::string title;
  // Abandoned before any OK, the call still overwrites 99, with the byte's starting value 0.
  EXPECT_EQ(run([&](QDialog& d) {
              title = d.windowTitle().toStdString();
              closeBox(d);
            }),
            0);
  EXPECT_EQ(title, "MetrRadFrm");
  EXPECT_EQ(run([](QDialog& d) { DialogDriver::click(d, "BitBtn1"); }), 2);  // metres
  // The byte holds 2 from the previous OK. Selecting RadioButton2, which stands for 1, and closing
  // with the box must still return 2.
  EXPECT_EQ(run(closeBox), 2);
  EXPECT_EQ(run([](QDialog& d) {
              DialogDriver::click(d, "RadioButton2");
              DialogDriver::click(d, "BitBtn1");
            }),
            1);  // radians
  EXPECT_EQ(run(closeBox), 1);
}

TEST_F(SmallDialogs, ShiftTextsComeBackAsTyped) {
  auto* show = fn<topokit::ShowMoveTrpFrmFn>(topokit::kShowMoveTrpFrm);
  ASSERT_NE(show, nullptr);
  // The texts are neither trimmed nor validated: " -3.0 " keeps both blanks and a word is accepted
  // as readily as a number.
  const std::pair<std::string, std::string> cases[] = {{"12,5", ""}, {" -3.0 ", "сто"}, {"", ""}};
  for (const auto& [dx, dy] : cases) {
    // "old" shows that an empty field really overwrites the argument with an empty string.
    std::string gotX = "old", gotY = "old", before;
    driver_.run([&] { show(0, gotX, gotY); },
                [&](QDialog& d) {
                  // The joined text is empty only if both fields are. Checked in every pass, it
                  // also shows that nothing typed in the previous pass is carried over.
                  before = DialogDriver::text(d, "Edit1") + DialogDriver::text(d, "Edit2");
                  DialogDriver::type(d, "Edit1", dx);
                  DialogDriver::type(d, "Edit2", dy);
                  DialogDriver::click(d, "BitBtn2");
                });
    EXPECT_EQ(before, "");
    EXPECT_EQ(gotX, dx);
    EXPECT_EQ(gotY, dy);
  }
}

// A text that is no number reads as the digits it begins with; the decimal mark is a
// point or the users' comma.
TEST_F(SmallDialogs, RectangleSizesAreReadAsTypedWithEitherDecimalMark) {
  auto* show = fn<topokit::ShowRectUslovFrmFn>(topokit::kShowRectUslovFrm);
  ASSERT_NE(show, nullptr);
  struct Case {
    const char *w, *h;
    double width, height;
  };
  // Reading skips leading blanks and stops at the first character that cannot continue the number:
  // " 7м" gives 7, "7,5 м" gives 7.5, and "abc" or an empty field gives 0. An exponent works with
  // either mark, so "2,5e1" is 25.
  const Case cases[] = {{"12.5", "", 12.5, 0},
                        {"12,5", "3e2", 12.5, 300},
                        {"-0,25", "4573990,46", -0.25, 4573990.46},
                        {"abc", " 7м", 0, 7},
                        {"2,5e1", "7,5 м", 25, 7.5}};
  for (const Case& c : cases) {
    // -1 differs from every expected size, so the zeros in the table must come from the dialog.
    double w = -1, h = -1;
    std::string title;
    driver_.run([&] { show(0, w, h); },
                [&](QDialog& d) {
                  title = d.windowTitle().toStdString();
                  DialogDriver::type(d, "Edit1", c.w);
                  DialogDriver::type(d, "Edit2", c.h);
                  DialogDriver::click(d, "BitBtn1");
                });
    EXPECT_EQ(title, "Прямоугольник");
    // The comparison is exact, with no tolerance: even 4573990,46 has to produce the same double
    // as the literal 4573990.46.
    EXPECT_EQ(w, c.width) << c.w;
    EXPECT_EQ(h, c.height) << c.h;
  }
}

}  // namespace

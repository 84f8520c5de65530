// The keyboard's way through every dialog of the library: Tab follows the reading order
// of the form (row by row, left to right; a converter's inputs, its button, its
// outputs; OK and Cancel last) and Backtab runs the same ring backwards. A group of radio
// buttons is one stop, as in Qt everywhere (the arrows move inside it); Tab enters it at
// its first button in reading order. A number typed, Tab and the next number land in the
// fields the user reads them in.
#include <gtest/gtest.h>
#include <topokit/sheetdialogs.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "dialog_driver.h"
#include "dialog_outputs.h"
#include "files/files.h"
#include "focus_walk.h"
#include "lists/layer_form.h"
#include "lists_support.h"
#include "sheet_support.h"

namespace {

using topotest::DialogDriver;
using Names = std::vector<std::string>;

// Key presses into the widget that has the focus, as the keyboard delivers them.
void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QKeyEvent down(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(target, &down);
}
void typeText(const std::string& text) {
  for (const char c : text)
    press(c == '.' ? Qt::Key_Period : Qt::Key_0 + (c - '0'), Qt::NoModifier,
          QString(QChar::fromLatin1(c)));
}
std::string focused() { return topotest::componentOf(QApplication::focusWidget()); }

void tick(QDialog& d, const char* name) { DialogDriver::click(d, name); }

// A dialog of the table: how it is opened, what is done before the walk (ticks that show
// hidden parts), where the focus starts, and the ring in reading order.
struct ChainCase {
  const char* dialog;
  std::function<void()> open;  // runs the export
  std::function<void(QDialog&)> prepare;
  const char* first;
  Names chain;
};

class TabOrder : public sheettest::WithGeocalc {
 protected:
  void SetUp() override {
    WithGeocalc::SetUp();
    liststest::writeRtf(dir_ / "Sloys.rtf", {"A", "B"});
    liststest::writeRtf(dir_ / "Sloys5.rtf", {"C"});
    liststest::writeLines(dir_ / "Viloyats.txt", {"Alpha;10;"});
    liststest::writeLines(dir_ / "R" / "R.ray", {"Gamma;101;"});
    topo::replaceFile((dir_ / "none.dor").string(), std::string(4, '\0'));
  }

  // Walks the dialog that Open shows, forwards and backwards.
  void walk(const ChainCase& c) {
    SCOPED_TRACE(c.dialog);
    std::string start;
    Names forward, backward;
    driver_.run(c.open, [&](QDialog& d) {
      d.activateWindow();
      QApplication::processEvents();
      if (c.prepare) c.prepare(d);
      start = focused();
      forward = topotest::tabWalk(d, true);
      backward = topotest::tabWalk(d, false);
    });
    ASSERT_TRUE(driver_.sawDialog());
    if (c.first != nullptr) {
      EXPECT_EQ(start, c.first);
    }
    EXPECT_EQ(topotest::startingAt(forward, c.chain.front()), c.chain);
    // Backtab from the same start meets the ring in the opposite order.
    ASSERT_FALSE(backward.empty());
    Names reversed(forward.rbegin(), forward.rend() - 1);
    reversed.insert(reversed.begin(), forward.front());
    EXPECT_EQ(backward, reversed);
  }

  sheettest::MessageLog log_;
  DialogDriver driver_;
  sheettest::TempDir tmp_;
  const std::filesystem::path& dir_ = tmp_.path;
  const std::string folder_ = dir_.string() + "/";
};

Names numbered(const char* prefix, std::initializer_list<int> numbers) {
  Names out;
  for (const int n : numbers) out.push_back(prefix + std::to_string(n));
  return out;
}
Names operator+(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(TabOrder, EveryDialogWalksItsFormInReadingOrder) {
  topotest::DialogOutputs out;
  auto& [pts, b, b2, b3, b4, b5, i, i2, x, y, h, ldeg, dbl, factor, c1, c2, s1, s2, codes] = out;
  const std::string sheet = (dir_ / "sheet.map").string();
  const std::vector<topo::RDn> resid(3);
  const auto on = [](std::initializer_list<const char*> names) {
    const std::vector<const char*> all(names);
    return [all](QDialog& d) {
      for (const char* n : all) tick(d, n);
    };
  };
  const std::vector<ChainCase> cases = {
      {"trapezium", [&] { ShowTrapFrm(0, 'N', 100000, "N-37-144", ""); }, nullptr, "Edit17",
       numbered("Edit", {1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16, 17, 18}) +
           Names{"SpeedButton1", "Edit19", "Edit20"} + numbered("Edit", {24, 26, 27, 25, 28, 29}) +
           Names{"SpeedButton2", "Edit22", "Edit23", "SaveButton", "BitBtn1"}},
      {"passport", [&] { ShowPasportFrm(0, sheet); }, nullptr, "Edit1",
       Names{"Edit1", "ComboBox1"} +
           numbered("Edit", {2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 11, 12, 14, 15}) +
           Names{"SaveBtn", "ExitBtn"}},
      {"region in plane coordinates",
       [&] { ShowDivideMapFrm1(0, pts, 6100000, 6090000, 7520000, 7510000, b); }, nullptr, "Edit1",
       numbered("Edit", {1, 2, 3, 4, 5, 6, 7, 8}) + Names{"OkBitBtn", "CancelBitBtn"}},
      {"region in degrees",  // numbered clockwise, read top row then bottom row
       [&] { ShowDivideMapFrm(0, pts, 0.7, 0.9, 0.8, 0.7, 0.6, b); }, nullptr, "Edit1",
       numbered("Edit", {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                         19, 20, 21, 22, 23, 24, 13, 14, 15, 16, 17, 18}) +
           Names{"OkBitBtn", "BitBtn1"}},
      {"scale",
       [&] { ShowEchelFrm(0, 'N', i); },
       nullptr,
       nullptr,
       {"RadioButton1", "OkBitBtn", "BitBtn2"}},
      {"scale of the local grid",
       [&] { ShowEchelFrm(0, '?', i); },
       nullptr,
       nullptr,
       {"RadioButton4", "OkBitBtn", "BitBtn2"}},
      {"image properties",
       [&] { ShowPropImgFrm(0, 10, 20, "clRed"); },
       nullptr,
       nullptr,
       {"Edit1", "Edit2"}},
      {"object width", [&] { ShowLargerFrm(0, b); }, nullptr, nullptr, {"RadioButton1", "BitBtn1"}},
      {"coordinate units",
       [&] { ShowMetrRadForm(0, b); },
       nullptr,
       nullptr,
       {"RadioButton1", "BitBtn1"}},
      {"sheet shift",
       [&] { ShowMoveTrpFrm(0, s1, s2); },
       nullptr,
       nullptr,
       {"Edit1", "Edit2", "BitBtn1", "BitBtn2"}},
      {"object type", [&] { ShowObjTipeFrm(0, b); }, nullptr, nullptr, {"RadioButton1", "BitBtn1"}},
      {"rectangle",
       [&] { ShowRectUslovFrm(0, x, y); },
       nullptr,
       nullptr,
       {"Edit1", "Edit2", "BitBtn1"}},
      {"control point in degrees",
       [&] { ShowOrnDlgFrm(0, 0, x, y, h, ldeg, b); },
       nullptr,
       "EditBDeg",
       {"EditX", "EditY", "EditBDeg", "EditBMin", "EditBSec", "EditLDeg", "EditLMin", "EditLSec",
        "OkButton", "CancelButton"}},
      {"control point with heights",
       [&] { ShowOrnDlgFrm(0, 1, x, y, h, ldeg, b); },
       nullptr,
       "EditX",
       {"EditX", "EditY", "EditH", "EditBDeg", "EditBMin", "EditBSec", "EditLDeg", "EditLMin",
        "EditLSec", "EditGeoH", "OkButton", "CancelButton"}},
      {"residuals", [&] { ShowRezOrnFrm(0, resid); }, nullptr, nullptr, {"BitBtn1"}},
      {"residual file",
       [&] { ShowOrnPresizFrm(0, (dir_ / "none.dor").string()); },
       nullptr,
       nullptr,
       {"Memo1"}},
      {"print scale",
       [&] { ShowPrnEshelFrm(0, factor, dbl, b, b2, b3, b4, b5); },
       nullptr,
       "ScaleRadio1",
       {"ScaleRadio1", "AnyScaleCheck", "A3Radio", "FrameCheck", "GridOnlyCheck", "OKButton",
        "CancelButton"}},
      {"print scale with every part shown",
       [&] { ShowPrnEshelFrm(0, factor, dbl, b, b2, b3, b4, b5); },
       on({"AnyScaleCheck", "FrameCheck", "AdjZoneCheck"}),
       nullptr,
       {"ScaleRadio1", "AnyScaleCheck", "DenomEdit", "A3Radio", "FrameCheck", "AdjZoneCheck",
        "WestRadio", "GridOnlyCheck", "OKButton", "CancelButton"}},
      {"raster output",
       [&] { ShowBmpEshelFrm(0, dbl, i, i2, b, b2, b3, b4, b5); },
       nullptr,
       "ScaleRadio1",
       {"ScaleRadio1", "AnyScaleCheck", "DpiEdit", "GridStepEdit", "FrameRadio", "OKButton",
        "CancelButton"}},
      {"raster output with every part shown",
       [&] { ShowBmpEshelFrm(0, dbl, i, i2, b, b2, b3, b4, b5); },
       on({"AnyScaleCheck", "FrameRadio", "AdjZoneCheck"}),
       nullptr,
       {"ScaleRadio1", "AnyScaleCheck", "DenomEdit", "DpiEdit", "GridStepEdit", "FrameRadio",
        "AdjZoneCheck", "WestRadio", "OKButton", "CancelButton"}},
      {"pages",
       [&] { ShowPrnPagesFrm(0, s1, s2, b, b2); },
       nullptr,
       "StartEdit",
       {"StartEdit", "PageEdit", "LastCheck", "OKButton", "CancelButton"}},
      {"indent", [&] { ShowOtstupFrm(0, i); }, nullptr, nullptr, {"IndentEdit"}},
      {"colour editor",  // the boxes only show the bars' values
       [&] { ShowCreaColLibForm(0); },
       nullptr,
       "ScrollBar1",
       {"ScrollBar1", "ScrollBar2", "ScrollBar3", "SaveButton", "CancelButton"}},
      {"colour picker", [&] { ShowColLibFrm(0, c1, c2, b, b2, i, b3, b4, b5); }, nullptr, nullptr,
       numbered("PenBtn", {0, 1, 2, 3, 4, 5}) + Names{"WidthSpin"} +
           numbered("BrushBtn", {0, 1, 2, 3, 4, 5, 6, 7}) +
           Names{"EditR", "EditG", "EditB", "EditColor", "ForSelectedRadio", "OKButton",
                 "CancelButton"}},
      {"layer picker",
       [&] { topo::showSloiObj(0, folder_, s1, i); },
       nullptr,
       nullptr,
       {"ListBox1", "OkBitBtn", "CloseBitBtn"}},
      {"layer filter",
       [&] { topo::showViewSloys(0, folder_, 10, codes, b); },
       nullptr,
       nullptr,
       {"SpeedButton1", "CheckListBox1", "ShowBitBtn", "CloseBitBtn"}},
      {"region list",  // the box only shows the name picked
       [&] { ShowVyborOblFrm(0, dir_.string(), s1, s2); },
       nullptr,
       nullptr,
       {"ListBox1", "OkBitBtn"}},
      {"district list",
       [&] { ShowAreaTumsFrm(0, dir_.string(), "R", s1, s2); },
       nullptr,
       nullptr,
       {"ListBox1", "OkBitBtn", "CancelBitBtn"}},
      {"font view",
       [&] { ShowFontViewFrm(0, "Aa", "Sans", 12, 0, 0, 2.5); },
       nullptr,
       nullptr,
       {"OKButton"}},
      {"font replacement",  // the old font's boxes only show
       [&] { ChangeFontFrm(0, "Aa", "Sans", 18, 0, 0, 0, 0xFF, "Serif", 20, 1, 1, c1, dbl, b); },
       nullptr,
       "NewHeightEdit",
       {"NewREdit", "NewGEdit", "NewBEdit", "NewHeightEdit", "OKButton", "CancelButton"}},
  };
  for (const ChainCase& c : cases) walk(c);
}

// The paper-size window stays open without a modal loop; its two boxes take Tab in turn.
TEST_F(TabOrder, ThePaperSizeWindowGoesFromWidthToHeight) {
  topo::TParerSizeFrm* form = OpenParerSizeFrm(0, "210", "297");
  ASSERT_NE(form, nullptr);
  auto* dialog = reinterpret_cast<QDialog*>(form);
  dialog->activateWindow();
  QApplication::processEvents();
  dialog->findChild<QWidget*>(QStringLiteral("WidthEdit"))->setFocus();
  const Names walk = topotest::tabWalk(*dialog);
  CloseParerSizeFrm(form);
  EXPECT_EQ(walk, (Names{"WidthEdit", "HeightEdit"}));
}

// The fault the users met: "X, Tab, Y" put Y into the B output of the converter.
TEST_F(TabOrder, XTabYFillsTheTwoInputsOfThePlaneConverter) {
  std::string x, y, b, l;
  driver_.run([&] { ShowTrapFrm(0, 'N', 100000, "N-37-144", ""); },
              [&](QDialog& d) {
                d.activateWindow();
                QApplication::processEvents();
                typeText("6100000");
                press(Qt::Key_Tab);
                typeText("7512345");
                x = DialogDriver::text(d, "Edit17");
                y = DialogDriver::text(d, "Edit18");
                b = DialogDriver::text(d, "Edit19");
                l = DialogDriver::text(d, "Edit20");
              });
  EXPECT_EQ(x, "6100000");
  EXPECT_EQ(y, "7512345");
  EXPECT_EQ(b, "");
  EXPECT_EQ(l, "");
}

// "41 Tab 30 Tab 15" is 41 degrees 30 minutes 15 seconds of latitude, and Enter accepts.
TEST_F(TabOrder, TheControlPointIsTypedRowByRow) {
  double x = 0, y = 0, h = 0, ldeg = 0;
  uint8_t kind = 9;
  driver_.run([&] { ShowOrnDlgFrm(0, 0, x, y, h, ldeg, kind); },
              [&](QDialog& d) {
                d.activateWindow();
                QApplication::processEvents();
                press(Qt::Key_A, Qt::ControlModifier);  // the first field's own text
                for (const char* part : {"41", "30", "15", "69", "12", "5.5"}) {
                  typeText(part);
                  press(Qt::Key_Tab);
                }
                // Round the ring back to the first field, then Enter.
                while (focused() != "EditBDeg") press(Qt::Key_Tab);
                press(Qt::Key_Return);
              });
  const double deg = std::numbers::pi / 180;
  EXPECT_EQ(kind, 2);
  EXPECT_NEAR(x, (41 + 30 / 60.0 + 15 / 3600.0) * deg, 1e-12);
  EXPECT_NEAR(y, (69 + 12 / 60.0 + 5.5 / 3600.0) * deg, 1e-12);
  EXPECT_EQ(ldeg, 69);
}

// Enter in the layer picker is OK: the layer selected is handed back.
TEST_F(TabOrder, EnterInTheLayerPickerTakesTheLayerSelected) {
  std::string name = "old";
  int32_t index = 99;
  bool closedByEnter = false;
  driver_.run([&] { topo::showSloiObj(0, folder_, name, index); },
              [&](QDialog& d) {
                d.activateWindow();
                QApplication::processEvents();
                DialogDriver::widget(d, "ListBox1").setFocus();
                press(Qt::Key_Down);
                press(Qt::Key_Down);
                press(Qt::Key_Return);
                // Still open here means Enter did nothing; the driver then closes it.
                closedByEnter = !d.isVisible() && d.result() == QDialog::Accepted;
              });
  EXPECT_TRUE(closedByEnter);
  EXPECT_EQ(name, "B");
  EXPECT_EQ(index, 1);
}

}  // namespace

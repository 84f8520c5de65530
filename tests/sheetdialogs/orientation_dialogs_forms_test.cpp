// The orientation dialogs on their real widgets, through the built plug-in as the editor
// loads it: the coordinate entry with each way of filling and closing it, the residual
// grid, and the residual viewer on good, short and missing files.
#include <gtest/gtest.h>
#include <topokit/sheetdialogs.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "dialog_driver.h"
#include "files/files.h"
#include "numbers/errors.h"
#include "orientation/orientation_dialogs.h"
#include "plugins.h"
#include "sheet_support.h"
#include "text/text.h"

namespace {

using sheettest::rad;
using topotest::DialogDriver;

// The cast is unchecked, so the name must belong to a QLineEdit in the dialog; another widget type
// would be undefined behaviour.
QLineEdit& edit(QDialog& d, const char* name) {
  return static_cast<QLineEdit&>(DialogDriver::widget(d, name));
}

// Typing as the user does, so that the field's edit reactions run.
void typeKeys(QDialog& d, const char* name, const std::string& text) {
  // The characters go in at the cursor and nothing is cleared first, so a field that already holds
  // text keeps it.
  QLineEdit& e = edit(d, name);
  e.setFocus();
  for (const QChar c : QString::fromStdString(text)) {
    // The key code is 0 because a line edit inserts the text carried by the event, which spares a
    // key mapping for digits, points, commas and signs. sendEvent() delivers at once, so the
    // reactions to one character have run before the next is sent.
    QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&e, &down);
  }
}

// Selecting everything first lets a single Backspace empty the field whatever its length. Qt
// treats this as an edit by the user, which a setText() call would not be.
void eraseKeys(QDialog& d, const char* name) {
  QLineEdit& e = edit(d, name);
  e.setFocus();
  e.selectAll();
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(&e, &down);
}

const char* const kRect[] = {"EditX", "EditY", "EditH"};
// The order is that of the expected texts in the tests: latitude degrees, minutes, seconds, the
// same for longitude, then the height. Reordering the names breaks those comparisons.
const char* const kGeo[] = {"EditBDeg", "EditBMin", "EditBSec", "EditLDeg",
                            "EditLMin", "EditLSec", "EditGeoH"};

// The defaults are marks for "not written": the dialog gives kinds 0, 1 and 2 in these tests, so 9
// can only be the starting value, and a height or ldeg still at -1 was left alone. x and y have no
// default because they carry the incoming point.
struct Entry {
  double x, y, h = -1, ldeg = -1;
  uint8_t kind = 9;
};

class OrnDialog : public sheettest::WithGeocalc {
 protected:
  // Runs one dialog from opening to closing. The fields of e are passed by reference, going in as
  // the point to show and coming back as whatever the call wrote. A test that expects an error box
  // can't use this helper, since it requires that no message appeared.
  Entry show(uint8_t mode, double b, double l, const DialogDriver::Script& script) {
    Entry e{b, l};
    auto* f = plugin_.fn<topokit::ShowOrnDlgFrmFn>(topokit::kShowOrnDlgFrm);
    EXPECT_NE(f, nullptr);
    // A fatal ASSERT is not possible in a function that returns a value, so the pointer is checked
    // again here to keep a failed lookup from being called.
    if (f != nullptr) driver_.run([&] { f(0, mode, e.x, e.y, e.h, e.ldeg, e.kind); }, script);
    EXPECT_TRUE(driver_.sawDialog());
    EXPECT_TRUE(driver_.messages().empty());
    return e;
  }
  // The angle that accepting an untouched dialog should return: formatted into the three fields
  // and read back. The seconds are shown to two decimals, so 0.7 rad, which is 40° 6' 25.364",
  // comes back as 40° 6' 25.36" and not as 0.7 exactly.
  static double shownRadians(double r) {
    const auto t = topo::dmsFieldTexts(r);
    return topo::dmsToRad(topo::readReal(t[0]), topo::readReal(t[1]), topo::readReal(t[2]));
  }

  DialogDriver driver_;
  topotest::Loaded plugin_{"Sheetdialogs.so"};
};

TEST_F(OrnDialog, ShowsTheIncomingPointAndAcceptingReturnsItAsShown) {
  std::string title, groups[2], ok, cancel;
  std::vector<std::string> geo;
  // Each flag starts at the value its check rejects, so a script that never ran can't pass.
  bool hVisible = true, focusOnB = false;
  const Entry e = show(0, 0.7, 1.2, [&](QDialog& d) {
    title = d.windowTitle().toStdString();
    for (const char* n : kGeo) geo.push_back(DialogDriver::text(d, n));
    // Joined with "or", so the later check for false proves that every one of the three height
    // widgets is hidden in mode 0.
    hVisible = DialogDriver::widget(d, "EditH").isVisible() ||
               DialogDriver::widget(d, "EditGeoH").isVisible() ||
               DialogDriver::widget(d, "LabelH").isVisible();
    focusOnB = d.focusWidget() == &DialogDriver::widget(d, "EditBDeg");
    ok = DialogDriver::text(d, "OkButton");
    cancel = DialogDriver::text(d, "CancelButton");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(DialogDriver::text(d, kRect[i]), "");
    DialogDriver::click(d, "OkButton");
  });
  EXPECT_EQ(title, "Геодезические координаты");
  EXPECT_EQ(ok, "Принять");
  EXPECT_EQ(cancel, "Cancel");
  // 0.7 rad is 40° 6' 25.36" and 1.2 rad is 68° 45' 17.77". Minutes below ten are padded with a
  // space to two places, and the last text is the empty height.
  const std::vector<std::string> want = {"40", " 6", "25.36", "68", "45", "17.77", ""};
  EXPECT_EQ(geo, want);
  EXPECT_FALSE(hVisible);
  EXPECT_TRUE(focusOnB);
  EXPECT_EQ(e.kind, 2);
  EXPECT_DOUBLE_EQ(e.x, shownRadians(0.7));
  EXPECT_DOUBLE_EQ(e.y, shownRadians(1.2));
  EXPECT_NEAR(e.x, 0.7, rad(0, 0, 0.005));
  // ldeg is the content of the longitude degree field alone, 68, while the whole angle is in y.
  // The empty height is written as 0, not left at -1.
  EXPECT_EQ(e.ldeg, 68);
  EXPECT_EQ(e.h, 0);
}

TEST_F(OrnDialog, TypingRectangularCoordinatesEmptiesTheGeographicOnes) {
  std::vector<std::string> geoAfter;
  std::string x;
  bool hVisible = false, focusOnX = false;
  const Entry e = show(1, rad(40, 6, 59.93), 1.2, [&](QDialog& d) {
    // Joined with "and", unlike the check for mode 0: in mode 1 all the height widgets must be
    // visible, and the focus starts on X instead of the latitude degrees.
    hVisible = DialogDriver::widget(d, "EditH").isVisible() &&
               DialogDriver::widget(d, "EditGeoH").isVisible() &&
               DialogDriver::widget(d, "LabelGeoH").isVisible();
    focusOnX = d.focusWidget() == &DialogDriver::widget(d, "EditX");
    EXPECT_EQ(DialogDriver::text(d, "EditBMin"), " 7");  // the carry at 59.9"
    EXPECT_EQ(DialogDriver::text(d, "EditBSec"), "0.00");
    typeKeys(d, "EditX", "4573990.5");
    typeKeys(d, "EditY", "516750.25");
    typeKeys(d, "EditH", "312");
    x = DialogDriver::text(d, "EditX");
    for (const char* n : kGeo) geoAfter.push_back(DialogDriver::text(d, n));
    DialogDriver::click(d, "OkButton");
  });
  EXPECT_TRUE(hVisible);
  EXPECT_TRUE(focusOnX);
  EXPECT_EQ(x, "4573990.5");  // the first character typed is kept
  EXPECT_EQ(geoAfter, std::vector<std::string>(7, ""));
  EXPECT_EQ(e.kind, 1);
  EXPECT_EQ(e.x, 4573990.5);
  EXPECT_EQ(e.y, 516750.25);
  EXPECT_EQ(e.h, 312);
  // A rectangular entry has no longitude, yet ldeg is still written: 0 replaces the starting -1.
  EXPECT_EQ(e.ldeg, 0);
}

TEST_F(OrnDialog, TypingGeographicCoordinatesEmptiesTheRectangularOnes) {
  std::vector<std::string> rectAfter;
  const Entry e = show(1, 0.7, 1.2, [&](QDialog& d) {
    typeKeys(d, "EditX", "100");
    typeKeys(d, "EditY", "200");
    typeKeys(d, "EditH", "5");
    typeKeys(d, "EditLMin", "1");  // the typing above emptied the group; refill one
    // Taken after a single character in one geographic field, which shows that one keystroke is
    // enough to empty all three rectangular fields.
    for (const char* n : kRect) rectAfter.push_back(DialogDriver::text(d, n));
    // Without this the field would still hold "1" and the minutes typed below would become "130".
    eraseKeys(d, "EditLMin");
    typeKeys(d, "EditBDeg", "41");
    typeKeys(d, "EditBMin", "30");
    typeKeys(d, "EditLDeg", "-0");
    typeKeys(d, "EditLMin", "30");
    typeKeys(d, "EditGeoH", "455.5");
    DialogDriver::click(d, "OkButton");
  });
  EXPECT_EQ(rectAfter, std::vector<std::string>(3, ""));
  EXPECT_EQ(e.kind, 2);
  // The seconds fields were never refilled, so this also shows that empty seconds count as zero.
  EXPECT_NEAR(e.x, rad(41, 30), 1e-15);
  // Mended: "-0" degrees with 30 minutes is -0.5°, not +0.5°.
  EXPECT_NEAR(e.y, -rad(0, 30), 1e-15);
  // The value is -0.0, which compares equal to 0, so only the sign bit can show that the minus was
  // kept.
  EXPECT_TRUE(std::signbit(e.ldeg));
  EXPECT_EQ(e.h, 455.5);
}

TEST_F(OrnDialog, CancelAndTheCloseBoxGiveKindZero) {
  // After Cancel the coordinates are still written as for an accepted entry.
  const Entry cancelled = show(0, 0.7, 1.2, [](QDialog& d) {
    typeKeys(d, "EditX", "10");
    typeKeys(d, "EditY", "20");
    DialogDriver::click(d, "CancelButton");
  });
  EXPECT_EQ(cancelled.kind, 0);
  EXPECT_EQ(cancelled.x, 10);
  EXPECT_EQ(cancelled.y, 20);
  EXPECT_EQ(cancelled.ldeg, 0);
  // Closing the window also gives kind 0, and the coordinates are written from the untouched
  // fields, hence the rounded angle below.
  const Entry closed = show(0, 0.7, 1.2, [](QDialog& d) { d.close(); });
  EXPECT_EQ(closed.kind, 0);
  EXPECT_DOUBLE_EQ(closed.x, shownRadians(0.7));
  const Entry escaped = show(0, 0.7, 1.2, [](QDialog& d) {
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to a line edit, not to the dialog: the field leaves Escape unhandled, it passes
    // up to the parent, and QDialog rejects on it.
    QApplication::sendEvent(&edit(d, "EditLSec"), &esc);
  });
  EXPECT_EQ(escaped.kind, 0);
  // Enter accepts, as the default button does.
  const Entry entered = show(0, 0.7, 1.2, [](QDialog& d) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&edit(d, "EditLSec"), &enter);
  });
  EXPECT_EQ(entered.kind, 2);
}

// The closing reads each field once: a comma entry is taken as typed; a refused entry
// keeps the form open, and a cancel then gives the field its opening text back, so that
// the group it emptied no longer counts as filled.
TEST_F(OrnDialog, TheClosingReadsTheFieldsAsTheCheckTookThem) {
  // show() also checks that no message appeared, so a decimal comma must pass without complaint:
  // "4573990,5" is read as 4573990.5.
  const Entry typed = show(1, 0.7, 1.2, [](QDialog& d) {
    typeKeys(d, "EditX", "4573990,5");
    typeKeys(d, "EditY", "516750,25");
    typeKeys(d, "EditH", "-12,5");
    DialogDriver::click(d, "OkButton");
  });
  EXPECT_EQ(typed.kind, 1);
  EXPECT_EQ(typed.x, 4573990.5);
  EXPECT_EQ(typed.y, 516750.25);
  EXPECT_EQ(typed.h, -12.5);
  EXPECT_EQ(typed.ldeg, 0);

  Entry e{0.7, 1.2};
  bool openAfterOk = false;
  auto* f = plugin_.fn<topokit::ShowOrnDlgFrmFn>(topokit::kShowOrnDlgFrm);
  ASSERT_NE(f, nullptr);
  // The plug-in is called directly instead of through show(), because an error box is expected
  // here.
  driver_.run([&] { f(0, 0, e.x, e.y, e.h, e.ldeg, e.kind); },
              [&](QDialog& d) {
                // 1e400 is beyond the largest double, about 1.8e308, so OK has to refuse it
                // although it is well formed as a number.
                typeKeys(d, "EditX", "1e400");
                typeKeys(d, "EditY", "2");
                DialogDriver::click(d, "OkButton");
                // Must be read between the two clicks: the cancel closes the form, and only here
                // can the refusal be seen.
                openAfterOk = d.isVisible();
                DialogDriver::click(d, "CancelButton");
              });
  EXPECT_TRUE(openAfterOk);
  // Exactly one message: the refused OK gives it and the cancel adds none.
  ASSERT_EQ(driver_.messages().size(), 1u);
  EXPECT_NE(driver_.messages()[0].find("1e400"), std::string::npos) << driver_.messages()[0];
  // X had no text when the dialog opened and the geographic fields were emptied by the
  // typing: nothing is filled, so the outputs keep the host's values.
  EXPECT_EQ(e.kind, 0);
  EXPECT_EQ(e.x, 0.7);
  EXPECT_EQ(e.y, 1.2);
  EXPECT_EQ(e.h, -1);
  EXPECT_EQ(e.ldeg, -1);
}

TEST_F(OrnDialog, EmptyGroupsLeaveTheOutputsAsTheyWere) {
  const Entry e = show(1, 0.7, 1.2, [](QDialog& d) {
    eraseKeys(d, "EditBDeg");    // one degree field empty: no geographic entry
    typeKeys(d, "EditX", "10");  // X without Y: no rectangular entry
    DialogDriver::click(d, "OkButton");
  });
  // Accepting with no complete group is reported as kind 0, so kind is written while the other
  // four outputs keep their values.
  EXPECT_EQ(e.kind, 0);
  EXPECT_EQ(e.x, 0.7);
  EXPECT_EQ(e.y, 1.2);
  EXPECT_EQ(e.h, -1);
  EXPECT_EQ(e.ldeg, -1);
}

TEST_F(OrnDialog, AnIncomingValueThatIsNotANumberReachesTheHost) {
  auto* f = plugin_.fn<topokit::ShowOrnDlgFrmFn>(topokit::kShowOrnDlgFrm);
  double x = std::numeric_limits<double>::quiet_NaN(), y = 1, h = 0, ldeg = 0;
  uint8_t kind = 9;
  // Called without the driver, so no script would close a dialog: the exception has to arrive
  // before the form waits for input. It must also cross the library boundary with its type intact.
  EXPECT_THROW(f(0, 0, x, y, h, ldeg, kind), topo::MathError);
  // Still the starting value: the failed call reports nothing through its outputs.
  EXPECT_EQ(kind, 9);
}

class ResidualDialogs : public ::testing::Test {
 protected:
  DialogDriver driver_;
  topotest::Loaded plugin_{"Sheetdialogs.so"};
  sheettest::TempDir tmp_;
};

TEST_F(ResidualDialogs, TheGridShowsEveryResidualButElementZero) {
  // Element 0 holds 99s that must appear nowhere in the grid; grid row r shows element r + 1. The
  // value -0.004 is there to show that rounding to zero keeps the minus sign, giving "-0.00".
  const std::vector<topo::RDn> resid = {{99, 99}, {0.25, -1.5}, {-0.004, 12.5}, {3, 4}};
  std::vector<std::string> heads, cells;
  int rows = -1;
  std::string title, heading, ok;
  driver_.run([&] { plugin_.fn<topokit::ShowRezOrnFrmFn>(topokit::kShowRezOrnFrm)(0, resid); },
              [&](QDialog& d) {
                title = d.windowTitle().toStdString();
                heading = DialogDriver::text(d, "Label1");
                ok = DialogDriver::text(d, "BitBtn1");
                auto& g = static_cast<QTableWidget&>(DialogDriver::widget(d, "StringGrid1"));
                rows = g.rowCount();
                for (int c = 0; c < 3; ++c)
                  heads.push_back(g.horizontalHeaderItem(c)->text().toStdString());
                for (int r = 0; r < g.rowCount(); ++r)
                  for (int c = 0; c < 3; ++c) cells.push_back(g.item(r, c)->text().toStdString());
                DialogDriver::click(d, "BitBtn1");
              });
  EXPECT_EQ(title, "Результаты ориентирования");
  EXPECT_EQ(heading, "Расхождения на ориентирных точках");
  EXPECT_EQ(ok, "OK");
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(heads, (std::vector<std::string>{"Номер точки", "   dx(м)", "   dy(м)"}));
  EXPECT_EQ(cells, (std::vector<std::string>{"   1", "0.25", "-1.50", "   2", "-0.00", "12.50",
                                             "   3", "3.00", "4.00"}));
  // An empty array shows the header alone.
  driver_.run([&] { plugin_.fn<topokit::ShowRezOrnFrmFn>(topokit::kShowRezOrnFrm)(0, {}); },
              [&](QDialog& d) {
                // rows still holds 3 from the first dialog, so the 0 expected below also proves
                // that this script ran.
                rows =
                    static_cast<QTableWidget&>(DialogDriver::widget(d, "StringGrid1")).rowCount();
              });
  EXPECT_EQ(rows, 0);
}

// The viewer reads its file once its window runs; the script waits for the lines or
// the error box.
struct Viewed {
  // Plain copies taken while the dialog is open, so that the checks need no widget after it has
  // closed.
  std::vector<std::string> lines;
  bool tool = false;
  std::string title;
};

TEST_F(ResidualDialogs, TheViewerOnGoodShortAndMissingFiles) {
  // Opens the viewer on path and returns what it showed. wantLines and wantMessage say what to
  // wait for; wantLines of 0 means that no line is awaited. Messages are cleared first, so those
  // present afterwards belong to this call alone.
  const auto view = [&](const std::string& path, size_t wantLines, bool wantMessage) {
    Viewed v;
    driver_.clearMessages();
    auto* show = plugin_.fn<topokit::ShowOrnPresizFrmFn>(topokit::kShowOrnPresizFrm);
    driver_.run([&] { show(0, path); },
                [&](QDialog& d) {
                  auto& memo = static_cast<QPlainTextEdit&>(DialogDriver::widget(d, "Memo1"));
                  const auto ready = [&] {
                    // An empty text edit still counts one block, so blockCount() alone would
                    // report a first line before anything was read.
                    const bool linesIn =
                        wantLines == 0 || (!memo.toPlainText().isEmpty() &&
                                           static_cast<size_t>(memo.blockCount()) >= wantLines);
                    return linesIn && (!wantMessage || !driver_.messages().empty());
                  };
                  QElapsedTimer clock;
                  clock.start();
                  // The events have to be processed here, or the viewer would never get to read
                  // its file. After five seconds the wait just ends, and the checks on the
                  // returned lines and messages report what is missing.
                  while (clock.elapsed() < 5000 && !ready())
                    QApplication::processEvents(QEventLoop::AllEvents, 5);
                  v.title = d.windowTitle().toStdString();
                  // Qt::Tool is made of several bits, some shared with Qt::Dialog, so a plain
                  // non-zero test would accept an ordinary dialog too.
                  v.tool = (d.windowFlags() & Qt::Tool) == Qt::Tool;
                  const QString text = memo.toPlainText();
                  // Splitting an empty text gives one empty string, which would look like a line.
                  if (!text.isEmpty())
                    for (const QString& l : text.split(QLatin1Char('\n')))
                      v.lines.push_back(l.toStdString());
                });
    return v;
  };
  // The file layout is a 32-bit count followed by dx and dy as doubles for each point.
  topo::ByteWriter good;
  good.i32(2);
  for (const double v : {0.25, -1.5, 12.345, 0.0}) good.f64(v);
  const std::string goodPath = (tmp_.path / "good.dor").string();
  topo::replaceFile(goodPath, good.bytes());
  const Viewed ok = view(goodPath, 2, false);
  EXPECT_EQ(ok.title, "Результаты ориентирования");
  EXPECT_TRUE(ok.tool);
  EXPECT_EQ(ok.lines,
            (std::vector<std::string>{"1  dx= 0.25  dy= -1.50", "2  dx= 12.35  dy= 0.00"}));
  EXPECT_TRUE(driver_.messages().empty());
  // A file name in code page 1251 ("Проба.dor") is the bytes it is, not UTF-8.
  const std::string cp1251Path = tmp_.path.string() + "/\xCF\xF0\xEE\xE1\xE0.dor";
  topo::replaceFile(cp1251Path, good.bytes());
  EXPECT_EQ(view(cp1251Path, 2, false).lines, ok.lines);
  EXPECT_TRUE(driver_.messages().empty());

  topo::ByteWriter cut;
  cut.i32(4);
  for (const double v : {1.0, 2.0, 3.0}) cut.f64(v);
  const std::string cutPath = (tmp_.path / "cut.dor").string();
  topo::replaceFile(cutPath, cut.bytes());
  const Viewed shortFile = view(cutPath, 1, true);
  EXPECT_EQ(shortFile.lines, std::vector<std::string>{"1  dx= 1.00  dy= 2.00"});
  ASSERT_EQ(driver_.messages().size(), 1u);
  EXPECT_NE(driver_.messages()[0].find(cutPath), std::string::npos);

  // The path is read as named: no extension is added.
  const std::string missing = (tmp_.path / "good").string();
  // good.dor exists in the same directory, so if an extension were added the file would open and
  // the expected message would not come.
  const Viewed none = view(missing, 0, true);
  EXPECT_TRUE(none.lines.empty());
  ASSERT_EQ(driver_.messages().size(), 1u);
  EXPECT_NE(driver_.messages()[0].find(missing), std::string::npos);
}

}  // namespace

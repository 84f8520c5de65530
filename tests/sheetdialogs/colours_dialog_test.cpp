// The colour library's editor and picker on their real widgets. The library file lies
// in the program's folder, which the tests share: each test holds a lock on that folder,
// starts from no file, and puts back what was there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <cstdio>
#include <optional>
#include <utility>

#include "colours/colour_forms.h"
#include "colours/colours.h"
#include "dialog_driver.h"
#include "files/files.h"
#include "loader/dynlib.h"
#include "sheet_support.h"

namespace {

using topotest::DialogDriver;

// Tests derived from this fixture run one at a time even across processes, since they all use the
// one library file at path_. The log takes the dialogs' messages, so a test can compare their
// texts.
class ColourDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is opened only to have a descriptor for flock. A second test process waits at the
    // lock until the holder closes its descriptor.
    lock_ = ::open(topo::programFolder().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(lock_, 0);
    ASSERT_EQ(::flock(lock_, LOCK_EX), 0);
    path_ = topo::colorLibPath();
    if (topo::FileExists(path_)) {
      // saved_ stays empty when there was no library, which keeps "no file" apart from "a file of
      // zero bytes" when TearDown restores the folder.
      saved_ = topo::readFileBytes(path_);
      std::filesystem::remove(path_);
    }
  }
  void TearDown() override {
    // Whatever the test left goes first, so that without a saved library the folder ends up with
    // no file at all.
    std::filesystem::remove(path_);
    if (saved_) topo::replaceFile(path_, *saved_);
    // Closing the descriptor releases the lock. It comes last, so the next process to get the lock
    // finds the library already put back.
    if (lock_ >= 0) ::close(lock_);
  }

  std::vector<std::string> savedLines() const { return topo::readTextLines(path_); }
  void writeLib(const std::vector<std::string>& lines) const { topo::writeTextLines(path_, lines); }

  // Sends only the press, without a release, straight to the widget's centre; the swatches react
  // to the press itself.
  static void press(QDialog& d, const char* name) {
    QWidget& w = DialogDriver::widget(d, name);
    const QPointF at(w.width() / 2.0, w.height() / 2.0);
    QMouseEvent down(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &down);
  }
  // The number holds red in the lowest byte and blue in the highest: pure red is 0x0000FF, pure
  // blue 0xFF0000.
  static uint32_t swatch(QDialog& d, const char* name) {
    return static_cast<topo::Swatch&>(DialogDriver::widget(d, name)).color();
  }

  std::string path_;
  DialogDriver driver_;
  sheettest::MessageLog log_;

 private:
  int lock_ = -1;
  std::optional<std::vector<uint8_t>> saved_;
};

TEST_F(ColourDialogs, EditorSavesWhiteWhenThereWasNoLibrary) {
  std::string title, hint, boxR;
  driver_.run([] { ShowCreaColLibForm(0); },
              [&](QDialog& d) {
                title = d.windowTitle().toStdString();
                hint = DialogDriver::hint(d, "SaveButton");
                boxR = DialogDriver::text(d, "Edit1");
                DialogDriver::click(d, "SaveButton");
              });
  EXPECT_EQ(title, "Создание библиотеки цветов");
  EXPECT_EQ(hint, "Сохранить");
  EXPECT_EQ(boxR, "0");
  // A missing library is no error: the eighteen swatches start white, are saved as one line each,
  // and no message appears.
  EXPECT_EQ(savedLines(), std::vector<std::string>(18, "clWhite"));
  EXPECT_TRUE(log_.texts.empty());
}

TEST_F(ColourDialogs, EditorNormalisesWhatItReadAndWritesTheMixedColour) {
  std::vector<std::string> lines(18, "clNavy");
  lines[1] = "$000000FF";  // pure red in hexadecimal
  // Names are read without regard to case and written back in their usual spelling, here as
  // clBtnFace.
  lines[2] = "clbtnface";
  writeLib(lines);
  uint32_t second = 0, mixedShown = 0;
  std::string boxes;
  driver_.run([] { ShowCreaColLibForm(0); },
              [&](QDialog& d) {
                second = swatch(d, "Shape2");
                // The first two bars set red and green while the third stays at 0. Red 255, green
                // 128 and blue 0 make 0x80 << 8 | 0xFF = 0x000080FF.
                static_cast<QScrollBar&>(DialogDriver::widget(d, "ScrollBar1")).setValue(255);
                static_cast<QScrollBar&>(DialogDriver::widget(d, "ScrollBar2")).setValue(128);
                boxes = DialogDriver::text(d, "Edit1") + " " + DialogDriver::text(d, "Edit2") +
                        " " + DialogDriver::text(d, "Edit3");
                mixedShown = swatch(d, "MixShape");
                press(d, "Shape1");
                DialogDriver::click(d, "SaveButton");
              });
  EXPECT_EQ(second, 0x0000FFu);
  EXPECT_EQ(boxes, "255 128 0");
  EXPECT_EQ(mixedShown, 0x000080FFu);
  std::vector<std::string> expected(18, "clNavy");
  expected[0] = "$000080FF";
  expected[1] = "clRed";
  expected[2] = "clBtnFace";
  EXPECT_EQ(savedLines(), expected);
}

// Cancel, Escape and the close box: the dialog closes and nothing is written.
TEST_F(ColourDialogs, EditorCancelEscapeAndTheCloseBoxWriteNothing) {
  const std::pair<const char*, DialogDriver::Script> ways[] = {
      {"Cancel", [](QDialog& d) { DialogDriver::click(d, "CancelButton"); }},
      {"Escape", DialogDriver::escape},
      {"close box", DialogDriver::close},
  };
  for (const auto& [way, close] : ways) {
    SCOPED_TRACE(way);
    bool closed = false;
    driver_.run([] { ShowCreaColLibForm(0); },
                [&, close = close](QDialog& d) {
                  press(d, "Shape1");  // black onto a white swatch
                  close(d);
                  closed = !d.isVisible();
                });
    EXPECT_TRUE(closed);
    // Holds for each way in turn because SetUp removed the file and no earlier pass may have
    // created it.
    EXPECT_FALSE(topo::FileExists(path_));
  }
}

TEST_F(ColourDialogs, ABadLineIsReportedOnceAndTheOthersAreRead) {
  // Four lines with the third unreadable: both faults, the bad line and the fourteen missing ones,
  // must arrive in a single message. clBlue must still reach swatch 4, so a bad line keeps its
  // place and does not shift the later ones.
  writeLib({"clRed", "clLime", "no colour", "clBlue"});
  uint32_t first = 0, second = 0, third = 0, fourth = 0, fifth = 0;
  driver_.run([] { ShowCreaColLibForm(0); },
              [&](QDialog& d) {
                first = swatch(d, "Shape1");
                second = swatch(d, "Shape2");
                third = swatch(d, "Shape3");
                fourth = swatch(d, "Shape4");
                fifth = swatch(d, "Shape5");
              });
  EXPECT_TRUE(driver_.sawDialog());
  ASSERT_EQ(log_.texts.size(), 1u);
  EXPECT_EQ(log_.texts[0], path_ +
                               ": line 3 is not a colour: 'no colour'; the file ends after line "
                               "4, lines 5 to 18 are missing. Those colours keep their default.");
  EXPECT_EQ(first, 0x0000FFu);
  EXPECT_EQ(second, 0x00FF00u);
  EXPECT_EQ(third, topo::kWhite);
  EXPECT_EQ(fourth, 0xFF0000u);
  EXPECT_EQ(fifth, topo::kWhite);
}

// Opening a library whose line 3 is bad and saving it unchanged keeps the fifteen
// good colours after it; the bad line becomes the white its swatch showed.
TEST_F(ColourDialogs, SavingAfterABadLineKeepsTheColoursAfterIt) {
  std::vector<std::string> lines;
  for (int k = 0; k < 18; ++k) {
    char text[16];
    // Each line gets its own colour, so a lost or shifted line would show. For k = 5 the text is
    // $00050A69: 5, 10 and 105 in hexadecimal. None of these colours may have a name, or saving
    // would replace the digits with it.
    std::snprintf(text, sizeof text, "$00%02X%02X%02X", k, 2 * k, 100 + k);
    lines.push_back(text);
  }
  lines[2] = "clGreenish";
  writeLib(lines);
  driver_.run([] { ShowCreaColLibForm(0); },
              [](QDialog& d) { DialogDriver::click(d, "SaveButton"); });
  ASSERT_EQ(log_.texts.size(), 1u);
  EXPECT_NE(log_.texts[0].find("line 3 is not a colour: 'clGreenish'"), std::string::npos)
      << log_.texts[0];
  std::vector<std::string> expected = lines;
  expected[2] = "clWhite";
  EXPECT_EQ(savedLines(), expected);
}

// The message quotes the line as the characters it is: a message box that took it for
// markup would read the device it names until memory ran out.
TEST_F(ColourDialogs, ABadLineIsQuotedInAPlainMessageBox) {
  const std::string line = "<img src=\"/dev/zero\"><b>x</b>";
  std::vector<std::string> lines(18, "clNavy");
  lines[0] = line;
  writeLib(lines);
  // An empty sink sends messages to the real box, where the driver can record them and whether
  // they were plain text. The fixture's own sink is kept and put back before the assertions, since
  // a failing ASSERT leaves the test at once.
  const topo::MessageSink log = topo::setMessageSink({});  // the real message box
  driver_.run([] { ShowCreaColLibForm(0); }, nullptr);
  topo::setMessageSink(log);
  ASSERT_EQ(driver_.messages().size(), 1u);
  EXPECT_TRUE(driver_.messagesPlain()[0]);
  EXPECT_EQ(driver_.messages()[0],
            path_ + ": line 1 is not a colour: '" + line + "'. Those colours keep their default.");
}

TEST_F(ColourDialogs, AFailedSaveIsReportedAndTheDialogStaysOpen) {
  // A folder in the file's place cannot be replaced by the file.
  std::filesystem::create_directory(path_);
  bool openAfterSave = false;
  driver_.run([] { ShowCreaColLibForm(0); },
              [&](QDialog& d) {
                DialogDriver::click(d, "SaveButton");
                openAfterSave = d.isVisible();
                // The failed save leaves the dialog open, so the script has to close it by another
                // button.
                DialogDriver::click(d, "CancelButton");
              });
  // Looked up before the clean-up below, which in turn runs before the assertions so that the
  // folder is gone even if one fails.
  const bool stillAFolder = std::filesystem::is_directory(path_);
  std::filesystem::remove_all(path_);
  EXPECT_TRUE(openAfterSave);
  EXPECT_TRUE(stillAFolder);
  ASSERT_EQ(log_.texts.size(), 1u);
  EXPECT_NE(log_.texts[0].find("ColorLib.txt"), std::string::npos) << log_.texts[0];
}

// Receives the picker's outputs. The starting values differ from what the tests expect back, so an
// output the export never wrote is noticed: a flag left at 9 is neither 0 nor 1.
struct Picked {
  uint32_t pen = 1, brush = 1;
  uint8_t penStyle = 9, brushStyle = 9;
  int32_t width = -7;
  uint8_t accepted = 9, selected = 9, all = 9;
};

class ColourPicker : public ColourDialogs {
 protected:
  Picked pick(const DialogDriver::Script& script) {
    Picked p;
    driver_.run(
        [&] {
          ShowColLibFrm(0, p.pen, p.brush, p.penStyle, p.brushStyle, p.width, p.accepted,
                        p.selected, p.all);
        },
        script);
    return p;
  }
  void SetUp() override {
    // The base must run first: it takes the lock and sets the existing library aside. Writing the
    // test's colours before that would overwrite the file that TearDown is to restore.
    ColourDialogs::SetUp();
    std::vector<std::string> lines;
    // Only red varies, by ten a line, so a colour tells which swatch it came from: Shape12 is line
    // index 11 and has red 110.
    for (int k = 0; k < 18; ++k)
      lines.push_back(topo::ColorToString(topo::mixColor(10 * k, 100, 200)));
    writeLib(lines);
  }
};

TEST_F(ColourPicker, FillOfForestsThenTheClearBrushGivesWhite) {
  std::string r, g, b, number, title, clearBoxes;
  const Picked p = pick([&](QDialog& d) {
    title = d.windowTitle().toStdString();
    press(d, "Shape12");  // the fill of "Леса и сады"
    r = DialogDriver::text(d, "EditR");
    g = DialogDriver::text(d, "EditG");
    b = DialogDriver::text(d, "EditB");
    number = DialogDriver::text(d, "EditColor");
    // The clear brush replaces the colour just picked as well as the style: the boxes jump to 255
    // 255 255, and white is handed back with style 1.
    DialogDriver::click(d, "BrushBtn1");
    clearBoxes = DialogDriver::text(d, "EditR") + " " + DialogDriver::text(d, "EditG") + " " +
                 DialogDriver::text(d, "EditB");
    DialogDriver::click(d, "ForSelectedRadio");
    DialogDriver::click(d, "OKButton");
  });
  EXPECT_EQ(title, "Библиотека цветов");
  EXPECT_EQ(r + " " + g + " " + b, "110 100 200");
  EXPECT_EQ(number, std::to_string(topo::mixColor(110, 100, 200)));
  EXPECT_EQ(clearBoxes, "255 255 255");
  EXPECT_EQ(p.brush, 0xFFFFFFu);
  EXPECT_EQ(p.brushStyle, 1);
  EXPECT_EQ(p.accepted, 1);
  EXPECT_EQ(p.selected, 1);
  EXPECT_EQ(p.all, 0);
  EXPECT_EQ(p.pen, 0u);
  EXPECT_EQ(p.width, 0);  // no width change and no pen style button
  EXPECT_TRUE(log_.texts.empty());
}

TEST_F(ColourPicker, OkWithoutAScopeRefuses) {
  const Picked p = pick([&](QDialog& d) {
    press(d, "Shape1");
    DialogDriver::click(d, "OKButton");
  });
  EXPECT_EQ(log_.texts, std::vector<std::string>{"Не указали что изменять"});
  EXPECT_EQ(p.accepted, 0);
  EXPECT_EQ(p.selected, 0);
  EXPECT_EQ(p.all, 0);
  // The pressed outline colour is handed back even though OK was refused; only the flags say that
  // nothing was accepted.
  EXPECT_EQ(p.pen, topo::mixColor(0, 100, 200));
}

TEST_F(ColourPicker, CancelHandsBackThePressedColoursAndStyles) {
  uint32_t lineColour = 0, beforeLine = 0;
  const Picked p = pick([&](QDialog& d) {
    // Shape3 and Shape4 are line indexes 2 and 3, hence red 20 for the pen and red 30 for the
    // brush.
    press(d, "Shape3");  // outline of "Рельеф"
    press(d, "Shape4");  // its fill
    static_cast<QSpinBox&>(DialogDriver::widget(d, "WidthSpin")).setValue(3);
    // The preview is taken before PenBtn2 is clicked, while the line is still solid; a dotted line
    // might have a gap at x = 40.
    const QImage img = static_cast<QLabel&>(DialogDriver::widget(d, "PenImage")).pixmap().toImage();
    // The mask drops the alpha byte that pixel() returns. Red 20, green 100, blue 200 reads
    // 0x1464C8 here, whereas the same colour in p.pen is 0xC86414, with the bytes the other way
    // round.
    lineColour = img.pixel(40, 10) & 0xFFFFFF;
    beforeLine = img.pixel(3, 10) & 0xFFFFFF;
    DialogDriver::click(d, "PenBtn2");
    DialogDriver::click(d, "BrushBtn6");
    DialogDriver::click(d, "ForAllRadio");
    DialogDriver::click(d, "CancelButton");
  });
  EXPECT_EQ(p.pen, topo::mixColor(20, 100, 200));
  EXPECT_EQ(p.brush, topo::mixColor(30, 100, 200));
  EXPECT_EQ(p.penStyle, 2);
  EXPECT_EQ(p.width, 3);
  EXPECT_EQ(p.brushStyle, 6);
  // Cancel clears the flags, even the "all" chosen just before, but the colours, styles and width
  // are still written. A caller has to look at accepted before using them.
  EXPECT_EQ(p.accepted, 0);
  EXPECT_EQ(p.selected, 0);
  EXPECT_EQ(p.all, 0);
  // The preview is a QImage in Qt's 0xRRGGBB: the solid line crosses x = 40 in the pen
  // colour and starts after x = 5.
  EXPECT_EQ(lineColour, 0x14 << 16 | 100 << 8 | 200u);
  EXPECT_EQ(beforeLine, 0xFFFFFFu);
}

TEST_F(ColourPicker, OkForAllObjectsOfTheType) {
  const Picked p = pick([&](QDialog& d) {
    // Clicking a style button is what hands the width over; with no such click and no change of
    // the spin box the width comes back as 0.
    DialogDriver::click(d, "PenBtn0");
    DialogDriver::click(d, "ForAllRadio");
    DialogDriver::click(d, "OKButton");
  });
  EXPECT_EQ(p.accepted, 1);
  EXPECT_EQ(p.selected, 0);
  EXPECT_EQ(p.all, 1);
  EXPECT_EQ(p.width, 1);  // the spin box's start value, taken by the style button
  EXPECT_EQ(p.pen, 0u);
}

TEST_F(ColourPicker, HintsOfThePenStyles) {
  std::vector<std::string> hints;
  pick([&](QDialog& d) {
    for (int s = 0; s < 6; ++s)
      hints.push_back(DialogDriver::hint(d, ("PenBtn" + std::to_string(s)).c_str()));
  });
  EXPECT_EQ(hints,
            (std::vector<std::string>{"Solid", "Dash", "Dot", "DashDot", "DashDotDot", "Clear"}));
}

}  // namespace

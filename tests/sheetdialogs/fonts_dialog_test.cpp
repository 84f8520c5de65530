// The font dialogs on their real widgets, in-process.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <map>

#include "dialog_driver.h"
#include "fonts/fonts.h"
#include "numbers/errors.h"

namespace {

using topotest::DialogDriver;

// To be called inside a driver script, while the dialog is open. The texts are copied, so they can
// be compared after the dialog has gone. A name that was not asked for reads as an empty string
// through operator[].
std::map<std::string, std::string> texts(QDialog& d, std::initializer_list<const char*> names) {
  std::map<std::string, std::string> seen;
  for (const char* n : names) seen[n] = DialogDriver::text(d, n);
  seen["title"] = d.windowTitle().toStdString();
  return seen;
}

TEST(FontView, ShowsTheFontBoldItalic) {
  DialogDriver driver;
  std::map<std::string, std::string> seen;
  bool bold = false, italic = false;
  // The two 1s switch on italic and bold. The height of 2.54 is shown with one decimal, as 2.5.
  driver.run([] { ShowFontViewFrm(0, "Ташкент", "Times New Roman", 18, 1, 1, 2.54); },
             [&](QDialog& d) {
               seen = texts(d, {"HeadLabel", "SampleLabel", "NameLabel", "SizeLabel", "StyleLabel",
                                "HeightLabel", "OKButton"});
               // The sample's real font is checked apart from StyleLabel, which only puts the
               // style into words.
               const QFont f = DialogDriver::widget(d, "SampleLabel").font();
               bold = f.bold();
               italic = f.italic();
               DialogDriver::click(d, "OKButton");
             });
  EXPECT_EQ(seen["title"], "FontViewFrm");
  EXPECT_EQ(seen["HeadLabel"], "Шрифт");
  EXPECT_EQ(seen["SampleLabel"], "Ташкент");
  EXPECT_EQ(seen["NameLabel"], "Name:  - Times New Roman");
  EXPECT_EQ(seen["SizeLabel"], "Height: - 18 pixel");
  EXPECT_EQ(seen["StyleLabel"], "полужирный курсив");
  EXPECT_EQ(seen["HeightLabel"], "Высота 2.5 мм");
  EXPECT_EQ(seen["OKButton"], "OK");
  EXPECT_TRUE(bold);
  EXPECT_TRUE(italic);
}

// Holds the values ChangeFontFrm takes by reference. Height -1 and ok 9 are values the dialogs
// here do not return, so a test can tell a written result from an untouched one.
struct Changed {
  uint32_t color = 0x00123456;  // the incoming new colour
  double height = -1;
  uint8_t ok = 9;
};

class ChangeFont : public ::testing::Test {
 protected:
  // Runs the dialog with a fixed old font (Arial 18, bold, red) and new font (Courier 24, italic);
  // italic comes before bold in the arguments. Only the old height varies, and its default of 0
  // makes the dialog work the height out from the pixels.
  Changed change(const DialogDriver::Script& script, double oldHeight = 0) {
    Changed c;
    driver_.run(
        [&] {
          ChangeFontFrm(0, "Сырдарья", "Arial", 18, oldHeight, 0, 1, 0x0000FF, "Courier", 24, 1, 0,
                        c.color, c.height, c.ok);
        },
        script);
    return c;
  }
  DialogDriver driver_;
};

TEST_F(ChangeFont, HeightFromPixelsAndAnUnchangedAccept) {
  std::map<std::string, std::string> seen;
  bool oldBold = false, newItalic = false;
  const Changed c = change([&](QDialog& d) {
    seen =
        texts(d, {"OldNameLabel", "OldSizeLabel", "OldStyleLabel", "OldColorLabel",
                  "OldHeightLabel", "OldREdit", "OldGEdit", "OldBEdit", "NewNameLabel",
                  "NewSizeLabel", "NewStyleLabel", "NewColorLabel", "NewHeightLabel",
                  "NewHeightEdit", "NewREdit", "NewGEdit", "NewBEdit", "OKButton", "CancelButton"});
    // A group box carries its text as a title, so these two are read through a cast, which needs
    // the named widgets to be QGroupBox.
    for (const char* n : {"OldPanel", "NewPanel"})
      seen[n] = static_cast<QGroupBox&>(DialogDriver::widget(d, n)).title().toStdString();
    oldBold = DialogDriver::widget(d, "OldSample").font().bold();
    newItalic = DialogDriver::widget(d, "NewSample").font().italic();
    DialogDriver::click(d, "OKButton");
  });
  EXPECT_EQ(seen["title"], "Замена шрифта");
  EXPECT_EQ(seen["OldPanel"], "Старый шрифт");
  EXPECT_EQ(seen["NewPanel"], "Новый шрифт");
  EXPECT_EQ(seen["OldNameLabel"], "Name:  - Arial");
  EXPECT_EQ(seen["OldSizeLabel"], "Height: - 18");
  EXPECT_EQ(seen["OldStyleLabel"], "полужирный");
  EXPECT_EQ(seen["OldColorLabel"], "clRed");
  // Worked out from the old font's 18 pixels, since the height passed in is 0: 18 / 7.2 = 2.5.
  EXPECT_EQ(seen["OldHeightLabel"], "Высота : 2.5 мм");
  EXPECT_EQ(seen["OldREdit"] + " " + seen["OldGEdit"] + " " + seen["OldBEdit"], "255 0 0");
  EXPECT_EQ(seen["NewNameLabel"], "Name:  - Courier");
  EXPECT_EQ(seen["NewSizeLabel"], "Height: - 24");
  EXPECT_EQ(seen["NewStyleLabel"], "курсив");
  EXPECT_EQ(seen["NewColorLabel"], "$00123456");
  EXPECT_EQ(seen["NewHeightLabel"], "Высота в мм");
  EXPECT_EQ(seen["NewHeightEdit"], "2.5");
  // The boxes show the bytes of 0x00123456 in decimal: 0x56 is 86, 0x34 is 52 and 0x12 is 18.
  EXPECT_EQ(seen["NewREdit"] + " " + seen["NewGEdit"] + " " + seen["NewBEdit"], "86 52 18");
  EXPECT_EQ(seen["OKButton"], "OK");
  EXPECT_EQ(seen["CancelButton"], "Cancel");
  EXPECT_TRUE(oldBold);
  EXPECT_TRUE(newItalic);
  EXPECT_EQ(c.height, 2.5);
  // Putting the untouched boxes together again gives the incoming colour: 86 + 52 * 256 + 18 *
  // 65536.
  EXPECT_EQ(c.color, 0x00123456u);
  EXPECT_EQ(c.ok, 1);
}

TEST_F(ChangeFont, CancelStillWritesTheBoxesAndARedOf300IsItsLowByte) {
  const Changed c = change(
      [](QDialog& d) {
        DialogDriver::type(d, "NewREdit", "300");
        DialogDriver::type(d, "NewGEdit", "0");
        DialogDriver::type(d, "NewBEdit", "255");
        // Only the leading number of the height counts; the letters after it are ignored.
        DialogDriver::type(d, "NewHeightEdit", "3.75mm");
        DialogDriver::click(d, "CancelButton");
      },
      4.0);
  // 300 is 0x12C and its low byte 0x2C is 44; the blue 255 goes to the third byte.
  EXPECT_EQ(c.color, 44u | 255u << 16);
  EXPECT_EQ(c.height, 3.75);
  // Colour and height are written on Cancel as well, so ok is the only sign that the user did not
  // accept.
  EXPECT_EQ(c.ok, 0);
}

TEST_F(ChangeFont, TheCloseBoxLeavesOkZeroAndAMalformedHeightReadsAsItsNumber) {
  std::string startHeight;
  const Changed c = change(
      [&](QDialog& d) {
        startHeight = DialogDriver::text(d, "NewHeightEdit");
        // An empty height reads as 0 and raises nothing, unlike an empty or malformed colour box.
        DialogDriver::type(d, "NewHeightEdit", "");
        DialogDriver::close(d);
      },
      3.24);
  EXPECT_EQ(startHeight, "3.2");  // one decimal of the old height as given
  EXPECT_EQ(c.ok, 0);
  EXPECT_EQ(c.height, 0);
  EXPECT_EQ(c.color, 0x00123456u);
}

TEST_F(ChangeFont, ANonIntegerColourBoxRaisesAndWritesNothing) {
  Changed c;
  bool raised = false;
  driver_.run(
      [&] {
        // Caught inside the callable, right around the dialog call, so the exception does not
        // travel through the driver.
        try {
          ChangeFontFrm(0, "x", "Arial", 18, 0, 0, 0, 0, "Arial", 18, 0, 0, c.color, c.height,
                        c.ok);
        } catch (const topo::ConvertError&) {
          raised = true;
        }
      },
      [](QDialog& d) {
        DialogDriver::type(d, "NewREdit", "12");
        // One bad box is enough: the valid red and height typed beside it must not be written
        // either.
        DialogDriver::type(d, "NewBEdit", "blue");
        DialogDriver::type(d, "NewHeightEdit", "9");
        DialogDriver::click(d, "OKButton");
      });
  EXPECT_TRUE(raised);
  // All three still hold their start values, so the colour boxes are converted before the first
  // result is stored.
  EXPECT_EQ(c.color, 0x00123456u);
  EXPECT_EQ(c.height, -1);
  EXPECT_EQ(c.ok, 9);
}

}  // namespace

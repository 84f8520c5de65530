// The trapezium dialog on its real widgets, through the built plug-in as the editor
// loads it; message boxes of the plug-in are read and closed by the driver.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <topokit/sheetdialogs.h>
#include <unistd.h>

#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "dialog_driver.h"
#include "files/files.h"
#include "plugins.h"
#include "sheet_support.h"
#include "sheetdialogs.h"
#include "text/text.h"
#include "trapezium.h"

namespace {

using topotest::DialogDriver;

// Googletest builds a new fixture for each test, so each test starts with its own driver, loaded
// plug-in and empty folder. dir_ refers into tmp_ and is valid only as long as tmp_ is.
class TrapDialog : public sheettest::WithGeocalc {
 protected:
  // Runs one dialog from opening to closing: the driver gets the call that opens it and the script
  // that works on its widgets. Widgets can be reached only inside the script, so tests copy what
  // they need into outer variables and check them after show() returns. A nullptr script goes with
  // calls that must open no dialog.
  void show(char mode, int32_t scale, const std::string& nomen, const std::string& path,
            const DialogDriver::Script& script) {
    auto* f = plugin_.fn<topokit::ShowTrapFrmFn>(topokit::kShowTrapFrm);
    // A failed ASSERT leaves only show(), not the test that called it; the test then goes on with
    // its variables still empty.
    ASSERT_NE(f, nullptr);
    driver_.run([&] { f(0, mode, scale, nomen, path); }, script);
  }

  DialogDriver driver_;
  topotest::Loaded plugin_{"Sheetdialogs.so"};
  sheettest::TempDir tmp_;
  const std::filesystem::path& dir_ = tmp_.path;
};

// Sheet 144 is the last of the 12 rows and 12 columns that divide N-37 (52° to 56° N, 36° to 42°
// E), each sheet 20' by 30'. It is therefore the south-east one: 52° to 52°20' and 41°30' to 42°.
TEST_F(TrapDialog, ShowsTheCaptionsTheCornerTableAndTheAreas) {
  // Filled from names inside the dialog. A key that is expected below but absent from names would
  // read as an empty string, so both lists change together.
  std::map<std::string, std::string> seen;
  const char* const names[] = {"StaticText1", "StaticText6", "Label1",     "Label4",
                               "StaticText2", "StaticText5", "Edit1",      "Edit6",
                               "Edit12",      "Edit16",      "Label9",     "Label14",
                               "StaticText7", "StaticText8", "SaveButton", "BitBtn1"};
  std::string title, hint18, hint1, hint2;
  bool imageDrawn = false;
  show('N', 100000, "N-37-144", "", [&](QDialog& d) {
    title = d.windowTitle().toStdString();
    for (const char* n : names) seen[n] = DialogDriver::text(d, n);
    hint18 = DialogDriver::hint(d, "Edit18");
    hint1 = DialogDriver::hint(d, "SpeedButton1");
    hint2 = DialogDriver::hint(d, "SpeedButton2");
    auto& image = static_cast<QLabel&>(DialogDriver::widget(d, "Image1"));
    // The size is compared first, so the && keeps pixelColor inside the image. (150, 20) lies on
    // the line and (150, 120) well below it, so a picture that is black all over does not pass.
    const QImage img = image.pixmap().toImage();
    // The north side of the scheme is a black line from (40, 20) to (200, 20).
    imageDrawn = img.size() == QSize(246, 231) && img.pixelColor(150, 20) == Qt::black &&
                 img.pixelColor(150, 120) != Qt::black;
  });
  EXPECT_TRUE(driver_.messages().empty());
  EXPECT_EQ(title, "Трапеция");
  EXPECT_EQ(seen["StaticText1"], "Номенклатура  N-37-144  ");
  EXPECT_EQ(seen["StaticText6"], "Масштаб 1:100000");
  EXPECT_EQ(seen["Label1"], "1");
  EXPECT_EQ(seen["Label4"], "4");
  EXPECT_EQ(seen["StaticText2"], "B");
  EXPECT_EQ(seen["StaticText5"], "Y");
  EXPECT_EQ(seen["Edit1"], "52   0  0.0");  // latitude of corner 1
  EXPECT_EQ(seen["Edit6"], "41  30  0.0");  // longitude of corner 2
  EXPECT_EQ(seen["StaticText7"], "XY -----> BL");
  EXPECT_EQ(seen["StaticText8"], "BL ---- > XY");
  EXPECT_EQ(seen["SaveButton"], "Сохранить");
  EXPECT_EQ(seen["BitBtn1"], "Close");
  EXPECT_EQ(hint18, "Вводить с номером зоны");
  EXPECT_EQ(hint1, "Вычислить");
  EXPECT_EQ(hint2, "Вычислить");
  EXPECT_TRUE(imageDrawn);
  // The same computations in-process give the same texts.
  sheettest::MessageLog quiet;
  uint8_t ok = 0;
  // Must come first: it fills the corner globals that FillCornerTable and TrapAreas work from.
  topo::ParseNomen(100000, "N-37-144", ok);
  const topo::CornerTable t = topo::FillCornerTable(100000);
  std::string plane, sphere;
  // The plane text comes out first, the sphere text second. Corners run south-west, north-west,
  // north-east, south-east, so B[0] and B[1] are the south and north edges, L[0] and L[3] the west
  // and east ones.
  topo::TrapAreas(plane, sphere, topo::CornerB[0], topo::CornerB[1], topo::CornerL[0],
                  topo::CornerL[3]);
  // Rows count from 0, so rows[3] is corner 4.
  EXPECT_EQ(seen["Edit12"], t.rows[3].X);
  EXPECT_EQ(seen["Edit16"], t.rows[3].Y);
  EXPECT_EQ(seen["Label9"], sphere);
  EXPECT_EQ(seen["Label14"], plane);
}

TEST_F(TrapDialog, TheLocalGridCaption) {
  std::string head;
  // In this mode the nomenclature has no leading letter and the caption puts "U-" before it. One
  // blank ends this caption where the 'N' caption has two, and the comparison is exact.
  show('?', 100000, "19-38", "", [&](QDialog& d) { head = DialogDriver::text(d, "StaticText1"); });
  EXPECT_EQ(head, "Номенклатура U-19-38  ");
}

TEST_F(TrapDialog, ConvertersOnKnownPoints) {
  std::string b, l, x, y;
  show('N', 100000, "N-37-144", "", [&](QDialog& d) {
    // Y = 7 512 345 is zone 7, 12 345 m east of the axial meridian 39°.
    DialogDriver::type(d, "Edit17", "5800000");
    DialogDriver::type(d, "Edit18", "7512345");
    DialogDriver::click(d, "SpeedButton1");
    b = DialogDriver::text(d, "Edit19");
    l = DialogDriver::text(d, "Edit20");
    // Edit24 and Edit26 are the degrees and minutes of B, Edit25 the degrees of L. The fields left
    // alone add nothing to the expected angles.
    DialogDriver::type(d, "Edit24", "52");
    DialogDriver::type(d, "Edit26", "30");
    DialogDriver::type(d, "Edit25", "39");
    DialogDriver::click(d, "SpeedButton2");
    x = DialogDriver::text(d, "Edit22");
    y = DialogDriver::text(d, "Edit23");
  });
  EXPECT_TRUE(driver_.messages().empty());
  // The expected values through the same Geocalc, in-process.
  double B = 0, dl = 0;
  // Mxybl takes the easting from the axial meridian: 7 512 345 less the zone's 7 000 000 and the
  // false 500 000 is 12 345. It gives the longitude as an offset from that meridian, hence the 39°
  // added below.
  topo::CallMxybl(B, dl, 5800000, 12345);
  EXPECT_EQ(b, topo::dmsText(B, 2, 2));
  EXPECT_EQ(l, topo::dmsText(dl + sheettest::rad(39), 2, 2));
  // A check that does not lean on the computed text: 12 345 m is only about 11' of longitude at
  // this latitude, so the degrees stay 39.
  EXPECT_EQ(l.substr(0, 3), "39 ");
  double X = 0, Y = 0;
  topo::CallMblxy(X, Y, sheettest::rad(52, 30), sheettest::rad(39), sheettest::rad(39));
  EXPECT_EQ(x, topo::formatFixed(X, 7, 1));
  // The point lies on its axial meridian, so the easting is the false 500 000 alone. The zone is
  // the whole part of 39 / 6, plus 1: 7.
  EXPECT_EQ(y, " 7 500000.0");
}

// A converter field that holds no finite number is refused with a message; the output
// fields keep what they showed and the dialog goes on.
TEST_F(TrapDialog, ConvertersRefuseNumbersThatAreNotFinite) {
  struct Case {
    const char* field;
    const char* text;
    const char* button;
    const char* outputs[2];
    const char* message;  // in the dialog's language, naming the converter and the field
  };
  // 1e400 and -1e999 are well-formed but beyond the range of a double (about 1.8e308); inf, nan
  // and Infinity are words that number parsers commonly accept. A message names the coordinate and
  // not its part: Edit27 reports as B, Edit28 and Edit29 as L.
  const Case cases[] = {
      {"Edit17",
       "1e400",
       "SpeedButton1",
       {"Edit19", "Edit20"},
       "XY → BL. Поле «X»: «1e400» не является конечным числом"},
      {"Edit18",
       "inf",
       "SpeedButton1",
       {"Edit19", "Edit20"},
       "XY → BL. Поле «Y»: «inf» не является конечным числом"},
      {"Edit24",
       "-1e999",
       "SpeedButton2",
       {"Edit22", "Edit23"},
       "BL → XY. Поле «B»: «-1e999» не является конечным числом"},
      {"Edit27",
       "nan",
       "SpeedButton2",
       {"Edit22", "Edit23"},
       "BL → XY. Поле «B»: «nan» не является конечным числом"},
      {"Edit29",
       "Infinity",
       "SpeedButton2",
       {"Edit22", "Edit23"},
       "BL → XY. Поле «L»: «Infinity» не является конечным числом"},
      // An empty input is no point 0.
      {"Edit17", "", "SpeedButton1", {"Edit19", "Edit20"}, "XY → BL. Поле «X»: введите число"},
      {"Edit18", "  ", "SpeedButton1", {"Edit19", "Edit20"}, "XY → BL. Поле «Y»: введите число"},
      {"Edit24", "", "SpeedButton2", {"Edit22", "Edit23"}, "BL → XY. Поле «B»: введите число"},
      {"Edit25", "", "SpeedButton2", {"Edit22", "Edit23"}, "BL → XY. Поле «L»: введите число"},
      // Which mark was the decimal one cannot be told.
      {"Edit17",
       "5,800,000",
       "SpeedButton1",
       {"Edit19", "Edit20"},
       "XY → BL. Поле «X»: в числе «5,800,000» больше одного десятичного знака; пишите одну "
       "запятую или одну точку"},
      {"Edit28",
       "30,5.1",
       "SpeedButton2",
       {"Edit22", "Edit23"},
       "BL → XY. Поле «L»: в числе «30,5.1» больше одного десятичного знака; пишите одну "
       "запятую или одну точку"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.text);
    // One driver serves all the cases, and the check at the end of the loop wants exactly one
    // message.
    driver_.clearMessages();
    std::string before[2], after[2];
    bool open = false;
    show('N', 100000, "N-37-144", "", [&](QDialog& d) {
      // Valid input for both converters, so the first click fills the outputs whichever button the
      // case uses. The first element spells out std::pair to fix the list's type; the other braces
      // convert to it.
      for (const auto& [field, text] : {std::pair{"Edit17", "5800000"},
                                        {"Edit18", "7512345"},
                                        {"Edit24", "52"},
                                        {"Edit25", "39"}})
        DialogDriver::type(d, field, text);
      DialogDriver::click(d, c.button);
      for (int i = 0; i < 2; ++i) before[i] = DialogDriver::text(d, c.outputs[i]);
      // Only this field changes, so the refusal can come from nothing else.
      DialogDriver::type(d, c.field, c.text);
      DialogDriver::click(d, c.button);
      for (int i = 0; i < 2; ++i) after[i] = DialogDriver::text(d, c.outputs[i]);
      open = d.isVisible();
    });
    EXPECT_TRUE(open);
    // Without this, outputs that were empty before and after would count as kept.
    EXPECT_FALSE(before[0].empty());
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(driver_.messages(), std::vector<std::string>{c.message});
  }
}

// The users' decimal comma converts as the point does, in both converters.
TEST_F(TrapDialog, ConvertersTakeTheDecimalComma) {
  // A nullptr marks an unused third field and stands at the same index in all three arrays. The
  // output is one that the comma affects: in the second row, 0.25" of latitude moves X by about
  // 7.7 m, well above the 0.1 m shown.
  const struct {
    const char* fields[3];
    const char* comma[3];
    const char* point[3];
    const char* button;
    const char* output;
  } cases[] = {
      {{"Edit17", "Edit18", nullptr},
       {"58,5e5", "7512345,5", nullptr},
       {"58.5e5", "7512345.5", nullptr},
       "SpeedButton1",
       "Edit19"},
      {{"Edit24", "Edit27", "Edit25"},
       {"52", "17,25", "39"},
       {"52", "17.25", "39"},
       "SpeedButton2",
       "Edit22"},
      {{"Edit24", "Edit25", "Edit28"},
       {"51,5", "38", "-0,25"},
       {"51.5", "38", "-0.25"},
       "SpeedButton2",
       "Edit23"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comma[0]);
    std::string withComma, withPoint, withInteger;
    show('N', 100000, "N-37-144", "", [&](QDialog& d) {
      const auto convert = [&](const char* const texts[3]) {
        for (int i = 0; i < 3; ++i)
          if (c.fields[i] != nullptr) DialogDriver::type(d, c.fields[i], texts[i]);
        DialogDriver::click(d, c.button);
        return DialogDriver::text(d, c.output);
      };
      withComma = convert(c.comma);
      withPoint = convert(c.point);
      // The comma is no end of the number: read as one, "17,25" would convert as 17.
      std::string cut[3];
      // These point into cut, which has to live until convert has typed them.
      const char* cutTexts[3] = {nullptr, nullptr, nullptr};
      for (int i = 0; i < 3; ++i) {
        if (c.comma[i] == nullptr) continue;
        // "17,25" becomes "17". Without a comma find gives npos and substr keeps the whole text,
        // so "52" stays "52".
        cut[i] = std::string(c.comma[i]).substr(0, std::string(c.comma[i]).find(','));
        cutTexts[i] = cut[i].c_str();
      }
      withInteger = convert(cutTexts);
    });
    EXPECT_TRUE(driver_.messages().empty());
    EXPECT_FALSE(withComma.empty());
    EXPECT_EQ(withComma, withPoint);
    EXPECT_NE(withComma, withInteger);
  }
}

TEST_F(TrapDialog, SavesTheCornersBesideThePathByteForByte) {
  const std::string map = (dir_ / "sheet.map").string();
  const std::string ort = (dir_ / "sheet.ort").string();
  topo::replaceFile(ort, std::string("an older and longer file that the save replaces whole"));
  bool stillOpen = false;
  show('N', 10000, "N-37-144-Б-в-4", map, [&](QDialog& d) {
    DialogDriver::click(d, "SaveButton");
    DialogDriver::click(d, "SaveButton");  // saving twice overwrites
    stillOpen = d.isVisible();
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(driver_.messages().empty());
  sheettest::MessageLog quiet;
  uint8_t ok = 0;
  // trapeziumOrt takes its corners from the globals, so the same sheet is parsed here before the
  // bytes are compared.
  topo::ParseNomen(10000, "N-37-144-Б-в-4", ok);
  EXPECT_EQ(topo::readFileBytes(ort), topo::trapeziumOrt());
  // A 4-byte count and four corners of two 8-byte doubles: 4 + 4 × 16 = 68.
  EXPECT_EQ(topo::readFileBytes(ort).size(), 68u);
}

TEST_F(TrapDialog, AnEmptyPathSavesNothingAndAFailedSaveIsReportedWithTheDialogOpen) {
  show('N', 100000, "N-37-144", "", [&](QDialog& d) { DialogDriver::click(d, "SaveButton"); });
  EXPECT_TRUE(driver_.messages().empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
  // The ".ort" name is taken by a folder: the save fails inside the handler.
  std::filesystem::create_directories(dir_ / "taken.ort" / "inside");
  bool stillOpen = false;
  // The path's extension is swapped for ".ort", so "taken.map" leads to the folder "taken.ort".
  show('N', 100000, "N-37-144", (dir_ / "taken.map").string(), [&](QDialog& d) {
    DialogDriver::click(d, "SaveButton");
    stillOpen = d.isVisible();
  });
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(driver_.messages().size(), 1u);
  EXPECT_NE(driver_.messages()[0].find("taken.ort"), std::string::npos) << driver_.messages()[0];
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "taken.ort" / "inside"));
}

TEST_F(TrapDialog, ARefusedNomenclatureShowsItsMessageAndNoDialog) {
  // One past the last sheet, 144.
  show('N', 100000, "N-37-145", "", nullptr);
  EXPECT_FALSE(driver_.sawDialog());
  EXPECT_EQ(driver_.messages(),
            std::vector<std::string>{"Номер листа должен быть в пределах 1..144."});
  show('?', 100000, "19-80", "", nullptr);
  EXPECT_FALSE(driver_.sawDialog());
}

// In-process, with the binding's module freed: every conversion says so, the dialog
// still opens, and its corners read 0.
TEST_F(TrapDialog, WithoutGeocalcTheConversionsSaySoAndTheCornersAreZero) {
  topo::freeGeocalc();
  // Has to exist before the dialog opens, because filling the corner table already calls the
  // missing functions.
  sheettest::MessageLog log;
  DialogDriver driver;
  std::string corner, x, converted;
  // Called directly, not through show(): freeGeocalc acted on the binding linked into this
  // program, and show() would go through the plug-in.
  driver.run([] { ShowTrapFrm(0, 'N', 100000, "N-37-144", ""); },
             [&](QDialog& d) {
               corner = DialogDriver::text(d, "Edit1");
               x = DialogDriver::text(d, "Edit9");
               DialogDriver::type(d, "Edit17", "5800000");
               DialogDriver::type(d, "Edit18", "7512345");
               DialogDriver::click(d, "SpeedButton1");
               converted = DialogDriver::text(d, "Edit20");
             });
  EXPECT_TRUE(driver.sawDialog());
  EXPECT_EQ(corner, " 0   0  0.0");
  EXPECT_EQ(x, "    0.0");
  // The longitude reads 0 as a whole, not the zone's 39°. The blanks differ from the corner's text
  // because the converters print narrower minutes and seconds.
  EXPECT_EQ(converted, " 0  0 0.0");
  // Mxybl is first needed at the click, the other three while the corners are filled. The search
  // ignores order and repeats.
  for (const char* m :
       {"Нет Function Rad2", "Нет Procedure Gra2", "Нет Procedure Mblxy", "Нет Procedure Mxybl"})
    EXPECT_NE(std::find(log.texts.begin(), log.texts.end(), m), log.texts.end()) << m;
}

}  // namespace

namespace {

// The plug-in and topohost alone in a folder, without Geocalc.so: loading the plug-in
// reports both failures, and the dialog still opens (offscreen, shot to a PNG).
TEST(TrapDialogAlone, WithoutGeocalcBesideItTheLoadSaysSoAndTheDialogStillOpens) {
  namespace fs = std::filesystem;
  const sheettest::TempDir tmp;
  const fs::path& dir = tmp.path;
  for (const char* f : {"topohost", "Sheetdialogs.so"})
    fs::copy_file(topotest::binDir() + f, dir / f);
  // The cd makes the shot land in the temporary folder, and && turns a failed cd into a failed
  // command. Only standard output is read.
  const std::string cmd = "cd '" + dir.string() + "' && ./topohost trap --shot shot.png N-37-144 " +
                          "100000 2>/dev/null";
  std::string out;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    EXPECT_EQ(::pclose(p), 0) << out;
  }
  const std::string loadFailure =
      "message: Library Geocalc.so fail\nmessage: Не загружена Geocalc.so\n";
  // Only the beginning is compared, since messages about single functions follow. If popen failed,
  // out is empty and this fails.
  EXPECT_EQ(out.substr(0, loadFailure.size()), loadFailure) << out;
  EXPECT_NE(out.find("message: Нет Function Rad2\n"), std::string::npos);
  EXPECT_NE(out.find("wrote shot.png\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "shot.png"));
}

}  // namespace

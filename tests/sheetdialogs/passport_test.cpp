// The sheet passport: its file (code page 1251, CR LF, sixteen lines, the older eleven)
// and its dialog on the real widgets through the built plug-in.
#include "passport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <topokit/sheetdialogs.h>
#include <unistd.h>

#include <QComboBox>
#include <QDialog>
#include <filesystem>
#include <functional>

#include "dialog_driver.h"
#include "files/files.h"
#include "numbers/errors.h"
#include "plugins.h"
#include "sheet_support.h"

namespace {

using topo::PassportFields;
using Line = topo::PassportLine;
using topotest::DialogDriver;

const char* const kNotMatched = "Не сведена";

std::vector<std::string> numbered(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("строка " + std::to_string(i));
  return lines;
}

TEST(PassportFile, DefaultsOfANewPassport) {
  const PassportFields f = topo::defaultPassport();
  EXPECT_EQ(f[Line::Nomenclature], "");
  EXPECT_EQ(f[Line::CoordinateSystem], "Географическая 1942 г.");
  EXPECT_EQ(f[Line::HeightSystem], "Балтийская");
  EXPECT_FALSE(f[Line::Maker].empty());
  EXPECT_EQ(f[Line::Scale], "1:");
  EXPECT_EQ(f[Line::ReliefInterval], "");
  for (int i : {Line::FrameNorth, Line::FrameWest, Line::FrameEast, Line::FrameSouth})
    EXPECT_EQ(f[i], kNotMatched) << i;
}

TEST(PassportFile, NameBesideTheHostFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"/maps/sheet", "/maps/sheet.psp"},
      {"/maps/sheet.map", "/maps/sheet.psp"},
      {"/maps/N-37.v2/sheet.dat", "/maps/N-37.v2/sheet.psp"},
      {"/maps/N-37.v2/sheet", "/maps/N-37.v2/sheet.psp"},
  };
  for (const auto& [host, psp] : cases) EXPECT_EQ(topo::passportPath(host), psp) << host;
}

// What a file of N lines leaves in the sixteen fields, on a passport that had the
// defaults: lines 1 to 11 always come from the file (empty where it ends); lines 12 to
// 16 only when the file goes on after line 11.
TEST(PassportFile, LinesTakenByTheLengthOfTheFile) {
  const PassportFields defaults = topo::defaultPassport();
  for (int n : {0, 5, 11, 12, 15, 16, 20}) {
    PassportFields f = defaults;
    topo::takePassportLines(f, numbered(n));
    for (int i = 0; i < topo::kPassportLines; ++i) {
      std::string expected;
      if (i < n)
        expected = "строка " + std::to_string(i + 1);
      else if (i >= Line::ReliefInterval && n <= 11)
        expected = defaults[i];
      SCOPED_TRACE("lines " + std::to_string(n) + ", field " + std::to_string(i + 1));
      EXPECT_EQ(f[i], expected);
    }
  }
}

TEST(PassportFile, WritesSixteenCp1251LinesAndReadsThemBack) {
  sheettest::TempDir tmp;
  const std::string file = (tmp.path / "a.psp").string();
  PassportFields f = topo::defaultPassport();
  f[Line::Nomenclature] = "N-37-144-Б";
  f[Line::Executor] = "Иванов\r\nИ.И.";  // a pasted line break may not shift the later lines
  topo::writePassport(file, f);
  const std::vector<uint8_t> bytes = topo::readFileBytes(file);
  const std::string text(bytes.begin(), bytes.end());
  // "N-37-144-Б" in code page 1251 and CR LF.
  EXPECT_EQ(text.substr(0, 12), std::string("N-37-144-\xC1\r\n"));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16);
  EXPECT_EQ(text.substr(text.size() - 12),
            std::string("\xCD\xE5 \xF1\xE2\xE5\xE4\xE5\xED\xE0\r\n"));
  PassportFields back;
  topo::readPassport(file, back);
  f[Line::Executor] = "Иванов  И.И.";
  EXPECT_EQ(back, f);
}

TEST(PassportFile, ATextTheCodePageCannotHoldLeavesTheOldFile) {
  sheettest::TempDir tmp;
  const std::string file = (tmp.path / "a.psp").string();
  topo::replaceFile(file, std::string("old\r\n"));
  PassportFields f = topo::defaultPassport();
  f[Line::SourceMaterial] = "地图";
  EXPECT_THROW(topo::writePassport(file, f), topo::ConvertError);
  EXPECT_EQ(topo::readFileBytes(file).size(), 5u);
}

TEST(PassportFile, NoFileKeepsTheFields) {
  sheettest::TempDir tmp;
  PassportFields f = topo::defaultPassport();
  topo::readPassport((tmp.path / "none.psp").string(), f);
  EXPECT_EQ(f, topo::defaultPassport());
}

// The dialog through the plug-in as the editor calls it.
class PassportDialog : public ::testing::Test {
 protected:
  // The sixteen fields as the dialog shows them, in the order of the file.
  static PassportFields shown(QDialog& d) {
    const char* const names[topo::kPassportLines] = {
        "Edit1", "ComboBox1", "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",
        "Edit8", "Edit9",     "Edit10", "Edit13", "Edit11", "Edit12", "Edit14", "Edit15"};
    PassportFields f;
    for (int i = 0; i < topo::kPassportLines; ++i)
      f[i] = i == Line::CoordinateSystem
                 ? d.findChild<QComboBox*>("ComboBox1")->currentText().toStdString()
                 : DialogDriver::text(d, names[i]);
    return f;
  }
  void show(const std::string& path, const DialogDriver::Script& script) {
    auto* f = plugin_.fn<topokit::ShowPasportFrmFn>(topokit::kShowPasportFrm);
    ASSERT_NE(f, nullptr);
    driver_.run([&] { f(0, path); }, script);
  }

  DialogDriver driver_;
  topotest::Loaded plugin_{"Sheetdialogs.so"};
  sheettest::TempDir tmp_;
};

TEST_F(PassportDialog, ANewPassportShowsItsDefaultsAndExitWritesNothing) {
  PassportFields seen;
  std::string title, heading, focus;
  QStringList items;
  bool editable = false;
  show((tmp_.path / "sheet").string(), [&](QDialog& d) {
    title = d.windowTitle().toStdString();
    heading = DialogDriver::text(d, "Label17");
    seen = shown(d);
    auto* combo = d.findChild<QComboBox*>("ComboBox1");
    editable = combo->isEditable();
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    DialogDriver::click(d, "ExitBtn");
  });
  EXPECT_TRUE(driver_.messages().empty());
  EXPECT_EQ(title, "Паспорт трапеции");
  EXPECT_EQ(heading, "ПАСПОРТ ТРАПЕЦИИ");
  EXPECT_EQ(seen, topo::defaultPassport());
  EXPECT_TRUE(editable);
  EXPECT_EQ(items, QStringList({"Географическая 1942 г.", "Прямоугольная 1942 г.", "Местная"}));
  EXPECT_TRUE(std::filesystem::is_empty(tmp_.path));
}

TEST_F(PassportDialog, AnElevenLineFileIsShownAndSavedWithAllSixteen) {
  std::vector<std::string> lines = numbered(11);
  lines[Line::CoordinateSystem] = "Местная";
  topo::writeTextLines((tmp_.path / "sheet.psp").string(), lines);
  PassportFields seen;
  bool closed = false;
  show((tmp_.path / "sheet.map").string(), [&](QDialog& d) {
    seen = shown(d);
    DialogDriver::type(d, "Edit13", "2.5 м");
    DialogDriver::click(d, "SaveBtn");
    closed = !d.isVisible();
  });
  EXPECT_TRUE(driver_.messages().empty());
  EXPECT_TRUE(closed);
  PassportFields expected = topo::defaultPassport();
  topo::takePassportLines(expected, lines);
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(seen[Line::FrameNorth], kNotMatched);
  expected[Line::ReliefInterval] = "2.5 м";
  const std::vector<std::string> saved = topo::readTextLines((tmp_.path / "sheet.psp").string());
  EXPECT_EQ(saved, std::vector<std::string>(expected.begin(), expected.end()));
}

TEST_F(PassportDialog, AFailedSaveIsReportedAndTheDialogStaysOpen) {
  // A new passport; while the dialog is open, a folder takes the file's place.
  const std::filesystem::path psp = tmp_.path / "taken.psp";
  bool open = false;
  show((tmp_.path / "taken.map").string(), [&](QDialog& d) {
    std::filesystem::create_directories(psp / "inside");
    DialogDriver::type(d, "Edit1", "N-37");
    DialogDriver::click(d, "SaveBtn");
    open = d.isVisible();
  });
  EXPECT_TRUE(driver_.sawDialog());
  EXPECT_TRUE(open);
  ASSERT_EQ(driver_.messages().size(), 1u);
  EXPECT_NE(driver_.messages()[0].find("taken.psp"), std::string::npos) << driver_.messages()[0];
  EXPECT_TRUE(std::filesystem::is_directory(psp / "inside"));
}

// Something at the passport's path that cannot be read ends the call with the error and
// no dialog: shown on its defaults, the dialog's Save would write over it.
TEST_F(PassportDialog, AnUnreadablePassportEndsTheCallWithoutADialog) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
  };
  std::vector<Case> cases = {
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
      {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
  };
  // Permissions do not stop the superuser.
  if (::geteuid() != 0)
    cases.push_back({"a file without read permission", [](const std::filesystem::path& p) {
                       topo::writeTextLines(p.string(), numbered(16));
                       std::filesystem::permissions(p, std::filesystem::perms::none);
                     }});
  auto* f = plugin_.fn<topokit::ShowPasportFrmFn>(topokit::kShowPasportFrm);
  ASSERT_NE(f, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path psp = tmp_.path / "sheet.psp";
    c.make(psp);
    std::string error;
    driver_.run(
        [&] {
          try {
            f(0, (tmp_.path / "sheet.tif").string());
          } catch (const topo::InOutError& e) {
            error = e.what();
          }
        },
        nullptr, 2000);
    EXPECT_FALSE(driver_.sawDialog());
    EXPECT_NE(error.find(psp.string()), std::string::npos) << error;
    std::filesystem::permissions(psp, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(psp);
  }
}

// Lines of any length are shown whole and saved whole: an edit would cut one at 32767
// characters without a word.
TEST_F(PassportDialog, LinesLongerThanAnEditsDefaultLimitAreKeptWhole) {
  std::vector<std::string> lines = numbered(16);
  lines[Line::CoordinateSystem] = std::string(40000, 'c');  // the editable drop-down
  lines[Line::SourceMaterial] = std::string(70000, 'm') + "Ж";
  topo::writeTextLines((tmp_.path / "sheet.psp").string(), lines);
  size_t shownSystem = 0, shownSource = 0;
  show((tmp_.path / "sheet.map").string(), [&](QDialog& d) {
    const PassportFields f = shown(d);
    shownSystem = f[Line::CoordinateSystem].size();
    shownSource = f[Line::SourceMaterial].size();
    DialogDriver::click(d, "SaveBtn");
  });
  EXPECT_EQ(shownSystem, 40000u);
  EXPECT_EQ(shownSource, 70002u);  // "Ж" is two bytes of UTF-8
  EXPECT_TRUE(driver_.messages().empty());
  EXPECT_EQ(topo::readTextLines((tmp_.path / "sheet.psp").string()), lines);
}

// A text that code page 1251 cannot hold is refused with its field and the file named;
// the dialog stays open and the file keeps what it had.
TEST_F(PassportDialog, ATextTheCodePageCannotHoldNamesItsFieldAndTheFile) {
  const std::string psp = (tmp_.path / "sheet.psp").string();
  topo::writeTextLines(psp, numbered(16));
  const std::vector<uint8_t> before = topo::readFileBytes(psp);
  bool open = false;
  show((tmp_.path / "sheet.map").string(), [&](QDialog& d) {
    DialogDriver::type(d, "Edit5", "Иванов 地图");  // "Ф.И.О. исполнителя"
    DialogDriver::click(d, "SaveBtn");
    open = d.isVisible();
  });
  EXPECT_TRUE(open);
  ASSERT_EQ(driver_.messages().size(), 1u);
  const std::string& m = driver_.messages()[0];
  EXPECT_NE(m.find(psp), std::string::npos) << m;
  EXPECT_NE(m.find("\"Ф.И.О. исполнителя\""), std::string::npos) << m;
  EXPECT_NE(m.find("\"地\""), std::string::npos) << m;
  EXPECT_EQ(topo::readFileBytes(psp), before);
}

}  // namespace

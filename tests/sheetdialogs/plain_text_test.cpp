// Text that comes from files, the host or the user is shown as the characters it is,
// never as markup: on the real widgets of the built plug-in, every label that shows such
// a text, and the message boxes that quote one, are plain text. A label that took
// `<img src="/dev/zero">` for markup would read the device until memory ran out.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialog_driver.h"
#include "lists/layer_form.h"
#include "lists/lists.h"
#include "lists_support.h"
#include "plugins.h"
#include "sheet_support.h"

namespace {

using topotest::DialogDriver;

const std::string kImage = "<img src=\"/dev/zero\">";
const std::string kBold = "<b>x</b>";

// A label's text format and text, read on the open dialog.
struct Shown {
  bool plain = false;
  std::string text;
};

Shown label(QDialog& d, const char* name) {
  auto* l = qobject_cast<QLabel*>(&DialogDriver::widget(d, name));
  if (l == nullptr) return {};
  return {l->textFormat() == Qt::PlainText, l->text().toStdString()};
}

class PlainText : public ::testing::Test {
 protected:
  // Runs Call, then reads the labels Want names on its dialog and compares each with
  // its text.
  void expectLabels(const std::function<void()>& call,
                    const std::map<std::string, std::string>& want) {
    std::map<std::string, Shown> seen;
    driver_.run(call, [&](QDialog& d) {
      for (const auto& [name, text] : want) seen[name] = label(d, name.c_str());
    });
    EXPECT_TRUE(driver_.sawDialog());
    for (const auto& [name, text] : want) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(seen[name].plain);
      EXPECT_EQ(seen[name].text, text);
    }
  }

  DialogDriver driver_;
  topotest::Loaded plugin_{"Sheetdialogs.so"};
  sheettest::TempDir tmp_;
};

TEST_F(PlainText, TheFontViewShowsTheSampleAndTheNameAsTheyAre) {
  auto* f = plugin_.fn<topokit::ShowFontViewFrmFn>(topokit::kShowFontViewFrm);
  ASSERT_NE(f, nullptr);
  expectLabels([&] { f(0, kImage, kBold, 18, 1, 1, 2.5); },
               {{"SampleLabel", kImage}, {"NameLabel", "Name:  - " + kBold}});
}

TEST_F(PlainText, TheFontReplacementShowsBothSamplesAndNamesAsTheyAre) {
  auto* f = plugin_.fn<topokit::ChangeFontFrmFn>(topokit::kChangeFontFrm);
  ASSERT_NE(f, nullptr);
  uint32_t color = 0xFF;
  double height = 0;
  uint8_t ok = 0;
  expectLabels([&] { f(0, kImage, kBold, 18, 0, 0, 0, 0, kImage, 24, 0, 0, color, height, ok); },
               {{"OldSample", kImage},
                {"NewSample", kImage},
                {"OldNameLabel", "Name:  - " + kBold},
                {"NewNameLabel", "Name:  - " + kImage}});
}

TEST_F(PlainText, TheImagePropertiesShowTheColourTextAsItIs) {
  auto* f = plugin_.fn<topokit::ShowPropImgFrmFn>(topokit::kShowPropImgFrm);
  ASSERT_NE(f, nullptr);
  expectLabels([&] { f(0, 640, 480, kImage); }, {{"StaticText4", kImage}});
}

TEST_F(PlainText, TheTrapeziumShowsTheNomenclatureAsTyped) {
  auto* f = plugin_.fn<topokit::ShowTrapFrmFn>(topokit::kShowTrapFrm);
  ASSERT_NE(f, nullptr);
  // The parser takes the sheet number's digits and leaves the rest of the text.
  expectLabels([&] { f(0, 'N', 100000, "N-37-144" + kBold, ""); },
               {{"StaticText1", "Номенклатура  N-37-144" + kBold + "  "}});
  driver_.clearMessages();
  // A nomenclature that is refused is quoted in a plain message box.
  driver_.run([&] { f(0, 'N', 100000, kImage, ""); }, nullptr, 5000);
  EXPECT_FALSE(driver_.sawDialog());
  ASSERT_FALSE(driver_.messages().empty());
  EXPECT_EQ(driver_.messagesPlain(), std::vector<bool>(driver_.messages().size(), true));
}

TEST_F(PlainText, TheResidualViewerShowsThePathAndItsErrorAsTheyAre) {
  auto* f = plugin_.fn<topokit::ShowOrnPresizFrmFn>(topokit::kShowOrnPresizFrm);
  ASSERT_NE(f, nullptr);
  const std::string path = (tmp_.path / (kImage + ".dor")).string();  // no such file
  expectLabels([&] { f(0, path); }, {{"Label1", path}});
  ASSERT_EQ(driver_.messages().size(), 1u);
  EXPECT_TRUE(driver_.messagesPlain()[0]);
  EXPECT_NE(driver_.messages()[0].find(path), std::string::npos) << driver_.messages()[0];
}

// The message boxes of the dialogs' own messages: a layer file that is missing, and a
// region that leads out of the host's folder.
TEST_F(PlainText, MessagesQuotingANameAreShownAsTheyAre) {
  liststest::writeRtf(tmp_.path / "Sloys.rtf", {kBold});
  std::vector<int32_t> codes;
  uint8_t noFill = 0;
  driver_.run([&] { topo::showViewSloys(0, tmp_.path.string() + "/", 10, codes, noFill); },
              [](QDialog& d) {
                auto& l = static_cast<QListWidget&>(DialogDriver::widget(d, "CheckListBox1"));
                l.item(0)->setCheckState(Qt::Checked);
                DialogDriver::click(d, "ShowBitBtn");
              });
  ASSERT_EQ(driver_.messages().size(), 1u);
  EXPECT_TRUE(driver_.messagesPlain()[0]);
  EXPECT_EQ(driver_.messages()[0],
            "Файл " + tmp_.path.string() + "/" + kBold + ".rtf не существует.");

  driver_.clearMessages();
  auto* f = plugin_.fn<topokit::ShowAreaTumsFrmFn>(topokit::kShowAreaTumsFrm);
  ASSERT_NE(f, nullptr);
  std::string name = "-", code = "-";
  driver_.run([&] { f(0, tmp_.path.string(), "../" + kImage, name, code); }, nullptr, 5000);
  ASSERT_EQ(driver_.messages().size(), 1u);
  EXPECT_TRUE(driver_.messagesPlain()[0]);
  EXPECT_NE(driver_.messages()[0].find("../" + kImage), std::string::npos) << driver_.messages()[0];
}

}  // namespace

// The layer and region dialogs on their real widgets: the layer dialogs in-process on a
// folder of sample lists, the exports through the built plug-in as the editor loads it.
#include <gtest/gtest.h>
#include <topokit/sheetdialogs.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <string>
#include <vector>

#include "dialog_driver.h"
#include "lists/layer_form.h"
#include "lists/list_paths.h"
#include "lists/lists.h"
#include "lists_support.h"
#include "numbers/errors.h"
#include "plugins.h"
#include "sheet_support.h"

namespace {

using topotest::DialogDriver;
using Codes = std::vector<int32_t>;
using Strings = std::vector<std::string>;

// The cast is unchecked, so the name must be that of a QListWidget.
QListWidget& list(QDialog& d, const char* name) {
  return static_cast<QListWidget&>(DialogDriver::widget(d, name));
}

// Copies the row texts, so that the result can be compared after the dialog has closed.
Strings items(QDialog& d, const char* name) {
  Strings out;
  QListWidget& l = list(d, name);
  for (int i = 0; i < l.count(); ++i) out.push_back(l.item(i)->text().toStdString());
  return out;
}

// Makes the row current through the widget instead of sending a mouse click; the tests count on
// the dialog taking this as the user's choice. Rows count from 0.
void pick(QDialog& d, int row) { list(d, "ListBox1").setCurrentRow(row); }

// Finds the layer by its text, so a test does not depend on row numbers. A name that is not in the
// list ticks nothing and gives no failure here.
void tick(QDialog& d, const std::string& layer) {
  QListWidget& l = list(d, "CheckListBox1");
  for (int i = 0; i < l.count(); ++i)
    if (l.item(i)->text().toStdString() == layer) l.item(i)->setCheckState(Qt::Checked);
}

bool bold(QDialog& d, const char* name) { return DialogDriver::widget(d, name).font().bold(); }

class LayerDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each name stands for one case: A and B have codes, "Title only" has none, "Missing" has no
    // file and "Bad" holds a code that is no number. The first line of a layer's file is its title
    // and is not read as a code.
    liststest::writeRtf(dir_ / "Sloys.rtf", {"A", "B", "Title only", "Missing", "Bad"});
    liststest::writeRtf(dir_ / "Sloys5.rtf", {"Рельеф суши", "Гидрография"});
    liststest::writeRtf(dir_ / "A.rtf", {"Layer A", "10", "20"});
    liststest::writeRtf(dir_ / "B.rtf", {"Layer B", "30"});
    liststest::writeRtf(dir_ / "Title only.rtf", {"Nothing but the title"});
    liststest::writeRtf(dir_ / "Bad.rtf", {"Bad", "40", "4x"});
  }
  // Runs the layer picker on the sample folder. A failed ASSERT_TRUE leaves only this helper, and
  // the calling test goes on.
  void picker(const DialogDriver::Script& script) {
    driver_.run([&] { topo::showSloiObj(0, folder_, name_, index_); }, script);
    ASSERT_TRUE(driver_.sawDialog());
  }
  // codes_ and noFill_ are passed by reference, so within one test the result of a run is the
  // input of the next unless the test resets it.
  void filter(int32_t kind, const DialogDriver::Script& script) {
    driver_.run([&] { topo::showViewSloys(0, folder_, kind, codes_, noFill_); }, script);
    ASSERT_TRUE(driver_.sawDialog());
  }

  sheettest::MessageLog log_;
  DialogDriver driver_;
  sheettest::TempDir tmp_;
  // A reference into tmp_, and folder_ is built from it in turn. Members are initialised in the
  // order they are declared, so tmp_, dir_ and folder_ must stay in this order.
  const std::filesystem::path& dir_ = tmp_.path;
  // Ends in a slash, as the expected messages append the file name directly to it.
  const std::string folder_ = dir_.string() + "/";
  // Start values that the picker does not return in these tests, so an old value left standing
  // would be noticed.
  std::string name_ = "old";
  int32_t index_ = 99;
  // Has no 0 at its end, unlike the arrays the filter hands back, so an untouched array is easy to
  // recognise.
  Codes codes_{7, 7};
  uint8_t noFill_ = 1;
};

TEST_F(LayerDialogs, ThePickerShowsTheLayersAndReturnsTheOneChosenWithOk) {
  std::string title, heading, ok, close;
  Strings shown;
  bool headingBold = false;
  picker([&](QDialog& d) {
    title = d.windowTitle().toStdString();
    heading = DialogDriver::text(d, "Label1");
    headingBold = bold(d, "Label1");
    ok = DialogDriver::text(d, "OkBitBtn");
    close = DialogDriver::text(d, "CloseBitBtn");
    shown = items(d, "ListBox1");
    pick(d, 1);
    DialogDriver::click(d, "OkBitBtn");
  });
  EXPECT_EQ(title, "Слои");
  EXPECT_EQ(heading, "Слои");
  EXPECT_TRUE(headingBold);
  EXPECT_EQ(ok, "OK");
  EXPECT_EQ(close, "&Close");
  EXPECT_EQ(shown, (Strings{"A", "B", "Title only", "Missing", "Bad"}));
  EXPECT_EQ(name_, "B");
  EXPECT_EQ(index_, 1);
  EXPECT_TRUE(log_.texts.empty());
}

TEST_F(LayerDialogs, ThePickerClosedByItsCloseBoxReturnsTheLastItemClicked) {
  picker([](QDialog& d) {
    pick(d, 0);
    // The second choice replaces the first. The close box keeps the choice just as OK does, while
    // "&Close" drops it, as the next test shows.
    pick(d, 4);
    DialogDriver::close(d);
  });
  EXPECT_EQ(name_, "Bad");
  EXPECT_EQ(index_, 4);
}

TEST_F(LayerDialogs, ThePickerClosedWithoutAChoiceReturnsNone) {
  // "&Close" after a click, and the close box without one.
  picker([](QDialog& d) {
    pick(d, 2);
    DialogDriver::click(d, "CloseBitBtn");
  });
  EXPECT_EQ(name_, "");
  EXPECT_EQ(index_, -1);
  // The first run left exactly the values that the second expects. Without new ones the second
  // check would pass even if nothing were written.
  name_ = "old";
  index_ = 5;
  picker([](QDialog& d) { DialogDriver::close(d); });
  EXPECT_EQ(name_, "");
  EXPECT_EQ(index_, -1);
}

TEST_F(LayerDialogs, OkWithNothingSelectedReportsTheListIndexAndCloses) {
  bool openAfterOk = true;
  picker([&](QDialog& d) {
    // No row is current, so the index is -1. The error is shown as a message, and the dialog
    // closes all the same.
    DialogDriver::click(d, "OkBitBtn");
    openAfterOk = d.isVisible();
  });
  EXPECT_FALSE(openAfterOk);
  EXPECT_EQ(log_.texts, Strings{"List index out of bounds (-1)"});
  EXPECT_EQ(name_, "");
  EXPECT_EQ(index_, -1);
}

TEST_F(LayerDialogs, AMissingLayerListGivesAnEmptyListWithoutAMessage) {
  std::filesystem::remove(dir_ / "Sloys.rtf");
  // Filled beforehand, so that an empty result proves the list was really read.
  Strings shown{"x"};
  picker([&](QDialog& d) { shown = items(d, "ListBox1"); });
  EXPECT_TRUE(shown.empty());
  filter(10, [&](QDialog& d) { shown = items(d, "CheckListBox1"); });
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(log_.texts.empty());
}

TEST_F(LayerDialogs, TheFilterReadsTheListOfItsClassifier) {
  struct Case {
    int32_t kind;
    Strings layers;
  };
  // Classifier 10 reads Sloys.rtf and 5 reads Sloys5.rtf. 0 gets the same list as 5, so the number
  // is not simply put into a file name.
  const Case cases[] = {{10, {"A", "B", "Title only", "Missing", "Bad"}},
                        {5, {"Рельеф суши", "Гидрография"}},
                        {0, {"Рельеф суши", "Гидрография"}}};
  for (const Case& c : cases) {
    Strings shown;
    // Would stay true for an empty list as well; the comparison of the layer names rules that out.
    bool allUnticked = true;
    std::string title, heading, hint, show, close;
    filter(c.kind, [&](QDialog& d) {
      title = d.windowTitle().toStdString();
      heading = DialogDriver::text(d, "Label1");
      hint = DialogDriver::hint(d, "SpeedButton1");
      show = DialogDriver::text(d, "ShowBitBtn");
      close = DialogDriver::text(d, "CloseBitBtn");
      shown = items(d, "CheckListBox1");
      QListWidget& l = list(d, "CheckListBox1");
      for (int i = 0; i < l.count(); ++i)
        allUnticked = allUnticked && (l.item(i)->flags() & Qt::ItemIsUserCheckable) &&
                      l.item(i)->checkState() == Qt::Unchecked;
    });
    EXPECT_EQ(shown, c.layers) << c.kind;
    EXPECT_TRUE(allUnticked) << c.kind;
    EXPECT_EQ(title, "Вывод по слоям");
    EXPECT_EQ(heading, "Существующие слои");
    EXPECT_EQ(hint, "Без заливки фона");
    EXPECT_EQ(show, "Показать");
    EXPECT_EQ(close, "&Close");
  }
}

TEST_F(LayerDialogs, ShowReturnsTheCodesOfTheTickedLayers) {
  bool openAfterShow = true;
  filter(10, [&](QDialog& d) {
    // Ticked against the order of the list on purpose. A gives 10 and 20, B gives 30, and a single
    // 0 ends the array.
    tick(d, "B");
    tick(d, "A");
    DialogDriver::click(d, "ShowBitBtn");
    openAfterShow = d.isVisible();
  });
  EXPECT_FALSE(openAfterShow);
  EXPECT_EQ(codes_, (Codes{10, 20, 30, 0}));  // list order, not the order of ticking
  EXPECT_EQ(noFill_, 0);                      // the caller's byte is reset
  EXPECT_TRUE(log_.texts.empty());
}

TEST_F(LayerDialogs, NoCodesKeepTheFilterOpen) {
  // Then the close box hands back the single 0, and "&Close" the caller's array.
  for (const bool closeBox : {true, false}) {
    // The pass with the close box leaves {0} in codes_, so the second pass needs the caller's
    // array put back.
    codes_ = {7, 7};
    log_.texts.clear();
    bool openAfterShow = false;
    filter(10, [&](QDialog& d) {
      // A file with only a title adds no codes. The array then holds nothing but its closing 0,
      // which counts as no layers chosen.
      tick(d, "Title only");
      DialogDriver::click(d, "ShowBitBtn");
      openAfterShow = d.isVisible();
      if (closeBox)
        DialogDriver::close(d);
      else
        DialogDriver::click(d, "CloseBitBtn");
    });
    EXPECT_TRUE(openAfterShow);
    EXPECT_EQ(log_.texts, Strings{"Не указаны слои."});
    EXPECT_EQ(codes_, closeBox ? Codes{0} : (Codes{7, 7}));
  }
}

TEST_F(LayerDialogs, AMissingLayerFileOrABadCodeIsReportedAndTheFilterStaysOpen) {
  struct Case {
    Strings ticked;
    std::string message;
    Codes returned;  // by the close box afterwards
  };
  // A missing file is reported and passed over: B, after it in the list, still adds its 30. With
  // "Bad" the 40 before the faulty code stays, and the array ends in two zeros instead of one.
  const Case cases[] = {
      {{"A", "Missing", "B"}, "Файл " + folder_ + "Missing.rtf не существует.", {10, 20, 30, 0}},
      {{"A", "Bad"}, "'4x' is not a valid integer value", {10, 20, 40, 0, 0}},
  };
  for (const Case& c : cases) {
    log_.texts.clear();
    bool openAfterShow = false;
    filter(10, [&](QDialog& d) {
      for (const std::string& layer : c.ticked) tick(d, layer);
      DialogDriver::click(d, "ShowBitBtn");
      openAfterShow = d.isVisible();
      // The close box hands back what the failed Show had gathered; "&Close" would leave the
      // caller's array and hide it.
      DialogDriver::close(d);
    });
    EXPECT_TRUE(openAfterShow) << c.message;
    EXPECT_EQ(log_.texts, Strings{c.message});
    EXPECT_EQ(codes_, c.returned) << c.message;
  }
}

TEST_F(LayerDialogs, ALayerNameLeadingOutOfTheFolderIsRefused) {
  // Replaces the list from SetUp. The test writes no file for the second name, yet the message
  // expected is the one about the folder, so the name is checked before the file is looked for.
  liststest::writeRtf(dir_ / "Sloys.rtf", {"A", "../escape"});
  filter(10, [&](QDialog& d) {
    tick(d, "A");
    tick(d, "../escape");
    DialogDriver::click(d, "ShowBitBtn");
    DialogDriver::close(d);
  });
  EXPECT_EQ(log_.texts, Strings{topo::outsideFolderMessage("../escape", folder_)});
  // The codes of A, gathered before the refusal, are kept and closed with a 0.
  EXPECT_EQ(codes_, (Codes{10, 20, 0}));
}

TEST_F(LayerDialogs, TheNoFillButtonIsTheStateItIsLeftIn) {
  // The button starts up in each new dialog, whatever byte the caller passes. The run with two
  // presses shows it: noFill_ comes in as 1 from the run before, and two presses still end at 0.
  for (const int presses : {1, 2, 3}) {
    filter(5, [&](QDialog& d) {
      for (int i = 0; i < presses; ++i) DialogDriver::click(d, "SpeedButton1");
    });
    // Written even though the dialog is closed without Show.
    EXPECT_EQ(noFill_, presses % 2) << presses;
    EXPECT_EQ(codes_, (Codes{7, 7}));  // closed without codes: the caller's array stays
  }
}

// The exports of the built plug-in.
class ListExports : public ::testing::Test {
 protected:
  DialogDriver driver_;
  // A member, so that the library stays loaded for the whole test; the functions taken from it and
  // the dialogs they open need its code in memory.
  topotest::Loaded plugin_{"Sheetdialogs.so"};
  sheettest::TempDir tmp_;
  const std::filesystem::path& dir_ = tmp_.path;
  // Has no slash at its end, unlike folder_ above; the exports put in the separator themselves.
  const std::string Dir = dir_.string();
  std::string name_ = "old name", code_ = "old code";
};

TEST_F(ListExports, TheRegionPickerReturnsTheNameAndCodeClicked) {
  // Each line is a name and a code, both closed by ";". The list shows the names only.
  liststest::writeLines(dir_ / "Viloyats.txt", {"Alpha;10;", "Beta;18;"});
  auto* show = plugin_.fn<topokit::ShowVyborOblFrmFn>(topokit::kShowVyborOblFrm);
  // Stops the test if the export is not found, since the call below would go through a null
  // pointer.
  ASSERT_NE(show, nullptr);
  std::string title, box;
  Strings shown;
  bool namesBold = false, okDefault = false;
  driver_.run([&] { show(0, Dir, name_, code_); },
              [&](QDialog& d) {
                title = d.windowTitle().toStdString();
                shown = items(d, "ListBox1");
                namesBold = bold(d, "ListBox1");
                okDefault =
                    static_cast<QPushButton&>(DialogDriver::widget(d, "OkBitBtn")).isDefault();
                pick(d, 1);
                // Read before OK is clicked, so the box must follow the choice at once.
                box = DialogDriver::text(d, "Edit1");
                DialogDriver::click(d, "OkBitBtn");
              });
  EXPECT_EQ(title, "Список вилоятов");
  EXPECT_EQ(shown, (Strings{"Alpha", "Beta"}));
  EXPECT_TRUE(namesBold);
  EXPECT_TRUE(okDefault);
  EXPECT_EQ(box, "Beta");
  EXPECT_EQ(name_, "Beta");
  EXPECT_EQ(code_, "18");
  EXPECT_TRUE(driver_.messages().empty());
}

// No Viloyats.txt is written here. For regions a missing list is no error: the picker opens empty,
// and OK without a choice clears both strings without a message.
TEST_F(ListExports, ARegionPickerWithoutAClickOrAListReturnsEmptyStrings) {
  auto* show = plugin_.fn<topokit::ShowVyborOblFrmFn>(topokit::kShowVyborOblFrm);
  Strings shown{"x"};
  driver_.run([&] { show(0, Dir, name_, code_); },
              [&](QDialog& d) {
                shown = items(d, "ListBox1");
                DialogDriver::click(d, "OkBitBtn");
              });
  EXPECT_TRUE(driver_.sawDialog());
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(name_, "");
  EXPECT_EQ(code_, "");
  EXPECT_TRUE(driver_.messages().empty());
}

TEST_F(ListExports, TheDistrictPickerReturnsTheClickAlsoAfterCancel) {
  // The list of a region lies in a folder of its name, in a file of the same name. The last line
  // leaves out the ";" after its code on purpose.
  liststest::writeLines(dir_ / "Фергана" / "Фергана.ray", {"Delta;7;", "Gamma;101"});
  auto* show = plugin_.fn<topokit::ShowAreaTumsFrmFn>(topokit::kShowAreaTumsFrm);
  ASSERT_NE(show, nullptr);
  std::string title, ok, cancel;
  Strings shown;
  driver_.run([&] { show(0, Dir, "Фергана", name_, code_); },
              [&](QDialog& d) {
                title = d.windowTitle().toStdString();
                shown = items(d, "ListBox1");
                ok = DialogDriver::text(d, "OkBitBtn");
                cancel = DialogDriver::text(d, "CancelBitBtn");
                pick(d, 1);
                DialogDriver::click(d, "CancelBitBtn");
              });
  EXPECT_EQ(title, "Туманы");
  EXPECT_EQ(shown, (Strings{"Delta", "Gamma"}));
  EXPECT_EQ(ok, "OK");
  EXPECT_EQ(cancel, "Cancel");
  // Cancel does not take the choice back: the name clicked is returned as it would be after OK.
  EXPECT_EQ(name_, "Gamma");
  // Gamma's line has no ";" after 101, so no code is taken from it; the name is returned all the
  // same.
  EXPECT_EQ(code_, "");
  // Without a click the strings are emptied.
  driver_.run([&] { show(0, Dir, "Фергана", name_, code_); },
              [](QDialog& d) { DialogDriver::click(d, "OkBitBtn"); });
  EXPECT_EQ(name_, "");
  EXPECT_EQ(code_, "");
}

// Unlike the list of regions, a missing list of districts is an error, and it is raised before a
// dialog appears.
TEST_F(ListExports, AMissingDistrictListRaisesBeforeTheDialog) {
  auto* show = plugin_.fn<topokit::ShowAreaTumsFrmFn>(topokit::kShowAreaTumsFrm);
  bool raised = false;
  driver_.run(
      [&] {
        // The catch sits around the call itself, so the exception ends here and does not pass
        // through the driver. There is no script, because no dialog is expected.
        try {
          show(0, Dir, "Nowhere", name_, code_);
        } catch (const topo::InOutError& e) {
          raised = std::string(e.what()).find(Dir + "/Nowhere/Nowhere.ray") != std::string::npos;
        }
      },
      nullptr, 2000);
  EXPECT_TRUE(raised);
  EXPECT_FALSE(driver_.sawDialog());
  // Both strings are untouched, so the file is read before they are cleared.
  EXPECT_EQ(name_, "old name");
  EXPECT_EQ(code_, "old code");
}

TEST_F(ListExports, ARegionLeadingOutOfTheFolderIsRefusedWithAMessage) {
  // A district list that the escaping name would reach.
  const std::string outside = dir_.filename().string() + "_x";
  // The file really exists, so a refusal cannot be mistaken for a missing list.
  liststest::writeLines(dir_.parent_path() / outside / (outside + ".ray"), {"Secret;1;"});
  auto* show = plugin_.fn<topokit::ShowAreaTumsFrmFn>(topokit::kShowAreaTumsFrm);
  driver_.run([&] { show(0, Dir, "../" + outside, name_, code_); }, nullptr, 2000);
  // The folder lies beside the temporary one and not in it, so it is removed here, before the
  // checks.
  std::filesystem::remove_all(dir_.parent_path() / outside);
  EXPECT_FALSE(driver_.sawDialog());
  // A refusal is shown as a message and not raised, unlike the missing list above, and the
  // caller's strings stay as they were.
  EXPECT_EQ(driver_.messages(), Strings{topo::outsideFolderMessage("../" + outside, Dir)});
  EXPECT_EQ(name_, "old name");
  EXPECT_EQ(code_, "old code");
}

TEST_F(ListExports, TheLayerExportsOpenTheirDialogs) {
  // The lists of the host program's folder are whatever lies there: only what does not
  // depend on them is checked.
  auto* picker = plugin_.fn<topokit::ShowSloiObjFrmFn>(topokit::kShowSloiObjFrm);
  auto* filter = plugin_.fn<topokit::ShowViewSloysFrmFn>(topokit::kShowViewSloysFrm);
  ASSERT_NE(picker, nullptr);
  ASSERT_NE(filter, nullptr);
  std::string title, layer = "old";
  int32_t index = 3;
  driver_.run([&] { picker(0, layer, index); },
              [&](QDialog& d) {
                title = d.windowTitle().toStdString();
                // "&Close" gives an empty name and -1 whatever the list holds, which keeps the
                // test free of the folder's contents.
                DialogDriver::click(d, "CloseBitBtn");
              });
  EXPECT_EQ(title, "Слои");
  EXPECT_EQ(layer, "");
  EXPECT_EQ(index, -1);
  Codes codes{5, 0};
  // Neither of the two states of the button, so the 1 expected below can only come from the single
  // press.
  uint8_t noFill = 9;
  driver_.run([&] { filter(0, 10, codes, noFill); },
              [&](QDialog& d) {
                title = d.windowTitle().toStdString();
                DialogDriver::click(d, "SpeedButton1");
                DialogDriver::click(d, "CloseBitBtn");
              });
  EXPECT_EQ(title, "Вывод по слоям");
  // Closed without Show, so the caller's codes come back unchanged while the no-fill byte is still
  // written.
  EXPECT_EQ(codes, (Codes{5, 0}));
  EXPECT_EQ(noFill, 1);
}

}  // namespace

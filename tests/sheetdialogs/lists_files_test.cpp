// The layer, code, region and district lists without the dialogs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDialog>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dialog_driver.h"
#include "files/files.h"
#include "lists/layers.h"
#include "lists/list_paths.h"
#include "lists/lists.h"
#include "lists/regions.h"
#include "lists_support.h"
#include "numbers/errors.h"
#include "sheet_support.h"
#include "ui/rtf_text.h"

namespace {

using Codes = std::vector<int32_t>;
using Strings = std::vector<std::string>;

// Each test gets its own folder of five layer files. The first paragraph of a layer file is its
// title and gives no code; the paragraphs after it are codes.
class LayerCodes : public ::testing::Test {
 protected:
  void SetUp() override {
    liststest::writeRtf(dir_ / "A.rtf", {"Layer A", "10", "20"});
    liststest::writeRtf(dir_ / "B.rtf", {"Layer B", "30"});
    liststest::writeRtf(dir_ / "Title only.rtf", {"Nothing but the title"});
    // A sign and a hexadecimal form are both taken: $1F is 1 * 16 + 15 = 31.
    liststest::writeRtf(dir_ / "Рельеф суши.rtf", {"Рельеф", "-7", "$1F"});
    liststest::writeRtf(dir_ / "Bad.rtf", {"Bad", "40", "4x"});
  }
  std::string collect(const Strings& layers) {
    return topo::collectLayerCodes(folder_, layers, codes_);
  }
  sheettest::TempDir tmp_;
  // A reference into tmp_, and folder_ is built from it in turn. Members are initialised in the
  // order they are declared, so these three must keep theirs.
  const std::filesystem::path& dir_ = tmp_.path;
  const std::string folder_ = dir_.string() + "/";
  Codes codes_{7, 7, 7};  // the caller's previous array
};

TEST_F(LayerCodes, TheTickedLayersGiveTheirCodesInOrderAndOneZero) {
  EXPECT_EQ(collect({"A", "B"}), "");
  EXPECT_EQ(codes_, (Codes{10, 20, 30, 0}));
  EXPECT_EQ(collect({"B", "A"}), "");
  EXPECT_EQ(codes_, (Codes{30, 10, 20, 0}));
  // The file is named by the layer's text exactly, Cyrillic and blanks included.
  EXPECT_EQ(collect({"Рельеф суши"}), "");
  EXPECT_EQ(codes_, (Codes{-7, 31, 0}));
}

TEST_F(LayerCodes, NoCodeCollectedAsksForLayers) {
  for (const Strings& layers : {Strings{}, Strings{"Title only"}}) {
    EXPECT_EQ(collect(layers), "Не указаны слои.");
    EXPECT_EQ(codes_, Codes{0});
  }
}

TEST_F(LayerCodes, AMissingLayerFileEndsTheCollectionWithWhatItHas) {
  EXPECT_EQ(collect({"A", "Missing", "B"}), "Файл " + folder_ + "Missing.rtf не существует.");
  // The 30 of B is absent because nothing after the missing file is read, yet the closing zero is
  // still there.
  EXPECT_EQ(codes_, (Codes{10, 20, 0}));
}

TEST_F(LayerCodes, ACodeThatIsNotAnIntegerKeepsTheCodesReadSoFar) {
  EXPECT_THROW(collect({"A", "Bad", "B"}), topo::ConvertError);
  // Two zeros follow the codes here, where a collection that returns leaves one. The caller's
  // array holds 40 although the call threw, and B is not reached.
  EXPECT_EQ(codes_, (Codes{10, 20, 40, 0, 0}));
}

TEST_F(LayerCodes, ALayerNameThatLeadsOutOfTheFolderIsRefused) {
  // A file of that name outside the folder would otherwise be read.
  liststest::writeRtf(dir_.parent_path() / (dir_.filename().string() + "_out.rtf"),
                      {"Outside", "666"});
  // For a folder named t this is ../t_out, which with its extension is the file just written
  // beside the folder.
  const std::string escape = "../" + dir_.filename().string() + "_out";
  EXPECT_EQ(collect({"A", escape, "B"}), topo::outsideFolderMessage(escape, folder_));
  EXPECT_EQ(codes_, (Codes{10, 20, 0}));
  // The file lies beside the temporary folder and not in it, so it is removed by hand. The checks
  // above are EXPECT, which go on after a failure, so that this line is still reached.
  std::filesystem::remove(dir_.parent_path() / (dir_.filename().string() + "_out.rtf"));
  EXPECT_NE(topo::outsideFolderMessage(escape, folder_).find(escape), std::string::npos);
}

TEST(ListPaths, ANameStaysInsideItsFolder) {
  struct Case {
    std::string relative;
    std::optional<std::string> path;
  };
  // What counts is a whole component of two dots: sub/.. is refused although it leads back to the
  // folder itself, while a..b and ..c are plain names. The length 3 is given for the name with a
  // NUL because the literal alone would end at the a.
  const Case cases[] = {
      {"Layer.rtf", "/lists/Layer.rtf"},
      {"sub/Layer.rtf", "/lists/sub/Layer.rtf"},
      {"/etc/x.rtf", "/lists//etc/x.rtf"},  // joined after the folder: still inside
      {"...rtf", "/lists/...rtf"},          // the layer ".." with its extension
      {"a..b/..c", "/lists/a..b/..c"},
      {"", "/lists/"},
      {"../x.rtf", std::nullopt},
      {"..", std::nullopt},
      {"sub/../../x", std::nullopt},
      {"sub/..", std::nullopt},
      {std::string("a\0b", 3), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(topo::pathInside("/lists/", c.relative), c.path) << c.relative;
    EXPECT_EQ(topo::pathInside("/lists", c.relative), c.path)
        << "without the slash: " << c.relative;
  }
}

TEST(LayerLists, TheClassifierChoosesTheListAndAMissingListIsEmpty) {
  EXPECT_EQ(topo::layerListName(10), "Sloys.rtf");
  for (const int32_t kind : {5, 0, -10, 11, 2147483647})
    EXPECT_EQ(topo::layerListName(kind), "Sloys5.rtf");
  sheettest::TempDir tmp;
  EXPECT_TRUE(topo::readListItems((tmp.path / "Sloys.rtf").string()).empty());
  liststest::writeRtf(tmp.path / "Sloys.rtf", {"Рельеф суши", "", "Дороги {главные}"});
  // Unlike in a layer file, the first paragraph is an item too. The blank one keeps its place, and
  // the braces, which are syntax in RTF, come back as text.
  EXPECT_EQ(topo::readListItems((tmp.path / "Sloys.rtf").string()),
            (Strings{"Рельеф суши", "", "Дороги {главные}"}));
}

TEST(UnitLines, NameUpToTheFirstSemicolonCodeUpToTheNext) {
  struct Case {
    std::string line, name, code;
  };
  // A code needs its closing semicolon, so Gamma;101 has the name Gamma and no code. Blanks are
  // kept on both sides, and what follows the second semicolon is dropped.
  const Case cases[] = {
      {"Alpha;10;", "Alpha", "10"},
      {"Gamma;101", "Gamma", ""},  // no second ";"
      {"Delta;", "Delta", ""},
      {"no semicolon", "", ""},
      {"", "", ""},
      {";5;", "", "5"},
      {"a;;", "a", ""},
      {" Name with blanks ; 12 ;ignored;and;more", " Name with blanks ", " 12 "},
      {"Тошкент;27;", "Тошкент", "27"},
  };
  for (const Case& c : cases) {
    std::string name = "old", code = "old";
    topo::splitUnitLine(c.line, name, code);
    EXPECT_EQ(name, c.name) << c.line;
    EXPECT_EQ(code, c.code) << c.line;
  }
}

TEST(UnitLists, EveryLineIsAUnitInFileOrder) {
  sheettest::TempDir tmp;
  liststest::writeLines(tmp.path / "Viloyats.txt", {"Alpha;10;", "", "Тошкент;27;x", "Beta;18"});
  const topo::UnitList list = topo::readUnitList(topo::regionListPath(tmp.path.string()));
  EXPECT_EQ(list.names, (Strings{"Alpha", "", "Тошкент", "Beta"}));
  // Names and codes run in parallel: a blank line gives an empty pair, and Beta, whose code is not
  // closed, an empty code, so index 2 is Тошкент in both.
  EXPECT_EQ(list.codes, (Strings{"10", "", "27", ""}));
  // A missing unit list throws, where a missing layer list reads as empty.
  EXPECT_THROW(topo::readUnitList((tmp.path / "none.ray").string()), topo::InOutError);
}

TEST(UnitLists, TheDistrictListLiesInTheRegionsFolder) {
  EXPECT_EQ(topo::regionListPath("/data"), "/data/Viloyats.txt");
  EXPECT_EQ(topo::districtListPath("/data", "Фергана"), "/data/Фергана/Фергана.ray");
  EXPECT_EQ(topo::districtListPath("/data", ""), "/data//.ray");
  EXPECT_EQ(topo::districtListPath("/data", "a/b"), "/data/a/b/a/b.ray");
  for (const char* escape : {"..", "../x", "x/../..", "../../etc"})
    EXPECT_EQ(topo::districtListPath("/data", escape), std::nullopt) << escape;
}

TEST(UnitLists, AListSavedAsUtf8IsReadAsUtf8) {
  sheettest::TempDir tmp;
  // The byte order mark is a literal of its own: a hex escape takes in every hex digit after it,
  // so an A straight after \xBF would become part of the escape.
  std::ofstream(tmp.path / "Viloyats.txt", std::ios::binary) << "\xEF\xBB\xBF"
                                                                "Alpha;10;\r\n"
                                                             << "Тошкент;27;\r\n";
  const topo::UnitList list = topo::readUnitList(topo::regionListPath(tmp.path.string()));
  EXPECT_EQ(list.names, (Strings{"Alpha", "Тошкент"}));
  EXPECT_EQ(list.codes, (Strings{"10", "27"}));
  std::ofstream(tmp.path / "plain.ray", std::ios::binary) << "Фергана;5;\n";
  EXPECT_EQ(topo::readUnitList((tmp.path / "plain.ray").string()).names, Strings{"Фергана"});
}

// A district list that is a FIFO is refused at once, before the dialog is shown: no
// writer is waited for. Should the picker open it blocking after all, a helper thread
// opens and closes the writing end so that the test ends (and fails) instead of hanging.
TEST(UnitLists, TheDistrictPickerRefusesAFifoWithoutWaiting) {
  sheettest::TempDir tmp;
  std::filesystem::create_directories(tmp.path / "R");
  const std::string fifo = (tmp.path / "R" / "R.ray").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::atomic<bool> done{false};
  // Until the join below, a check must not leave the function: destroying a thread that is still
  // joinable ends the program. Hence EXPECT and not ASSERT from here on.
  std::thread unblock([&] {
    while (!done) {
      // Without a reader this open fails at once (ENXIO), so the helper cannot hang itself. Once a
      // reader is waiting in its own open, it succeeds and lets the reader go on.
      const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  EXPECT_THROW(topo::readUnitList(fifo), topo::InOutError);
  topotest::DialogDriver driver;
  std::string name = "old", code = "old", error;
  driver.run(
      [&] {
        try {
          ShowAreaTumsFrm(0, tmp.path.string(), "R", name, code);
        } catch (const topo::InOutError& e) {
          error = e.what();
        }
      },
      nullptr);
  done = true;
  unblock.join();
  EXPECT_FALSE(driver.sawDialog());
  EXPECT_NE(error.find(fifo), std::string::npos) << error;
  EXPECT_NE(error.find("FIFO"), std::string::npos) << error;
  EXPECT_EQ(name, "old");
  EXPECT_EQ(code, "old");
}

// Every reader of a list takes only a regular file within the size of a list: a folder,
// a link to a device (which would fill the memory), a file beyond a few megabytes and a
// name holding a NUL are refused with the path and the reason, as InOutError and never
// as an exception of the standard library.
TEST(ListFiles, WhatIsNotAListFileIsRefusedWithItsPath) {
  sheettest::TempDir tmp;
  const std::string dir = tmp.path.string();
  std::filesystem::create_directories(tmp.path / "folder.rtf");
  std::filesystem::create_symlink("/dev/zero", tmp.path / "zero.ray");
  std::filesystem::create_symlink("/dev/zero", tmp.path / "zero.rtf");
  {
    std::ofstream big(tmp.path / "big.txt", std::ios::binary);
    big << "Alpha;10;\r\n";
  }
  // Grows the file to one byte over the limit without the test having to write that many bytes.
  std::filesystem::resize_file(tmp.path / "big.txt", topo::kMaxFileSize + 1);
  // The file that a C call would open for the name with the NUL, since it stops reading the name
  // there. Read under its own name at the end, it shows that the reader does take a good list.
  liststest::writeLines(tmp.path / "ok.txt", {"Alpha;10;"});
  const struct {
    std::string path, reason;
  } cases[] = {
      {dir + "/folder.rtf", std::strerror(EISDIR)},
      {dir + "/zero.ray", "device"},
      {dir + "/zero.rtf", "device"},
      {dir + "/big.txt", std::strerror(EFBIG)},
      {dir + "/ok.txt" + std::string(1, '\0') + ".rtf", "NUL"},
  };
  const std::function<void(const std::string&)> readers[] = {
      [](const std::string& p) { topo::readUnitList(p); },
      [](const std::string& p) { topo::readRtfLines(p); },
  };
  for (const auto& c : cases) {
    for (const auto& read : readers) {
      try {
        read(c.path);
        ADD_FAILURE() << "read " << c.path;
      } catch (const topo::InOutError& e) {
        const std::string what = e.what();
        // The message is compared with the path up to the NUL; where there is none, find gives
        // npos and substr the whole path.
        EXPECT_NE(what.find(c.path.substr(0, c.path.find('\0'))), std::string::npos) << what;
        EXPECT_NE(what.find(c.reason), std::string::npos) << what;
      }
    }
  }
  // A layer list or a layer that is no regular file is no list: nothing is read from it.
  EXPECT_TRUE(topo::readListItems(dir + "/zero.rtf").empty());
  EXPECT_TRUE(topo::readListItems(dir + "/folder.rtf").empty());
  Codes codes;
  EXPECT_NE(topo::collectLayerCodes(dir + "/", {"zero"}, codes), "");
  EXPECT_EQ(topo::readUnitList(dir + "/ok.txt").names, Strings{"Alpha"});
}

TEST_F(LayerCodes, MessagesQuoteAtMostAboutTwoHundredCharactersOfTheInput) {
  const std::string longCode(5000, '7');
  liststest::writeRtf(dir_ / "Long.rtf", {"Long", longCode + "x"});
  try {
    collect({"Long"});
    ADD_FAILURE() << "a code of 5000 digits and a letter was taken";
  } catch (const topo::ConvertError& e) {
    // The quote ends after 200 of the 5001 characters, so the letter that spoils the code is not
    // shown.
    EXPECT_EQ(std::string(e.what()),
              "'" + longCode.substr(0, 200) + "…' is not a valid integer value");
  }
  const std::string longName = "../" + std::string(3000, 'n');
  // Two ways to a message about an overlong name: this one leads out of the folder, the next has
  // no file. The bound is in bytes, and a Cyrillic letter takes two in UTF-8.
  EXPECT_LT(collect({longName}).size(), 600u);
  EXPECT_LT(collect({std::string(3000, 'm')}).size(), 600u);
}

}  // namespace

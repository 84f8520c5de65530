#include "files/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "numbers/errors.h"

namespace {

namespace fs = std::filesystem;

class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("topokit-files-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  size_t entries() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  fs::path dir_;
};

TEST(ChangeFileExt, ReplacesTheLastExtensionOfTheName) {
  const struct {
    const char* name;
    const char* ext;
    const char* want;
  } cases[] = {{"/maps/sheet.map", ".psp", "/maps/sheet.psp"},
               {"/maps/sheet", ".ort", "/maps/sheet.ort"},
               {"/maps.v2/sheet", ".ort", "/maps.v2/sheet.ort"},
               {"a.b.c", ".so", "a.b.so"},
               {"Geocalc.dll", ".so", "Geocalc.so"},
               {"", ".x", ".x"}};
  for (const auto& c : cases) EXPECT_EQ(topo::ChangeFileExt(c.name, c.ext), c.want) << c.name;
}

TEST_F(TempDir, FileExistsOnlyForRegularFiles) {
  EXPECT_FALSE(topo::FileExists(dir_.string()));
  EXPECT_FALSE(topo::FileExists(path("none")));
  EXPECT_FALSE(topo::FileExists(""));
  topo::replaceFile(path("f"), std::string("x"));
  EXPECT_TRUE(topo::FileExists(path("f")));
}

TEST_F(TempDir, ReplaceFileSwapsTheWholeFileAndLeavesNoTemporary) {
  topo::replaceFile(path("a.bin"), std::string("old contents"));
  topo::replaceFile(path("a.bin"), std::string("new"));
  const auto bytes = topo::readFileBytes(path("a.bin"));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(TempDir, AFailedReplaceKeepsTheOldFile) {
  // A directory in the way of the rename: the write fails, nothing is left behind.
  fs::create_directories(path("target"));
  fs::create_directories(path("target/inner"));
  EXPECT_THROW(topo::replaceFile(path("target"), std::string("data")), topo::InOutError);
  EXPECT_TRUE(fs::is_directory(path("target/inner")));
  EXPECT_EQ(entries(), 1u);
  EXPECT_THROW(topo::replaceFile(path("missing/dir/f"), std::string("data")), topo::InOutError);
  EXPECT_THROW(topo::readFileBytes(path("missing")), topo::InOutError);
}

TEST_F(TempDir, TextFilesAreCp1251WithCrLf) {
  topo::writeTextLines(path("t.txt"), {"Лист", "", "N-37"});
  const auto raw = topo::readFileBytes(path("t.txt"));
  const std::string want = "\xCB\xE8\xF1\xF2\r\n\r\nN-37\r\n";
  EXPECT_EQ(std::string(raw.begin(), raw.end()), want);
  EXPECT_EQ(topo::readTextLines(path("t.txt")), (std::vector<std::string>{"Лист", "", "N-37"}));
  // A character the code page cannot hold is refused and the old file stays.
  EXPECT_THROW(topo::writeTextLines(path("t.txt"), {"漢"}), topo::ConvertError);
  EXPECT_EQ(topo::readFileBytes(path("t.txt")), raw);
}

TEST(Bytes, AreLittleEndianAndReadsStopAtTheEnd) {
  topo::ByteWriter w;
  w.i32(4);
  w.f64(1.0);
  ASSERT_EQ(w.bytes().size(), 12u);
  EXPECT_EQ(w.bytes()[0], 4);
  EXPECT_EQ(w.bytes()[11], 0x3F);
  topo::ByteReader r(w.bytes(), "mem");
  EXPECT_EQ(r.i32(), 4);
  EXPECT_EQ(r.f64(), 1.0);
  EXPECT_THROW(r.u8(), topo::InOutError);
}

}  // namespace

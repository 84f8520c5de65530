// The lists and the passport keep the rows their format has and no more: a list file of
// more than 200 000 rows (16 MiB of line breaks would be 16 million) keeps its first
// 200 000 and says so; a layer's code file that long is refused, since its codes go to
// the host; a passport keeps its sixteen lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/files.h"
#include "lists/layers.h"
#include "lists/regions.h"
#include "sheet/passport.h"
#include "sheet_support.h"
#include "ui/message.h"

namespace {

namespace fs = std::filesystem;

class ListRows : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = topo::setMessageSink([this](const std::string& t) { messages_.push_back(t); });
  }
  void TearDown() override { topo::setMessageSink(std::move(old_)); }
  // A file of Rows numbered lines "name N;N;", and a title line first when asked for.
  std::string write(const std::string& name, size_t rows, const std::string& title = {}) {
    std::string text = title.empty() ? std::string() : title + "\r\n";
    for (size_t i = 1; i <= rows; ++i) text += std::to_string(i) + "\r\n";
    const std::string file = (tmp_.path / name).string();
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  sheettest::TempDir tmp_;
  std::vector<std::string> messages_;
  topo::MessageSink old_;
};

TEST_F(ListRows, AListKeepsItsFirst200000RowsAndSaysSo) {
  struct Case {
    size_t rows;
    bool message;
  };
  for (const Case c : {Case{200000, false}, Case{200001, true}}) {
    SCOPED_TRACE(c.rows);
    messages_.clear();
    const std::string regions = write("Viloyats.txt", c.rows);
    const topo::UnitList units = topo::readUnitList(regions);
    ASSERT_EQ(units.names.size(), 200000u);
    EXPECT_EQ(units.codes.size(), 200000u);
    EXPECT_EQ(units.names.back(), "");  // "200000" holds no ";": an empty name
    const std::string layers = write("Sloys.rtf", c.rows);
    const std::vector<std::string> items = topo::readListItems(layers);
    ASSERT_EQ(items.size(), 200000u);
    EXPECT_EQ(items.front(), "1");
    EXPECT_EQ(items.back(), "200000");
    if (c.message) {
      ASSERT_EQ(messages_.size(), 2u);
      EXPECT_NE(messages_[0].find(regions), std::string::npos) << messages_[0];
      EXPECT_NE(messages_[1].find(layers), std::string::npos) << messages_[1];
      for (const std::string& m : messages_) EXPECT_NE(m.find("200 000"), std::string::npos) << m;
    } else {
      EXPECT_TRUE(messages_.empty());
    }
  }
}

TEST_F(ListRows, ALayerOfMoreThan200000CodesIsRefusedNotCut) {
  write("Full.rtf", 200000, "Full");
  write("Over.rtf", 200001, "Over");
  std::vector<int32_t> codes;
  EXPECT_EQ(topo::collectLayerCodes(tmp_.path.string(), {"Full"}, codes), "");
  EXPECT_EQ(codes.size(), 200001u);
  EXPECT_EQ(codes[199999], 200000);
  const std::string message = topo::collectLayerCodes(tmp_.path.string(), {"Over"}, codes);
  EXPECT_NE(message.find("Over.rtf"), std::string::npos) << message;
  EXPECT_NE(message.find("200 000"), std::string::npos) << message;
  EXPECT_EQ(codes, std::vector<int32_t>{0});
}

TEST_F(ListRows, APassportOfLineBreaksKeepsItsSixteenLines) {
  const std::string file = (tmp_.path / "sheet.psp").string();
  std::string text;
  for (int i = 1; i <= 20; ++i) text += "line " + std::to_string(i) + "\r\n";
  text += std::string(topo::kMaxFileSize - text.size(), '\n');
  std::ofstream(file, std::ios::binary) << text;
  topo::PassportFields fields = topo::defaultPassport();
  topo::readPassport(file, fields);
  for (int i = 0; i < topo::kPassportLines; ++i)
    EXPECT_EQ(fields[i], "line " + std::to_string(i + 1)) << i;
}

}  // namespace

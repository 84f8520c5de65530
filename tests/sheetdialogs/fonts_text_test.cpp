// The texts and entries of the font dialogs without a GUI.
#include <gtest/gtest.h>

#include "fonts/fonts.h"
#include "numbers/errors.h"

namespace {

// Any byte other than 0 counts as set, as 2, 0x80 and 0xFF show; italic is the first argument.
TEST(FontTexts, StyleWords) {
  struct Case {
    uint8_t italic, bold;
    const char* word;
  };
  const Case cases[] = {{0, 0, "обычный"},    {1, 0, "курсив"},
                        {0, 1, "полужирный"}, {1, 1, "полужирный курсив"},
                        {2, 0, "курсив"},     {0x80, 0xFF, "полужирный курсив"}};
  for (const Case& c : cases) EXPECT_EQ(topo::fontStyleWord(c.italic, c.bold), c.word);
}

TEST(FontTexts, Labels) {
  EXPECT_EQ(topo::fontNameText("Arial"), "Name:  - Arial");
  EXPECT_EQ(topo::fontSizeText(18, "pixel"), "Height: - 18 pixel");
  // Without a unit no blank trails the number, and a negative size keeps its own sign after the
  // dash.
  EXPECT_EQ(topo::fontSizeText(-4), "Height: - -4");
  EXPECT_EQ(topo::fontHeightText("Высота", 2.5), "Высота 2.5 мм");
  EXPECT_EQ(topo::fontHeightText("Высота :", 12.34), "Высота : 12.3 мм");
}

TEST(FontTexts, StartHeightFromPixels) {
  // A height of 0 stands for "not given" and is replaced by pixels / 7.2; any other height here is
  // returned as it is.
  EXPECT_EQ(topo::startHeightMM(18, 0), 2.5);
  EXPECT_EQ(topo::startHeightMM(18, 3.25), 3.25);
  EXPECT_EQ(topo::startHeightMM(0, 0), 0);
  // 10 / 7.2 has no exact binary form, hence the tolerance.
  EXPECT_NEAR(topo::startHeightMM(10, 0), 1.3888888888888888, 1e-15);
}

TEST(FontTexts, ColourFromTheBoxes) {
  EXPECT_EQ(topo::colorFromBoxes("255", "128", "0"), 0x000080FFu);
  EXPECT_EQ(topo::colorFromBoxes("300", "0", "0"), 44u);  // the low byte of 300
  // Each box keeps its low byte: -1 gives 0xFF, 256 gives 0 and $1FF gives 0xFF.
  EXPECT_EQ(topo::colorFromBoxes("-1", "256", "$1FF"), 0xFF00FFu);
  EXPECT_THROW(topo::colorFromBoxes("1", "x", "2"), topo::ConvertError);
  EXPECT_THROW(topo::colorFromBoxes("", "0", "0"), topo::ConvertError);
  EXPECT_THROW(topo::colorFromBoxes("1.5", "0", "0"), topo::ConvertError);
}

}  // namespace

#include "base/chemical_formula.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/bitmap.h"

namespace base {
namespace {

/// The pieces of a formula as "text" for the line and "_text" for a subscript.
std::vector<std::string> marked(std::string_view formula) {
  std::vector<std::string> result;
  for (const FormulaPiece& piece : layOutChemicalFormula(formula, {20, 10}, 16)) {
    result.push_back((piece.subscript ? "_" : "") + piece.text);
  }
  return result;
}

TEST(ChemicalFormula, DigitsAfterSymbolsAndBracketsAreSubscripts) {
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(marked("H2SO4"), (Pieces{"H", "_2", "S", "O", "_4"}));
  EXPECT_EQ(marked("C12H22O11"), (Pieces{"C", "_1", "_2", "H", "_2", "_2", "O", "_1", "_1"}));
  EXPECT_EQ(marked("Ca(OH)2"), (Pieces{"C", "a", "(", "O", "H", ")", "_2"}));
  EXPECT_EQ(marked("2H2O"), (Pieces{"2", "H", "_2", "O"}));
  EXPECT_EQ(marked("CuSO4*5H2O"), (Pieces{"C", "u", "S", "O", "_4", " · ", "5", "H", "_2", "O"}));
  EXPECT_EQ(marked("HC×C×H"), (Pieces{"H", "C", "≡", "C", "×", "H"}));
  EXPECT_EQ(marked("SO4 2-"), (Pieces{"S", "O", "_4", " ", "2", "-"}));
  EXPECT_TRUE(marked("").empty());
}

TEST(ChemicalFormula, SubscriptsAreLowerAndTwoThirdsAsLarge) {
  const std::vector<FormulaPiece> pieces = layOutChemicalFormula("H2O", {20, 10}, 16);
  ASSERT_EQ(pieces.size(), 3U);
  EXPECT_EQ(pieces[0].at, (ui::Vec2{20, 10}));
  EXPECT_DOUBLE_EQ(pieces[0].size, 16);
  EXPECT_DOUBLE_EQ(pieces[1].size, 10);  // 2 x nint(16 / 3)
  EXPECT_GT(pieces[1].at.y, 10);
  EXPECT_GT(pieces[1].at.x, pieces[0].at.x);
  EXPECT_DOUBLE_EQ(pieces[2].at.y, 10);
  // A capital after a letter or digit keeps one pixel of room, and "(" another before a letter.
  const std::vector<FormulaPiece> hydroxide = layOutChemicalFormula("H(O", {0, 0}, 16);
  const ui::Font font{.name = "Verdana", .size = 16};
  EXPECT_DOUBLE_EQ(hydroxide[1].at.x, ui::textWidth(font, "H") + 1);
  EXPECT_DOUBLE_EQ(hydroxide[2].at.x, ui::textWidth(font, "H") + 1 + ui::textWidth(font, "(") + 1);
}

TEST(ChemicalFormula, FillsTheBoxAndWritesInTheCallersColour) {
  ui::Bitmap picture(120, 40, ui::kBlack);
  picture.canvas().font.color = ui::Color{0, 0, 255};
  picture.canvas().font.bold = true;
  chemformelzeichnen(picture.canvas(), {5, 5}, "", 16, ui::kWhite, {100, 30});
  EXPECT_EQ(picture.pixel(99, 29), ui::kWhite);
  EXPECT_EQ(picture.pixel(100, 30), ui::kBlack);
  chemformelzeichnen(picture.canvas(), {5, 5}, "H2O", 16, ui::kWhite, {100, 30});
  bool blue = false;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 100; ++x) blue = blue || picture.pixel(x, y) == ui::Color{0, 0, 255};
  }
  EXPECT_TRUE(blue);
  EXPECT_TRUE(picture.canvas().font.bold);  // the caller's font comes back
}

}  // namespace
}  // namespace base

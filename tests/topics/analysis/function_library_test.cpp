#include "topics/analysis/curve_sketching/function_library.h"

#include <gmock/gmock.h>

namespace topics::analysis {
namespace {

using testing::ElementsAre;

FunctionLibrary example() { return FunctionLibrary({"[0]", "X^2", "SIN(X)", "[1]", "X^3", "", "[2]", "1/X", "X^3"}); }

TEST(FunctionLibrary, SectionsRunToTheNextHeaderAndShowEmptyLinesAsABlank) {
  EXPECT_THAT(example().section(1), ElementsAre("X^3", " "));
  EXPECT_THAT(example().section(2), ElementsAre("1/X", "X^3"));
  EXPECT_TRUE(example().section(7).empty());
}

TEST(FunctionLibrary, AddingAndDeletingTouchOnlyTheShownSection) {
  FunctionLibrary library = example();
  EXPECT_FALSE(library.add(1, "X^3"));
  EXPECT_TRUE(library.add(1, "X^4"));
  EXPECT_THAT(library.section(1), ElementsAre("X^4", "X^3", " "));
  // X^3 stands in sections 1 and 2; deleting it from section 2 leaves section 1 alone.
  EXPECT_TRUE(library.remove(2, "X^3"));
  EXPECT_THAT(library.section(1), ElementsAre("X^4", "X^3", " "));
  EXPECT_THAT(library.section(2), ElementsAre("1/X"));
  EXPECT_FALSE(library.remove(2, "X^3"));
  // A missing section is made.
  EXPECT_TRUE(library.add(9, "ARCTAN(X)"));
  EXPECT_THAT(library.section(9), ElementsAre("ARCTAN(X)"));
}

TEST(FunctionLibrary, TheRecentListGrowsAtTheTopAndDropsOnlyItsOwnOldest) {
  FunctionLibrary library = example();
  EXPECT_FALSE(library.remember("X^2"));
  EXPECT_TRUE(library.remember("TAN(X)"));
  EXPECT_THAT(library.section(0), ElementsAre("TAN(X)", "X^2", "SIN(X)"));
  for (int k = 0; k < kRecentFunctions; ++k) library.remember("X+" + std::to_string(k));
  EXPECT_EQ(library.section(0).size(), static_cast<std::size_t>(kRecentFunctions));
  EXPECT_EQ(library.section(0).front(), "X+" + std::to_string(kRecentFunctions - 1));
  // The other sections keep all their lines.
  EXPECT_THAT(library.section(2), ElementsAre("1/X", "X^3"));
  EXPECT_THAT(library.section(1), ElementsAre("X^3", " "));
  FunctionLibrary empty;
  EXPECT_TRUE(empty.remember("X"));
  EXPECT_THAT(empty.lines(), ElementsAre("[0]", "X"));
}

}  // namespace
}  // namespace topics::analysis

#include "puzzles/gridpuzzles/grid_window.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace puzzles {
namespace {

ui::Point middleOf(const Tfvier2& window, base::Cell cell) {
  const ui::Vec2 middle = window.board().cellBox(cell).center();
  return {static_cast<int>(middle.x), static_cast<int>(middle.y)};
}

TEST(GridWindow, NumbrixIsSolvedByHelpAndOneClickAndCongratulatesOnce) {
  ui::Driver driver;
  Tfvier2& window = driver.open<Tfvier2>();
  driver.set("Rätsel", "Numbrix");
  std::size_t empty = window.kind().wrongCells().size();
  ASSERT_GE(empty, 9u);
  while (empty > 1) {
    driver.click("Hilfe geben");
    ASSERT_EQ(window.kind().wrongCells().size(), empty - 1);
    empty -= 1;
  }
  driver.click("Hilfe geben");  // with one empty cell left help reveals nothing
  ASSERT_EQ(window.kind().wrongCells().size(), 1u);
  const base::Cell last = window.kind().wrongCells().front();
  driver.takeMessageLog();
  // The only number not on the board is the missing one, so one click completes the path.
  driver.mouse("Gitter", middleOf(window, {last.column - 1, last.row - 1}));
  EXPECT_TRUE(window.kind().wrongCells().empty());
  EXPECT_EQ(driver.message(), "Gratulation! Aufgabe wurde erfolgreich gelöst!");
  driver.key("Enter");
  driver.mouse("Gitter", middleOf(window, {last.column - 1, last.row - 1}), {.button = ui::MouseButton::Right});
  driver.mouse("Gitter", middleOf(window, {last.column - 1, last.row - 1}));
  EXPECT_EQ(driver.message(), "");
}

TEST(GridWindow, KendokuScoresOnceAndHelpCostsThirtySeconds) {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
  Tfvier2& window = driver.open<Tfvier2>();
  driver.set("Rätsel", "Kendoku");
  driver.set("Größe", 4);
  driver.click("Hilfe geben");
  EXPECT_EQ(driver.text("Zeit"), "00:00:30");
  int helps = 1;
  for (; window.kind().wrongCells().size() > 1; ++helps) driver.click("Hilfe geben");
  const base::Cell last = window.kind().wrongCells().front();
  driver.takeMessageLog();
  for (int click = 0; click < 5 && driver.message().empty(); ++click)
    driver.mouse("Gitter", middleOf(window, {last.column - 1, last.row - 1}));
  EXPECT_EQ(driver.message(), "Gratulation! Aufgabe wurde erfolgreich gelöst!");
  platform::advanceClock(10 * 60'000);  // the congratulation is read slowly, and that time does not count
  driver.key("Enter");
  EXPECT_THAT(driver.title(), testing::HasSubstr("Bestenliste"));
  const std::string score = fmt::format("1\t{:06}\t", 20000 - 4 * 30 * helps);
  EXPECT_THAT(driver.items(ui::ControlKind::List), testing::Contains(testing::StartsWith(score)));
  driver.close();
  EXPECT_EQ(driver.text("Zeit"), fmt::format("00:{:02}:{:02}", 30 * helps / 60, 30 * helps % 60));
  driver.mouse("Gitter", middleOf(window, {last.column - 1, last.row - 1}));
  driver.mouse("Gitter", middleOf(window, {last.column - 1, last.row - 1}), {.button = ui::MouseButton::Right});
  EXPECT_EQ(driver.message(), "");
}

/// A new game asks only while the board differs from the one the game began with.
TEST(GridWindow, AsksBeforeANewGameOnlyWhileTheBoardHasChanged) {
  ui::Driver driver;
  Tfvier2& window = driver.open<Tfvier2>();
  for (const char* kind : {"Hitori", "Akari", "Kakuro", "Numbrix"}) {
    driver.set("Rätsel", kind);
    const Grid start = window.kind().board();
    const base::Cell cell = window.kind().wrongCells().front();
    const ui::Point at = middleOf(window, {cell.column - 1, cell.row - 1});
    driver.mouse("Gitter", at);
    ASSERT_NE(window.kind().board(), start) << kind;
    driver.click("Neues Spiel");
    EXPECT_THAT(driver.message(), testing::HasSubstr("gehen dabei verloren")) << kind;
    driver.click("Nein");
    // Hitori and Akari toggle with the left button, Kakuro counts round; a right click empties a Numbrix cell.
    for (int click = 0; click < 10 && window.kind().board() != start; ++click) driver.mouse("Gitter", at);
    if (window.kind().board() != start) driver.mouse("Gitter", at, {.button = ui::MouseButton::Right});
    ASSERT_EQ(window.kind().board(), start) << kind;
    driver.click("Neues Spiel");
    EXPECT_EQ(driver.message(), "") << kind;
  }
}

}  // namespace
}  // namespace puzzles

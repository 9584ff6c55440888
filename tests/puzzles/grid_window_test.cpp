#include "puzzles/gridpuzzles/grid_window.h"

#include <gmock/gmock.h>

#include "platform/ui/driver.h"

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

}  // namespace
}  // namespace puzzles

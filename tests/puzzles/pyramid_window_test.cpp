#include "puzzles/pyramid/pyramid_window.h"

#include <gmock/gmock.h>

#include "platform/ui/driver.h"

namespace puzzles {
namespace {

TEST(PyramidWindow, CongratulatesOnceWhenTheCellsFollowTheRules) {
  ui::Driver driver;
  Tpyram& window = driver.open<Tpyram>();
  driver.click("gemischte Operationen");
  driver.click("Neue Aufgabe");
  const NumberPyramid& task = window.task();
  int open = 0;
  for (int cell = 0; cell < NumberPyramid::kCells; ++cell) {
    if (task.given[cell]) continue;
    const std::string name = "Feld " + std::to_string(cell + 1);
    EXPECT_EQ(driver.text(name), "");
    driver.set(name, ++open == 1 ? "abc" : std::to_string(task.values[cell]));
  }
  EXPECT_EQ(driver.message(), "");  // one cell still holds letters
  driver.menu("Lösung zeigen");
  EXPECT_EQ(driver.message(), "Gratulation! Die Pyramide ist vollständig ausgefüllt.");
  driver.key("Enter");
  driver.menu("Lösung zeigen");
  EXPECT_EQ(driver.message(), "");
}

}  // namespace
}  // namespace puzzles

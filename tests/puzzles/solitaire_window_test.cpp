#include "puzzles/solitaire/solitaire_window.h"

#include <gmock/gmock.h>

#include "platform/ui/driver.h"

namespace puzzles {
namespace {

using base::Cell;
using testing::ElementsAre;
using testing::SizeIs;

class SolitaireWindow : public testing::Test {
 protected:
  void jump(Cell from, Cell to) {
    const ui::Box a = window.board().cellBox(from), b = window.board().cellBox(to);
    driver.drag("Brett", {static_cast<int>(a.center().x), static_cast<int>(a.center().y)},
                {static_cast<int>(b.center().x), static_cast<int>(b.center().y)});
  }

  ui::Driver driver;
  Tsolitaire& window = driver.open<Tsolitaire>();
};

TEST_F(SolitaireWindow, PlaysTheCrossByHandToOnePegInTheCentre) {
  jump({3, 1}, {3, 3});  // onto a peg: refused
  jump({2, 2}, {4, 4});  // diagonally: refused
  EXPECT_THAT(driver.items("Züge"), SizeIs(0));
  jump({3, 2}, {5, 2});
  jump({3, 4}, {3, 2});
  jump({2, 2}, {4, 2});
  jump({5, 2}, {3, 2});
  jump({3, 1}, {3, 3});
  EXPECT_EQ(driver.message(), "Kein Zug mehr möglich. Du hast 1 Steine übrig!\nGratulation!");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Züge"),
              ElementsAre("Zug von (4,3) nach (6,3)", "Zug von (4,5) nach (4,3)", "Zug von (3,3) nach (5,3)",
                          "Zug von (6,3) nach (4,3)", "Zug von (4,2) nach (4,4)"));
}

TEST_F(SolitaireWindow, EditsWithTheRightButtonAndStartsAfreshOnZurueck) {
  const ui::Box corner = window.board().cellBox({0, 0});
  driver.mouse("Brett", {static_cast<int>(corner.center().x), static_cast<int>(corner.center().y)},
               {.button = ui::MouseButton::Right});
  EXPECT_EQ(window.position().at({0, 0}), Hole::Empty);
  jump({3, 2}, {5, 2});
  driver.click("Zurück");
  driver.click("Ja");  // the jump goes only on "Ja"
  EXPECT_EQ(window.position(), PegBoard::start(0));
  EXPECT_THAT(driver.items("Züge"), SizeIs(0));
}

TEST_F(SolitaireWindow, FindsAndReplaysTheFullBoardAndStopsAReplayAtTheStart) {
  driver.click("Solitaire");
  driver.click("Lösung");
  ASSERT_TRUE(driver.finish());
  EXPECT_THAT(driver.items("Züge"), SizeIs(31));
  EXPECT_TRUE(window.position().solved());
  EXPECT_THAT(driver.text("Testzüge"), testing::EndsWith(" Testzüge"));

  driver.start("Züge wiederholen");
  EXPECT_TRUE(driver.busy());
  driver.click("Stop");
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(window.position(), PegBoard::start(6));
  EXPECT_THAT(driver.items("Züge"), SizeIs(31));
  EXPECT_EQ(driver.text("Lösung"), "Lösung");

  driver.start("Züge wiederholen");
  driver.click("Pfeil");  // a new game waits until the replay has stopped
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(window.position(), PegBoard::start(3));
  EXPECT_THAT(driver.items("Züge"), SizeIs(0));
}

TEST_F(SolitaireWindow, AStoppedSearchSaysSoAndNotThatThereIsNoSolution) {
  driver.click("Solitaire");
  driver.start("Lösung");
  ASSERT_TRUE(driver.busy());
  driver.click("Stop");
  ASSERT_TRUE(driver.finish());
  ASSERT_THAT(driver.items("Züge"), testing::Not(testing::IsEmpty()));
  EXPECT_EQ(driver.items("Züge").back(), "Die Suche wurde abgebrochen.");
  EXPECT_EQ(window.position(), PegBoard::start(6));
}

}  // namespace
}  // namespace puzzles

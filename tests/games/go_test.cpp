#include <gmock/gmock.h>

#include "games/go/go_board.h"
#include "games/go/go_window.h"
#include "platform/error.h"
#include "platform/ui/driver.h"

namespace games {
namespace {

using Outcome = GoBoard::Outcome;
constexpr int B = GoBoard::kBlack;
constexpr int W = GoBoard::kWhite;

/// Plays the points in turn; a point (-1, -1) passes.
GoBoard played(std::initializer_list<std::pair<int, int>> moves) {
  GoBoard board(0);
  for (const auto& [x, y] : moves) {
    if (x < 0)
      board.pass();
    else
      EXPECT_EQ(board.play(x, y), Outcome::Placed) << x << "," << y;
  }
  return board;
}

TEST(Go, CapturesAStoneWithoutLiberties) {
  // White's stone on (1, 1) is surrounded by four black ones.
  GoBoard board = played({{1, 0}, {1, 1}, {0, 1}, {8, 8}, {2, 1}, {8, 7}});
  EXPECT_EQ(board.play(1, 2), Outcome::Placed);
  EXPECT_EQ(board.at(1, 1), GoBoard::kEmpty);
  EXPECT_EQ(board.points(B), 1);
  EXPECT_EQ(board.points(W), 0);
  EXPECT_EQ(board.toMove(), W);
}

TEST(Go, RefusesSuicideButNotACaptureWithoutLiberties) {
  // Black around the corner point (0, 0): white may not play there.
  GoBoard board = played({{1, 0}, {8, 8}, {0, 1}});
  EXPECT_EQ(board.play(0, 0), Outcome::Suicide);
  EXPECT_EQ(board.at(0, 0), GoBoard::kEmpty);
  EXPECT_EQ(board.toMove(), W);
  EXPECT_EQ(board.play(0, 0), Outcome::Suicide);
  // White's (0, 1) takes the black corner stone, whose last liberty it was.
  GoBoard capture = played({{0, 0}, {1, 0}, {8, 8}, {1, 1}, {8, 7}, {0, 1}});
  EXPECT_EQ(capture.at(0, 0), GoBoard::kEmpty);  // the black corner stone was taken
  EXPECT_EQ(capture.points(W), 1);
}

GoBoard koShape() {
  // Black at (1,0), (0,1), (1,2); white at (2,0), (3,1), (2,2) and (1,1): black captures (1,1) by playing (2,1).
  return played({{1, 0}, {2, 0}, {0, 1}, {3, 1}, {1, 2}, {2, 2}, {8, 8}, {1, 1}});
}

TEST(Go, RefusesTheImmediateRecaptureOfAKo) {
  GoBoard board = koShape();
  EXPECT_EQ(board.play(2, 1), Outcome::Placed);  // without a liberty until it captures
  EXPECT_EQ(board.at(1, 1), GoBoard::kEmpty);
  EXPECT_EQ(board.play(1, 1), Outcome::Ko);
  EXPECT_EQ(board.at(1, 1), GoBoard::kEmpty);
  EXPECT_EQ(board.at(2, 1), B);
  EXPECT_EQ(board.toMove(), W);
  // After a pass the position is new again: white plays elsewhere, black too, then white may recapture.
  board.play(7, 7);
  board.play(6, 6);
  EXPECT_EQ(board.play(1, 1), Outcome::Placed);
  EXPECT_EQ(board.at(2, 1), GoBoard::kEmpty);
}

TEST(Go, AllowsARecaptureAfterAPass) {
  GoBoard board = koShape();
  board.play(2, 1);
  board.pass();  // white passes
  board.pass();  // black passes: its last position is forgotten
  EXPECT_EQ(board.play(1, 1), Outcome::Placed);
}

TEST(Go, TakesBackExactlyTheLastMoveOnce) {
  GoBoard board = played({{1, 0}, {1, 1}, {0, 1}, {8, 8}, {2, 1}, {8, 7}});
  board.play(1, 2);  // captures
  board.takeBack();
  EXPECT_EQ(board.at(1, 1), W);
  EXPECT_EQ(board.at(1, 2), GoBoard::kEmpty);
  EXPECT_EQ(board.points(B), 0);
  EXPECT_EQ(board.toMove(), B);
  EXPECT_FALSE(board.canTakeBack());
  board.takeBack();  // nothing more: the turn stays
  EXPECT_EQ(board.toMove(), B);
  board.pass();
  board.takeBack();
  EXPECT_EQ(board.toMove(), B);
  GoBoard fresh(1);
  fresh.takeBack();
  EXPECT_EQ(fresh.toMove(), B);
}

TEST(Go, WritesAndReadsItsFiles) {
  GoBoard board = played({{1, 0}, {1, 1}, {0, 1}, {8, 8}, {2, 1}, {8, 7}});
  board.play(1, 2);
  const platform::Lines lines = board.toLines();
  ASSERT_EQ(lines.size(), 82u);
  EXPECT_EQ(lines[0], "0 1 0 1 0");
  EXPECT_EQ(lines[1 + 1 * 9 + 0], "0 2");  // (1, 0), black, the second group in the scan after (0, 1)
  EXPECT_EQ(lines[1 + 0 * 9 + 1], "0 1");
  EXPECT_EQ(lines[1 + 1 * 9 + 1], "2 0");
  const GoBoard read = GoBoard::fromLines(lines);
  EXPECT_EQ(read.toLines(), lines);
  EXPECT_EQ(read.toMove(), W);
}

TEST(Go, RefusesDamagedFiles) {
  platform::Lines good = GoBoard(0).toLines();
  const auto with = [&](std::size_t line, std::string text) {
    platform::Lines lines = good;
    lines[line] = std::move(text);
    return lines;
  };
  platform::Lines longer = good;
  longer.insert(longer.end(), {"", "0 0"});
  const std::pair<platform::Lines, const char*> cases[] = {
      {platform::Lines{}, "ist leer"},
      {with(0, "3 0 0 0 0"), "Zeile 1"},
      {with(0, "0 2 0 0 0"), "Zeile 1"},
      {with(0, "0 0 0 -1 0"), "Zeile 1"},
      {with(0, "0 0 0"), "Zeile 1"},
      {with(0, "abc"), "Zeile 1"},
      {with(0, "0 0 0 0 0 Partie vom Montag"), "Zeile 1"},  // junk after the numbers
      {with(0, "0 0 0 0 0x"), "Zeile 1"},
      {with(0, "0 0 0 0 0 0"), "Zeile 1"},
      {with(5, "3 0"), "Zeile 6"},
      {with(5, "x"), "Zeile 6"},
      {with(5, "0 1 x"), "Zeile 6"},
      {with(0, "0 0 0 99999999999 0"), "Zeile 1"},
      {platform::Lines(good.begin(), good.begin() + 40), "ab Zeile 41"},
      {with(0, "2 0 0 0 0"), "ab Zeile 83"},
      {longer, "Zeile 84"},
  };
  for (const auto& [bad, line] : cases) {
    try {
      GoBoard::fromLines(bad);
      ADD_FAILURE() << (bad.empty() ? "" : bad[0]) << " was taken";
    } catch (const platform::Error& error) {
      EXPECT_NE(std::string(error.what()).find(line), std::string::npos) << error.what();
    }
  }
  good.emplace_back();  // an empty last line, as editors leave one
  EXPECT_EQ(GoBoard::fromLines(good).toLines(), GoBoard(0).toLines());
}

TEST(Tfgo, PlacesStonesInTurnAndLoadsTheExamples) {
  ui::Driver driver;
  driver.open<Tfgo>();
  EXPECT_EQ(driver.text("Schwarz setzt"), "Schwarz setzt");
  const ui::ControlInfo board = driver.info("Brett");
  const int size = (std::min(board.size.width, board.size.height) - 20) / 13;
  driver.mouse("Brett",
               {(board.size.width - 13 * size) / 2 + size / 2, (board.size.height - 13 * size) / 2 + size / 2});
  EXPECT_TRUE(driver.has("Weiß setzt"));
  driver.select("Beispiele", 2);
  driver.click("Ja");  // what was played goes only on "Ja"
  EXPECT_TRUE(driver.has("Schwarz setzt"));
  EXPECT_EQ(driver.info("Spielfeldgröße").index, 0);
  driver.click("Zug passen");
  EXPECT_TRUE(driver.has("Weiß setzt"));  // the example's stones are there: a take-back returns to black
  driver.click("Zug zurücknehmen");
  EXPECT_TRUE(driver.has("Schwarz setzt"));
  EXPECT_THAT(driver.messages(), testing::IsEmpty());
}

}  // namespace
}  // namespace games

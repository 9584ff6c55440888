#include "games/cora/cora.h"

#include <gmock/gmock.h>

#include "games/cora/cora_window.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/driver.h"

namespace games {
namespace {

/// A board from rows of text: '.' white, 'g' grey, 'p' the player's, 'c' the computer's. Potentials are renewed
/// around every cell, as the live game would have them.
Cora board(const std::vector<std::string>& rows) {
  Cora cora;
  cora.neuesspiel(static_cast<int>(rows.size()));
  const int n = cora.coragroesse();
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const char mark = rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      cora.feld({r, c}) = mark == 'g'   ? Cora::kGrau
                          : mark == 'p' ? Cora::kSpieler
                          : mark == 'c' ? Cora::kComputer
                                        : Cora::kWeiss;
    }
  }
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) cora.potentialerneuern({r, c});
  }
  return cora;
}

int greyCells(const Cora& cora) {
  int count = 0;
  for (int r = 1; r <= cora.coragroesse(); ++r) {
    for (int c = 1; c <= cora.coragroesse(); ++c) count += cora.feld({r, c}) == Cora::kGrau;
  }
  return count;
}

TEST(Cora, GroupsOfThreeInALineOrAnAngleScore) {
  const struct {
    std::vector<std::string> rows;
    CoraZelle played;
    int score;
  } cases[] = {
      {{".....", ".gg..", ".....", ".....", "....."}, {2, 4}, 3},  // a row
      {{".....", ".g...", ".g...", ".....", "....."}, {4, 2}, 3},  // a column
      {{".....", ".g...", ".g...", ".....", "....."}, {3, 3}, 3},  // over the corner
      {{".....", "gg.gg", ".....", ".....", "....."}, {2, 3}, 5},  // joins two pairs
      {{"..g..", "..g..", "gg.gg", "..g..", "..g.."}, {3, 3}, 9},  // four pairs: the largest live group
      {{".....", ".g...", ".....", "...g.", "....."}, {3, 3}, 0},  // diagonal neighbours do not join
  };
  for (const auto& c : cases) {
    Cora cora = board(c.rows);
    if (c.score > 0) {
      EXPECT_EQ(cora.potential(c.played), c.score) << c.played.zeile << c.played.spalte;
    }
    EXPECT_EQ(cora.ziehen(c.played, Cora::kSpieler), c.score);
    EXPECT_EQ(cora.feld(c.played), c.score > 0 ? Cora::kSpieler : Cora::kGrau);
  }
}

TEST(Cora, ACellNearAGreyOneIsDangerousAndCellsBesideAPairScore) {
  Cora empty = board({".......", ".......", ".......", ".......", ".......", ".......", "......."});
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(empty.potential({r, c}), 0);
  }
  Cora single = board({".......", ".......", ".......", "...g...", ".......", ".......", "......."});
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const int steps = std::abs(r - 4) + std::abs(c - 4);
      if (steps == 0) continue;
      EXPECT_EQ(single.potential({r, c}), steps <= 2 ? -3 : 0) << r << " " << c;
    }
  }
  Cora pair = board({".......", ".......", ".......", "...gg..", ".......", ".......", "......."});
  for (const CoraZelle z : {CoraZelle{3, 4}, {3, 5}, {4, 3}, {4, 6}, {5, 4}, {5, 5}}) EXPECT_EQ(pair.potential(z), 3);
}

TEST(Cora, DeadCellsAreFilledInPairsButNeverAll) {
  const struct {
    std::vector<std::string> rows;
    int filled;
  } cases[] = {
      {{".pppp", "ppppp", "ppppp", "ppppp", "....."}, 0},  // one dead cell beside an open row
      {{".p.p.", "ppppp", "ppppp", "ppppp", "....."}, 2},  // three dead among other white cells
      {{".p.pp", "ppppp", "ppppp", "ppppp", "ppppp"}, 0},  // the only two white cells
      {{".p.pp", "ppppp", ".p.pp", "ppppp", "ppppp"}, 2},  // the only four
      {{".p.p.", "ppppp", ".p.pp", "ppppp", "ppppp"}, 4},  // the only five
      {{"..ppp", "ppppp", "ppppp", "ppppp", "....."}, 2},  // a dead pair beside an open row
      {{"..ppp", "ppppp", "..ppp", "ppppp", "....."}, 4},  // two dead pairs
  };
  for (const auto& c : cases) {
    Cora cora = board(c.rows);
    cora.totefelderfuellen();
    EXPECT_EQ(greyCells(cora), c.filled) << c.rows[0] << " " << c.rows[2];
  }
}

TEST(Cora, TheComputerOpensInTheCornerAndTakesItsOnlyScoringCell) {
  Cora cora;
  cora.neuesspiel(16);
  const Cora::Zug opening = cora.computerzugsuchen();
  EXPECT_EQ(opening.zelle, (CoraZelle{1, 1}));
  EXPECT_FALSE(opening.gewinnzug);
  Cora one = board({"ppppp", "pgg.p", "ppppp", "p...p", "ppppp"});
  const Cora::Zug scoring = one.computerzugsuchen();
  EXPECT_EQ(scoring.zelle, (CoraZelle{2, 4}));
  EXPECT_TRUE(scoring.gewinnzug);
}

TEST(Cora, TheComputerPlaysOnlyWhiteCellsAndBeatsARandomPlayer) {
  platform::Random random(3);
  int won = 0, lost = 0;
  for (int game = 0; game < 10; ++game) {
    Cora cora;
    cora.neuesspiel(6 + game % 3);
    int player = 0, computer = 0;
    bool computersTurn = game % 2 == 1;
    while (cora.weissefelder() > 0) {
      CoraZelle cell;
      if (computersTurn) {
        const Cora::Zug zug = cora.computerzugsuchen();
        cell = zug.zelle;
        ASSERT_EQ(cora.feld(cell), Cora::kWeiss);
        EXPECT_EQ(zug.gewinnzug, cora.potential(cell) > 0);
      } else {
        std::vector<CoraZelle> white;
        for (int r = 1; r <= cora.coragroesse(); ++r) {
          for (int c = 1; c <= cora.coragroesse(); ++c) {
            if (cora.feld({r, c}) == Cora::kWeiss) white.push_back({r, c});
          }
        }
        cell = white[static_cast<std::size_t>(random.below(static_cast<int>(white.size())))];
      }
      const int gained = cora.ziehen(cell, computersTurn ? Cora::kComputer : Cora::kSpieler);
      (computersTurn ? computer : player) += gained;
      if (gained == 0) computersTurn = !computersTurn;
    }
    won += computer > player;
    lost += computer < player;
  }
  EXPECT_GE(won, 8);
  EXPECT_LE(lost, 1);
}

TEST(Tcoramain, TheComputerOpensWhenTickedAndTheFullBoardShowsTheResult) {
  ui::Driver driver;
  driver.open<Tcoramain>();
  driver.set("Spielfeldgröße", 5);
  driver.click("Computer fängt an");
  driver.click("Neues Spiel");
  const ui::ControlInfo box = driver.info("Spielfeld");
  const int side = 5 * 41 + 1;
  const double scale = (std::min(box.size.width, box.size.height) - 8.0) / side;
  const auto at = [&](int row, int column) {
    return ui::Point{
        static_cast<int>(std::trunc((box.size.width - side * scale) / 2) + ((column - 1) * 41 + 20) * scale),
        static_cast<int>(std::trunc((box.size.height - side * scale) / 2) + ((row - 1) * 41 + 20) * scale)};
  };
  const ui::Point corner = at(1, 1);
  EXPECT_EQ(dynamic_cast<ui::PaintBox&>(*box.control).canvas().pixel(corner.x, corner.y), ui::Color(240, 128, 240));
  driver.mouse("Spielfeld", at(1, 1));  // the computer's cell: nothing happens
  EXPECT_TRUE(driver.has("Computer : 0"));
  for (int row = 1; row <= 5 && driver.messages().empty(); ++row) {
    for (int column = 1; column <= 5 && driver.messages().empty(); ++column) driver.mouse("Spielfeld", at(row, column));
  }
  EXPECT_THAT(driver.message(), testing::AnyOf(testing::StartsWith("Gratulation! Sie gewinnen mit "),
                                               testing::StartsWith("Unentschieden! "),
                                               testing::StartsWith("Schade! Sie verlieren mit ")));
}

}  // namespace
}  // namespace games

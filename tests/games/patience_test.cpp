#include "games/patience/patience.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "base/globals.h"
#include "games/patience/patience_window.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace games {
namespace {

using Card = Patience::Card;
using Pile = Patience::Pile;

enum Suit { kSpades, kClubs, kHearts, kDiamonds };  // the first two black, the others red
int code(Suit suit, int rank) { return 13 * suit + rank; }
Card up(Suit suit, int rank) { return {code(suit, rank), true}; }
Card down(Suit suit, int rank) { return {code(suit, rank), false}; }
Pile fromAce(Suit suit, int upTo) {
  Pile pile;
  for (int rank = 1; rank <= upTo; ++rank) pile.push_back(up(suit, rank));
  return pile;
}

std::vector<int> sortedDeck(int decks) {
  std::vector<int> deck;
  for (int d = 0; d < decks; ++d)
    for (int c = 1; c <= 52; ++c) deck.push_back(c);
  return deck;
}

/// A game dealt from a sorted deck, then cleared for a position of the test's own.
Patience emptyTable(int game) {
  Patience patience;
  patience.deal(game, sortedDeck(Patience::decksOf(game)));
  for (Pile& pile : patience.columns) pile.clear();
  for (Pile& pile : patience.foundations) pile.clear();
  patience.stock.clear();
  patience.waste.clear();
  return patience;
}

constexpr int kKlondike = 0, kBatsford = 1, kPyramide = 3, kSpider = 6, kYukon = 7, kKoenigsbergerin = 9, kGiant = 10,
              kGypsy = 11;

ui::Point middleOf(ui::Point corner) { return corner + ui::Point{35, 48}; }
/// The middle of the visible strip of a column's card.
ui::Point onCard(const Patience& game, int column, int cell) {
  return game.cardPosition(column, cell) + ui::Point{35, 5};
}

TEST(PatienceDeal, EachGameDealsItsColumnsAndStockAsItsTableSays) {
  struct Deal {
    int game;
    std::vector<int> heights;  // columns 1 to 10
    int stock;
  };
  const std::vector<Deal> deals{
      {0, {1, 2, 3, 4, 5, 6, 7}, 24},
      {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 49},
      {2, {5, 5, 5, 5, 5, 5, 5}, 17},
      {3, {1, 4, 7, 10, 7, 4, 1}, 18},
      {4, {7, 7, 7, 7, 7, 7, 7}, 3},
      {5, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 64},
      {6, {6, 5, 5, 6, 5, 5, 6, 5, 5, 6}, 50},
      {7, {1, 6, 7, 8, 9, 10, 11}, 0},
      {8, {3, 3, 3, 3, 3, 3, 3}, 31},
      {12, {2, 4, 6, 8, 10, 10, 8, 6, 4, 2}, 44},
      {13, {1, 4, 7, 10, 13, 13, 10, 7, 4, 1}, 34},
      {14, {10, 2, 10, 2, 10, 10, 2, 10, 2, 10}, 36},
      {15, {11, 0, 11, 0, 11, 11, 0, 11, 0, 11}, 38},
      {16, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}, 14},
  };
  platform::Random random(5);
  for (const Deal& deal : deals) {
    Patience game;
    game.deal(deal.game, random);
    EXPECT_EQ(game.stock.size(), static_cast<std::size_t>(deal.stock)) << deal.game;
    for (std::size_t c = 1; c <= deal.heights.size(); ++c)
      EXPECT_EQ(game.columns[c].size(), static_cast<std::size_t>(deal.heights[c - 1])) << deal.game << " " << c;
    EXPECT_TRUE(game.waste.empty());
    EXPECT_EQ(game.score, 10000);
  }
}

TEST(PatienceDeal, TheFacesShowAsEachGameWants) {
  Patience game;
  game.deal(kKlondike, sortedDeck(1));
  for (int c = 1; c <= 7; ++c) {
    for (int k = 0; k < c; ++k) EXPECT_EQ(game.columns[c][k].faceUp, k == c - 1) << c << " " << k;
  }
  game.deal(4, sortedDeck(1));  // open
  for (int c = 1; c <= 7; ++c) EXPECT_TRUE(std::ranges::all_of(game.columns[c], &Card::faceUp));
  game.deal(kYukon, sortedDeck(1));
  for (int c = 1; c <= 7; ++c) {
    for (int k = 0; k < std::ssize(game.columns[c]); ++k) EXPECT_EQ(game.columns[c][k].faceUp, k >= c - 1) << c;
  }
}

TEST(PatienceDeal, MirroredAndSpiderDealsTakeTheDeckInTheirOrder) {
  Patience game;
  game.deal(kPyramide, sortedDeck(1));
  EXPECT_EQ(game.columns[1], (Pile{{1, true}}));
  EXPECT_EQ(game.columns[7], (Pile{{2, true}}));
  EXPECT_EQ(game.columns[2].front().code, 3);
  EXPECT_EQ(game.columns[6].front().code, 4);
  EXPECT_EQ(game.columns[6].back().code, 10);
  EXPECT_EQ(game.columns[3].back().code, 23);
  EXPECT_EQ(game.columns[4].front().code, 25);  // the middle column comes last
  EXPECT_EQ(game.columns[4].back().code, 34);
  EXPECT_EQ(game.stock.front().code, 35);
  EXPECT_EQ(game.stock.back().code, 52);  // drawn first

  game.deal(kSpider, sortedDeck(2));
  EXPECT_EQ(game.columns[1][4].code, 5);
  EXPECT_EQ(game.columns[1][5].code, 51);
  EXPECT_EQ(game.columns[4][5].code, 52);
  EXPECT_EQ(game.columns[7][5].code, 1);  // the second deck
  EXPECT_EQ(game.columns[10][5].code, 2);
  EXPECT_EQ(game.columns[2][4].code, 10);
  EXPECT_TRUE(game.columns[2][4].faceUp);
  EXPECT_FALSE(game.columns[1][4].faceUp);
}

TEST(PatienceDeal, TheEightColumnGamesPutTheAcesOfTheDealOnTheFoundations) {
  Patience game;
  game.deal(kKoenigsbergerin, sortedDeck(2));
  // The ace of spades before column 2, the ace of clubs before column 6's first card.
  EXPECT_EQ(game.foundations[1], (Pile{{1, true}}));
  EXPECT_EQ(game.foundations[2], (Pile{{14, true}}));
  EXPECT_EQ(game.columns[2], (Pile{{2, true}, {3, true}, {4, true}}));
  EXPECT_EQ(game.columns[6].front().code, 15);
  EXPECT_EQ(game.columns[9].back().code, 26);
  EXPECT_EQ(game.stock.size(), 104u - 24 - 2);
  EXPECT_TRUE(game.columns[1].empty());
  EXPECT_TRUE(game.columns[10].empty());

  game.deal(kGiant, sortedDeck(2));
  EXPECT_EQ(game.stock.size(), 95u);  // 104 less 8 on the table and the first ace
}

TEST(PatienceDeal, ShuffledDecksHoldEachCardOncePerDeck) {
  platform::Random random(11);
  for (const int decks : {1, 2}) {
    std::vector<int> deck = Patience::shuffledDeck(decks, random);
    EXPECT_NE(deck, sortedDeck(decks));
    std::ranges::sort(deck);
    std::vector<int> expected = sortedDeck(decks);
    std::ranges::sort(expected);
    EXPECT_EQ(deck, expected);
  }
}

TEST(PatienceStock, TheWasteGoesBackSoThatItsFirstCardIsDrawnFirstAgain) {
  Patience game = emptyTable(kKlondike);
  game.columns[1] = {up(kHearts, 9)};
  game.stock = {down(kSpades, 4), down(kSpades, 5), down(kSpades, 6)};
  const ui::Point stock = middleOf(game.stockPosition());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(game.press(stock), Patience::Press::Changed);
  EXPECT_EQ(game.waste, (Pile{up(kSpades, 6), up(kSpades, 5), up(kSpades, 4)}));
  game.press(stock);  // the redeal, and at once the first card again
  EXPECT_EQ(game.waste, (Pile{up(kSpades, 6)}));
  EXPECT_EQ(game.stock, (Pile{down(kSpades, 4), down(kSpades, 5)}));
  EXPECT_EQ(game.score, 10000 - 4 * 7 - 1000);
  EXPECT_EQ(game.actions, 4);
}

TEST(PatienceStock, ARedealOfNothingStillCosts) {
  Patience game;
  game.deal(kYukon, sortedDeck(1));
  const Patience before = game;
  game.press(middleOf(game.stockPosition()));
  EXPECT_EQ(game.score, 10000 - 1007);
  EXPECT_TRUE(game.stock.empty() && game.waste.empty());
  EXPECT_EQ(game.columns, before.columns);
}

TEST(PatienceStock, TheEightColumnStockDealsARoundAndSendsItsAcesUp) {
  Patience game = emptyTable(kGypsy);
  game.foundations[2] = {up(kClubs, 1)};
  // Bottom first: the seven of spades is on top.
  game.stock = {down(kHearts, 5), down(kSpades, 9), down(kClubs, 1), down(kDiamonds, 1), down(kSpades, 7)};
  game.press(middleOf(game.stockPosition()));
  EXPECT_EQ(game.columns[2], (Pile{up(kSpades, 7)}));
  EXPECT_EQ(game.foundations[4], (Pile{up(kDiamonds, 1)}));
  EXPECT_EQ(game.foundations[6], (Pile{up(kClubs, 1)}));  // the first ace of clubs is up already
  EXPECT_EQ(game.columns[3], (Pile{up(kSpades, 9)}));
  EXPECT_EQ(game.columns[4], (Pile{up(kHearts, 5)}));
  for (int c = 5; c <= 9; ++c) EXPECT_TRUE(game.columns[c].empty());
  EXPECT_TRUE(game.stock.empty());
  const Patience before = game;
  game.press(middleOf(game.stockPosition()));  // empty: only the cost
  EXPECT_EQ(game.columns, before.columns);
  EXPECT_EQ(game.score, before.score - 7);
}

/// Drags from `from` to `to`; returns whether cards were taken up.
bool drag(Patience& game, ui::Point from, ui::Point to) {
  const bool taken = game.press(from) == Patience::Press::Taken;
  game.move(to);
  game.release(to);
  return taken;
}

TEST(PatienceDrop, ColumnsTakeTheNextLowerCardOfTheOtherColourAndEmptyOnesOnlyAKing) {
  Patience game = emptyTable(kKlondike);
  game.columns[2] = {up(kHearts, 8)};
  game.columns[3] = {up(kClubs, 4)};
  const ui::Point waste = middleOf(game.wastePosition());
  const auto onColumn = [&](int c, int y) { return ui::Point{game.columnX(c) + 35, y}; };

  game.waste = {up(kSpades, 7)};
  EXPECT_TRUE(drag(game, waste, onColumn(2, 160)));  // too high above the card
  EXPECT_EQ(game.waste.size(), 1u);
  drag(game, waste, onColumn(2, 161));
  EXPECT_EQ(game.columns[2].back(), up(kSpades, 7));
  EXPECT_TRUE(game.waste.empty());

  game.waste = {up(kSpades, 3)};  // black on black
  drag(game, waste, onColumn(3, 300));
  EXPECT_EQ(game.waste.size(), 1u);
  game.waste = {up(kDiamonds, 3)};
  drag(game, waste, onColumn(3, 300));
  EXPECT_EQ(game.columns[3].back(), up(kDiamonds, 3));

  game.waste = {up(kHearts, 12)};
  drag(game, waste, onColumn(1, 40));  // an empty column takes only a king, at any height
  EXPECT_TRUE(game.columns[1].empty());
  game.waste = {up(kHearts, 13)};
  drag(game, waste, onColumn(1, 40));
  EXPECT_EQ(game.columns[1], (Pile{up(kHearts, 13)}));
}

TEST(PatienceDrop, AKingAboveAnEmptyColumnGoesWhereItsSourceTestsFirst) {
  Patience game = emptyTable(kKlondike);
  game.foundations[1] = fromAce(kSpades, 12);
  game.columns[1] = {up(kHearts, 2)};
  const ui::Point foundation = middleOf(game.foundationPosition(1));  // above column 4, which is empty
  game.waste = {up(kSpades, 13)};
  drag(game, middleOf(game.wastePosition()), foundation);
  EXPECT_EQ(game.columns[4], (Pile{up(kSpades, 13)}));  // a waste card tries the column first
  EXPECT_EQ(game.foundations[1].size(), 12u);

  game.columns[4].clear();
  game.columns[5] = {down(kHearts, 9), up(kSpades, 13)};
  drag(game, onCard(game, 5, 2), foundation);
  EXPECT_EQ(game.foundations[1].size(), 13u);  // a column's card the foundation first
  EXPECT_TRUE(game.columns[4].empty());
  EXPECT_EQ(game.columns[5], (Pile{up(kHearts, 9)}));  // turned over
}

TEST(PatienceDrop, ARunFromTheMiddleSendsOnlyItsLowestCardUp) {
  Patience game = emptyTable(kKlondike);
  game.foundations[3] = fromAce(kHearts, 4);
  game.columns[2] = {down(kClubs, 10), up(kHearts, 5), up(kSpades, 4)};
  EXPECT_TRUE(drag(game, onCard(game, 2, 2), middleOf(game.foundationPosition(3))));
  EXPECT_EQ(game.foundations[3].back(), up(kHearts, 5));
  EXPECT_EQ(game.columns[2], (Pile{down(kClubs, 10), up(kSpades, 4)}));

  // Refused everywhere, a run goes back as it was.
  game.columns[3] = {down(kClubs, 9), up(kDiamonds, 8), up(kSpades, 7)};
  drag(game, onCard(game, 3, 2), {game.columnX(6) + 35, 400});
  EXPECT_EQ(game.columns[3], (Pile{down(kClubs, 9), up(kDiamonds, 8), up(kSpades, 7)}));
  // A face-down card is not taken.
  EXPECT_FALSE(drag(game, onCard(game, 3, 1), {game.columnX(6) + 35, 400}));
}

TEST(PatienceDrop, FoundationsTakeTheirSuitInOrderAndNothingAfterTheKing) {
  Patience game = emptyTable(kBatsford);
  game.columns[1] = {up(kHearts, 1)};
  game.foundations[1] = fromAce(kSpades, 13);
  const ui::Point waste = middleOf(game.wastePosition());
  game.waste = {up(kHearts, 2)};
  drag(game, waste, middleOf(game.foundationPosition(3)));  // hearts, but empty
  EXPECT_EQ(game.waste.size(), 1u);
  game.waste = {up(kHearts, 1)};
  drag(game, waste, middleOf(game.foundationPosition(4)));  // diamonds
  EXPECT_TRUE(game.foundations[4].empty());
  drag(game, waste, {game.foundationPosition(7).x + 35, 99});  // the second set's hearts
  EXPECT_EQ(game.foundations[7], (Pile{up(kHearts, 1)}));
  game.waste = {up(kSpades, 1)};
  drag(game, waste, middleOf(game.foundationPosition(1)));  // complete
  EXPECT_EQ(game.waste.size(), 1u);
  game.move(waste);
  EXPECT_TRUE(game.doubleClick());  // to the second set
  EXPECT_EQ(game.foundations[5], (Pile{up(kSpades, 1)}));

  // A card taken from a foundation goes to a column, or back.
  game.columns[2] = {up(kDiamonds, 2)};
  drag(game, middleOf(game.foundationPosition(5)), onCard(game, 2, 1) + ui::Point{0, 20});
  EXPECT_EQ(game.columns[2].back(), up(kSpades, 1));
  drag(game, middleOf(game.foundationPosition(7)), {game.columnX(5) + 35, 400});
  EXPECT_EQ(game.foundations[7].size(), 1u);
}

TEST(PatienceDrop, EightColumnGamesMoveOnlyProperRunsAndAnyCardToAnEmptyColumn) {
  Patience game = emptyTable(kGypsy);
  game.columns[2] = {up(kSpades, 9), up(kHearts, 8), up(kHearts, 7)};
  const ui::Point empty{game.columnX(3) + 35, 300};
  EXPECT_FALSE(drag(game, onCard(game, 2, 1), empty));  // two reds in a row
  EXPECT_FALSE(drag(game, onCard(game, 2, 2), empty));
  EXPECT_EQ(game.columns[2].size(), 3u);
  EXPECT_TRUE(drag(game, onCard(game, 2, 3), empty));
  EXPECT_EQ(game.columns[3], (Pile{up(kHearts, 7)}));
  game.columns[4] = {up(kDiamonds, 10), up(kSpades, 9), up(kHearts, 8), up(kClubs, 7)};
  EXPECT_TRUE(drag(game, onCard(game, 4, 1), {game.columnX(5) + 35, 300}));
  EXPECT_EQ(game.columns[5].size(), 4u);
  EXPECT_TRUE(game.columns[4].empty());
  // No waste and no cards from foundations.
  game.foundations[1] = {up(kSpades, 1)};
  EXPECT_NE(game.press(middleOf(game.foundationPosition(1))), Patience::Press::Taken);
}

TEST(PatienceDoubleClick, AWasteCardThatDoesNotFitLetsTheColumnBelowTry) {
  Patience game = emptyTable(kKlondike);
  game.waste = {up(kDiamonds, 5)};
  game.columns[2] = {down(kClubs, 3), up(kHearts, 1)};
  game.columns[3] = {up(kSpades, 1)};
  game.move(middleOf(game.wastePosition()));
  EXPECT_TRUE(game.doubleClick());
  EXPECT_EQ(game.foundations[3], (Pile{up(kHearts, 1)}));
  EXPECT_EQ(game.columns[2], (Pile{up(kClubs, 3)}));
  EXPECT_EQ(game.waste.size(), 1u);
  EXPECT_EQ(game.score, 10000 - 4);
  EXPECT_EQ(game.actions, 3);
  game.move({game.columnX(3) + 35, 20});  // any height over the column
  EXPECT_TRUE(game.doubleClick());
  EXPECT_EQ(game.foundations[1], (Pile{up(kSpades, 1)}));
  game.move({game.columnX(3) + 35, 20});
  EXPECT_FALSE(game.doubleClick());  // empty now
}

TEST(PatienceAutomatic, ACardGoesUpOnlyWhenItsWholeSetIsReady) {
  Patience game = emptyTable(kKlondike);
  game.foundations[1] = fromAce(kSpades, 2);
  game.columns[1] = {down(kHearts, 9), up(kSpades, 3)};
  EXPECT_FALSE(game.automaticStep());  // the other foundations are empty
  game.columns[2] = {down(kDiamonds, 9), up(kHearts, 1)};
  game.waste = {up(kClubs, 1)};
  EXPECT_TRUE(game.automaticStep());
  EXPECT_EQ(game.foundations[2], (Pile{up(kClubs, 1)}));  // the waste first
  EXPECT_TRUE(game.automaticStep());
  EXPECT_EQ(game.foundations[3], (Pile{up(kHearts, 1)}));
  EXPECT_TRUE(game.columns[2].back().faceUp);
  EXPECT_FALSE(game.automaticStep());  // the diamonds are missing
  game.automatic = false;
  game.waste.push_back(up(kDiamonds, 1));
  EXPECT_FALSE(game.automaticStep());
}

TEST(PatienceAutomatic, TwoDeckGamesFillTheSecondSetWhenTheFirstIsAhead) {
  Patience game = emptyTable(kBatsford);
  for (int f = 1; f <= 4; ++f) game.foundations[f] = fromAce(static_cast<Suit>(f - 1), 1);
  game.columns[1] = {up(kSpades, 3)};
  game.columns[2] = {up(kSpades, 1)};
  game.columns[3] = {up(kClubs, 2)};
  EXPECT_TRUE(game.automaticStep());  // set 1 before set 2
  EXPECT_EQ(game.foundations[2].back(), up(kClubs, 2));
  EXPECT_TRUE(game.automaticStep());
  EXPECT_EQ(game.foundations[5], (Pile{up(kSpades, 1)}));
  EXPECT_FALSE(game.automaticStep());
  EXPECT_EQ(game.columns[1].size(), 1u);
}

TEST(PatienceAutomatic, StopsWhenStockAndColumnsAreEmptyAndThatIsAWin) {
  Patience game = emptyTable(kKlondike);
  game.waste = {up(kSpades, 1)};
  EXPECT_FALSE(game.automaticStep());
  EXPECT_TRUE(game.won());  // the waste does not count
  game.stock = {down(kHearts, 4)};
  EXPECT_FALSE(game.won());
  EXPECT_TRUE(game.automaticStep());

  Patience eight = emptyTable(kGypsy);
  eight.columns[1] = {up(kSpades, 4)};  // not a column of the game
  EXPECT_TRUE(eight.won());
  eight.columns[9] = {up(kSpades, 4)};
  EXPECT_FALSE(eight.won());
}

TEST(PatienceTable, LongColumnsCloseUpAndShowEveryCard) {
  Patience game = emptyTable(kGiant);
  for (int i = 0; i < 60; ++i) game.columns[2].push_back(up(static_cast<Suit>(i % 4), i % 13 + 1));
  game.layOut(Patience::smallestTable(game.family()));
  const std::vector<Patience::Picture> pictures = game.pictures();
  const auto inColumn = std::ranges::count_if(pictures, [&](const auto& p) { return p.at.x == game.columnX(2); });
  EXPECT_EQ(inColumn, 60);
  EXPECT_LE(game.cardPosition(2, 60).y + Patience::kCardHeight, 640);
  EXPECT_EQ(game.rowStep(3), 14);
  // The top card is the one hit on its lower part, and it alone is taken.
  EXPECT_EQ(game.press(game.cardPosition(2, 60) + ui::Point{35, 80}), Patience::Press::Taken);
  EXPECT_EQ(game.draggedPictures({0, 0}).size(), 1u);
}

TEST(PatienceTable, PilesStandWhereTheirFamilyPutsThem) {
  Patience game;
  game.deal(kKlondike, sortedDeck(1));
  game.layOut({830, 700});
  EXPECT_EQ(game.x0(), 100);
  EXPECT_EQ(game.foundationPosition(1), (ui::Point{370, 30}));  // above column 4
  EXPECT_EQ(game.columnX(4), 370);
  EXPECT_EQ(game.countCaption()->at, (ui::Point{75, 30}));
  EXPECT_EQ(game.countCaption()->text, "24");
  game.deal(kBatsford, sortedDeck(2));
  EXPECT_EQ(game.x0(), 15);
  EXPECT_EQ(game.foundationPosition(1).x, game.columnX(3));
  EXPECT_EQ(game.countCaption()->at, (ui::Point{15, 10}));
  game.deal(kYukon, sortedDeck(1));
  EXPECT_FALSE(game.countCaption());
  const auto pictures = game.pictures();
  EXPECT_EQ(std::ranges::count(pictures, Patience::kEmptyPlace, &Patience::Picture::number),
            5);  // waste, 4 foundations
}

struct PatienceWindow : ::testing::Test {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
};

TEST_F(PatienceWindow, AWinIsReportedAtTheNextTickWithItsCost) {
  ui::Driver driver;
  auto& window = driver.open<Tfkarten>();
  EXPECT_EQ(driver.text("Spiel"), "Solitair - Klondike");
  EXPECT_TRUE(driver.hasRunningTimer());
  driver.set("Kartenspiel", "Yukon");
  EXPECT_EQ(driver.text("Spiel"), "Yukon");
  Patience& game = window.game();
  for (Pile& pile : game.columns) pile.clear();
  for (int f = 1; f <= 4; ++f) game.foundations[f] = fromAce(static_cast<Suit>(f - 1), 13);
  game.foundations[3].pop_back();
  game.columns[6] = {up(kHearts, 13)};
  driver.doubleClick("Kartentisch", window.onScreen({game.columnX(6) + 35, 200}));
  EXPECT_EQ(game.foundations[3].size(), 13u);
  const int score = game.score;
  EXPECT_TRUE(driver.message().empty());
  driver.tick();
  EXPECT_EQ(driver.message(),
            "Gratulation! Du erreichst in 00:00:01 insgesamt " + std::to_string(score - 5) + " Punkte!");
  driver.click("OK");
  EXPECT_EQ(driver.title(), "Bestenliste: Yukon");
  driver.close();
  EXPECT_FALSE(driver.hasRunningTimer());
}

TEST_F(PatienceWindow, DraggingAndGivingUp) {
  ui::Driver driver;
  auto& window = driver.open<Tfkarten>();
  Patience& game = window.game();
  driver.click("Spielabbruch");  // nothing done yet: no list
  EXPECT_EQ(driver.windowCount(), 1);
  EXPECT_EQ(game.score, 0);

  driver.set("sofort Umlegen", 0);
  driver.click("Neues Spiel");
  EXPECT_FALSE(game.automatic);
  for (Pile& pile : game.columns) pile.clear();
  game.columns[1] = {up(kClubs, 9)};
  game.waste = {up(kHearts, 8)};
  driver.drag("Kartentisch", window.onScreen(middleOf(game.wastePosition())), window.onScreen(onCard(game, 1, 1)));
  EXPECT_EQ(game.columns[1], (Pile{up(kClubs, 9), up(kHearts, 8)}));
  driver.mouse("Kartentisch", {5, 5}, {.button = ui::MouseButton::Right});  // costs nothing
  EXPECT_EQ(game.actions, 1);
  driver.click("Spielabbruch");
  EXPECT_EQ(driver.title(), "Bestenliste: Solitair - Klondike");
  driver.close();
  EXPECT_EQ(game.actions, 0);
}

}  // namespace
}  // namespace games

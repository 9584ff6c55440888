#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "platform/ui/geometry.h"

namespace games {

/// Seventeen patiences on one table: the piles, the deals, where the mouse hits, what a press, a release and a double
/// click do, the automatic moves to the foundations, the score and the count of actions. Tableau columns are built
/// downwards in alternating colours, foundations upwards in suit from the ace.
///
/// A card is a code from 1 to 52: suit (code - 1) div 13, rank (code - 1) mod 13 + 1 (1 the ace, 13 the king). Suits
/// 0 and 1 have one colour, 2 and 3 the other. The codes 53 to 55 name the other pictures of the card sheet.
class Patience {
 public:
  /// How the games lay out their table.
  enum class Family {
    Seven,  ///< seven columns, one deck, four foundations, stock and waste
    Ten,    ///< ten columns, two decks, eight foundations, stock and waste
    Eight,  ///< columns 2 to 9, two decks, eight foundations, a stock that deals onto the columns, no waste
  };
  enum class Order {
    ByColumn,   ///< column after column, each from the bottom up
    Mirrored,   ///< columns r and the one mirrored to it cell by cell together, a middle column last
    BaseFirst,  ///< the lowest height column after column, then the higher columns' last cells
  };
  enum class Faces {
    Top,    ///< only the last card of a column shows its face
    All,    ///< every card shows its face
    Yukon,  ///< in column c the lowest c - 1 cards are face down
  };
  struct Game {
    std::string_view caption;
    Family family;
    std::array<int, 11> heights;  ///< the cards dealt to columns 1 to 10; index 0 is not used
    Order order = Order::ByColumn;
    Faces faces = Faces::Top;
  };
  static const std::array<Game, 17> kGames;

  struct Card {
    int code = 0;
    bool faceUp = false;
    friend bool operator==(const Card&, const Card&) = default;
  };
  using Pile = std::vector<Card>;  ///< bottom card first

  /// The size of a card picture, and the pictures of the card sheet beside the 52 faces.
  static constexpr int kCardWidth = 71;
  static constexpr int kCardHeight = 96;
  static constexpr int kBack = 53;
  static constexpr int kEmptyPlace = 54;
  static constexpr int kMask = 55;
  /// Points at the deal and what each thing costs.
  static constexpr int kStartScore = 10000;
  static constexpr int kPressCost = 7;
  static constexpr int kRedealCost = 1000;
  static constexpr int kDoubleClickCost = 4;
  static constexpr int kSecondCost = 5;

  static int suitOf(int code) { return (code - 1) / 13; }
  static int rankOf(int code) { return (code - 1) % 13 + 1; }
  /// One of suit 0 or 1, the other of suit 2 or 3.
  static bool otherColour(int a, int b) { return (suitOf(a) < 2) != (suitOf(b) < 2); }

  /// 1 for the games of seven columns, else 2.
  static int decksOf(int game);
  /// One deck 1 to 52, or two, mixed by 500 or 750 exchanges of two places drawn at random.
  static std::vector<int> shuffledDeck(int decks, platform::Random& random);

  Patience();

  /// Deals the game from a deck given from its first card on, one or two decks as the game wants. Score 10000.
  void deal(int game, const std::vector<int>& deck);
  void deal(int game, platform::Random& random);

  int game() const { return game_; }
  const Game& rules() const { return kGames[static_cast<std::size_t>(game_)]; }
  Family family() const { return rules().family; }
  int firstColumn() const;
  int lastColumn() const;
  int foundationCount() const { return family() == Family::Seven ? 4 : 8; }
  bool hasWaste() const { return family() != Family::Eight; }
  /// The stock and the count of cards are not shown in the game without a stock.
  bool showsStock() const { return game_ != kYukon; }

  // The piles, for looking and for setting up positions.
  std::array<Pile, 11> columns;     ///< 1 to 10; 0 is not used
  std::array<Pile, 9> foundations;  ///< 1 to 8; foundation f takes the suit (f - 1) mod 4 only
  Pile stock;                       ///< face down, top last
  Pile waste;

  int score = kStartScore;  ///< falls below 0 if need be
  int actions = 0;          ///< 1 for each press, 3 for each double click
  bool automatic = true;    ///< cards go up by themselves when every foundation of their set is ready for them

  /// The lowest top rank of foundations 1 to 4 (set 1) or 5 to 8 (set 2); an empty one counts 0.
  int level(int set) const;

  // Geometry: positions are a picture's top left corner, in pixels of the table.

  /// Where the table is to be drawn; x0 centres it, and long columns close up to fit its height.
  void layOut(ui::Size table);
  /// The smallest table on which the family's piles and texts fit.
  static ui::Size smallestTable(Family family);
  int x0() const;
  ui::Point stockPosition() const { return {x0(), kPileTop}; }
  ui::Point wastePosition() const { return {x0() + pitch(), kPileTop}; }
  ui::Point foundationPosition(int f) const;
  int columnX(int column) const { return x0() + pitch() * (column - 1); }
  /// The distance from one card of a column to the next: 14, less where the column would run off the table.
  int rowStep(int column) const;
  ui::Point cardPosition(int column, int cell) const;

  // The mouse, in pixels of the table.

  enum class Press { Nothing, Changed, Taken };
  /// A press with the left or middle button: deals from the stock or takes cards up.
  Press press(ui::Point at);
  void move(ui::Point at) { last_ = at; }
  /// The drop; returns whether cards had been taken up.
  bool release(ui::Point at);
  /// At the last place of the mouse: a card of the waste or a column's top card to its foundation. Returns whether
  /// one went up.
  bool doubleClick();
  bool dragging() const { return drag_.has_value(); }

  /// One automatic move, if one is due: waste, then columns, set 1 before set 2. False when none is.
  bool automaticStep();
  /// A second of play.
  void tick() { score -= kSecondCost; }
  /// The stock and every column of the family are empty; cards left on the waste do not count.
  bool won() const;

  // What to draw.

  struct Picture {
    int number;  ///< on the card sheet, 1 to 55
    ui::Point at;
    friend bool operator==(const Picture&, const Picture&) = default;
  };
  /// The table in drawing order, without the cards being dragged.
  std::vector<Picture> pictures() const;
  /// The cards being dragged, hanging from the mouse at `mouse`.
  std::vector<Picture> draggedPictures(ui::Point mouse) const;
  /// The number of cards in stock and waste, and where it is written; none in the game without a stock.
  struct Caption {
    std::string text;
    ui::Point at;
  };
  std::optional<Caption> countCaption() const;

 private:
  static constexpr int kYukon = 7;
  static constexpr int kPileTop = 30;
  static constexpr int kColumnTop = 170;
  static constexpr int kRowStep = 14;
  static constexpr int kLowestDropOnCard = 160;        ///< a drop on a column's card must be below this
  static constexpr int kLowestDropOnFoundation = 100;  ///< a drop on a foundation must be above this

  enum class Source { Waste, Foundation, Column };
  struct Drag {
    Source source;
    int from = 0;  ///< the foundation or column
    Pile cards;    ///< lowest card first
    ui::Point grab;
  };

  int pitch() const { return family() == Family::Seven ? 90 : 80; }
  static bool hits(ui::Point pile, ui::Point at);
  static bool inBand(int x, ui::Point at, int halfWidth);
  bool fits(int code, int foundation) const;
  std::optional<int> fittingFoundation(int code) const;

  void dealStock();
  void redeal();
  void dealRound();
  void toFoundationOfSuit(int code);
  void takeFromColumn(int column, ui::Point at);

  bool dropOnColumn(const Pile& cards, ui::Point at);
  bool dropOnFoundation(int code, ui::Point at);
  void dropRun(Drag& drag, ui::Point at);
  void turnTopUp(int column);
  bool moveUp(Pile& from, int foundation);

  std::vector<int> dealOrder() const;
  void setFaces();

  int game_ = 0;
  ui::Size table_;
  ui::Point last_;  ///< where the last mouse event was
  std::optional<Drag> drag_;
};

}  // namespace games

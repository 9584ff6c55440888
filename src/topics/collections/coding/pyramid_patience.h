#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/ui/geometry.h"

namespace topics::collections {

/// The patience of one pyramid of 28 cards, where kings and pairs summing to 13 are removed, or of three pyramids,
/// where cards one above or below the waste card are played; three rounds make a game.
class PyramidPatience {
 public:
  enum class Variant { OnePyramid, ThreePyramids };
  enum class State { Removed, Open, Covered };
  struct Card {
    int value = 0;  ///< 1 to 52, 53 the back
    State state = State::Covered;
    bool selected = false;
    ui::Point at{};  ///< where it was drawn last, for hitting it
  };
  static constexpr int kBack = 53;
  static constexpr int kWidth = 71;
  static constexpr int kHeight = 96;

  /// What a move or a deal leads to: nothing, a message and a new deal, or the end of the game.
  struct RoundEnd {
    std::string message;  ///< empty when the round goes on
    bool gameOver = false;
    int score = 0;  ///< the points of the finished game
  };

  /// Draws a number below the count; the 400 exchanges of a deal use it.
  using Random = std::function<int(int count)>;

  explicit PyramidPatience(Random random) : random_(std::move(random)) {}

  Variant variant() const { return variant_; }
  /// Another variant: dealt anew, points and round kept.
  void setVariant(Variant variant);
  /// "Neues Spiel": points 0, round 1, a new deal.
  void newGame();
  /// A new deal within the game.
  void deal();

  /// A press on the table at `at`; true when it changed something.
  bool press(ui::Point at);
  /// "Ziehen" of one pyramid: the next card of the left pile to the right one.
  void draw();
  /// One second of play, which costs two points.
  void tick();
  /// After a move: whether the round or the game has ended, dealt anew where it goes on. Each end is told once.
  RoundEnd checkRoundEnd();

  /// The places of the cards for a table of this size; the positions are kept for hitting them.
  void layOut(int width, int height);
  const Card& card(int record) const { return cards_[static_cast<std::size_t>(record)]; }
  /// The records to draw, in the order in which they are drawn, with the face or back to show.
  struct Shown {
    int record;  ///< 0 for a card of the stock of three pyramids
    int value;
    ui::Point at;
  };
  std::vector<Shown> shownCards() const;
  /// The light grey boxes around the piles.
  std::vector<ui::Rect> pileBoxes() const;
  ui::Point drawButton() const { return drawButton_; }  ///< where "Ziehen" stands, one pyramid only
  std::string scoreLine() const;
  int scoreLineY() const { return scoreY_; }

  int points() const { return points_; }
  int round() const { return round_; }
  int seconds() const { return seconds_; }
  bool clockRuns() const { return clockRuns_; }
  bool over() const { return over_; }
  int stockPointer() const { return stock_; }
  int pileEnd() const { return pileEnd_; }
  int passes() const { return passes_; }
  int bonus() const { return bonus_; }

  /// For tests: puts a value onto a record.
  void setCard(int record, int value, State state);

 private:
  Card& at(int record) { return cards_[static_cast<std::size_t>(record)]; }
  bool hits(int record, ui::Point p) const;
  bool pressOnePyramid(ui::Point p);
  bool pressThreePyramids(ui::Point p);
  void removeFromPile(int record);
  void removeCard(int record);
  void uncover(const std::vector<std::array<int, 3>>& rule);
  bool moveExistsOnePyramid() const;
  bool playableOnWaste() const;

  Random random_;
  std::array<Card, 54> cards_{};
  Variant variant_ = Variant::OnePyramid;
  int points_ = 0;
  int round_ = 1;
  int seconds_ = 0;
  int stock_ = 0;
  int pileEnd_ = 52;
  int passes_ = 0;
  int bonus_ = 2;
  std::array<int, 2> selection_{0, 0};
  int waste_ = 52;
  bool clockRuns_ = false;
  bool over_ = false;
  ui::Point drawButton_{};
  int scoreY_ = 0;
  int width_ = 900;
};

/// The rank of a card: 1 the ace to 12 the queen, 0 the king.
inline int rankOf(int value) { return value % 13; }

}  // namespace topics::collections

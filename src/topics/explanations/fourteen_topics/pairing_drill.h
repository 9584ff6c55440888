#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"

namespace topics::explanations {

/// What a card shows.
enum class CardKind {
  Decimal,         ///< the number a
  Binary,          ///< a in base 2, with a small 2
  Hexadecimal,     ///< a in base 16, with a small 16
  Roman,           ///< a as a Roman numeral
  NormalForm,      ///< x² + px + q = 0 with the roots a, b
  GeneralForm,     ///< c times the normal form
  ProductForm,     ///< (x - a)(x - b) = 0
  Roots,           ///< "a ; b"
  LinearSolution,  ///< the number a
  LinearEquation,  ///< cx - ca = 0
};

enum class CardState { Empty, Shown, Selected, Done };

struct Card {
  int a = 0;
  int b = 0;
  int c = 1;  ///< the factor of an equation
  CardKind kind = CardKind::Decimal;
  CardState state = CardState::Empty;
};

/// A card's text, and the small base written after it.
struct CardText {
  std::string text;
  std::string base;
};
CardText zellentext(const Card& card);

/// The fifteen kinds of exercise, in the order of the list.
const std::vector<std::string_view>& exerciseTypes();
inline constexpr int kExerciseTypes = 15;
inline constexpr int kCards = 24, kPairs = 10, kColumns = 4, kRows = 6;

/// The school grade of a drill: 1 without errors, one grade worse for every two errors, 6 at most.
int note(int errors);

/// 24 cards in 6 rows of 4: the upper three rows hold numbers or equations, the lower three their other forms or
/// solutions. Ten cards of each half have their partner in the other half.
class PairingDrill {
 public:
  /// Deals the cards of exercise `type` (0 to 14).
  void start(int type, platform::Random& random);
  /// Cancels: every card is done.
  void cancel();

  /// What a click on a card did.
  enum class Click { Nothing, Selected, Deselected, Pair, Error };
  Click click(int index);

  const std::array<Card, kCards>& cards() const { return cards_; }
  int found() const { return found_; }
  int errors() const { return errors_; }
  /// The last two cards chosen did not belong together.
  bool errorShown() const { return errorShown_; }
  bool finished() const { return found_ == kPairs; }
  bool running() const { return running_; }

 private:
  bool partners(int first, int second) const;

  std::array<Card, kCards> cards_{};
  int found_ = 0;
  int errors_ = 0;
  bool errorShown_ = false;
  bool running_ = false;
};

}  // namespace topics::explanations

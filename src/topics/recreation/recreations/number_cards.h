#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/ui/geometry.h"

namespace topics::recreation {

/// The cards of the guessing trick: six binary cards for 1 to 63, or eight ternary cards for 1 to 80, two for each
/// base-3 digit.
enum class CardKind { Binary, Ternary };

struct CardGame {
  int cards;
  int largest;
  int perRow;    ///< numbers in a row of a card
  int cellRows;  ///< rows of numbers on a card
};

CardGame cardGame(CardKind kind);

/// Whether card `card` (from 1) shows n: bit card − 1 of n is set, or the base-3 digit (card − 1) div 2 of n is 1 for
/// an odd card and 2 for an even one.
bool cardHolds(CardKind kind, int card, int n);

/// The numbers on a card, ascending.
std::vector<int> cardNumbers(CardKind kind, int card);

/// The value that the card adds: 1, 2, 4, … 32, or 1, 2, 3, 6, 9, 18, 27, 54.
int cardValue(CardKind kind, int card);

/// The cards switched on, 1 to 8.
using CardFlags = std::array<bool, 9>;

/// The sum of the values of the cards switched on: the number the player thinks of.
int cardSum(CardKind kind, const CardFlags& on);

/// Switches the card over; a ternary card switches its partner for the same digit off.
void switchCard(CardKind kind, CardFlags& on, int card);

/// The rectangle of each card (index 0 for card 1) in a picture of the given size.
std::vector<ui::Rect> cardRectangles(CardKind kind, int width, int height);

/// The card whose rectangle holds the point strictly inside.
std::optional<int> cardAt(CardKind kind, int width, int height, ui::Point at);

}  // namespace topics::recreation

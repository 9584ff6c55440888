#include "topics/recreation/recreations/number_cards.h"

namespace topics::recreation {

CardGame cardGame(CardKind kind) { return kind == CardKind::Binary ? CardGame{6, 63, 8, 4} : CardGame{8, 80, 9, 3}; }

bool cardHolds(CardKind kind, int card, int n) {
  if (kind == CardKind::Binary) return ((n >> (card - 1)) & 1) != 0;
  for (int position = 0; position < (card - 1) / 2; ++position) n /= 3;
  return n % 3 == (card % 2 == 1 ? 1 : 2);
}

std::vector<int> cardNumbers(CardKind kind, int card) {
  std::vector<int> numbers;
  for (int n = 1; n <= cardGame(kind).largest; ++n) {
    if (cardHolds(kind, card, n)) numbers.push_back(n);
  }
  return numbers;
}

int cardValue(CardKind kind, int card) {
  if (kind == CardKind::Binary) return 1 << (card - 1);
  int power = 1;
  for (int position = 0; position < (card - 1) / 2; ++position) power *= 3;
  return card % 2 == 1 ? power : 2 * power;
}

int cardSum(CardKind kind, const CardFlags& on) {
  int sum = 0;
  for (int card = 1; card <= cardGame(kind).cards; ++card) sum += on[card] ? cardValue(kind, card) : 0;
  return sum;
}

void switchCard(CardKind kind, CardFlags& on, int card) {
  on[card] = !on[card];
  if (kind == CardKind::Ternary) on[card % 2 == 1 ? card + 1 : card - 1] = false;
}

std::vector<ui::Rect> cardRectangles(CardKind kind, int width, int height) {
  const bool binary = kind == CardKind::Binary;
  const int rows = binary ? 2 : 3, gap = binary ? 50 : 40;
  const int cw = (width - 100) / 3, ch = (height - (binary ? 150 : 160)) / rows;
  std::vector<ui::Rect> cards(cardGame(kind).cards);
  for (int card = 1; card <= cardGame(kind).cards; ++card) {
    const int i = (card - 1) / rows, j = (card - 1) % rows;
    cards[card - 1] = {(i + 1) * 25 + i * cw, (j + 1) * gap + j * ch, (i + 1) * 25 + (i + 1) * cw + 1,
                       (j + 1) * gap + (j + 1) * ch + 1};
  }
  return cards;
}

std::optional<int> cardAt(CardKind kind, int width, int height, ui::Point at) {
  const std::vector<ui::Rect> cards = cardRectangles(kind, width, height);
  for (int card = 1; card <= std::ssize(cards); ++card) {
    const ui::Rect& r = cards[card - 1];
    if (r.left < at.x && at.x < r.right && r.top < at.y && at.y < r.bottom) return card;
  }
  return std::nullopt;
}

}  // namespace topics::recreation

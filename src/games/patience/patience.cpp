#include "games/patience/patience.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace games {
namespace {

constexpr int kDeckSize = 52;
constexpr int kOneDeckExchanges = 500;
constexpr int kTwoDeckExchanges = 750;

bool isAce(int code) { return Patience::rankOf(code) == 1; }

}  // namespace

using Family = Patience::Family;
using Order = Patience::Order;
using Faces = Patience::Faces;

const std::array<Patience::Game, 17> Patience::kGames{{
    {"Solitair - Klondike", Family::Seven, {0, 1, 2, 3, 4, 5, 6, 7}},
    {"Batsford", Family::Ten, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"Dead King Golf", Family::Seven, {0, 5, 5, 5, 5, 5, 5, 5}},
    {"Pyramide", Family::Seven, {0, 1, 4, 7, 10, 7, 4, 1}, Order::Mirrored},
    {"Offenes Solitair", Family::Seven, {0, 7, 7, 7, 7, 7, 7, 7}, Order::ByColumn, Faces::All},
    {"Indian Patience", Family::Ten, {0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
    {"Spider", Family::Ten, {0, 6, 5, 5, 6, 5, 5, 6, 5, 5, 6}, Order::BaseFirst},
    {"Yukon", Family::Seven, {0, 1, 6, 7, 8, 9, 10, 11}, Order::ByColumn, Faces::Yukon},
    {"Easthaven", Family::Seven, {0, 3, 3, 3, 3, 3, 3, 3}},
    {"Die Königsbergerin", Family::Eight, {0, 0, 3, 3, 3, 3, 3, 3, 3, 3}, Order::ByColumn, Faces::All},
    {"The Giant", Family::Eight, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}, Order::ByColumn, Faces::All},
    {"Gypsy", Family::Eight, {0, 0, 3, 3, 3, 3, 3, 3, 3, 3}},
    {"Große Pyramide", Family::Ten, {0, 2, 4, 6, 8, 10, 10, 8, 6, 4, 2}, Order::Mirrored},
    {"Superpyramide", Family::Ten, {0, 1, 4, 7, 10, 13, 13, 10, 7, 4, 1}, Order::Mirrored},
    {"Säulen", Family::Ten, {0, 10, 2, 10, 2, 10, 10, 2, 10, 2, 10}, Order::Mirrored},
    {"Freie Reihen", Family::Ten, {0, 11, 0, 11, 0, 11, 11, 0, 11, 0, 11}, Order::Mirrored},
    {"Großes Klondike", Family::Ten, {0, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18}},
}};

std::vector<int> Patience::shuffledDeck(int decks, platform::Random& random) {
  std::vector<int> deck;
  for (int d = 0; d < decks; ++d)
    for (int code = 1; code <= kDeckSize; ++code) deck.push_back(code);
  const int size = static_cast<int>(deck.size());
  const int exchanges = decks == 1 ? kOneDeckExchanges : kTwoDeckExchanges;
  for (int n = 0; n < exchanges; ++n) {
    const int i = random.below(size);
    std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(random.below(size))]);
  }
  return deck;
}

Patience::Patience() { layOut(smallestTable(Family::Seven)); }

int Patience::firstColumn() const { return family() == Family::Eight ? 2 : 1; }

int Patience::lastColumn() const {
  switch (family()) {
    case Family::Seven: return 7;
    case Family::Ten: return 10;
    case Family::Eight: return 9;
  }
  return 7;
}

// Deal

int Patience::decksOf(int game) {
  if (game < 0 || game >= static_cast<int>(kGames.size())) throw std::out_of_range("Patience: no such game");
  return kGames[static_cast<std::size_t>(game)].family == Family::Seven ? 1 : 2;
}

void Patience::deal(int game, platform::Random& random) { deal(game, shuffledDeck(decksOf(game), random)); }

void Patience::deal(int game, const std::vector<int>& deck) {
  if (deck.size() != static_cast<std::size_t>(kDeckSize * decksOf(game)))
    throw std::invalid_argument("Patience::deal: a deck of the wrong size");
  game_ = game;
  for (Pile& column : columns) column.clear();
  for (Pile& foundation : foundations) foundation.clear();
  stock.clear();
  waste.clear();
  drag_.reset();
  score = kStartScore;
  actions = 0;

  std::size_t next = 0;
  for (const int column : dealOrder()) {
    if (family() == Family::Eight) {
      while (next < deck.size() && isAce(deck[next])) toFoundationOfSuit(deck[next++]);
    }
    if (next < deck.size()) columns[static_cast<std::size_t>(column)].push_back({deck[next++], false});
  }
  // The rest is the stock; its last card is drawn first.
  for (; next < deck.size(); ++next) stock.push_back({deck[next], false});
  setFaces();
  layOut(table_);
}

/// The column of each card dealt to the tableau, in the order the deck is taken.
std::vector<int> Patience::dealOrder() const {
  const Game& game = rules();
  const auto height = [&](int column) { return game.heights[static_cast<std::size_t>(column)]; };
  std::vector<int> order;
  const auto repeat = [&](int column, int times) {
    order.insert(order.end(), static_cast<std::size_t>(times), column);
  };
  switch (game.order) {
    case Order::ByColumn:
      for (int c = firstColumn(); c <= lastColumn(); ++c) repeat(c, height(c));
      break;
    case Order::Mirrored: {
      const int mirror = lastColumn() + 1;
      int r = 1;
      for (; r < mirror - r; ++r) {
        for (int k = 0; k < height(r); ++k) {
          order.push_back(r);
          order.push_back(mirror - r);
        }
      }
      if (r == mirror - r) repeat(r, height(r));
      break;
    }
    case Order::BaseFirst: {
      int base = height(firstColumn());
      for (int c = firstColumn(); c <= lastColumn(); ++c) base = std::min(base, height(c));
      for (int c = firstColumn(); c <= lastColumn(); ++c) repeat(c, base);
      for (int c = firstColumn(); c <= lastColumn(); ++c) repeat(c, height(c) - base);
      break;
    }
  }
  return order;
}

void Patience::setFaces() {
  for (int c = firstColumn(); c <= lastColumn(); ++c) {
    Pile& column = columns[static_cast<std::size_t>(c)];
    for (std::size_t k = 0; k < column.size(); ++k) {
      switch (rules().faces) {
        case Faces::Top: column[k].faceUp = k + 1 == column.size(); break;
        case Faces::All: column[k].faceUp = true; break;
        case Faces::Yukon: column[k].faceUp = static_cast<int>(k) >= c - 1; break;
      }
    }
  }
}

void Patience::toFoundationOfSuit(int code) {
  const int first = suitOf(code) + 1;
  Pile& foundation =
      foundations[static_cast<std::size_t>(foundations[static_cast<std::size_t>(first)].empty() ? first : first + 4)];
  foundation.push_back({code, true});
}

int Patience::level(int set) const {
  int lowest = 13;
  for (int f = 4 * (set - 1) + 1; f <= 4 * set; ++f)
    lowest = std::min(lowest, static_cast<int>(foundations[static_cast<std::size_t>(f)].size()));
  return lowest;
}

// Geometry

ui::Size Patience::smallestTable(Family family) {
  return family == Family::Seven ? ui::Size{690, 640} : ui::Size{820, 640};
}

void Patience::layOut(ui::Size table) {
  const ui::Size smallest = smallestTable(family());
  table_ = {std::max(table.width, smallest.width), std::max(table.height, smallest.height)};
}

int Patience::x0() const { return (table_.width - (family() == Family::Seven ? 630 : 800)) / 2; }

ui::Point Patience::foundationPosition(int f) const {
  return {x0() + (family() == Family::Seven ? 180 + 90 * f : 80 + 80 * f), kPileTop};
}

int Patience::rowStep(int column) const {
  const auto cards = static_cast<int>(columns[static_cast<std::size_t>(column)].size());
  if (cards <= 1) return kRowStep;
  const int room = table_.height - kColumnTop - kCardHeight - 4;
  return std::clamp(room / (cards - 1), 1, kRowStep);
}

ui::Point Patience::cardPosition(int column, int cell) const {
  return {columnX(column), kColumnTop + rowStep(column) * (cell - 1)};
}

bool Patience::hits(ui::Point pile, ui::Point at) {
  return std::abs(at.x - (pile.x + kCardWidth / 2)) < kCardWidth / 2 &&
         std::abs(at.y - (pile.y + kCardHeight / 2)) < kCardHeight / 2;
}

bool Patience::inBand(int x, ui::Point at, int halfWidth) { return std::abs(at.x - (x + kCardWidth / 2)) < halfWidth; }

// Press

Patience::Press Patience::press(ui::Point at) {
  last_ = at;
  score -= kPressCost;
  ++actions;
  if (drag_) return Press::Nothing;  // a second button while the first is held
  if (hits(stockPosition(), at)) {
    dealStock();
    return Press::Changed;
  }
  if (hasWaste() && hits(wastePosition(), at)) {
    if (waste.empty()) return Press::Nothing;
    drag_ = Drag{Source::Waste, 0, {waste.back()}, at - wastePosition()};
    waste.pop_back();
    return Press::Taken;
  }
  if (hasWaste()) {
    for (int f = 1; f <= foundationCount(); ++f) {
      Pile& foundation = foundations[static_cast<std::size_t>(f)];
      if (!hits(foundationPosition(f), at)) continue;
      if (foundation.empty()) return Press::Nothing;
      drag_ = Drag{Source::Foundation, f, {foundation.back()}, at - foundationPosition(f)};
      foundation.pop_back();
      return Press::Taken;
    }
  }
  if (at.y <= kColumnTop) return Press::Nothing;
  for (int c = firstColumn(); c <= lastColumn(); ++c) {
    if (!inBand(columnX(c), at, kCardWidth / 2)) continue;
    takeFromColumn(c, at);
    return drag_ ? Press::Taken : Press::Nothing;
  }
  return Press::Nothing;
}

void Patience::dealStock() {
  if (family() != Family::Eight) {
    if (stock.empty()) redeal();
    if (stock.empty()) return;
    waste.push_back({stock.back().code, true});
    stock.pop_back();
    return;
  }
  dealRound();
}

/// The waste goes back into the stock so that its first card is drawn first again.
void Patience::redeal() {
  score -= kRedealCost;
  stock.assign(waste.rbegin(), waste.rend());
  for (Card& card : stock) card.faceUp = false;
  waste.clear();
}

/// One card from the stock onto each column; aces on top of the stock go to the foundations first.
void Patience::dealRound() {
  for (int c = firstColumn(); c <= lastColumn(); ++c) {
    while (!stock.empty() && isAce(stock.back().code)) {
      toFoundationOfSuit(stock.back().code);
      stock.pop_back();
    }
    if (stock.empty()) return;
    columns[static_cast<std::size_t>(c)].push_back({stock.back().code, true});
    stock.pop_back();
  }
}

void Patience::takeFromColumn(int column, ui::Point at) {
  Pile& pile = columns[static_cast<std::size_t>(column)];
  for (int cell = static_cast<int>(pile.size()); cell >= 1; --cell) {
    const ui::Point card = cardPosition(column, cell);
    if (at.y < card.y || at.y > card.y + kCardHeight) continue;
    if (!pile[static_cast<std::size_t>(cell - 1)].faceUp) return;
    Pile run(pile.begin() + (cell - 1), pile.end());
    if (family() == Family::Eight) {
      for (std::size_t j = 1; j < run.size(); ++j) {
        const int under = run[j - 1].code, over = run[j].code;
        if (rankOf(over) + 1 != rankOf(under) || !otherColour(over, under)) return;
      }
    }
    drag_ = Drag{Source::Column, column, std::move(run), at - card};
    pile.resize(static_cast<std::size_t>(cell - 1));
    return;
  }
}

// Release

bool Patience::release(ui::Point at) {
  last_ = at;
  if (!drag_) return false;
  Drag drag = std::move(*drag_);
  drag_.reset();
  switch (drag.source) {
    case Source::Waste:
      if (!dropOnColumn(drag.cards, at) && !dropOnFoundation(drag.cards.front().code, at))
        waste.push_back(drag.cards.front());
      break;
    case Source::Foundation:
      if (!dropOnColumn(drag.cards, at)) foundations[static_cast<std::size_t>(drag.from)].push_back(drag.cards.front());
      break;
    case Source::Column: dropRun(drag, at); break;
  }
  return true;
}

bool Patience::dropOnColumn(const Pile& cards, ui::Point at) {
  const int lowest = cards.front().code;
  for (int c = firstColumn(); c <= lastColumn(); ++c) {
    if (!inBand(columnX(c), at, kCardWidth / 2 + 1)) continue;
    Pile& column = columns[static_cast<std::size_t>(c)];
    const bool accepted = column.empty() ? family() == Family::Eight || rankOf(lowest) == 13
                                         : rankOf(column.back().code) == rankOf(lowest) + 1 &&
                                               otherColour(column.back().code, lowest) && at.y > kLowestDropOnCard;
    if (!accepted) return false;
    for (const Card& card : cards) column.push_back({card.code, true});
    return true;
  }
  return false;
}

bool Patience::dropOnFoundation(int code, ui::Point at) {
  if (at.y >= kLowestDropOnFoundation) return false;
  for (int f = 1; f <= foundationCount(); ++f) {
    if (!inBand(foundationPosition(f).x, at, kCardWidth / 2 + 1)) continue;
    if ((f - 1) % 4 != suitOf(code) || !fits(code, f)) return false;
    foundations[static_cast<std::size_t>(f)].push_back({code, true});
    return true;
  }
  return false;
}

/// A run from a column: its lowest card to a foundation, the rest back; or all of it onto another column.
void Patience::dropRun(Drag& drag, ui::Point at) {
  Pile& source = columns[static_cast<std::size_t>(drag.from)];
  if (dropOnFoundation(drag.cards.front().code, at)) {
    source.insert(source.end(), drag.cards.begin() + 1, drag.cards.end());
    turnTopUp(drag.from);
    return;
  }
  if (dropOnColumn(drag.cards, at)) {
    turnTopUp(drag.from);
    return;
  }
  source.insert(source.end(), drag.cards.begin(), drag.cards.end());
}

void Patience::turnTopUp(int column) {
  Pile& pile = columns[static_cast<std::size_t>(column)];
  if (!pile.empty()) pile.back().faceUp = true;
}

// Double click and automatic moves

bool Patience::fits(int code, int foundation) const {
  const Pile& pile = foundations[static_cast<std::size_t>(foundation)];
  return suitOf(code) == (foundation - 1) % 4 && rankOf(code) == static_cast<int>(pile.size()) + 1;
}

std::optional<int> Patience::fittingFoundation(int code) const {
  const int first = suitOf(code) + 1;
  if (fits(code, first)) return first;
  if (family() != Family::Seven && fits(code, first + 4)) return first + 4;
  return std::nullopt;
}

bool Patience::moveUp(Pile& from, int foundation) {
  foundations[static_cast<std::size_t>(foundation)].push_back({from.back().code, true});
  from.pop_back();
  return true;
}

bool Patience::doubleClick() {
  if (drag_) return false;
  score -= kDoubleClickCost;
  actions += 3;
  if (hasWaste() && hits(wastePosition(), last_) && !waste.empty()) {
    if (const auto f = fittingFoundation(waste.back().code)) return moveUp(waste, *f);
  }
  for (int c = firstColumn(); c <= lastColumn(); ++c) {
    if (!inBand(columnX(c), last_, kCardWidth / 2)) continue;
    Pile& column = columns[static_cast<std::size_t>(c)];
    if (column.empty() || !column.back().faceUp) return false;
    const auto f = fittingFoundation(column.back().code);
    if (!f) return false;
    moveUp(column, *f);
    turnTopUp(c);
    return true;
  }
  return false;
}

bool Patience::automaticStep() {
  if (!automatic || drag_ || family() == Family::Eight) return false;
  bool cardsLeft = !stock.empty();
  for (int c = firstColumn(); c <= lastColumn(); ++c)
    cardsLeft = cardsLeft || !columns[static_cast<std::size_t>(c)].empty();
  if (!cardsLeft) return false;
  const int sets = family() == Family::Seven ? 1 : 2;
  // The card goes up only when every foundation of its set has reached the rank below it.
  const auto due = [&](const Pile& pile, int set) -> std::optional<int> {
    if (pile.empty() || !pile.back().faceUp) return std::nullopt;
    const int code = pile.back().code, f = suitOf(code) + 1 + 4 * (set - 1);
    if (rankOf(code) != level(set) + 1 || !fits(code, f)) return std::nullopt;
    return f;
  };
  for (int set = 1; set <= sets; ++set) {
    if (const auto f = due(waste, set)) return moveUp(waste, *f);
  }
  for (int set = 1; set <= sets; ++set) {
    for (int c = firstColumn(); c <= lastColumn(); ++c) {
      const auto f = due(columns[static_cast<std::size_t>(c)], set);
      if (!f) continue;
      moveUp(columns[static_cast<std::size_t>(c)], *f);
      turnTopUp(c);
      return true;
    }
  }
  return false;
}

bool Patience::won() const {
  if (!stock.empty()) return false;
  for (int c = firstColumn(); c <= lastColumn(); ++c)
    if (!columns[static_cast<std::size_t>(c)].empty()) return false;
  return true;
}

// Drawing

std::vector<Patience::Picture> Patience::pictures() const {
  std::vector<Picture> shown;
  for (int c = firstColumn(); c <= lastColumn(); ++c) {
    const Pile& column = columns[static_cast<std::size_t>(c)];
    for (std::size_t k = 0; k < column.size(); ++k)
      shown.push_back({column[k].faceUp ? column[k].code : kBack, cardPosition(c, static_cast<int>(k) + 1)});
  }
  if (showsStock()) {
    shown.push_back({kEmptyPlace, stockPosition()});
    if (!stock.empty()) shown.push_back({kBack, stockPosition()});
  }
  if (hasWaste()) {
    shown.push_back({kEmptyPlace, wastePosition()});
    if (!waste.empty()) shown.push_back({waste.back().code, wastePosition()});
  }
  for (int f = 1; f <= foundationCount(); ++f) {
    shown.push_back({kEmptyPlace, foundationPosition(f)});
    const Pile& foundation = foundations[static_cast<std::size_t>(f)];
    if (!foundation.empty()) shown.push_back({foundation.back().code, foundationPosition(f)});
  }
  return shown;
}

std::vector<Patience::Picture> Patience::draggedPictures(ui::Point mouse) const {
  std::vector<Picture> shown;
  if (!drag_) return shown;
  const ui::Point corner = mouse - drag_->grab;
  for (std::size_t j = 0; j < drag_->cards.size(); ++j)
    shown.push_back({drag_->cards[j].code, corner + ui::Point{0, kRowStep * static_cast<int>(j)}});
  return shown;
}

std::optional<Patience::Caption> Patience::countCaption() const {
  if (!showsStock()) return std::nullopt;
  const std::size_t count = stock.size() + waste.size();  // no waste in the family of eight columns
  if (family() == Family::Seven) return Caption{std::to_string(count), {x0() - 25, kPileTop}};
  return Caption{std::to_string(count), {x0(), 10}};
}

}  // namespace games

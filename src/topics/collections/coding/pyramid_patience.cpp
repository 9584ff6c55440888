#include "topics/collections/coding/pyramid_patience.h"

#include <algorithm>

namespace topics::collections {
namespace {

constexpr int kPyramidCards = 28;
constexpr int kFirstPile = 29;
constexpr int kLastCard = 52;
constexpr int kExchanges = 400;
constexpr int kRounds = 3;
constexpr int kApexBonus = 500;
constexpr int kUncoverPoints = 10;

/// (left, right, covered): the card that the two cards above cover, checked from the bottom row upwards.
std::vector<std::array<int, 3>> onePyramidCover() {
  std::vector<std::array<int, 3>> rule;
  for (int i = 0; i <= 5; ++i) rule.push_back({22 + i, 23 + i, 16 + i});
  for (int i = 0; i <= 4; ++i) rule.push_back({16 + i, 17 + i, 11 + i});
  for (int i = 0; i <= 3; ++i) rule.push_back({11 + i, 12 + i, 7 + i});
  for (const auto& t : {std::array{7, 8, 4}, {8, 9, 5}, {9, 10, 6}, {4, 5, 2}, {5, 6, 3}, {2, 3, 1}}) rule.push_back(t);
  return rule;
}

std::vector<std::array<int, 3>> threePyramidsCover() {
  std::vector<std::array<int, 3>> rule;
  for (int i = 0; i <= 8; ++i) rule.push_back({19 + i, 20 + i, 10 + i});
  for (const auto& t : {std::array{10, 11, 4},
                        {11, 12, 5},
                        {13, 14, 6},
                        {14, 15, 7},
                        {16, 17, 8},
                        {17, 18, 9},
                        {4, 5, 1},
                        {6, 7, 2},
                        {8, 9, 3}}) {
    rule.push_back(t);
  }
  return rule;
}

bool thirteen(int a, int b) { return (rankOf(a) + rankOf(b)) % 13 == 0; }
/// One higher or one lower, the king and the ace being neighbours.
bool neighbours(int a, int b) {
  const int d = ((rankOf(a) - rankOf(b)) % 13 + 13) % 13;
  return d == 1 || d == 12;
}

}  // namespace

void PyramidPatience::setVariant(Variant variant) {
  variant_ = variant;
  deal();
}

void PyramidPatience::newGame() {
  points_ = 0;
  round_ = 1;
  passes_ = 0;
  deal();
}

void PyramidPatience::deal() {
  for (int r = 1; r <= kBack; ++r) at(r) = {.value = r, .state = State::Covered};
  for (int k = 0; k < kExchanges; ++k) {
    std::swap(at(1 + random_(kLastCard)).value, at(1 + random_(kLastCard)).value);
  }
  selection_ = {0, 0};
  if (variant_ == Variant::ThreePyramids) {
    for (int r = 19; r <= kPyramidCards; ++r) at(r).state = State::Open;
    at(kLastCard).state = State::Open;
    stock_ = 23;
    waste_ = kLastCard;
  } else {
    for (int r = 22; r <= kLastCard; ++r) at(r).state = State::Open;
    stock_ = 51;
    pileEnd_ = kLastCard;
    bonus_ = 2;
  }
  seconds_ = 0;
  clockRuns_ = true;
  over_ = false;
}

bool PyramidPatience::hits(int record, ui::Point p) const {
  const ui::Point c = card(record).at;
  return c.x < p.x && p.x < c.x + kWidth + 1 && c.y < p.y && p.y < c.y + kHeight;
}

bool PyramidPatience::press(ui::Point p) {
  if (over_) return false;
  return variant_ == Variant::OnePyramid ? pressOnePyramid(p) : pressThreePyramids(p);
}

void PyramidPatience::removeFromPile(int record) {
  for (int k = record; k < pileEnd_; ++k) at(k) = card(k + 1);
  at(pileEnd_) = {.value = 0, .state = State::Removed};
  --pileEnd_;
  if (record <= stock_) --stock_;
}

void PyramidPatience::removeCard(int record) {
  at(record).selected = false;
  if (record >= kFirstPile) {
    removeFromPile(record);
  } else {
    at(record).state = State::Removed;
  }
}

void PyramidPatience::uncover(const std::vector<std::array<int, 3>>& rule) {
  for (const auto& [left, right, covered] : rule) {
    if (card(covered).state == State::Covered && card(left).state == State::Removed &&
        card(right).state == State::Removed) {
      at(covered).state = State::Open;
      points_ += kUncoverPoints;
    }
  }
}

bool PyramidPatience::pressOnePyramid(ui::Point p) {
  int hit = 0;
  for (int r = 1; r <= stock_; ++r) {
    if (card(r).state == State::Open && hits(r, p)) hit = r;
  }
  for (int r = pileEnd_; r > stock_; --r) {
    if (card(r).state == State::Open && hits(r, p)) hit = r;
  }
  if (hit == 0) return false;
  const int count = (selection_[0] != 0) + (selection_[1] != 0);
  int* const slot = selection_[0] == hit ? &selection_[0] : selection_[1] == hit ? &selection_[1] : nullptr;
  if (slot) {
    *slot = 0;
    at(hit).selected = false;
    return true;
  }
  if (count == 2) return false;
  (selection_[0] == 0 ? selection_[0] : selection_[1]) = hit;
  at(hit).selected = true;
  const int first = std::max(selection_[0], selection_[1]), second = std::min(selection_[0], selection_[1]);
  if (count == 0 && rankOf(card(hit).value) == 0) {
    removeCard(hit);
    points_ += bonus_;
  } else if (count == 1 && thirteen(card(first).value, card(second).value)) {
    removeCard(first);  // the higher record first, so that a pile card below keeps its place
    removeCard(second);
    points_ += 2 * bonus_;
  } else {
    return true;
  }
  selection_ = {0, 0};
  bonus_ += 2;
  uncover(onePyramidCover());
  return true;
}

void PyramidPatience::draw() {
  if (over_ || variant_ != Variant::OnePyramid) return;
  // Selected pile cards leave their place.
  for (int& slot : selection_) {
    if (slot >= kFirstPile) {
      at(slot).selected = false;
      slot = 0;
    }
  }
  if (stock_ >= kFirstPile) {
    --stock_;
    points_ -= 2;
  } else {
    stock_ = pileEnd_;
    ++passes_;
    points_ -= 50;
  }
}

bool PyramidPatience::pressThreePyramids(ui::Point p) {
  int hit = 0;
  for (int r = 1; r <= kLastCard; ++r) {
    if (r != waste_ && r <= kPyramidCards && card(r).state == State::Open && hits(r, p)) hit = r;
  }
  if (hit != 0) {
    if (!neighbours(card(hit).value, card(waste_).value)) return false;
    at(hit).state = State::Removed;
    if (hit <= 3) points_ += kApexBonus;
    at(waste_).value = card(hit).value;
    points_ += kUncoverPoints;
    uncover(threePyramidsCover());
    return true;
  }
  if (stock_ > 0) {
    const ui::Point top = at(kBack).at;
    if (top.x < p.x && p.x < top.x + kWidth + 1 && top.y < p.y && p.y < top.y + kHeight) {
      at(waste_).value = card(kLastCard - stock_).value;
      --stock_;
      points_ -= 2;
      return true;
    }
  }
  return false;
}

void PyramidPatience::tick() {
  if (!clockRuns_) return;
  ++seconds_;
  points_ -= 2;
}

bool PyramidPatience::moveExistsOnePyramid() const {
  const auto open = [&](int r) { return card(r).state == State::Open; };
  for (int r = 1; r <= kPyramidCards; ++r) {
    if (!open(r)) continue;
    if (rankOf(card(r).value) == 0) return true;
    for (int s = r + 1; s <= kPyramidCards; ++s) {
      if (open(s) && thirteen(card(r).value, card(s).value)) return true;
    }
    for (int s = kFirstPile; s <= pileEnd_; ++s) {
      if (thirteen(card(r).value, card(s).value)) return true;
    }
  }
  for (int s = kFirstPile; s < pileEnd_; ++s) {
    if (thirteen(card(s).value, card(s + 1).value)) return true;
  }
  return false;
}

bool PyramidPatience::playableOnWaste() const {
  for (int r = 1; r <= kPyramidCards; ++r) {
    if (card(r).state == State::Open && neighbours(card(r).value, card(waste_).value)) return true;
  }
  return false;
}

PyramidPatience::RoundEnd PyramidPatience::checkRoundEnd() {
  if (over_) return {};
  const auto gameOver = [this] {
    clockRuns_ = false;
    over_ = true;
    const int score = points_;
    points_ = 0;
    return RoundEnd{.message = "", .gameOver = true, .score = score};
  };
  if (variant_ == Variant::OnePyramid) {
    if (card(1).state != State::Removed) {
      if (moveExistsOnePyramid() && !(stock_ < kFirstPile && passes_ == 2)) return {};
      if (round_ >= kRounds) return gameOver();
      ++round_;
      passes_ = 0;
      deal();
      return {.message = "Runde " + std::to_string(round_) + " starten"};
    }
    points_ += kApexBonus;
    passes_ = 0;
    const std::string message = "Runde " + std::to_string(round_) + ", Die Karten werden neu ausgelegt!";
    deal();
    return {.message = message};
  }
  const bool cleared =
      card(1).state == State::Removed && card(2).state == State::Removed && card(3).state == State::Removed;
  if (stock_ > 0 && !cleared) return {};
  clockRuns_ = false;
  if (!cleared && playableOnWaste()) return {};
  const std::string round = std::to_string(round_);
  if (round_ < kRounds) {
    if (cleared) {
      deal();
      return {.message = "Runde " + round + ", Karten werden neu ausgelegt!"};
    }
    ++round_;
    deal();
    return {.message = "Nächste Runde " + std::to_string(round_) + " starten!"};
  }
  if (cleared) {
    deal();
    return {.message = "Runde " + round + ", Karten werden neu aufgelegt!"};
  }
  return gameOver();
}

void PyramidPatience::layOut(int width, int height) {
  width_ = width;
  if (variant_ == Variant::ThreePyramids) {
    const int ox = (width - 860) / 2, oy = (height - 700) / 2;
    const auto place = [&](int r, int x, int y) { at(r).at = {x + ox, y + oy}; };
    for (int p = 1; p <= 3; ++p) {
      place(p, 40 * (6 * p - 2), 75);
      place(2 * p + 2, 40 * (6 * p - 3), 150);
      place(2 * p + 3, 240 * p - 40, 150);
      place(3 * p + 7, 40 * (6 * p - 4), 225);
      place(3 * p + 8, 40 * (6 * p - 2), 225);
      place(3 * p + 9, 240 * p, 225);
      place(3 * p + 16, 40 * (6 * p - 5), 300);
      place(3 * p + 17, 40 * (6 * p - 3), 300);
      place(3 * p + 18, 240 * p - 40, 300);
    }
    place(28, 760, 300);
    place(waste_, 480, 450);
    place(kBack, 309, 450);  // the top of the stock
    scoreY_ = 600 + oy;
    return;
  }
  const int oy = (height - 700) / 2, w = width / 2;
  int record = 1;
  for (int r = 1; r <= 7; ++r) {
    for (int k = 1; k <= r; ++k) {
      at(record++).at = {w - 104 * (k - r / 2) + (r % 2 == 1 ? 52 : 0), 42 * (r + 1) + oy};
    }
  }
  for (int r = kFirstPile; r <= pileEnd_; ++r) at(r).at = {r <= stock_ ? w - 156 : w + 52, 462 + oy};
  drawButton_ = {w - 52, 488 + oy};
  scoreY_ = 588 + oy;
}

std::vector<PyramidPatience::Shown> PyramidPatience::shownCards() const {
  std::vector<Shown> shown;
  const bool three = variant_ == Variant::ThreePyramids;
  const auto show = [&](int r, int value) { shown.push_back({r, value, card(r).at}); };
  for (int r = 1; r <= kPyramidCards; ++r) {
    if (card(r).state == State::Removed) continue;
    show(r, three && card(r).state == State::Covered ? kBack : card(r).value);
  }
  if (three) {
    show(waste_, card(waste_).value);
    // The stock as a fan of backs whose top stays in its place.
    const ui::Point top = card(kBack).at;
    for (int i = 1; i <= stock_; ++i)
      shown.push_back({0, kBack, {top.x - 309 + 240 + 3 * i + 3 * (23 - stock_), top.y}});
    return shown;
  }
  for (int r = kFirstPile; r <= stock_; ++r) show(r, card(r).value);
  for (int r = pileEnd_; r > stock_; --r) show(r, card(r).value);
  return shown;
}

std::vector<ui::Rect> PyramidPatience::pileBoxes() const {
  if (variant_ == Variant::ThreePyramids) {
    const ui::Point waste = card(waste_).at;
    return {{waste.x - 10, waste.y - 10, waste.x + 81, waste.y + 106}};
  }
  const int w = width_ / 2, y = drawButton_.y - 30;
  return {{w - 160, y, w - 81, y + 104}, {w + 48, y, w + 127, y + 104}};
}

std::string PyramidPatience::scoreLine() const {
  std::string line = (points_ < 1 ? "0" : std::to_string(points_)) + " Punkte / Runde " + std::to_string(round_);
  if (variant_ == Variant::OnePyramid) line += "/" + std::to_string(passes_ + 1);
  return line;
}

void PyramidPatience::setCard(int record, int value, State state) {
  at(record).value = value;
  at(record).state = state;
}

}  // namespace topics::collections

#include "topics/explanations/fourteen_topics/pairing_drill.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "base/number_text.h"
#include "numbers/words/number_words.h"

namespace topics::explanations {
namespace {

constexpr std::array<int, 10> kLargest = {20, 63, 127, 63, 255, 65535, 50, 100, 1000, 2000};
constexpr int kQuadratic = 10, kLinear = 14;
constexpr int kHalf = kCards / 2;

std::string digits(int n, int base) {
  if (n == 0) return "0";
  std::string text;
  for (; n > 0; n /= base) text.insert(text.begin(), "0123456789ABCDEF"[n % base]);
  return text;
}

std::string number(int n) { return base::zahlzutextp0(n); }
std::string signedNumber(int n) { return base::zahlmitvorzeichenp(n, 1, 0); }
std::string summand(int n) { return base::summandtextp(n, 1, 0); }

std::string normalformtext(int a, int b) {
  const int p = -(a + b), q = a * b;
  if (p == 0) return "x²" + summand(q) + "=0";
  if (p == 1) return "x²+x" + summand(q) + "=0";
  if (p == -1) return "x²-x" + summand(q) + "=0";
  return "x²" + signedNumber(p) + "x" + summand(q) + "=0";
}

std::string lead(int c, std::string_view power) {
  return (c == -1 ? std::string("-") : number(c)) + std::string(power);
}

std::string allgemeineformtext(int a, int b, int c) {
  if (c == 1) return normalformtext(a, b);
  const int p = -(a + b), q = a * b;
  if (p == 0) return lead(c, "x²") + summand(c * q) + "=0";
  return lead(c, "x²") + signedNumber(c * p) + "x" + summand(c * q) + "=0";
}

std::string produktformtext(int a, int b) {
  if (a == 0 && b == 0) return "x²=0";
  if (a == 0 || b == 0) return "x(x" + summand(-(a == 0 ? b : a)) + ")=0";
  return "(x" + summand(-a) + ")(x" + summand(-b) + ")=0";
}

std::string loesungspaartext(int a, int b) { return a == b ? number(a) : number(a) + " ; " + number(b); }

std::string lineartext(int a, int c) {
  if (c == 1) return "x" + summand(-a) + "=0";
  return lead(c, "x") + summand(-c * a) + "=0";
}

/// Fourteen different values: the first ten have partners, the next two stand in the upper half only, the last two in
/// the lower half only.
template <class Value, class Draw>
std::array<Value, 14> drawDifferent(Draw draw, const std::function<bool(const Value&, const Value&)>& same) {
  std::array<Value, 14> values{};
  for (int i = 0; i < 14; ++i) {
    do values[i] = draw();
    while (std::any_of(values.begin(), values.begin() + i, [&](const Value& v) { return same(v, values[i]); }));
  }
  return values;
}

constexpr std::array<int, kCards> kPlaces = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                             0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13};

void shuffleHalves(std::array<Card, kCards>& cards, platform::Random& random) {
  for (int n = 0; n < 100; ++n) {
    std::swap(cards[random.below(kHalf)], cards[random.below(kHalf)]);
    std::swap(cards[kHalf + random.below(kHalf)], cards[kHalf + random.below(kHalf)]);
  }
}

int factor(platform::Random& random) {
  const int c = random.between(-3, 3);
  return c == 0 ? 2 : c;
}

}  // namespace

const std::vector<std::string_view>& exerciseTypes() {
  static const std::vector<std::string_view> types = {
      "Dualzahlen bis 20",
      "Dualzahlen bis 63",
      "Dualzahlen bis 127",
      "Hexadezimalzahlen bis 63",
      "Hexadezimalzahlen bis 255",
      "Hexadezimalzahlen bis 65535",
      "Römische Zahlen bis 50",
      "Römische Zahlen bis 100",
      "Römische Zahlen bis 1000",
      "Römische Zahlen bis 2000",
      "Quadratische Gleichung Normalform",
      "Quadratische Gleichung allgemeine Form",
      "Quadratische Gleichung Produktform",
      "Quadratische Gleichung beliebige Form",
      "Lineare Gleichung allgemeine Form",
  };
  return types;
}

CardText zellentext(const Card& card) {
  switch (card.kind) {
    case CardKind::Decimal:
    case CardKind::LinearSolution: return {number(card.a), ""};
    case CardKind::Binary: return {digits(card.a, 2), "2"};
    case CardKind::Hexadecimal: return {digits(card.a, 16), "16"};
    case CardKind::Roman: return {numbers::roemischezahl(card.a), ""};
    case CardKind::NormalForm: return {normalformtext(card.a, card.b), ""};
    case CardKind::GeneralForm: return {allgemeineformtext(card.a, card.b, card.c), ""};
    case CardKind::ProductForm: return {produktformtext(card.a, card.b), ""};
    case CardKind::Roots: return {loesungspaartext(card.a, card.b), ""};
    case CardKind::LinearEquation: return {lineartext(card.a, card.c), ""};
  }
  return {};
}

int note(int errors) { return std::min((std::max(errors, 0) + 1) / 2 + 1, 6); }

void PairingDrill::start(int type, platform::Random& random) {
  type = std::clamp(type, 0, kExerciseTypes - 1);
  errorShown_ = false;
  if (type < kQuadratic) {
    const int largest = kLargest[type];
    const auto values = drawDifferent<int>([&] { return random.between(1, largest); }, std::equal_to<int>());
    const CardKind other = type <= 2 ? CardKind::Binary : type <= 5 ? CardKind::Hexadecimal : CardKind::Roman;
    for (int k = 0; k < kCards; ++k)
      cards_[k] = {values[kPlaces[k]], 0, 1, k < kHalf ? CardKind::Decimal : other, CardState::Shown};
  } else if (type < kLinear) {
    using Pair = std::pair<int, int>;
    const auto pairs = drawDifferent<Pair>(
        [&] { return Pair(random.between(-5, 6), random.between(-5, 6)); },
        [](const Pair& p, const Pair& q) { return p == q || (p.first == q.second && p.second == q.first); });
    for (int k = 0; k < kCards; ++k) {
      const auto [a, b] = pairs[kPlaces[k]];
      const CardKind upper = type == 13
                                 ? static_cast<CardKind>(static_cast<int>(CardKind::NormalForm) + random.below(3))
                                 : static_cast<CardKind>(static_cast<int>(CardKind::NormalForm) + type - kQuadratic);
      cards_[k] = {a, b, factor(random), k < kHalf ? upper : CardKind::Roots, CardState::Shown};
    }
  } else {
    const auto values = drawDifferent<int>([&] { return random.between(-9, 9); }, std::equal_to<int>());
    for (int k = 0; k < kCards; ++k) {
      cards_[k] = {values[kPlaces[k]], 0, factor(random),
                   k < kHalf ? CardKind::LinearEquation : CardKind::LinearSolution, CardState::Shown};
    }
  }
  shuffleHalves(cards_, random);
  found_ = errors_ = 0;
  running_ = true;
}

void PairingDrill::cancel() {
  for (Card& card : cards_) card.state = CardState::Done;
  errorShown_ = false;
  running_ = false;
}

bool PairingDrill::partners(int first, int second) const {
  // One card of each half, so an equation with a solution, with both roots equal.
  return (first < kHalf) != (second < kHalf) && cards_[first].a == cards_[second].a &&
         cards_[first].b == cards_[second].b;
}

PairingDrill::Click PairingDrill::click(int index) {
  if (index < 0 || index >= kCards) return Click::Nothing;
  Card& card = cards_[index];
  const auto selected = [this] {
    std::vector<int> result;
    for (int k = 0; k < kCards; ++k) {
      if (cards_[k].state == CardState::Selected) result.push_back(k);
    }
    return result;
  };
  Click result = Click::Nothing;
  if (card.state == CardState::Shown && selected().size() < 2) {
    card.state = CardState::Selected;
    result = Click::Selected;
  } else if (card.state == CardState::Selected) {
    card.state = CardState::Shown;
    errorShown_ = false;
    return Click::Deselected;
  } else {
    return Click::Nothing;
  }
  errorShown_ = false;
  const std::vector<int> pair = selected();
  if (pair.size() == 2) {
    if (partners(pair[0], pair[1])) {
      cards_[pair[0]].state = cards_[pair[1]].state = CardState::Done;
      ++found_;
      if (finished()) running_ = false;
      return Click::Pair;
    }
    ++errors_;
    errorShown_ = true;
    return Click::Error;
  }
  return result;
}

}  // namespace topics::explanations

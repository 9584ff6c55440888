#include "search/proven_turn.h"

#include "base/number_text.h"

namespace search {
namespace {

/// Halvings, and their bits, of a bracket whose doubles do not prove the turn, and the bits of what is enclosed over
/// the last piece.
constexpr long kTurnPrecision = 256;
constexpr long kTurnValuePrecision = 512;
/// Bits of the enclosure over the whole bracket.
constexpr long kBracketPrecision = 256;

std::string number(double x, int decimals) { return base::zahlzutext(x, 1, decimals); }

}  // namespace

std::optional<int> provenDecimals(const terms::Enclosure& e, int decimals) {
  if (e.defined != terms::Defined::Everywhere || !e.bounded()) return std::nullopt;
  for (int k = decimals; k >= 0; --k) {
    if (number(e.lower, k) == number(e.upper, k)) return k;
  }
  return std::nullopt;
}

std::optional<std::string> provenDigits(const terms::Enclosure& e, int decimals) {
  const std::optional<int> k = provenDecimals(e, decimals);
  return k ? std::optional(number(e.lower, *k)) : std::nullopt;
}

std::optional<std::string> provenText(const std::vector<std::pair<std::string, std::string>>& rounded) {
  for (int k = static_cast<int>(rounded.size()) - 1; k >= 0; --k) {
    const auto& [low, high] = rounded[static_cast<std::size_t>(k)];
    if (low == high) return base::scaledDecimalText(low, k);
  }
  return std::nullopt;
}

ProvenTurn provenTurn(const terms::TermEnclosure& series, std::pair<double, double> bracket, int decimals, int order) {
  const auto [lo, hi] = bracket;
  ProvenTurn turn{.value = series.over(lo, hi, kBracketPrecision)};
  if (number(lo, decimals) == number(hi, decimals) && provenDecimals(turn.value, decimals) == decimals) return turn;
  terms::TermEnclosure::TurnPlace halved =
      series.turnPlaceBetween(lo, hi, decimals, kTurnPrecision, kTurnValuePrecision, order);
  // The halving keeps the narrower of the two; each bounds the value.
  const terms::Enclosure& over = halved.turn.over;
  if (over.defined == terms::Defined::Everywhere && over.bounded() &&
      (!turn.value.bounded() || over.upper - over.lower < turn.value.upper - turn.value.lower)) {
    turn.value = over;
  }
  if (number(lo, decimals) != number(hi, decimals)) turn.place = provenText(halved.rounded);
  turn.halved = std::move(halved);
  return turn;
}

}  // namespace search

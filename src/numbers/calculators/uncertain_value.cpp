#include "numbers/calculators/uncertain_value.h"

#include "base/number_text.h"
#include "platform/format.h"
#include "platform/text.h"

namespace numbers {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kSmallestFixedExponent = -5;

std::string withoutTrailingZeros(std::string number) {
  if (!platform::contains(number, ".")) return number;
  number.erase(number.find_last_not_of('0') + 1);
  if (number.ends_with('.')) number.pop_back();
  return number;
}

std::string generalText(extended value) {
  if (value == 0) return "0";
  const platform::Lines scientific = platform::split(fmt::format("{:.{}e}", value, kSignificantDigits - 1), 'e');
  const int exponent = platform::toInt(scientific.back());
  std::string text = exponent >= kSignificantDigits || exponent < kSmallestFixedExponent
                         ? fmt::format("{}E{}", withoutTrailingZeros(scientific.front()), exponent)
                         : withoutTrailingZeros(fmt::format("{:.{}f}", value, kSignificantDigits - 1 - exponent));
  return base::withDecimalMark(std::move(text));
}

}  // namespace

tpValue power(tpValue base, tpValue exponent) {
  if (exponent.value == 0) return {1};
  if (base.value == 0) return {};
  const extended value = std::pow(base.value, exponent.value);
  if (base.value < 0) return {value};
  const extended relative =
      std::hypot(exponent.value * base.uncertainty / base.value, std::log(base.value) * exponent.uncertainty);
  return {value, value * relative};
}

std::string toText(tpValue x) {
  if (x.uncertainty == 0) return generalText(x.value);
  return fmt::format("({} +/-{})", generalText(x.value), generalText(x.uncertainty));
}

}  // namespace numbers

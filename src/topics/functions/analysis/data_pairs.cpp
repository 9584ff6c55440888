#include "topics/functions/analysis/data_pairs.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "terms/term.h"

namespace topics::functions {
namespace {

/// Seventeen significant digits hold a double; below 10^-25 the digits left matter to no picture or table.
constexpr int kSignificantDigits = 17;
constexpr int kMostDecimals = 40;

}  // namespace

std::optional<double> cellValue(std::string_view text) {
  const std::string term = platform::trim(base::kommazupunkt(text));
  if (term.empty()) return std::nullopt;
  const terms::TermValue value = terms::Term(platform::toUpper(term)).evaluate(0);
  if (!value.usable() || !std::isfinite(value.value)) return std::nullopt;
  return value.value;
}

ui::Vec2 cellPoint(std::string_view x, std::string_view y, std::string_view xName, std::string_view yName) {
  const auto coordinate = [](std::string_view text, std::string_view name) {
    const base::FieldReading reading = base::readFieldText(text, kPointCoordinate, name);
    if (!reading.taken()) throw platform::ConversionError(reading.refusal);
    return reading.value;
  };
  return {coordinate(x, xName), coordinate(y, yName)};
}

std::string termNumber(double x) {
  if (x == 0 || !std::isfinite(x)) return "0";
  const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(x))));
  const int decimals = std::clamp(kSignificantDigits - 1 - magnitude, 0, kMostDecimals);
  std::string text = base::fixedDecimalsp(x, decimals);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string signedTermNumber(double x) {
  std::string text = termNumber(x);
  return text.starts_with('-') ? text : "+" + text;
}

}  // namespace topics::functions

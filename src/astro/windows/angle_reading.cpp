#include "astro/windows/angle_reading.h"

#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

namespace astro {

std::optional<double> sexagesimalValue(std::string_view typed) {
  constexpr std::size_t kLongestPart = 6;  // no angle has a million degrees
  constexpr std::string_view kNoMark = "+-*/^()eE";
  const std::string trimmed = platform::trim(typed);
  std::string_view text = trimmed;
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  double value = 0, unit = 1;
  for (int part = 0; !text.empty(); ++part, unit *= 60) {
    const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    if (part == 3 || digits == 0 || digits > kLongestPart) return std::nullopt;
    const double number = std::stod(std::string(text.substr(0, digits)));
    if (part > 0 && number >= 60) return std::nullopt;
    value += number / unit;
    text.remove_prefix(digits);
    // The one character that ends the part, which may be a degree sign of two bytes. A sign of arithmetic or an
    // exponent would read "1/0" or "1e5" as one degree and some minutes.
    if (!text.empty() && kNoMark.find(text.front()) != std::string_view::npos) return std::nullopt;
    if (!text.empty()) text.remove_prefix(platform::characters(text, 0, 1).size());
  }
  if (unit == 1) return std::nullopt;
  return negative ? -value : value;
}

std::optional<double> decimalOrSexagesimalValue(std::string_view text) {
  if (text.find('.') != std::string_view::npos) return base::gradgeprueft(text);
  return sexagesimalValue(text);
}

double checkedAngle(const ui::Edit& edit, std::optional<double> value, double min, double max) {
  const std::string name = base::fieldName(edit);
  if (platform::trim(edit.text()).empty()) {
    throw platform::ConversionError(fmt::format("Bitte geben Sie bei {} einen Winkel ein.", name));
  }
  if (!value || !std::isfinite(*value)) {
    throw platform::ConversionError(fmt::format("{} ist für {} kein Winkel.", base::quoted(edit.text()), name));
  }
  if (*value < min || *value > max) {
    throw platform::ConversionError(
        fmt::format("{}: erlaubt sind Werte von {} bis {}.", name, base::boundText(min), base::boundText(max)));
  }
  return *value;
}

}  // namespace astro

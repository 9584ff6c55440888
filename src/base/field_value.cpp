#include "base/field_value.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "terms/term.h"

namespace base {
namespace {

/// A plain decimal number, which the term language would cut at ten digits.
std::optional<double> plainNumber(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  while (end && *end == ' ') ++end;
  if (end == begin || !end || *end != '\0' || text.find_first_of("xXnNiI") != std::string::npos) return std::nullopt;
  return value;
}

}  // namespace

double feldwert(std::string_view text, std::string_view meaning, double largest) {
  const std::string upper = platform::toUpper(text);
  if (upper.find_first_not_of(' ') == std::string::npos) return 0;
  std::optional<double> value = plainNumber(kommazupunkt(upper));
  for (const std::string& candidate : {upper, kommazupunkt(upper)}) {
    if (value) break;
    const terms::TermValue term = terms::Term(candidate).evaluate(0);
    if (term.usable() && std::isfinite(term.value)) value = term.value;
  }
  if (!value || !std::isfinite(*value))
    throw platform::Error(fmt::format("„{}“ ist für {} keine Zahl.", text, meaning));
  if (!(std::abs(*value) <= largest)) {
    throw platform::Error(fmt::format("Der Wert „{}“ für {} ist zu groß; erlaubt sind Beträge bis {}.", text, meaning,
                                      zahlzutext(largest, 1, 0)));
  }
  return *value;
}

}  // namespace base

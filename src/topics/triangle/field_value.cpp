#include "topics/triangle/field_value.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "terms/term.h"

namespace topics::triangle {

namespace {

/// A plain decimal number, which the term language would hold at 10¹⁰.
std::optional<double> plainNumber(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  while (end && *end == ' ') ++end;
  if (end == begin || !end || *end != '\0' || text.find_first_of("xXnN") != std::string::npos) return std::nullopt;
  return value;
}

}  // namespace

double feldwert(std::string_view text, std::string_view caption) {
  const std::string upper = platform::toUpper(text);
  if (upper.find_first_not_of(' ') == std::string::npos) return 0;
  std::optional<double> value = plainNumber(base::kommazupunkt(upper));
  for (const std::string& candidate : {upper, base::kommazupunkt(upper)}) {
    if (value) break;
    const terms::TermValue term = terms::Term(candidate).evaluate(0);
    if (term.usable() && std::isfinite(term.value)) value = term.value;
  }
  if (!value) throw platform::Error(fmt::format("„{}“ ist für {} keine Zahl.", text, caption));
  if (!(std::abs(*value) <= kLargestValue)) {
    throw platform::Error(
        fmt::format("Der Wert „{}“ für {} ist zu groß; erlaubt sind Beträge bis 1000000.", text, caption));
  }
  return *value;
}

}  // namespace topics::triangle

#include "base/field_value.h"

#include <string>

#include "base/field_reading.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/fields.h"

namespace base {

double feldwert(std::string_view text, std::string_view meaning, double largest) {
  if (platform::trim(text).empty()) return 0;
  const FieldReading reading =
      readFieldText(text, {.takes = ui::Takes::Number, .min = -largest, .max = largest}, meaning);
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return reading.value;
}

double feldwert(ui::Edit& field, std::string_view meaning, double largest) {
  const double value = feldwert(field.text(), meaning, largest);
  if (platform::trim(field.text()).empty()) showValueUsed(field, "0");
  return value;
}

}  // namespace base

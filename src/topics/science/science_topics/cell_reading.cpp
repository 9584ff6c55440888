#include "topics/science/science_topics/cell_reading.h"

#include "base/field_reading.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/grid.h"

namespace topics::science {

double readCell(const ui::Grid& grid, int column, int row, const ui::FieldRule& rule, std::string_view name) {
  const base::FieldReading reading = base::readFieldText(grid.cell(column, row), rule, name);
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return reading.value;
}

double readCellOr(ui::Grid& grid, int column, int row, const ui::FieldRule& rule, std::string_view name,
                  double fallback) {
  if (!platform::trim(grid.cell(column, row)).empty()) return readCell(grid, column, row, rule, name);
  grid.setCell(column, row, base::detail::valueText(fallback));
  return fallback;
}

}  // namespace topics::science

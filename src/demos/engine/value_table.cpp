#include "demos/engine/value_table.h"

#include <algorithm>

namespace demos {

ValueTable::Cell& ValueTable::at(int column, int row) {
  if (row >= rows()) rows_.resize(row + 1);
  return rows_.at(row).at(column);
}

void ValueTable::clear() {
  rows_.resize(1);
  rows_.resize(kLeastRows);
}

bool ValueTable::takesInput() const {
  return std::ranges::any_of(rows_, [](const auto& row) {
    return std::ranges::any_of(row, [](const Cell& cell) { return static_cast<bool>(cell.read); });
  });
}

std::string ValueTable::toText() const {
  std::string text;
  for (const auto& row : rows_) {
    for (const Cell& cell : row) text += cell.text + '\t';
    text += "\r\n";
  }
  return text;
}

}  // namespace demos

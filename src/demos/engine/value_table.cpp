#include "demos/engine/value_table.h"

namespace demos {

ValueTable::Cell& ValueTable::at(int column, int row) {
  if (row >= rows()) rows_.resize(row + 1);
  return rows_.at(row).at(column);
}

void ValueTable::clear() {
  rows_.resize(1);
  rows_.resize(kLeastRows);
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

#include "demos/engine/window/table_panel.h"

#include <algorithm>

#include "base/field_reading.h"
#include "platform/ui/clipboard.h"

namespace demos {
namespace {

constexpr int kHeight = 118;
constexpr int kRowHeight = 19;
constexpr Color kInputColor = Color::fromRgb(0xFFFBCC);

}  // namespace

TablePanel::TablePanel(ui::Container& parent) : SidePanel(parent, ui::dockBottom(kHeight) | ui::hidden()) {
  SG1.setRowHeight(kRowHeight);
  SG1.styleOf = [this](ui::Cell cell) { return SG1DrawCell(cell); };
  SG1.onSelect = [this] { B3Click(); };
  // A cell typed into is used as soon as the user turns to a slider, a box or the picture, not only on Enter.
  SG1.onFocusLost = [this] { B3Click(); };
  SG1.onEdit = [this](ui::Cell cell) {
    if (std::ranges::count(typed_, cell) == 0) typed_.push_back(cell);
  };
}

void TablePanel::attach(Demonstration& demonstration) {
  demonstration_ = &demonstration;
  typed_.clear();
  update();
}

void TablePanel::update() {
  const bool shown = demonstration_->controls().tableShown;
  if (visible() != shown) setVisible(shown);
  if (!shown) return;

  const ValueTable& table = demonstration_->table();
  if (SG1.rowCount() != table.rows()) SG1.setRowCount(table.rows());
  int usedColumns = 1;
  for (int row = 0; row < table.rows(); ++row) {
    for (int column = 0; column < ValueTable::kColumns; ++column) {
      const std::string& text = table.at(column, row).text;
      const bool typing = std::ranges::count(typed_, ui::Cell{column, row}) > 0;
      if (!typing && SG1.cell(column, row) != text) SG1.setCell(column, row, text);
      if (!text.empty()) usedColumns = std::max(usedColumns, column + 1);
    }
  }
  declareColumns();
  if (L20.visible() != table.takesInput()) L20.setVisible(table.takesInput());
  // Columns that stay empty would only take room from the others.
  if (SG1.columnCount() != usedColumns) SG1.setColumnCount(usedColumns);
  SG1.invalidate();
}

void TablePanel::B3Click() {
  if (typed_.empty() || !demonstration_) return;
  const ValueTable& table = demonstration_->table();
  try {
    std::vector<Demonstration::TypedCell> cells;
    for (const auto [column, row] : std::exchange(typed_, {})) {
      if (row < table.rows() && table.at(column, row).read)
        cells.push_back({column, row, base::readOptionalCellNumber(SG1, column, row)});
    }
    demonstration_->readCells(cells);
  } catch (...) {
    onChange();  // the refused cells show their values again
    throw;
  }
  onChange();
}

/// A column with a coloured cell takes numbers within the table's bounds; the others hold names and results.
void TablePanel::declareColumns() {
  const ValueTable& table = demonstration_->table();
  for (int column = 0; column < ValueTable::kColumns; ++column) {
    bool takesInput = false;
    for (int row = 1; row < table.rows() && !takesInput; ++row)
      takesInput = static_cast<bool>(table.at(column, row).read);
    // An emptied cell stands for 0 or removes a point.
    const ui::FieldRule rule = takesInput ? ui::FieldRule{.takes = ui::Takes::Number,
                                                          .min = -ValueTable::kLargestInput,
                                                          .max = ValueTable::kLargestInput,
                                                          .mayBeEmpty = true}
                                          : ui::FieldRule{.takes = ui::Takes::Text};
    if (SG1.columnRule(column) != rule) SG1.setColumnRule(column, rule);
  }
}

ui::CellStyle TablePanel::SG1DrawCell(ui::Cell cell) const {
  if (!demonstration_ || cell.row >= demonstration_->table().rows()) return {};
  if (!demonstration_->table().at(cell.column, cell.row).read) return {};
  return {.background = kInputColor, .bold = true};
}

void TablePanel::S8C() {
  if (demonstration_) ui::clipboard::setText(demonstration_->table().toText());
}

}  // namespace demos

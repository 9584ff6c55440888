#include "topics/collections/coding/vigenere_page.h"

#include <algorithm>
#include <utility>

#include "base/field_reading.h"
#include "platform/error.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

constexpr int kCaptionWidth = 160;
constexpr int kCellWidth = 42;
constexpr int kCellHeight = 32;
constexpr int kSmallestCellHeight = 20;
constexpr int kRows = 8;
constexpr int kMargins = 48;  // above, between and below the tables

}  // namespace

VigenerePage::VigenerePage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { encipher(); };
  onRepaint = [this] { D3C(); };
  resultText = [this] { return tableLines(); };
  for (ui::Grid* grid : {&SG1, &SG2}) {
    grid->setColumnWidth(0, kCaptionWidth);
    grid->setDefaultColumnWidth(kCellWidth);
    grid->setGridLines(false);
    grid->styleOf = [](ui::Cell cell) {
      return ui::CellStyle{.align = cell.column == 0 ? ui::Align::Left : ui::Align::Center, .bold = cell.column == 0};
    };
  }
  P67.onResize = [this] {
    fitRows();
    D3C();
  };
  fitRows();
  CB1Click();
}

VigenereMethod VigenerePage::method() const {
  if (RB2.checked()) return VigenereMethod::FromZero;
  if (RB7.checked()) return VigenereMethod::Caesar;
  if (RB3.checked()) return VigenereMethod::Xor;
  return VigenereMethod::FromOne;
}

void VigenerePage::fitRows() {
  const int rowHeight = std::clamp((P67.height() - kMargins) / (2 * kRows), kSmallestCellHeight, kCellHeight);
  for (ui::Grid* grid : {&SG1, &SG2}) {
    grid->setRowHeight(rowHeight);
    grid->setHeight(rowHeight * kRows + 4);
  }
}

int VigenerePage::characterColumns() const { return std::max(1, (SG1.width() - kCaptionWidth) / kCellWidth); }

void VigenerePage::fill(ui::Grid& grid, const VigenereTable& table) const {
  const int columns = characterColumns();
  grid.setColumnCount(columns + 1);
  grid.clear();
  for (int row = 0; row < kRows; ++row) {
    grid.setCell(0, row, table.captions[row]);
    const std::vector<std::string>& cells = table.cells[row];
    for (std::size_t j = 0; j < cells.size(); ++j) grid.setCell(static_cast<int>(j) + 1, row, cells[j]);
  }
}

std::optional<std::string> VigenerePage::key() {
  if (method() != VigenereMethod::Caesar) return E16.text();
  const base::FieldReading reading = base::readFieldText(E16.text(), E16.fieldRule(), base::fieldName(E16));
  keyRefusal_.setCaption(reading.refusal);
  keyRefusal_.setVisible(!reading.taken());
  if (!reading.taken()) return std::nullopt;
  return std::to_string(reading.whole);
}

void VigenerePage::D3C() {
  keyRefusal_.setVisible(false);
  const std::optional<std::string> code = key();
  // A refused code number leaves the tables with their captions alone.
  const VigenereTables tables = vigenereTables(E15.text(), code.value_or("0"), method(), code ? characterColumns() : 0);
  fill(SG1, tables.encipher);
  fill(SG2, tables.decipher);
}

void VigenerePage::encipher() {
  D3C();
  if (keyRefusal_.visible()) throw platform::ConversionError(keyRefusal_.caption());
}

void VigenerePage::CB1Click() {
  E16.setCaption(RB7.checked() ? "Codezahl" : "Codewort");
  E16.setFieldRule(RB7.checked() ? ui::FieldRule{.takes = ui::Takes::WholeNumber,
                                                 .min = 0,
                                                 .max = kCaesarLargestShift,
                                                 .messageName = "Codezahl"}
                                 : ui::FieldRule{.takes = ui::Takes::Text});
  if (RB7.checked() != caesarShown_) {
    caesarShown_ = RB7.checked();
    const std::string shown = E16.text();
    E16.setText(std::exchange(otherKey_, shown));
  }
  D3C();
}

platform::Lines VigenerePage::tableLines() const {
  const std::string code = method() == VigenereMethod::Caesar
                               ? std::to_string(base::readWholeNumber(E16))  // a refused one is said, not printed
                               : E16.text();
  const VigenereTables tables = vigenereTables(E15.text(), code, method(), characterColumns());
  const auto n = std::min(platform::toCp1252(E15.text()).size(), static_cast<std::size_t>(characterColumns()));
  platform::Lines lines{std::string(kTopicTitles[2])};
  const auto addTable = [&](const VigenereTable& table) {
    for (int row = 0; row < kRows; ++row) {
      std::string line = table.captions[row];
      for (std::size_t j = 0; j < n && j < table.cells[row].size(); ++j) line += "\t" + table.cells[row][j];
      lines.push_back(line);
    }
  };
  addTable(tables.encipher);
  lines.emplace_back();
  addTable(tables.decipher);
  return lines;
}

const base::PageRegistration<VigenerePage> registration(
    {.program = Tfnform::kProgram, .page = 2, .title = kTopicTitles[2], .helpContext = 506});

}  // namespace topics::collections

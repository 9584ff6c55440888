#include "topics/explanations/charts/chart_table.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/page_window.h"
#include "platform/error.h"
#include "platform/format.h"

namespace topics::explanations {

int ChartTable::usedColumns() const {
  int used = 1;
  for (const auto& row : cells)
    for (int column = 1; column < kTableColumns; ++column)
      if (!row[static_cast<size_t>(column)].empty()) used = std::max(used, column + 1);
  return used;
}

int ChartTable::usedRows() const {
  int used = 0;
  for (int row = 1; row < kTableRows; ++row)
    for (const auto& cell : cells[static_cast<size_t>(row)])
      if (!cell.empty()) used = row;
  return used;
}

platform::Lines diaLines(const ChartTable& table) {
  const int columns = table.usedColumns();
  const int rows = table.usedRows();
  platform::Lines lines{std::to_string(columns), std::to_string(rows)};
  for (int row = 0; row <= rows; ++row)
    for (int column = 0; column < columns; ++column) lines.push_back(table.at(column, row));
  return lines;
}

ChartTable parseDia(const platform::Lines& lines) {
  const auto count = [&](size_t index, int low, int high, std::string_view what) {
    const auto value = index < lines.size() ? base::ganzzahlgeprueft(lines[index]) : std::nullopt;
    if (!value || *value < low || *value > high)
      throw platform::Error(
          fmt::format("Die Datei ist keine Diagrammtabelle: Zeile {} nennt nicht die Zahl der {} ({} bis {}).",
                      index + 1, what, low, high));
    return static_cast<int>(*value);
  };
  const int columns = count(0, 1, kTableColumns, "Spalten");
  const int rows = count(1, 0, kTableRows - 1, "Zeilen");
  const size_t cellCount = static_cast<size_t>((rows + 1) * columns);
  if (lines.size() < 2 + cellCount)
    throw platform::Error(
        fmt::format("Die Diagrammtabelle ist unvollständig: {} Zellen fehlen.", 2 + cellCount - lines.size()));
  base::checkEndOfData(lines, 2 + cellCount);
  ChartTable table;
  auto cell = lines.begin() + 2;
  for (int row = 0; row <= rows; ++row)
    for (int column = 0; column < columns; ++column) table.at(column, row) = *cell++;
  return table;
}

namespace {

base::FieldReading cellReading(std::string_view text, std::string_view name) {
  return base::readFieldText(
      text, {.takes = ui::Takes::Number, .min = -kLargestValue, .max = kLargestValue, .mayBeEmpty = true}, name);
}

}  // namespace

std::optional<double> cellValue(std::string_view text) {
  const base::FieldReading reading = cellReading(text, {});
  if (!reading.taken()) return std::nullopt;
  return reading.empty || reading.value == 0 ? 0.001 : reading.value;
}

ChartValues chartValues(const ChartTable& table, Arrangement arrangement) {
  const int categories = table.usedColumns();
  const int series = table.usedRows();
  ChartValues values;
  if (categories < 2 || series < 1) return values;
  for (int column = 0; column < categories; ++column) values.labels.push_back(table.at(column, 0));
  values.field.assign(static_cast<size_t>(series + 1), std::vector<double>(static_cast<size_t>(categories), 0.0));
  for (int s = 1; s <= series; ++s)
    for (int c = 0; c < categories; ++c) {
      const std::optional<double> value = cellValue(table.at(c, s));
      if (!value) {
        values.problem = cellReading(table.at(c, s), fmt::format("Spalte {}, Zeile {}", c + 1, s + 1)).refusal;
        values.field.clear();
        values.labels.clear();
        return values;
      }
      values.field[s][c] = *value;
    }

  for (int c = 0; c < categories; ++c) {
    if (arrangement == Arrangement::Stacked) {
      for (int s = 1; s <= series; ++s) values.field[s][c] = std::abs(values.field[s][c]) + values.field[s - 1][c];
    } else if (arrangement == Arrangement::Percent) {
      double sum = 0;
      for (int s = 1; s <= series; ++s) sum += values.field[s][c];
      const double factor = sum == 0 ? 0 : 100 / sum;
      for (int s = 1; s <= series; ++s) values.field[s][c] = values.field[s][c] * factor + values.field[s - 1][c];
    }
  }
  return values;
}

namespace {

std::pair<double, double> bounds(const ChartValues& values) {
  double least = values.field.at(1).at(0);
  double greatest = least;
  for (size_t s = 1; s < values.field.size(); ++s)
    for (const double v : values.field[s]) {
      least = std::min(least, v);
      greatest = std::max(greatest, v);
    }
  return {least, greatest};
}

double stepFor(double end) {
  const double size = std::abs(end);
  return size < 2 ? 1 : size < 101 ? 10 : size < 1001 ? 100 : 1000;
}

}  // namespace

void scaleValues(ChartValues& values, double limit) {
  const auto [least, greatest] = bounds(values);
  const double largest = std::max(std::abs(least), std::abs(greatest));
  if (largest >= limit) {
    double divisor = 10;
    while (largest / divisor > limit) divisor *= 10;
    values.divisor = divisor;
    for (size_t s = 1; s < values.field.size(); ++s)
      for (double& v : values.field[s]) v /= divisor;
  }
}

AxisRange axisRange(double least, double greatest) {
  if (least >= 0 && greatest >= 100 && greatest < 101) greatest = 100;
  if (least >= -1 && greatest <= 1) return {least < 0 ? -1.0 : 0.0, greatest > 0 ? 1.0 : least < 0 ? 0.0 : 1.0, 1};
  AxisRange axis{std::floor(least), std::ceil(greatest), 0};
  axis.step = std::max(stepFor(axis.lo), stepFor(axis.hi));
  if (axis.lo > 0 && axis.lo < axis.step) axis.lo = 0;
  if (axis.hi < 0 && axis.hi > -axis.step) axis.hi = 0;
  if (std::fmod(axis.lo, axis.step) != 0) axis.lo = (std::trunc(axis.lo / axis.step) - 1) * axis.step;
  if (std::fmod(axis.hi, axis.step) != 0) axis.hi = (std::trunc(axis.hi / axis.step) + 1) * axis.step;
  if (axis.lo == axis.hi) (axis.lo > 0 ? axis.lo : axis.hi) = 0;
  return axis;
}

void shiftToAxis(ChartValues& values, const AxisRange& axis) {
  const double shift = axis.lo > 0 ? axis.lo : axis.hi < 0 ? axis.hi : 0;
  if (shift == 0) return;
  for (size_t s = 1; s < values.field.size(); ++s)
    for (double& v : values.field[s]) v -= shift;
}

std::string factorLabel(double divisor) {
  if (divisor <= 1) return {};
  if (divisor < 1001) return fmt::format("x {}", static_cast<int>(divisor));
  return fmt::format("x 10^{}", static_cast<int>(std::lround(std::log10(divisor))));
}

}  // namespace topics::explanations

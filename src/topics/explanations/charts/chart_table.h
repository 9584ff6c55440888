#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace topics::explanations {

/// The table of a chart: row 0 holds the category labels, rows 1 to 10 one series each, a column per category.
inline constexpr int kTableColumns = 11;
inline constexpr int kTableRows = 11;

enum class Arrangement { SideBySide, Stacked, Percent, Field };

struct ChartKind {
  std::string_view caption;
  bool horizontal;  ///< bars instead of columns
  bool threeD;
  Arrangement arrangement;
};

inline constexpr std::array<ChartKind, 10> kChartKinds{{
    {"Balken nebeneinander", true, false, Arrangement::SideBySide},
    {"Balken als Stapel", true, false, Arrangement::Stacked},
    {"Balken 100 %", true, false, Arrangement::Percent},
    {"2D-Säulen nebeneinander", false, false, Arrangement::SideBySide},
    {"2D-Säulen als Stapel", false, false, Arrangement::Stacked},
    {"2D-Säulen 100 %", false, false, Arrangement::Percent},
    {"3D-Säulen nebeneinander", false, true, Arrangement::SideBySide},
    {"3D-Säulen als Stapel", false, true, Arrangement::Stacked},
    {"3D-Säulen 100 %", false, true, Arrangement::Percent},
    {"3D-Säulen als Feld", false, true, Arrangement::Field},
}};

struct ChartTable {
  std::array<std::array<std::string, kTableColumns>, kTableRows> cells;  ///< [row][column]

  const std::string& at(int column, int row) const { return cells.at(row).at(column); }
  std::string& at(int column, int row) { return cells.at(row).at(column); }
  /// 1 + the last column from 1 on that holds a text in any row; 1 when only column 0 does.
  int usedColumns() const;
  /// The last row from 1 on that holds a text in any column; 0 when none does.
  int usedRows() const;
};

/// The `.dia` file: the columns in use, the last row in use, then the cells row by row, one a line.
platform::Lines diaLines(const ChartTable& table);
/// Throws `platform::Error` with a German text, naming what is wrong, when the lines are no such file.
ChartTable parseDia(const platform::Lines& lines);

/// A cell as a value: comma or point, or a term such as "2*pi"; an empty cell counts as 0, and 0 is drawn as 0.001.
/// Nothing for text that is no number or whose amount exceeds kLargestValue.
std::optional<double> cellValue(std::string_view text);

/// What the chart draws: `field[0]` is the base of the stacks (zeros), `field[s]` series s by category. Stacked
/// series hold running sums of absolute values, 100 % series running shares; a category whose values sum to 0 gives an
/// empty 100 % stack.
struct ChartValues {
  std::vector<std::vector<double>> field;
  std::vector<std::string> labels;
  double divisor = 1;   ///< by which all values were divided to keep the scale readable
  std::string problem;  ///< why nothing can be drawn, for the picture; empty when the table is merely too small

  int series() const { return static_cast<int>(field.size()) - 1; }
  int categories() const { return static_cast<int>(labels.size()); }
};

inline constexpr double kLargestValue = 1e15;

/// Nothing to draw when the table has fewer than two columns or no series.
ChartValues chartValues(const ChartTable& table, Arrangement arrangement);

/// Divides by the smallest power of ten from 10 on that brings the largest absolute value to `limit` or below, if it
/// exceeds `limit`; and ends an axis of 100 % stacks that came out just above 100 at 100.
void scaleValues(ChartValues& values, double limit);

/// The value axis: from `lo` to `hi` in steps of `step`.
struct AxisRange {
  double lo = 0;
  double hi = 1;
  double step = 1;
};

/// The axis around the smallest and largest value. Both ends lie on multiples of the step and include every value;
/// equal values get an axis from 0 to them.
AxisRange axisRange(double least, double greatest);
/// Moves the series (not the base of the stacks) so that the bars start at the end of the axis nearest to zero when
/// the axis does not contain 0.
void shiftToAxis(ChartValues& values, const AxisRange& axis);

/// "x 10", "x 100", "x 1000" and "x 10^4" on; empty for 1.
std::string factorLabel(double divisor);

}  // namespace topics::explanations

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/section_list.h"

namespace topics::explanations {

/// The quantities of the chemistry diagrams, in the order of their list.
inline constexpr int kChartQuantities = 19;
std::string_view quantityName(int q);

/// The bars of the chart over the atomic numbers 1 to 96: the value of each element (0 draws no bar) and the range
/// that the axis spans.
struct ElementChart {
  std::vector<double> values;  ///< index Z - 1
  double low = 0;
  double high = 0;
  /// Whether the bars stand for the decimal logarithms of the values, as the abundance in the crust does, in mg/kg
  /// from 1 on.
  bool logarithmic = false;
  /// Whether the values differ, so that bars can be scaled.
  bool scalable() const { return high > low; }
};
inline constexpr int kChartElements = 96;
ElementChart elementChart(int q, const base::SectionList& mchem);

/// The table beside the chart: "value, tab, name" for every element up to 109 with a known value, ordered by the
/// value, the largest first where a large value is the remarkable one.
inline constexpr int kTableElements = 109;
std::vector<std::string> elementTable(int q, const base::SectionList& mchem, const std::vector<std::string>& names);

}  // namespace topics::explanations

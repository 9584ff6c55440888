#include "topics/explanations/fourteen_topics/element_chart.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/number_prefix.h"
#include "base/number_text.h"

namespace topics::explanations {
namespace {

struct Quantity {
  std::string_view name;
  std::string_view section;
};

constexpr std::array<Quantity, kChartQuantities> kQuantities = {{
    {"Atommasse", "[Atommasse"},
    {"Ordnungszahl", "[OZ"},
    {"Elektronegativität", "[Enegativ"},
    {"Dichte", "[Dichte"},
    {"Schmelztemperatur", "[STEmp"},
    {"Siedetemperatur", "[SiTemp"},
    {"Ionenradius", "[IRadius"},
    {"Ionisierungsspannung", "[IVolt"},
    {"Vorkommen in der Erdrinde", "[Erde"},
    {"Atomradius", "[ARadius"},
    {"Bildungsenthalpie", "[Enthalpie"},
    {"2.Ionisierungspotential", "[IVolt2"},
    {"3.Ionisierungspotential", "[IVolt3"},
    {"Neutronenüberschuss", "[Atommasse"},
    {"Spezifische Wärme", "[SHeat"},
    {"Wärmeleitfähigkeit", "[WLeit"},
    {"Bildungsenergie", "[Bener"},
    {"Verdampfungsenergie", "[Vener"},
    {"Entdeckungszeit", "[Zeit"},
}};

constexpr int kAtomicMass = 0, kAtomicNumber = 1, kElectronegativity = 2, kDensity = 3, kMelting = 4, kBoiling = 5,
              kCrust = 8, kNeutronExcess = 13, kSpecificHeat = 14, kDiscovery = 18;
/// Discoveries before this year draw no bar.
constexpr int kFirstYear = 1700;

/// The raw value of element z: the leading number of its line, 0 when there is none.
double lineValue(int q, int z, const base::SectionList& mchem) {
  if (q == kAtomicNumber) return z;
  const std::string& line = mchem.line(kQuantities[static_cast<std::size_t>(q)].section, z);
  if (q == kDiscovery) return base::leadingNumber(line.substr(0, 4)).value_or(0);
  return base::leadingNumber(line).value_or(0);
}

/// The value the chart shows for element z, before negative values and early years are dropped.
double chartValue(int q, int z, const base::SectionList& mchem) {
  double v = lineValue(q, z, mchem);
  if (q == kSpecificHeat) v /= 1000;
  // The excess of neutrons over protons: (A - Z) - Z.
  if (q == kNeutronExcess) v = v == 0 ? 0 : std::round(v) - 2 * z;
  if (q == kCrust) v = v > 1 ? std::log10(v) : 0;
  return v;
}

std::string rightAligned(double v, int width) {
  return fmt::format("{:>{}}", static_cast<long long>(std::round(v)), width);
}

/// The text of a value in the table, or nothing for an unknown one.
std::optional<std::string> tableText(int q, int z, const base::SectionList& mchem) {
  const std::string& line = mchem.line(kQuantities[static_cast<std::size_t>(q)].section, z);
  const double v = chartValue(q, z, mchem);
  switch (q) {
    case kAtomicMass: return v == 0 ? std::nullopt : std::optional(base::zahlzutext(v, 7, 2));
    case kAtomicNumber: return rightAligned(z, 3);
    case kElectronegativity: return v == 0 ? std::nullopt : std::optional(base::zahlzutext(v / 10, 4, 1));
    case kDensity: {
      if (line.empty() || line == "-" || v == 0) return std::nullopt;
      if (v < 0) return "  " + base::zahlzutext(-v, 1, 4) + " g/l";
      const std::size_t point = line.find('.');
      const std::size_t p = point == std::string::npos ? 0 : point + 1;
      return std::string(p <= 3 ? 4 - p : 0, ' ') + base::storedNumberShown(line) + " g/cm³";
    }
    case kMelting:
    case kBoiling:
      if (v == 0) return std::nullopt;
      return (v < 0 ? "-" : "+") + rightAligned(std::abs(v), 5);
    case 6:
    case 9:
    case 10:
    case 16:
    case 17: return v == 0 ? std::nullopt : std::optional(rightAligned(v, 4));
    case 7:
    case 11:
    case 12:
    case 15: return v == 0 ? std::nullopt : std::optional(base::zahlzutext(v, 6, 2));
    case kCrust: {
      const double x = lineValue(q, z, mchem);
      return x < 1e-7 ? std::nullopt : std::optional(base::zahlzutext(x, 15, 7));
    }
    case kNeutronExcess: return lineValue(q, z, mchem) == 0 ? std::nullopt : std::optional(rightAligned(v, 4));
    case kSpecificHeat: return v == 0 ? std::nullopt : std::optional(base::zahlzutext(v, 7, 3));
    case kDiscovery: return v <= 0 ? std::nullopt : std::optional(line.substr(0, 4));
    default: return std::nullopt;
  }
}

/// What the table is ordered by: the value, a gas's density in g/cm³ like the others', and the abundance itself
/// rather than the logarithm that the chart cuts off at 1 mg/kg.
double sortKey(int q, int z, const base::SectionList& mchem) {
  if (q == kCrust) return lineValue(q, z, mchem);
  const double v = chartValue(q, z, mchem);
  return q == kDensity && v < 0 ? -v / 1000 : v;
}

bool largestFirst(int q) { return q == kElectronegativity || (q >= 6 && q <= 17 && q != kNeutronExcess); }

}  // namespace

std::string_view quantityName(int q) {
  return q >= 0 && q < kChartQuantities ? kQuantities[static_cast<std::size_t>(q)].name : std::string_view();
}

ElementChart elementChart(int q, const base::SectionList& mchem) {
  ElementChart chart;
  if (q < 0 || q >= kChartQuantities) return chart;
  double high = 0, low = 1000;
  for (int z = 1; z <= kChartElements; ++z) {
    const double v = chartValue(q, z, mchem);
    high = std::max(high, v);
    low = std::min(low, v);
  }
  chart.low = q == kDiscovery ? kFirstYear : q == kAtomicNumber ? 0 : std::max(low, 0.0);
  chart.high = high;
  chart.logarithmic = q == kCrust;
  for (int z = 1; z <= kChartElements; ++z) {
    double v = std::max(chartValue(q, z, mchem), 0.0);
    if (q == kDiscovery && v <= kFirstYear) v = 0;
    chart.values.push_back(v);
  }
  return chart;
}

std::vector<std::string> elementTable(int q, const base::SectionList& mchem, const std::vector<std::string>& names) {
  struct Row {
    double key;
    std::string text;
  };
  std::vector<Row> rows;
  if (q < 0 || q >= kChartQuantities) return {};
  for (int z = 1; z <= kTableElements; ++z) {
    const std::optional<std::string> t = tableText(q, z, mchem);
    if (!t) continue;
    const std::string name = z <= static_cast<int>(names.size()) ? names[static_cast<std::size_t>(z - 1)] : "";
    rows.push_back({sortKey(q, z, mchem), *t + "\t" + name});
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const Row& a, const Row& b) { return largestFirst(q) ? a.key > b.key : a.key < b.key; });
  std::vector<std::string> lines;
  for (Row& row : rows) lines.push_back(std::move(row.text));
  return lines;
}

}  // namespace topics::explanations

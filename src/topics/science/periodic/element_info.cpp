#include "topics/science/periodic/element_info.h"

#include <cmath>

#include "base/number_prefix.h"
#include "base/number_text.h"
#include "platform/checked.h"

namespace topics::science {
namespace {

std::string field(std::string_view label, std::string_view value) {
  return std::string(label) + "\t" + std::string(value);
}

std::string groupLine(const ElementCell& cell) {
  std::string text;
  if (cell.group < 10) {
    text = std::to_string(cell.group) + ".Hauptgruppe; " + std::string(mainGroupName(cell.group));
  } else if (cell.group < 20) {
    text = std::to_string(cell.group - 10) + ".Nebengruppe; ";
  } else {
    text = cell.group == 20 ? "Lanthanid" : "Aktinid";
  }
  switch (cell.kind) {
    case ElementKind::LightMetal: text += " Leichtmetall"; break;
    case ElementKind::Metal:
    case ElementKind::Lanthanide:
    case ElementKind::Actinide: text += " Metall"; break;
    case ElementKind::NonMetal: text += " Nichtmetall"; break;
    default: break;
  }
  return text;
}

std::string densityText(const std::string& line) {
  const double x = base::leadingNumber(line).value_or(0);
  if (x == 0) return "unbekannt";
  if (x < 0) return base::withDecimalMark(line.substr(1)) + " g/l";
  return base::withDecimalMark(line) + " g/cm³";
}

std::string temperatureText(const std::string& line) {
  const std::optional<double> t = base::leadingNumber(line);
  return t && *t != 0 ? line + "°C" : "unbekannt";
}

/// The occupation in seven lines, one for each shell, the first with its label.
std::vector<std::string> occupationLines(const std::string& line) {
  const auto counts = subshellCounts(line);
  std::vector<std::string> lines;
  std::size_t next = 0;
  for (const int subshells : {1, 2, 3, 4, 4, 3, 2}) {
    std::string text = lines.empty() ? "Orbitalbelegung (Grundzustand)\t" : "\t";
    for (int k = 0; k < subshells; ++k, ++next) {
      if (k > 0) text += "    ";
      text += std::string(kSubshells[next]) + " = " + std::to_string(counts[next]);
    }
    lines.push_back(text);
  }
  return lines;
}

}  // namespace

std::array<int, kSubshells.size()> subshellCounts(const std::string& line) {
  std::array<int, kSubshells.size()> counts{};
  for (std::size_t k = 0; k < counts.size() && k < line.size(); ++k) {
    const int count = line[k] - '0';
    counts[k] = count >= 0 && count <= 14 ? count : 0;
  }
  return counts;
}

std::string ElementNames::german(int z) const {
  return z >= 1 && z <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(z - 1)] : std::string();
}

std::string ElementNames::latin(int z) const {
  const std::size_t at = static_cast<std::size_t>(z + kElementCount - 1);
  return z >= 1 && at < lines.size() ? lines[at] : std::string();
}

std::string elementHeading(int z, const ElementNames& names) {
  return "  " + std::to_string(z) + "  " + names.german(z) + " : " + std::string(element(z).symbol);
}

std::vector<std::string> elementDataLines(int z, const ChemistryData& data, const ElementNames& names) {
  std::vector<std::string> lines = {
      field("lateinischer Name", names.latin(z)),
      groupLine(element(z)),
      field("relative Atommasse", base::withDecimalMark(data.line("[Atommasse", z))),
      field("Elektronenkonfiguration", data.line("[EKonfig", z)),
      field("Elektronegativität", base::withDecimalMark(data.line("[Neg", z))),
  };
  const std::string& discovery = data.line("[Zeit", z);
  const std::optional<double> year = base::leadingNumber(discovery.substr(0, 4));
  lines.push_back(field("Entdeckung", year && *year != 0 ? discovery : "bekannt seit dem Altertum"));
  lines.push_back(field("Dichte", densityText(data.line("[Dichte", z))));
  lines.push_back(field("Schmelztemperatur", temperatureText(data.line("[STEmp", z))));
  lines.push_back(field("Siedetemperatur", temperatureText(data.line("[SiTemp", z))));
  for (const auto& [label, key] : {std::pair{"englischer Name", "[engl"}, {"französischer Name", "[franz"}}) {
    const std::string& name = data.line(key, z);
    if (name != "-" && name != "+" && !name.empty()) lines.push_back(field(label, name));
  }
  for (std::string& line : occupationLines(data.line("[Schalen", z))) lines.push_back(std::move(line));
  return lines;
}

std::vector<Isotope> isotopesOf(std::string_view symbol, const std::vector<std::string>& stabil) {
  std::vector<Isotope> isotopes;
  for (std::size_t k = 0; k + 1 < stabil.size(); k += 2) {
    const std::string& record = stabil[k];
    const std::size_t dash = record.find('-');
    if (dash == std::string::npos || std::string_view(record).substr(0, dash) != symbol) continue;
    std::string_view mass = std::string_view(record).substr(dash + 1);
    Isotope isotope;
    isotope.radioactive = mass.starts_with('*');
    if (isotope.radioactive) mass.remove_prefix(1);
    const std::optional<double> number = base::leadingNumber(mass);
    const std::optional<double> abundance = base::leadingNumber(stabil[k + 1]);
    if (!number || !abundance || *abundance < 0 || *abundance > 100) continue;
    isotope.mass = platform::truncToInt(*number);
    isotope.abundance = *abundance;
    isotopes.push_back(isotope);
  }
  return isotopes;
}

std::vector<std::string> isotopeLines(const std::vector<Isotope>& isotopes) {
  if (isotopes.empty()) return {"Keine stabilen Isotope"};
  std::vector<std::string> lines = {isotopes.size() == 1 ? "Reinelement" : "Mischelement"};
  for (const Isotope& isotope : isotopes) {
    lines.push_back("\tIsotop " + std::to_string(isotope.mass) + " : " + base::zahlzutext(isotope.abundance, 1, 5) +
                    " %" + (isotope.radioactive && isotopes.size() > 1 ? " , aktiv" : ""));
  }
  return lines;
}

std::vector<double> sectorEnds(const std::vector<Isotope>& isotopes) {
  std::vector<double> ends;
  double angle = 0;
  for (const Isotope& isotope : isotopes) {
    double sweep = 3.6 * isotope.abundance;
    if (std::round(sweep) >= 360) sweep -= 1;
    angle += sweep;
    ends.push_back(angle);
  }
  return ends;
}

}  // namespace topics::science

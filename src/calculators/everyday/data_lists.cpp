// Calculators that look something up: blood groups, first names, dice phrases and the currencies before the euro.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <ranges>

#include "base/resources.h"
#include "calculators/frame/calculator.h"
#include "platform/text.h"

namespace calculators {
namespace {

using base::textlisteladen;
using base::zahlzutext2;
using platform::Lines;

/// The shares of the groups 0, A, B and AB.
using BloodGroups = std::array<double, 4>;

double degreesBetween(const BloodGroups& p, const BloodGroups& q) {
  const auto dot = [](const BloodGroups& u, const BloodGroups& v) {
    return std::inner_product(u.begin(), u.end(), v.begin(), 0.0);
  };
  return std::acos(std::min(dot(p, q) / std::sqrt(dot(p, p) * dot(q, q)), 1.0)) * 180 / std::numbers::pi;
}

/// The list has five lines for each population: its name and its four shares.
void similarPopulations(TRechenkontext& k) {
  // Relative frequencies, each from 0 to 1.
  BloodGroups given{k.eingabezahl(1, 0, 1), k.eingabezahl(2, 0, 1), k.eingabezahl(3, 0, 1)};
  given[3] = 1 - given[0] - given[1] - given[2];
  if (given[3] < -0.001) return k.ausgabezeile("relative Häufigkeiten sind > 1!");

  const Lines list = textlisteladen("blutg");
  std::vector<std::pair<double, std::string>> ranking;
  for (auto line = list.begin(); list.end() - line > std::ssize(given);) {
    const std::string& name = *line++;
    BloodGroups shares;
    for (double& share : shares) share = base::textzuzahl(*line++);
    ranking.emplace_back(degreesBetween(given, shares), name);
  }
  std::ranges::sort(ranking);
  for (const auto& [angle, name] : ranking) k.ausgabezeile("{}\t{}°", name, zahlzutext2(angle));
  k.ausgabeleerzeile();
  k.ausgabezeile("(nach gerundeten Näherungswerten)");
}

struct FirstName {
  int count;
  std::string name;
  bool male;
};

/// The most frequent first. The list starts with two lines of remarks.
std::vector<FirstName> loadFirstNames() {
  const Lines list = textlisteladen("yvorn");
  std::vector<FirstName> names;
  for (const std::string& line : list | std::views::drop(2)) {
    const Lines fields = platform::split(line, '\t');
    names.push_back({platform::toInt(fields.at(0)), fields.at(1), fields.at(2) == "m"});
  }
  return names;
}

void firstNameRank(TRechenkontext& k) {
  const std::string& name = k.text(1);
  if (name.empty()) return k.ausgabefehlt(1);
  const std::vector<FirstName> names = loadFirstNames();
  const auto entry = std::ranges::find(names, name, &FirstName::name);
  if (entry == names.end()) return k.ausgabezeile("{} nicht gefunden", name);

  const auto showRank = [&](std::string_view group, auto belongs) {
    int64_t total = 0;
    for (const FirstName& other : names) total += belongs(other) ? other.count : 0;
    k.ausgabezeile("    {}. häufigster {}", std::count_if(names.begin(), entry + 1, belongs), group);
    k.ausgabezeile("    {} ‰", base::zahlzutext4(1000.0 * entry->count / static_cast<double>(total)));
  };
  k.ausgabezeile("{} ist der", name);
  showRank(entry->male ? "Männername" : "Frauenname",
           [&](const FirstName& other) { return other.male == entry->male; });
  showRank("Name", [](const FirstName&) { return true; });
  k.ausgabezeile("absolute Häufigkeit {}", entry->count);
  k.ausgabeleerzeile();
  k.ausgabezeile("(erfundene Beispieldaten)");
}

void dicePhrase(TRechenkontext& k) {
  k.ausgabezeile("Zahlenfolge\t{}", k.text(1));
  const std::string key = k.text(1) + '\t';
  for (const std::string& line : textlisteladen("v009")) {
    if (line.starts_with(key)) return k.ausgabezeile("Phrase\t{}", line.substr(key.size()));
  }
  k.ausgabezeile("keine Phrase gefunden");
}

/// The list has two lines for each currency: its name and its units per euro.
void currencies(TRechenkontext& k) {
  const Lines list = textlisteladen("waehr");
  double largestRate = 1;
  for (std::size_t line = 1; line < list.size(); line += 2)
    largestRate = std::max(largestRate, base::textzuzahl(list[line]));
  // A power of ten that keeps every amount within what the texts write.
  const double largest = std::pow(10.0, std::floor(std::log10(base::kLargestShown / largestRate)));
  if (k.eingabezahl(1, std::numeric_limits<double>::lowest(), largest) <= 0) k.eingabe1setzen(100);
  const double euros = k.eingabe1zahl();
  k.ausgabezeile("{} € entsprechen ...", k.text(1));
  for (std::size_t line = 0; line + 1 < list.size(); line += 2) {
    k.ausgabezeile("{}\t{}", list[line], base::moneyText(platform::finite(euros * base::textzuzahl(list[line + 1]))));
  }
}

const Registration registration{
    {58, similarPopulations, {.input3 = "Blutgruppe B"}},
    {156, firstNameRank},
    {157, dicePhrase},
    {396, currencies},
};

}  // namespace
}  // namespace calculators

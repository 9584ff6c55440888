#include "topics/simulations/nine_topics/unit_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/number_text.h"

namespace topics::simulations {

namespace {

std::optional<double> numberOf(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
  return value;
}

}  // namespace

std::string UnitTable::flaw(const std::vector<std::string>& lines) {
  const UnitTable table(lines);
  for (int quantity = 0; quantity < std::ssize(kQuantities); ++quantity) {
    const auto [begin, end] = table.section(quantity);
    if (begin == lines.size() &&
        std::ranges::find(lines, "[" + std::string(kQuantities[quantity]) + "]") == lines.end()) {
      return "Der Abschnitt der Größe „" + std::string(kQuantities[quantity]) + "“ fehlt.";
    }
    for (std::size_t line = begin; line < end; line += 2) {
      const std::optional<double> factor = line + 1 < end ? numberOf(lines[line + 1]) : std::nullopt;
      if (!factor || *factor == 0) {
        return "Die Maßeinheit „" + lines[line] + "“ in Zeile " + std::to_string(line + 1) +
               " hat keinen Umrechnungsfaktor.";
      }
    }
  }
  return {};
}

std::pair<std::size_t, std::size_t> UnitTable::section(int quantity) const {
  const std::string header = "[" + std::string(kQuantities.at(quantity)) + "]";
  std::size_t begin = 0;
  while (begin < lines_.size() && lines_[begin] != header) ++begin;
  if (begin == lines_.size()) return {begin, begin};
  begin = std::min(begin + 2, lines_.size());
  std::size_t end = begin;
  while (end < lines_.size() && !lines_[end].starts_with("[")) ++end;
  return {begin, end};
}

std::vector<std::string> UnitTable::units(int quantity) const {
  const auto [begin, end] = section(quantity);
  std::vector<std::string> names;
  for (std::size_t line = begin; line < end; line += 2) names.push_back(lines_[line]);
  return names;
}

std::optional<double> UnitTable::factor(int quantity, std::string_view unit) const {
  const auto [begin, end] = section(quantity);
  for (std::size_t line = begin; line + 1 < end; line += 2) {
    if (lines_[line] == unit) return numberOf(lines_[line + 1]);
  }
  return {};
}

std::optional<std::string> UnitTable::add(int quantity, std::string_view name, double count, double referenceCount,
                                          std::string_view reference) {
  if (name.empty()) return "Bitte einen Namen für die neue Maßeinheit eingeben.";
  if (name.starts_with("[")) return "Der Name einer Maßeinheit darf nicht mit „[“ beginnen.";
  const std::vector<std::string> existing = units(quantity);
  if (std::find(existing.begin(), existing.end(), name) != existing.end()) {
    return "Die Maßeinheit „" + std::string(name) + "“ gibt es schon.";
  }
  if (count == 0 || referenceCount == 0) return "Beide Anzahlen müssen von 0 verschieden sein.";
  const std::optional<double> referenceFactor = factor(quantity, reference);
  if (!referenceFactor || *referenceFactor == 0) return "Die Bezugseinheit hat keinen Umrechnungsfaktor.";
  const double newFactor = *referenceFactor * count / referenceCount;
  if (!std::isfinite(newFactor) || newFactor == 0) return "Der Umrechnungsfaktor liegt außerhalb des Zahlbereichs.";
  const auto [begin, end] = section(quantity);
  for (std::size_t line = begin; line + 1 < end; line += 2) {
    if (lines_[line] == reference) {
      const auto after = lines_.begin() + static_cast<std::ptrdiff_t>(line + 2);
      lines_.insert(after, {std::string(name), base::exactNumberText(newFactor)});
      break;
    }
  }
  return {};
}

void UnitTable::remove(int quantity, std::string_view unit) {
  const auto [begin, end] = section(quantity);
  for (std::size_t line = begin; line + 1 < end; line += 2) {
    if (lines_[line] == unit) {
      const auto at = lines_.begin() + static_cast<std::ptrdiff_t>(line);
      lines_.erase(at, at + 2);
      return;
    }
  }
}

}  // namespace topics::simulations

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topics::simulations {

/// The quantities of the unit converter, in the order of its tabs.
inline constexpr std::array<std::string_view, 21> kQuantities = {
    "Masse",     "Länge",          "Zeit",        "Fläche",          "Energie",  "Kraft",
    "Winkel",    "Volumen",        "Druck",       "Geschwindigkeit", "Leistung", "Zählmaße",
    "Vorsilben", "Leuchtstärke",   "Information", "Stromstärke",     "Spannung", "Konzentration",
    "Frequenz",  "Beschleunigung", "Aktivität"};

/// The units of the converter, as the file "meinh.c00" holds them: for each quantity the line "[Masse]", a line of
/// remarks, then pairs of a unit's name and its factor, the number of these units in one base unit.
class UnitTable {
 public:
  explicit UnitTable(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  const std::vector<std::string>& lines() const { return lines_; }
  /// What is wrong with the lines as a table, as a sentence: a quantity without its section, a unit without a factor
  /// or one that is no number other than 0. Empty if they are a table.
  static std::string flaw(const std::vector<std::string>& lines);

  /// The names of the quantity's units, in the order of the table.
  std::vector<std::string> units(int quantity) const;
  /// The unit's factor; nothing if the quantity has no such unit or its factor is no number.
  std::optional<double> factor(int quantity, std::string_view unit) const;

  /// Enters the unit that `count` of equal `referenceCount` of the reference unit, after that unit. Returns why it
  /// refuses, or nothing when it has entered the unit.
  std::optional<std::string> add(int quantity, std::string_view name, double count, double referenceCount,
                                 std::string_view reference);
  /// Takes the unit and its factor out of the quantity's section.
  void remove(int quantity, std::string_view unit);

 private:
  /// The lines of the quantity's pairs: from the first name to the end of the section.
  std::pair<std::size_t, std::size_t> section(int quantity) const;

  std::vector<std::string> lines_;
};

}  // namespace topics::simulations

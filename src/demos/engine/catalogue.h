#pragma once

#include <array>
#include <optional>
#include <string>

#include "demos/engine/control_panel.h"
#include "demos/engine/value_table.h"
#include "platform/text.h"

namespace demos {

/// What the catalogue says about one program.
struct CatalogueBlock {
  std::string name;
  ControlPanel controls;
  std::array<std::string, ValueTable::kColumns> tableHeader;
  platform::Lines description;
  int schrittgrenze = 0;
  std::optional<int> helpContext;
};

/// The text list "aktiv": a header line, the name of program k in line k + 1, and then a block for each program.
/// A block is "[" with the number, a line of flags, directives with their arguments, "[", and the description.
class Catalogue {
 public:
  /// From the resource library.
  Catalogue();
  explicit Catalogue(platform::Lines lines) : katalog_(std::move(lines)) {}

  /// Whether the program has a name and a block.
  bool has(int number) const;
  const std::string& name(int number) const { return katalog_.at(number + 1); }
  /// Reads a program's block and applies its directives to the switches. Throws `platform::Error` if the block is
  /// missing or cut short.
  CatalogueBlock block(int number, Switches& switches) const;

 private:
  std::size_t blockStart(int number) const;

  platform::Lines katalog_;
};

}  // namespace demos

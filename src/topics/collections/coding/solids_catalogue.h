#pragma once

#include <string>
#include <vector>

namespace topics::collections {

/// One solid of the calculator, as its catalogue block describes it.
struct SolidEntry {
  std::string name;
  int number = 0;        ///< which rules solve it
  std::string picture;   ///< the name of its picture
  bool hasTopic = true;  ///< whether a topic of the program shows the solid: no "*" before the picture name
  int quantitiesToEnter = 0;
  std::vector<std::string> labels;  ///< one a slot, from slot 1
  std::vector<bool> resultOnly;     ///< a "*" before the label: a result that no rule reads
};

/// The catalogue of the solids: the names, then a block for each that begins with "[" and its name and ends at the
/// next "[". It throws a `platform::Error` for a name without a block or a block without its end.
std::vector<SolidEntry> parseSolidCatalogue(const std::vector<std::string>& lines);

/// "1 Größe eintragen", "3 Größen eintragen".
std::string quantitiesToEnterText(int count);

}  // namespace topics::collections

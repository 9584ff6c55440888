#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace topics::tasks {

/// How the catalogue sets the window up for one task. What a section does not name stays as the task before left it.
struct TaskSection {
  enum Panel { Description, Parameters, Run, Checks, Period, Choices };
  enum class Year { None, FirstField, SecondField, Century, Decade };

  std::array<bool, 6> panels{};  ///< by `Panel`
  std::optional<int> descriptionHeight, parameterHeight, checkHeight, choiceHeight, tabWidth, helpContext;
  /// Captions and texts of the five fields, in the order caption 1, text 1, caption 2, ...
  std::optional<std::array<std::string, 10>> parameters;
  std::array<std::optional<std::string>, 5> checkCaptions;
  std::vector<int> checkedBoxes;  ///< 1-based numbers of the boxes that the section checks
  std::vector<Year> years;        ///< fields that get the current year, in the order of the section
  std::optional<std::string> header;
  bool wideFields = false;
  bool firstChoice = false;
  std::optional<std::array<std::string, 5>> choiceCaptions;
  platform::Lines description;
};

/// The catalogue of the numeric tasks ("aktivn"): the names of the tasks, then one section for each. Line k + 1 names
/// task k.
class Catalogue {
 public:
  explicit Catalogue(platform::Lines lines);

  const std::vector<std::string>& names() const { return names_; }
  /// The number of the first task of that name, or -1.
  int taskOf(const std::string& name) const;
  /// The section of a task. A number where the catalogue has none throws a `platform::ConversionError`; so does a
  /// section without its flags or the line that ends its directives.
  TaskSection section(int task) const;

 private:
  platform::Lines lines_;
  std::vector<std::string> names_;
};

}  // namespace topics::tasks

// The sweep's oracle for fields that take numbers: a number typed wrong is never read as another number.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/driver.h"

namespace probe {

/// Which fields of the windows seen so far take numbers, and by which rule. A field takes a number if it says so, if a
/// reader of the program has read one from it, or if it declared nothing, has one line, and held a number when its
/// window was first seen.
class NumberFields {
 public:
  /// Looks at the top window; the first look at a window decides which of its fields are presumed to take numbers.
  void look(const ui::Driver& driver);
  /// The rule by which a field takes numbers; nothing for a field that does not.
  std::optional<ui::FieldRule> ruleOf(const ui::Driver& driver, const ui::ControlInfo& control) const;
  /// The fields of the top window that hold what their rule refuses.
  std::vector<ui::ControlInfo> refusing(const ui::Driver& driver) const;

 private:
  std::map<std::string, std::set<int>> presumed_;  ///< by window title, the numbers of the fields
};

/// What a careless user types into a field that takes numbers.
const std::vector<std::string>& wrongNumbers();

/// What the window shows as its results: the contents and items of the controls that cannot be edited, and the texts
/// drawn on its pictures, with the times that it measured left out.
std::vector<std::string> results(const ui::Driver& driver);

/// Presses a button or Enter by `press` and throws if a field that holds a refused text, and whose text the press read,
/// was read as a number: the results changed, while no message appeared and the field does not show the value used. A
/// new result that quotes the text or speaks of a "Zahl", a "Term" or what is "erlaubt" counts as a message shown, and
/// so does one that still quotes the text from an earlier press.
void checkPress(ui::Driver& driver, const NumberFields& fields, const std::function<void()>& press,
                const std::function<void(const std::vector<ui::MessageInfo>&)>& inspectMessages);

}  // namespace probe

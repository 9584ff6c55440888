// The sweep's oracle for fields that take numbers: a number typed wrong is never read as another number.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/driver.h"
#include "platform/ui/grid.h"

namespace probe {

/// A field, or a body cell of an editable grid, that holds a text which its rule refuses.
struct RefusingEntry {
  ui::ControlInfo control;
  std::optional<ui::Cell> cell;  ///< Which cell of a grid.
  std::string text;
  ui::FieldRule rule;
};

/// Which fields and grid columns of the windows seen so far take numbers, and by which rule. A field or column takes a
/// number if it says so, or if a reader of the program has read one from it; a field that declared nothing and has
/// one line also if it held a number when its window was first seen, and so does a column of an editable grid whose
/// body cells then held numbers only.
class NumberFields {
 public:
  /// Looks at the top window; the first look at a window decides which of its fields are presumed to take numbers.
  void look(const ui::Driver& driver);
  /// The rule by which a field takes numbers; nothing for a field that does not.
  std::optional<ui::FieldRule> ruleOf(const ui::Driver& driver, const ui::ControlInfo& control) const;
  /// The same for the body cells of a column of an editable grid.
  std::optional<ui::FieldRule> ruleOf(const ui::Driver& driver, const ui::ControlInfo& grid, int column) const;
  /// The fields and grid cells of the top window that hold what their rule refuses. An empty cell counts only in a
  /// row that holds something else in a column that takes numbers: an empty row is no entry.
  std::vector<RefusingEntry> refusing(const ui::Driver& driver) const;

 private:
  std::map<std::string, std::set<int>> presumed_;  ///< by window title, the numbers of the fields
  std::map<std::string, std::set<std::pair<int, int>>> presumedColumns_;  ///< by window title, grid and column
};

/// The text of a cell as the grid's description shows it.
std::string cellText(const ui::ControlInfo& grid, int column, int row);

/// What a careless user types into a field that takes numbers.
const std::vector<std::string>& wrongNumbers();
/// Numbers at the ends of the doubles that are still valid: 10^±300, the smallest double and -0. A field may take them,
/// and then what the window computes from them is shown as a number or refused with a message, never as the remains of
/// an overflow.
const std::vector<std::string>& edgeNumbers();
/// What the sweep types into the fields that take numbers: both of the above.
const std::vector<std::string>& typedNumbers();

/// What the window shows as its results: the contents and items of the controls that cannot be edited, and the texts
/// drawn on its pictures, with the times that it measured left out.
std::vector<std::string> results(const ui::Driver& driver);

/// Presses a button or Enter by `press` and throws if a field or grid cell that holds a refused text, and whose text
/// the press read, was read as a number: the results changed, while no message appeared and the field or cell does not
/// show the value used. An editable grid is input, so its cells are no results. A
/// new result that quotes the text or speaks of a "Zahl", a "Term" or what is "erlaubt" counts as a message shown, and
/// so does one that still quotes the text from an earlier press.
void checkPress(ui::Driver& driver, const NumberFields& fields, const std::function<void()>& press,
                const std::function<void(const std::vector<ui::MessageInfo>&)>& inspectMessages);

}  // namespace probe

// The sweep's oracle for fields that take numbers: a number typed wrong is never read as another number.
#pragma once

#include <functional>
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

/// A line that the window shows: a line of a control's caption or content, or one of its items.
struct ShownLine {
  std::string place;  ///< "24 label", "12 list item 3", "7 memo line 2"
  std::string text;
  /// It shows a time that the window measured, such as "0,3 ms" or "1,1 s", which differs from run to run. A line that
  /// reports the run of a drawing or computation says nothing of the numbers typed, whatever else it holds (the size
  /// of the picture), and neither does what its place held before.
  bool reportsRun = false;
  bool operator==(const ShownLine&) const = default;
};

/// Which fields and grid columns of the windows seen so far take numbers, and by which rule. A field or column takes a
/// number if it says so, or if a reader of the program has read one from it; a field that declared nothing and has
/// one line also if it held a number when its window was first seen, and so does a column of an editable grid whose
/// body cells then held numbers only.
///
/// It also remembers what the results on screen were computed from: the text that each field and cell held when the
/// window last read it, and the state of the other inputs (boxes, lists, sliders) at the last press or the last change
/// of the results that no timer may have made. A change of the results is laid only to an entry that is new since
/// then.
class NumberFields {
 public:
  /// Looks at the top window after an action; the first look at a window decides which of its fields are presumed to
  /// take numbers.
  void look(const ui::Driver& driver);
  /// Takes note of the texts that the top window has read since the last note.
  void noteReads(const ui::Driver& driver);
  /// Whether the window read this text in this field or cell when it last read it.
  bool wasRead(const ui::Control& control, std::optional<ui::Cell> cell, const std::string& text) const;
  /// Takes note of the state of the top window's inputs other than fields and cells as the one that its results show,
  /// after a press.
  void noteInputsApplied(const ui::Driver& driver);
  /// Such an input whose state differs from the one noted, or nothing.
  std::optional<std::string> changedSinceApplied(const ui::Driver& driver) const;
  /// The rule by which a field takes numbers; nothing for a field that does not.
  std::optional<ui::FieldRule> ruleOf(const ui::Driver& driver, const ui::ControlInfo& control) const;
  /// The same for the body cells of a column of an editable grid.
  std::optional<ui::FieldRule> ruleOf(const ui::Driver& driver, const ui::ControlInfo& grid, int column) const;
  /// The fields and grid cells of the top window that hold what their rule refuses. An empty cell counts only in a
  /// row that holds something else in a column that takes numbers: an empty row is no entry.
  std::vector<RefusingEntry> refusing(const ui::Driver& driver) const;

 private:
  /// A field, or a cell of a grid, by its control; the cell of a field is {-1, -1}.
  using Place = std::pair<const ui::Control*, std::pair<int, int>>;
  struct LastRead {
    long reads = 0;
    std::string text;
  };

  std::map<std::string, std::set<int>> presumed_;  ///< by window title, the numbers of the fields
  std::map<std::string, std::set<std::pair<int, int>>> presumedColumns_;  ///< by window title, grid and column
  std::map<Place, LastRead> lastRead_;                 ///< what each field and cell held when it was last read
  std::map<const ui::Control*, std::string> applied_;  ///< the state of the other inputs that the results show
  const ui::Form* lastWindow_ = nullptr;               ///< what the last look saw
  std::vector<ShownLine> lastResults_;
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

/// What the window shows as its results: the captions, contents and items of the controls that cannot be edited, and
/// the texts drawn on its pictures.
std::vector<ShownLine> results(const ui::Driver& driver);

/// Presses a button or Enter by `press` and throws if a field or grid cell that holds a refused text, and whose text
/// the press read, was read as a number: the results changed, while no message appeared and the field or cell does not
/// show the value used. An editable grid is input, so its cells are no results. A
/// new result that quotes the text or speaks of a "Zahl", a "Term" or what is "erlaubt" counts as a message shown, and
/// so does one that still quotes the text from an earlier press.
///
/// Only a refused text that the window had not read before can have changed the results, and only where nothing else
/// that the press read changed since it was last read: a valid number typed beside an old empty cell, or a box ticked
/// since the last press, explains the change as well.
void checkPress(ui::Driver& driver, NumberFields& fields, const std::function<void()>& press,
                const std::function<void(const std::vector<ui::MessageInfo>&)>& inspectMessages);

}  // namespace probe

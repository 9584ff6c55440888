// Options are the last argument of every control's constructor, joined with |:
//
//   ui::Panel   side{*this, ui::dockRight(200) | ui::hidden()};
//   ui::ListBox results{side, "Ergebnisse", ui::height(120) | ui::sorted()};
//
// How a container places its children, in the order in which they were declared:
//  1. Docked children take strips off its edges; hidden or zero-sized ones take nothing.
//  2. The rest of its area goes to a child with dockClient() and to the children that "flow": those without any
//     placement. They stand below each other (in a Row: side by side) at their natural size with even spacing, and
//     the captions of fields line up. Lists, memos, grids, trees, tabs and paint boxes share the room left over.
//  3. Children placed with at() stand where they were put.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/field_rule.h"

namespace ui {

class Control;
struct Font;

enum class Dock { None, Top, Bottom, Left, Right, Client };
enum class Align { Left, Center, Right };

/// As an extent: whatever the content needs.
inline constexpr int kAuto = -1;

class Options {
 public:
  Options();
  explicit Options(std::function<void(Control&)> step);
  Options(Options&& other) noexcept;
  Options(const Options& other);
  ~Options();

  void applyTo(Control& control) const;
  friend Options operator|(Options first, const Options& second);

 private:
  std::vector<std::function<void(Control&)>> steps_;
};

// Placement.
Options dockTop(int height = kAuto);
Options dockBottom(int height = kAuto);
Options dockLeft(int width = kAuto);
Options dockRight(int width = kAuto);
Options dockClient();
Options at(int x, int y, int width = kAuto, int height = kAuto);
/// In the middle of the area that docked controls leave: for a game board of fixed size.
Options centered();
Options width(int pixels);
Options height(int pixels);
Options size(int width, int height);
/// Takes a share of the room left over in its row or column; weight 0 keeps a list or paint box from doing so.
Options grow(int weight = 1);

// Containers.
/// The margin around the children. Without it, flowing children get a standard margin and docked ones none.
Options padding(int pixels);
Options spacing(int pixels);
/// A thin line around a panel, label, paint box or image.
Options framed();
/// No line around a list, memo, grid or edit.
Options borderless();

// State.
Options hidden();
Options disabled();
/// The tool tip. The driver also finds a control by it.
Options hint(std::string_view text);
/// A name that is never shown, by which the driver finds a control that has no caption.
Options name(std::string_view text);

// Looks. Children inherit font and text colour.
Options bold();
Options italic();
Options monospace();
Options fontSize(int points);
Options font(const Font& font);
Options textColor(Color color);
Options background(Color color);
/// Aligns the text of a label, edit, grid or panel, and the children of a row.
Options alignLeft();
Options alignCenter();
Options alignRight();

// For certain kinds of control; the others ignore them.
Options readOnly();      ///< Edit, Memo; a spin edit takes only the values on its steps.
Options editable();      ///< Grid, ComboBox.
Options upperCase();     ///< Edit, Memo.
Options noWrap();        ///< Memo, Label: long lines are not broken.
Options wrapAnywhere();  ///< Memo: long lines break anywhere, so that a long number keeps its first digits.
Options sorted();        ///< ListBox, ComboBox: German order, ignoring case.
Options multiSelect();   ///< ListBox.
Options vertical();      ///< TrackBar.
Options tabsBelow();     ///< Tabs: the row of tabs under the area.

// What an Edit, an editable ComboBox or a Memo takes, or each body column of a Grid; see field_rule.h.
/// A real number in [min, max].
Options takesNumber(double min = -std::numeric_limits<double>::max(), double max = std::numeric_limits<double>::max());
/// A real number above `min` and at most `max`: a length, a radius.
Options takesNumberAbove(double min, double max = std::numeric_limits<double>::max());
Options takesWholeNumber(std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                         std::int64_t max = std::numeric_limits<std::int64_t>::max());
/// A whole number of any length, read by the rule of every whole number.
Options takesLongWholeNumber();
/// The same, or a formula of one that the window evaluates itself, such as "M(67)".
Options takesWholeNumberOrFormula();
Options takesTerm();
Options takesText();
/// After one of the above: an empty field is allowed and means "not given".
Options mayBeEmpty();
/// The same, for a field that the window then fills with the value it finds, as a figure solved from three sizes does.
Options filledWhenEmpty();
/// After one of the above: a press writes its result into the field, over what was typed, as reducing a fraction does.
Options rewrittenByPress();
/// After one of the above: how a message names the field, where its caption would not do ("bis" → "Intervallende").
Options messageName(std::string_view name);
Options takes(const FieldRule& rule);

}  // namespace ui

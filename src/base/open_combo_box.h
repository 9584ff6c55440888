#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/controls.h"

namespace base {

/// A combo box whose list stays open below its text field: a click on a line puts it into the field, and the field
/// also takes any text the user types, in upper case as terms are. The list is found by the caption followed by
/// " (Liste)".
class OpenComboBox : public ui::Column {
 public:
  OpenComboBox(ui::Container& parent, std::string_view caption, ui::Handler onChange = {},
               const ui::Options& options = {});

  int count() const { return list_.count(); }
  std::string item(int index) const { return list_.item(index); }
  std::vector<std::string> items() const { return list_.items(); }
  /// Adds the line unless the list has it already.
  void addUnique(std::string_view item);
  void setItems(std::vector<std::string> items);
  void clear();
  /// The line whose text the field shows, or -1.
  int index() const;
  /// Shows line `index` in the field. Fires nothing.
  void setIndex(int index);
  std::string text() const { return field_.text(); }
  /// Fires nothing.
  void setText(std::string_view text);

  ui::Handler onChange;  ///< The user has chosen a line or typed.

 private:
  void chosen();

  bool quiet_ = false;
  ui::Edit field_;
  ui::ListBox list_;
};

}  // namespace base

#include "base/open_combo_box.h"

#include <utility>

namespace base {

OpenComboBox::OpenComboBox(ui::Container& parent, std::string_view caption, ui::Handler onChange,
                           const ui::Options& options)
    : Column(parent, options),
      onChange(std::move(onChange)),
      field_(
          *this, caption, "",
          [this] {
            if (!quiet_ && this->onChange) this->onChange();
          },
          ui::upperCase() | ui::takesTerm()),
      list_(
          *this, "", {}, [this] { chosen(); }, ui::name(std::string(caption) + " (Liste)")) {}

void OpenComboBox::addUnique(std::string_view item) {
  if (list_.indexOf(item) < 0) list_.add(item);
}

void OpenComboBox::setItems(std::vector<std::string> items) { list_.setItems(std::move(items)); }

void OpenComboBox::clear() {
  list_.clear();
  setText("");
}

int OpenComboBox::index() const { return list_.indexOf(field_.text()); }

void OpenComboBox::setIndex(int index) {
  list_.setIndex(index);
  setText(list_.item(index));
}

void OpenComboBox::setText(std::string_view text) {
  quiet_ = true;
  field_.setText(text);
  quiet_ = false;
}

void OpenComboBox::chosen() {
  if (list_.index() < 0) return;
  setText(list_.currentItem());
  if (onChange) onChange();
}

}  // namespace base

#include "base/confirmed_entry.h"

#include <algorithm>

namespace base {

ConfirmedEntry::ConfirmedEntry(std::vector<ui::Edit*> edits, ui::Handler compute, const ui::Control* user)
    : edits_(std::move(edits)), compute_(std::move(compute)) {
  for (ui::Edit* edit : edits_) {
    edit->onEnter = [this] { apply(); };
    // Within the entry the focus moves on without a computation, as from the day to the month of a date.
    edit->onFocusLost = [this, user] {
      if (std::ranges::none_of(edits_, &ui::Edit::focused) && !(user && user->focused())) confirm();
    };
  }
  taken();
}

void ConfirmedEntry::apply() {
  taken();
  compute_();
}

void ConfirmedEntry::confirm() {
  if (texts() != applied_) apply();
}

std::string ConfirmedEntry::texts() const {
  std::string joined;
  for (const ui::Edit* edit : edits_) joined += edit->text() + '\n';
  return joined;
}

}  // namespace base

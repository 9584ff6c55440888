#pragma once

#include <string>
#include <vector>

#include "platform/ui/fields.h"

namespace base {

/// The edits of a window that computes on a button of its own, taken as soon as a value is confirmed: Enter computes,
/// and so does leaving the edits for another control after a text has changed since the last computation. So what the
/// window shows is never older than what was confirmed, and an entry that the window refuses is said once, not at
/// every change of focus.
class ConfirmedEntry {
 public:
  /// `user`, if given, is a control whose own handler calls confirm() before it uses the entry, as a picture that a
  /// tool draws into with a typed length: leaving the edits for it leaves the entry to that use, so that a refusal is
  /// not said twice.
  ConfirmedEntry(std::vector<ui::Edit*> edits, ui::Handler compute, const ui::Control* user = nullptr);

  /// Computes for what the edits hold now; for the button and for steps that rewrite the edits.
  void apply();
  /// Computes if the edits hold another entry than the last computation used.
  void confirm();
  /// Takes what the edits hold now as computed, where the window has computed it by itself.
  void taken() { applied_ = texts(); }

 private:
  std::string texts() const;

  std::vector<ui::Edit*> edits_;
  ui::Handler compute_;

  std::string applied_;
};

}  // namespace base

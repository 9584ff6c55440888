#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class Memo;
}

namespace base {

class ToolWindow;

/// Memos into which the user types texts that the window can load and save. What the user has typed into one since
/// the program last wrote, loaded or saved it is the window's unsaved work, which it declares as `holdsUnsavedWork`.
///
///   base::TypedTexts typed_{window, {&plain_, &cipher_}};        // after the memos
///   sample_.onClick = [this] { typed_.replace(plain_, [this] { showSample(); }); };
class TypedTexts {
 public:
  TypedTexts(ToolWindow& window, std::vector<ui::Memo*> memos);

  /// What the memo holds now is kept: the program has written it, or it has been loaded or saved.
  void keep(const ui::Memo& memo);
  void keepAll();
  /// Whether the memo holds text that the user has typed and not saved.
  bool typed(const ui::Memo& memo) const;
  bool anyTyped() const;
  /// Runs `write`, which may put another text into the memo or clear it, once the user lets typed text there go, and
  /// keeps what it has written.
  void replace(ui::Memo& memo, const std::function<void()>& write) { replace({&memo}, write); }
  /// The same for an action that writes several memos, which asks once.
  void replace(const std::vector<ui::Memo*>& memos, const std::function<void()>& write);

 private:
  const std::string& keptText(const ui::Memo& memo) const;

  ToolWindow& window_;
  std::vector<std::pair<ui::Memo*, std::string>> kept_;
};

}  // namespace base

#include "base/typed_texts.h"

#include <algorithm>
#include <stdexcept>

#include "base/tool_window.h"
#include "platform/ui/fields.h"

namespace base {

TypedTexts::TypedTexts(ToolWindow& window, std::vector<ui::Memo*> memos) : window_(window) {
  for (ui::Memo* memo : memos) kept_.emplace_back(memo, memo->text());
  window.holdsUnsavedWork = [this] { return anyTyped(); };
}

void TypedTexts::keep(const ui::Memo& memo) {
  for (auto& [watched, text] : kept_) {
    if (watched == &memo) text = memo.text();
  }
}

void TypedTexts::keepAll() {
  for (auto& [memo, text] : kept_) text = memo->text();
}

const std::string& TypedTexts::keptText(const ui::Memo& memo) const {
  const auto found = std::ranges::find(kept_, &memo, [](const auto& entry) { return entry.first; });
  if (found == kept_.end()) throw std::logic_error("a memo whose typed text nobody watches");
  return found->second;
}

bool TypedTexts::typed(const ui::Memo& memo) const {
  const std::string text = memo.text();
  return !text.empty() && text != keptText(memo);
}

bool TypedTexts::anyTyped() const {
  return std::ranges::any_of(kept_, [this](const auto& entry) { return typed(*entry.first); });
}

void TypedTexts::replace(const std::vector<ui::Memo*>& memos, const std::function<void()>& write) {
  if (!window_.mayReplaceWork(std::ranges::any_of(memos, [this](const ui::Memo* memo) { return typed(*memo); }))) {
    return;
  }
  std::vector<std::string> before;
  for (const ui::Memo* memo : memos) before.push_back(memo->text());
  write();
  // A dialog cancelled or a file refused leaves the typed text as it was.
  for (std::size_t i = 0; i < memos.size(); ++i) {
    if (memos[i]->text() != before[i]) keep(*memos[i]);
  }
}

}  // namespace base

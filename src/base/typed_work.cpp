#include "base/typed_work.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/tool_window.h"
#include "platform/text.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid.h"

namespace base {

/// A memo or a table, with what it held when it was last kept.
class TypedWork::Watched {
 public:
  virtual ~Watched() = default;
  virtual const void* control() const = 0;
  /// The whole content, read as no reading of its cells, to tell whether a write changed it.
  virtual std::string content() const = 0;
  virtual bool typed(const Among& among) const = 0;
  virtual void keep(const Among& among) = 0;
};

/// A memo's typed text is whatever it holds but the kept text and nothing.
class TypedWork::WatchedMemo final : public Watched {
 public:
  explicit WatchedMemo(const ui::Memo& memo) : memo_(memo), kept_(memo.content()) {}

  const void* control() const override { return &memo_; }
  std::string content() const override { return memo_.content(); }
  bool typed(const Among&) const override {
    const std::string text = memo_.content();
    return !text.empty() && text != kept_;
  }
  void keep(const Among&) override { kept_ = memo_.content(); }

 private:
  const ui::Memo& memo_;
  std::string kept_;
};

/// A table's typed cells are those the user has changed since they were kept, and that hold something else now.
class TypedWork::WatchedGrid final : public Watched {
 public:
  explicit WatchedGrid(ui::Grid& grid) : grid_(grid), kept_(cellsOf(grid)), then_(std::move(grid.onEdit)) {
    grid.onEdit = [this](ui::Cell cell) {
      typedIn_.emplace(cell.column, cell.row);
      if (then_) then_(cell);
    };
  }

  const void* control() const override { return &grid_; }
  std::string content() const override { return grid_.text(); }

  bool typed(const Among& among) const override {
    if (typedIn_.empty()) return false;
    const Cells now = cellsOf(grid_);
    return std::ranges::any_of(typedIn_, [&](const std::pair<int, int>& cell) {
      if (among && !among({cell.first, cell.second})) return false;
      const std::string& text = cellOf(now, cell.first, cell.second);
      return !platform::trim(text).empty() && text != cellOf(kept_, cell.first, cell.second);
    });
  }

  void keep(const Among& among) override {
    Cells now = cellsOf(grid_);
    if (among) {
      for (int row = 0; row < std::ssize(now); ++row) {
        for (int column = 0; column < std::ssize(now[row]); ++column) {
          if (!among({column, row})) now[row][column] = cellOf(kept_, column, row);
        }
      }
    }
    kept_ = std::move(now);
    std::erase_if(typedIn_, [&](const std::pair<int, int>& cell) {
      return !among || among({cell.first, cell.second});
    });
  }

  void onEdit(std::function<void(ui::Cell)> handler) { then_ = std::move(handler); }

 private:
  using Cells = std::vector<std::vector<std::string>>;  ///< By row, then column.

  /// The cells within the grid's size, read from its text, which counts as no reading of them.
  static Cells cellsOf(const ui::Grid& grid) {
    Cells cells;
    for (const std::string& row : platform::split(grid.text(), '\n')) cells.push_back(platform::split(row, '\t'));
    return cells;
  }

  static const std::string& cellOf(const Cells& cells, int column, int row) {
    static const std::string none;
    if (row < 0 || column < 0 || std::size_t(row) >= cells.size() || std::size_t(column) >= cells[row].size()) {
      return none;
    }
    return cells[row][column];
  }

  ui::Grid& grid_;
  Cells kept_;
  std::set<std::pair<int, int>> typedIn_;  ///< By column and row.
  std::function<void(ui::Cell)> then_;
};

TypedWork::TypedWork(ToolWindow& window, const std::vector<Input>& inputs) : window_(window) {
  for (const Input& input : inputs) {
    if (input.memo_) {
      watched_.push_back(std::make_unique<WatchedMemo>(*input.memo_));
    } else {
      watched_.push_back(std::make_unique<WatchedGrid>(*input.grid_));
    }
  }
  window.holdsUnsavedWork.add([this] { return anyTyped(); });
}

TypedWork::~TypedWork() = default;

TypedWork::Watched& TypedWork::watched(const void* control) const {
  const auto found = std::ranges::find(watched_, control, &Watched::control);
  if (found == watched_.end()) throw std::logic_error("a memo or table whose typed work nobody watches");
  return **found;
}

TypedWork::WatchedGrid& TypedWork::watchedGrid(const ui::Grid& grid) const {
  return static_cast<WatchedGrid&>(watched(&grid));
}

void TypedWork::keep(const ui::Memo& memo) { watched(&memo).keep({}); }

void TypedWork::keep(const ui::Grid& grid, const Among& among) { watched(&grid).keep(among); }

void TypedWork::keepAll() {
  for (const auto& part : watched_) part->keep({});
}

bool TypedWork::typed(const ui::Memo& memo) const { return watched(&memo).typed({}); }

bool TypedWork::typed(const ui::Grid& grid, const Among& among) const { return watched(&grid).typed(among); }

bool TypedWork::anyTyped() const {
  return std::ranges::any_of(watched_, [](const auto& part) { return part->typed({}); });
}

void TypedWork::replace(ui::Grid& grid, const Among& among, const std::function<void()>& write) {
  replace({&watched(&grid)}, among, write);
}

void TypedWork::replace(const std::vector<Input>& inputs, const std::function<void()>& write) {
  std::vector<Watched*> parts;
  for (const Input& input : inputs) parts.push_back(&watched(input.control()));
  replace(parts, {}, write);
}

void TypedWork::replace(const std::vector<Watched*>& parts, const Among& among, const std::function<void()>& write) {
  if (!window_.mayReplaceWork(std::ranges::any_of(parts, [&](const Watched* part) { return part->typed(among); }))) {
    return;
  }
  std::vector<std::string> before;
  for (const Watched* part : parts) before.push_back(part->content());
  write();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i]->content() != before[i]) parts[i]->keep(among);
  }
}

void TypedWork::onEdit(ui::Grid& grid, std::function<void(ui::Cell)> handler) {
  watchedGrid(grid).onEdit(std::move(handler));
}

}  // namespace base

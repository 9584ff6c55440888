#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class Grid;
class Memo;
struct Cell;
}  // namespace ui

namespace base {

class ToolWindow;

/// The memos and tables into which the user types what the window can load and save, or what an example, a new size
/// or a cleared field replaces. What the user has typed there since the program last wrote, loaded or saved it is
/// unsaved work, which the watcher reports to its window as one of its parts (`ToolWindow::holdsUnsavedWork`).
///
/// In a memo that is any text other than the one kept. In a table it is the cells that the user has typed into and
/// that hold something else now: what the program writes itself, an example or a result, never counts.
///
///   base::TypedWork typed_{window, {&plain_, &cipher_, &table_}};   // after the memos and tables
///   sample_.onClick = [this] { typed_.replace(plain_, [this] { showSample(); }); };
///   dataFile.stored = [this] { typed_.keepAll(); };
///   typed_.keepAll();                                               // once the constructor has filled them
class TypedWork {
 public:
  /// A memo or a table to watch, as `&memo` or `&grid`.
  class Input {
   public:
    // Implicit, so that a list of inputs reads as a list of controls.
    Input(ui::Memo* memo) : memo_(memo) {}  // NOLINT(google-explicit-constructor)
    Input(ui::Grid* grid) : grid_(grid) {}  // NOLINT(google-explicit-constructor)

   private:
    friend class TypedWork;
    const void* control() const { return memo_ ? static_cast<const void*>(memo_) : grid_; }
    ui::Memo* memo_ = nullptr;
    ui::Grid* grid_ = nullptr;
  };
  /// Names cells of a table; none names them all.
  using Among = std::function<bool(ui::Cell)>;

  /// It takes over the tables' `onEdit`; a handler of the window's own goes through `onEdit` below.
  TypedWork(ToolWindow& window, const std::vector<Input>& inputs);
  ~TypedWork();
  TypedWork(const TypedWork&) = delete;
  TypedWork& operator=(const TypedWork&) = delete;

  /// What the memo or table holds now is kept: the program has written it, or it has been loaded or saved. For a
  /// table, `among` keeps only the cells it names.
  void keep(const ui::Memo& memo);
  void keep(const ui::Grid& grid, const Among& among = {});
  void keepAll();
  /// Whether the memo or table holds what the user has typed and not saved; with `among`, in the cells it names.
  bool typed(const ui::Memo& memo) const;
  bool typed(const ui::Grid& grid, const Among& among = {}) const;
  bool anyTyped() const;

  /// Runs `write`, which may put another text into the memo or table, resize or clear it, once the user lets typed
  /// work there go, and keeps what it has written. A dialog cancelled or a file refused leaves the typed work as it
  /// was.
  void replace(ui::Memo& memo, const std::function<void()>& write) { replace({&memo}, write); }
  void replace(ui::Grid& grid, const std::function<void()>& write) { replace({&grid}, write); }
  /// The same for an action that writes only the cells `among` names, and leaves the others as they are.
  void replace(ui::Grid& grid, const Among& among, const std::function<void()>& write);
  /// The same for an action that writes several memos or tables, which asks once.
  void replace(const std::vector<Input>& inputs, const std::function<void()>& write);

  /// What the table does after each cell the user changes, besides noting it.
  void onEdit(ui::Grid& grid, std::function<void(ui::Cell)> handler);

 private:
  class Watched;
  class WatchedMemo;
  class WatchedGrid;

  Watched& watched(const void* control) const;
  WatchedGrid& watchedGrid(const ui::Grid& grid) const;
  /// The one way of replacing: ask once over all that `write` may change, write, keep what changed.
  void replace(const std::vector<Watched*>& parts, const Among& among, const std::function<void()>& write);

  ToolWindow& window_;
  std::vector<std::unique_ptr<Watched>> watched_;
};

}  // namespace base

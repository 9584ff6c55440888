#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class Grid;
struct Cell;
}  // namespace ui

namespace base {

class ToolWindow;

/// Tables into which the user types data that the window can load and save, or that an example or a new size
/// replaces. The cells that the user has typed into since the program last wrote, loaded or saved the table, and
/// that hold something else now, are the window's unsaved work, which it declares as `holdsUnsavedWork`. What the
/// program writes itself, an example or a result, never counts.
///
///   base::TypedCells typed_{window, {&sg2}};        // after the grids
///   S8.onClick = [this] { typed_.replace(sg2, [this] { showSample(); }); };
///   dataFile.stored = [this] { typed_.keepAll(); };
///   typed_.keepAll();                               // once the constructor has filled the grids
class TypedCells {
 public:
  /// It takes over the grids' `onEdit`; a handler of the page's own goes through `onEdit` below.
  TypedCells(ToolWindow& window, std::vector<ui::Grid*> grids);

  /// Names cells of a grid; none names them all.
  using Among = std::function<bool(ui::Cell)>;

  /// What the grid holds now is kept: the program has written it, or it has been loaded or saved.
  void keep(const ui::Grid& grid, const Among& among = {});
  void keepAll();
  /// Whether the grid holds data that the user has typed and not saved; with `among`, in the cells it names.
  bool typed(const ui::Grid& grid, const Among& among = {}) const;
  bool anyTyped() const;
  /// Runs `write`, which may fill the grid anew, resize or clear it, once the user lets typed data there go, and keeps
  /// what it has written.
  void replace(ui::Grid& grid, const std::function<void()>& write) { replace({&grid}, write); }
  /// The same for an action that writes only the cells `among` names, and leaves the others as they are.
  void replace(ui::Grid& grid, const Among& among, const std::function<void()>& write);
  /// The same for an action that writes several grids, which asks once.
  void replace(const std::vector<ui::Grid*>& grids, const std::function<void()>& write);
  /// What the grid does after each cell the user changes, besides noting it.
  void onEdit(ui::Grid& grid, std::function<void(ui::Cell)> handler);

 private:
  using Cells = std::vector<std::vector<std::string>>;  ///< By row, then column.
  struct Watched {
    ui::Grid* grid;
    Cells kept;                             ///< What the grid held when it was last kept.
    std::set<std::pair<int, int>> typedIn;  ///< The cells the user has changed since, by column and row.
    std::function<void(ui::Cell)> then;
  };
  Watched& watched(const ui::Grid& grid);
  const Watched& watched(const ui::Grid& grid) const;

  ToolWindow& window_;
  std::vector<Watched> watched_;
};

}  // namespace base

#include "base/typed_cells.h"

#include <algorithm>
#include <stdexcept>

#include "base/tool_window.h"
#include "platform/text.h"
#include "platform/ui/grid.h"

namespace base {
namespace {

/// The cells within the grid's size, read from its text, which counts as no reading of them.
std::vector<std::vector<std::string>> cellsOf(const ui::Grid& grid) {
  std::vector<std::vector<std::string>> cells;
  for (const std::string& row : platform::split(grid.text(), '\n')) cells.push_back(platform::split(row, '\t'));
  return cells;
}

const std::string& cellOf(const std::vector<std::vector<std::string>>& cells, int column, int row) {
  static const std::string none;
  if (row < 0 || column < 0 || std::size_t(row) >= cells.size() || std::size_t(column) >= cells[row].size()) {
    return none;
  }
  return cells[row][column];
}

}  // namespace

TypedCells::TypedCells(ToolWindow& window, std::vector<ui::Grid*> grids) : window_(window) {
  for (ui::Grid* grid : grids) {
    watched_.push_back({.grid = grid, .kept = cellsOf(*grid), .typedIn = {}, .then = std::move(grid->onEdit)});
  }
  for (Watched& entry : watched_) {
    entry.grid->onEdit = [this, grid = entry.grid](ui::Cell cell) {
      Watched& edited = watched(*grid);
      edited.typedIn.emplace(cell.column, cell.row);
      if (edited.then) edited.then(cell);
    };
  }
  window.holdsUnsavedWork = [this] { return anyTyped(); };
}

void TypedCells::onEdit(ui::Grid& grid, std::function<void(ui::Cell)> handler) {
  watched(grid).then = std::move(handler);
}

TypedCells::Watched& TypedCells::watched(const ui::Grid& grid) {
  return const_cast<Watched&>(std::as_const(*this).watched(grid));
}

const TypedCells::Watched& TypedCells::watched(const ui::Grid& grid) const {
  const auto found = std::ranges::find(watched_, &grid, &Watched::grid);
  if (found == watched_.end()) throw std::logic_error("a grid whose typed cells nobody watches");
  return *found;
}

void TypedCells::keep(const ui::Grid& grid, const Among& among) {
  Watched& entry = watched(grid);
  Cells now = cellsOf(grid);
  if (among) {
    for (int row = 0; row < std::ssize(now); ++row) {
      for (int column = 0; column < std::ssize(now[row]); ++column) {
        if (!among({column, row})) now[row][column] = cellOf(entry.kept, column, row);
      }
    }
  }
  entry.kept = std::move(now);
  std::erase_if(entry.typedIn, [&](const std::pair<int, int>& cell) {
    return !among || among({cell.first, cell.second});
  });
}

void TypedCells::keepAll() {
  for (const Watched& entry : watched_) keep(*entry.grid);
}

bool TypedCells::typed(const ui::Grid& grid, const Among& among) const {
  const Watched& entry = watched(grid);
  if (entry.typedIn.empty()) return false;
  const Cells now = cellsOf(grid);
  return std::ranges::any_of(entry.typedIn, [&](const std::pair<int, int>& cell) {
    if (among && !among({cell.first, cell.second})) return false;
    const std::string& text = cellOf(now, cell.first, cell.second);
    return !platform::trim(text).empty() && text != cellOf(entry.kept, cell.first, cell.second);
  });
}

bool TypedCells::anyTyped() const {
  return std::ranges::any_of(watched_, [this](const Watched& entry) { return typed(*entry.grid); });
}

void TypedCells::replace(const std::vector<ui::Grid*>& grids, const std::function<void()>& write) {
  if (!window_.mayReplaceWork(std::ranges::any_of(grids, [this](const ui::Grid* grid) { return typed(*grid); }))) {
    return;
  }
  std::vector<std::string> before;
  for (const ui::Grid* grid : grids) before.push_back(grid->text());
  write();
  // A dialog cancelled or a file refused leaves the typed cells as they were.
  for (std::size_t i = 0; i < grids.size(); ++i) {
    if (grids[i]->text() != before[i]) keep(*grids[i]);
  }
}

void TypedCells::replace(ui::Grid& grid, const Among& among, const std::function<void()>& write) {
  if (!window_.mayReplaceWork(typed(grid, among))) return;
  const std::string before = grid.text();
  write();
  if (grid.text() != before) keep(grid, among);
}

}  // namespace base

#include "puzzles/gridpuzzles/grid.h"

#include <algorithm>

#include "platform/error.h"

namespace puzzles {

Symmetry Symmetry::random(platform::Random& random) {
  Symmetry symmetry;
  symmetry.transpose = random.real() < 0.5;
  symmetry.reverseRows = random.real() < 0.5;
  symmetry.reverseColumns = random.real() < 0.5;
  return symmetry;
}

void transform(Grid& grid, int n, const Symmetry& symmetry) {
  const Grid before = grid;
  for (int column = 1; column <= n; ++column) {
    for (int row = 1; row <= n; ++row) {
      int c = column, r = row;
      if (symmetry.transpose) std::swap(c, r);
      if (symmetry.reverseRows) r = n + 1 - r;
      if (symmetry.reverseColumns) c = n + 1 - c;
      grid.at(c, r) = before.at(column, row);
    }
  }
}

void transform(Walls& walls, int n, const Symmetry& symmetry) {
  // A wall is an edge between two cells; it is carried along with the cell on its upper or left side.
  const Walls before = walls;
  walls.clear();
  const auto mark = [&](int c1, int r1, int c2, int r2) {
    auto map = [&](int& c, int& r) {
      if (symmetry.transpose) std::swap(c, r);
      if (symmetry.reverseRows) r = n + 1 - r;
      if (symmetry.reverseColumns) c = n + 1 - c;
    };
    map(c1, r1);
    map(c2, r2);
    if (r1 == r2)
      walls.right.at(std::min(c1, c2), r1) = 1;
    else
      walls.below.at(c1, std::min(r1, r2)) = 1;
  };
  for (int column = 1; column <= n; ++column) {
    for (int row = 1; row <= n; ++row) {
      if (column < n && before.right.at(column, row)) mark(column, row, column + 1, row);
      if (row < n && before.below.at(column, row)) mark(column, row, column, row + 1);
    }
  }
}

int TaskList::count(int size) const {
  const auto line = std::ranges::find(lines_, std::to_string(size) + "#");
  if (line == lines_.end() || line + 1 == lines_.end()) return 0;
  try {
    return std::max(0, std::stoi(*(line + 1)));
  } catch (const std::exception&) {
    return 0;
  }
}

std::vector<std::string> TaskList::task(int size, int number) const {
  const std::string head = "[" + std::to_string(size) + "-" + std::to_string(number);
  const auto line = std::ranges::find(lines_, head);
  if (line == lines_.end()) throw platform::Error("Die Aufgabe " + head.substr(1) + " fehlt in der Aufgabenliste.");
  // A size's count line ends a block too, where a list puts it after the tasks of the size before.
  const auto end = std::find_if(line + 1, lines_.end(), [](const std::string& text) {
    return text.starts_with('[') || (text.size() >= 2 && text.back() == '#' && digitOf(text.front()));
  });
  return {line + 1, end};
}

int TaskList::draw(int size, int previous, platform::Random& random) const {
  const int tasks = count(size);
  if (tasks <= 0)
    throw platform::Error("Die Aufgabenliste enthält keine Aufgabe der Größe " + std::to_string(size) + ".");
  // A bounded redraw: with a single task, that task comes again.
  int number = random.between(1, tasks);
  for (int attempt = 0; attempt < 100 && number == previous && tasks > 1; ++attempt) number = random.between(1, tasks);
  return number;
}

int TaskList::count() const {
  if (lines_.empty()) return 0;
  try {
    return std::max(0, std::stoi(lines_.front()));
  } catch (const std::exception&) {
    return 0;
  }
}

std::vector<std::string> TaskList::task(int number) const {
  const std::string head = "[" + std::to_string(number);
  const auto line = std::ranges::find(lines_, head);
  if (line == lines_.end()) throw platform::Error("Die Aufgabe " + head.substr(1) + " fehlt in der Aufgabenliste.");
  return {line + 1,
          std::find_if(line + 1, lines_.end(), [](const std::string& text) { return text.starts_with('['); })};
}

int TaskList::draw(int previous, platform::Random& random) const {
  const int tasks = count();
  if (tasks <= 0) throw platform::Error("Die Aufgabenliste enthält keine Aufgabe.");
  int number = random.between(1, tasks);
  for (int attempt = 0; attempt < 100 && number == previous && tasks > 1; ++attempt) number = random.between(1, tasks);
  return number;
}

std::vector<std::string> TaskDraw::next(const TaskList& tasks, int size, platform::Random& random) {
  if (size != size_) previous_ = -1;
  const int number = tasks.draw(size, previous_, random);
  std::vector<std::string> lines = tasks.task(size, number);
  size_ = size;
  previous_ = number;
  return lines;
}

Grid readColumns(const std::vector<std::string>& lines, int n, char missing, const std::function<int(char)>& cell) {
  if (lines.size() < static_cast<std::size_t>(n))
    throw platform::Error("Die Aufgabenliste ist beschädigt: Der Aufgabe fehlen Zeilen.");
  Grid grid;
  for (int c = 1; c <= n; ++c) {
    const std::string& line = lines[static_cast<std::size_t>(c - 1)];
    for (int r = 1; r <= n; ++r) {
      grid.at(c, r) =
          cell(static_cast<std::size_t>(r - 1) < line.size() ? line[static_cast<std::size_t>(r - 1)] : missing);
    }
  }
  return grid;
}

std::vector<std::string> columnLines(const Grid& grid, int n, const std::function<char(int)>& mark) {
  std::vector<std::string> lines;
  for (int c = 1; c <= n; ++c) {
    std::string line;
    for (int r = 1; r <= n; ++r) line += mark(grid.at(c, r));
    lines.push_back(line);
  }
  return lines;
}

std::optional<int> digitOf(char character) {
  if (character < '0' || character > '9') return std::nullopt;
  return character - '0';
}

int digitAt(std::string_view line, std::size_t position) {
  const auto digit = position < line.size() ? digitOf(line[position]) : std::nullopt;
  if (!digit)
    throw platform::Error("Die Aufgabenliste ist beschädigt: „" + std::string(line) + "“ ist keine Ziffernzeile.");
  return *digit;
}

}  // namespace puzzles

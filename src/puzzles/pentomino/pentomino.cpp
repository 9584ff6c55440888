#include "puzzles/pentomino/pentomino.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <set>

#include "platform/checked.h"
#include "platform/error.h"

namespace puzzles {
namespace {

constexpr int kMaxPieces = 25;
constexpr int kMaxVertices = 41;
constexpr std::size_t kMaxRows = 25;
constexpr std::size_t kMaxWidth = 64;
constexpr int kShapes = 12;

/// Reads a list one number after the other, and says which line is wrong.
class Reader {
 public:
  explicit Reader(const platform::Lines& lines) : lines_(lines) {}

  const std::string& text() {
    if (next_ >= lines_.size()) throw platform::Error("Die Liste der Pentominos endet zu früh.");
    return lines_[next_++];
  }
  int number(int low, int high) {
    const int value = platform::toInt(text());
    if (value < low || value > high)
      throw platform::Error("Zeile " + std::to_string(next_) + " der Liste der Pentominos: " + std::to_string(value) +
                            " liegt nicht zwischen " + std::to_string(low) + " und " + std::to_string(high) + ".");
    return value;
  }

 private:
  const platform::Lines& lines_;
  std::size_t next_ = 0;
};

ui::Color rgb(int red, int green, int blue) { return {red, green, blue}; }

using Cells = std::vector<ui::Point>;

Cells normalised(Cells cells) {
  int left = cells.front().x, top = cells.front().y;
  for (const ui::Point cell : cells) {
    left = std::min(left, cell.x);
    top = std::min(top, cell.y);
  }
  for (ui::Point& cell : cells) cell = {cell.x - left, cell.y - top};
  std::ranges::sort(cells, [](ui::Point a, ui::Point b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
  return cells;
}

/// The eight motions of the square: a quarter turn `turns` times, then a reflection if asked.
Cells moved(const Cells& cells, int motion) {
  Cells result;
  for (ui::Point cell : cells) {
    for (int k = 0; k < motion % 4; ++k) cell = {-cell.y, cell.x};
    if (motion >= 4) cell.x = -cell.x;
    result.push_back(cell);
  }
  return normalised(result);
}

Cells regionCells(const PentominoTask& task) {
  Cells cells;
  for (std::size_t r = 0; r < task.rows.size(); ++r) {
    for (std::size_t c = 0; c < task.rows[r].size(); ++c)
      if (task.rows[r][c] == '#') cells.push_back({static_cast<int>(c), static_cast<int>(r)});
  }
  return cells;
}

struct Placement {
  int shape;
  std::uint64_t squares;
};

/// The covering as the backtracking harness fills it in: the next step covers the first open square.
struct Covering {
  using Step = int;  ///< an index into the placements

  const std::vector<Placement>* placements;
  const std::vector<std::vector<int>>* byFirstSquare;  ///< the placements whose first square is that one
  std::uint64_t all;
  std::uint64_t covered = 0;
  unsigned used = 0;
  std::vector<int> chosen;

  bool complete() const { return covered == all; }
  std::vector<int> nextSteps() const {
    std::vector<int> steps;
    const int square = std::countr_zero(~covered & all);
    for (const int index : (*byFirstSquare)[static_cast<std::size_t>(square)]) {
      const Placement& placement = (*placements)[static_cast<std::size_t>(index)];
      if ((used >> placement.shape & 1) == 0 && (placement.squares & covered) == 0) steps.push_back(index);
    }
    return steps;
  }
  void apply(int index) {
    const Placement& placement = (*placements)[static_cast<std::size_t>(index)];
    covered |= placement.squares;
    used |= 1u << placement.shape;
    chosen.push_back(index);
  }
  void undo(int index) {
    const Placement& placement = (*placements)[static_cast<std::size_t>(index)];
    covered &= ~placement.squares;
    used &= ~(1u << placement.shape);
    chosen.pop_back();
  }
};

}  // namespace

void PentominoPiece::turn() {
  for (ui::Point& vertex : vertices) vertex = {vertex.y, -vertex.x};
}

void PentominoPiece::mirror() {
  for (ui::Point& vertex : vertices) vertex.x = -vertex.x;
}

const std::vector<PentominoShape>& pentominoShapes() {
  static const std::vector<PentominoShape> shapes{
      {'F', {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {1, 2}}, rgb(220, 40, 40)},
      {'I', {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, rgb(40, 90, 220)},
      {'L', {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}}, rgb(40, 160, 60)},
      {'N', {{1, 0}, {1, 1}, {0, 2}, {1, 2}, {0, 3}}, rgb(240, 140, 20)},
      {'P', {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}, rgb(140, 60, 180)},
      {'T', {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}}, rgb(0, 150, 150)},
      {'U', {{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}, rgb(230, 200, 30)},
      {'V', {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}, rgb(210, 60, 160)},
      {'W', {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}}, rgb(150, 90, 40)},
      {'X', {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}, rgb(90, 170, 240)},
      {'Y', {{1, 0}, {0, 1}, {1, 1}, {1, 2}, {1, 3}}, rgb(150, 210, 60)},
      {'Z', {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}}, rgb(240, 120, 130)},
  };
  return shapes;
}

std::vector<ui::Point> outlineOf(const std::vector<ui::Point>& cells) {
  // Each cell's edges run counter-clockwise; an edge that two cells share appears in both directions and drops out.
  std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> edges;
  for (const ui::Point cell : cells) {
    const int x = cell.x, y = -cell.y - 1;
    const std::array<std::pair<int, int>, 4> corners{{{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}};
    for (std::size_t k = 0; k < 4; ++k) {
      const auto from = corners[k], to = corners[(k + 1) % 4];
      if (!edges.erase({to, from})) edges.insert({from, to});
    }
  }
  std::map<std::pair<int, int>, std::pair<int, int>> next;
  for (const auto& [from, to] : edges) next[from] = to;
  std::vector<ui::Point> loop;
  if (next.empty()) return loop;
  const auto start = next.begin()->first;
  auto at = start;
  do {
    loop.push_back({at.first, at.second});
    at = next.at(at);
  } while (at != start && loop.size() <= edges.size());
  // Only the corners: a point between two edges of one direction goes.
  std::vector<ui::Point> corners;
  for (std::size_t k = 0; k < loop.size(); ++k) {
    const ui::Point before = loop[(k + loop.size() - 1) % loop.size()], here = loop[k],
                    after = loop[(k + 1) % loop.size()];
    const ui::Point in = here - before, out = after - here;
    if (in.x * out.y - in.y * out.x != 0) corners.push_back(here);
  }
  return corners;
}

void centre(std::vector<ui::Point>& vertices) {
  if (vertices.empty()) return;
  long long sumX = 0, sumY = 0;
  for (const ui::Point vertex : vertices) {
    sumX += vertex.x;
    sumY += vertex.y;
  }
  const auto count = static_cast<extended>(vertices.size());
  const int mx = platform::roundToInt(sumX / count), my = platform::roundToInt(sumY / count);
  for (ui::Point& vertex : vertices) vertex = {vertex.x - mx, vertex.y - my};
}

platform::Lines pieceLines(const std::vector<PentominoPiece>& pieces) {
  platform::Lines lines{std::to_string(pieces.size())};
  const auto add = [&](long long value) { lines.push_back(std::to_string(value)); };
  for (const PentominoPiece& piece : pieces) {
    lines.push_back(piece.name);
    add(piece.tag);
    add(piece.color.red());
    add(piece.color.green());
    add(piece.color.blue());
    add(static_cast<long long>(piece.vertices.size()));
    for (const ui::Point vertex : piece.vertices) {
      add(vertex.x);
      add(vertex.y);
    }
    add(platform::roundToInt(piece.x));
    add(platform::roundToInt(piece.y));
  }
  return lines;
}

std::vector<PentominoPiece> readPieces(const platform::Lines& lines) {
  Reader reader(lines);
  const int count = reader.number(1, kMaxPieces);
  std::vector<PentominoPiece> pieces(static_cast<std::size_t>(count));
  for (PentominoPiece& piece : pieces) {
    piece.name = reader.text();
    piece.tag = reader.number(-1'000'000, 1'000'000);
    const int red = reader.number(0, 255), green = reader.number(0, 255), blue = reader.number(0, 255);
    piece.color = rgb(red, green, blue);
    const int corners = reader.number(3, kMaxVertices);
    for (int k = 0; k < corners; ++k) {
      const int x = reader.number(-100, 100);
      piece.vertices.push_back({x, reader.number(-100, 100)});
    }
    centre(piece.vertices);
    piece.x = reader.number(-1000, 1000);
    piece.y = reader.number(-1000, 1000);
  }
  return pieces;
}

std::vector<PentominoPiece> startPieces() {
  std::vector<PentominoPiece> pieces;
  const std::vector<PentominoShape>& shapes = pentominoShapes();
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    PentominoPiece piece{.name = std::string(1, shapes[i].letter),
                         .tag = static_cast<int>(i + 1),
                         .color = shapes[i].color,
                         .vertices = outlineOf(shapes[i].cells)};
    centre(piece.vertices);
    int left = 100, right = -100, bottom = 100, top = -100;
    for (const ui::Point vertex : piece.vertices) {
      left = std::min(left, vertex.x);
      right = std::max(right, vertex.x);
      bottom = std::min(bottom, vertex.y);
      top = std::max(top, vertex.y);
    }
    // Slots of 3 × 6 cells, four to a row; the drawing puts a vertex x at x + 1 cells right of the place.
    const int column = static_cast<int>(i % 4), row = static_cast<int>(i / 4);
    piece.x = 3 * column + (3 - (right - left)) / 2 - 1 - left;
    piece.y = 1 + 6 * row + (5 - (top - bottom)) / 2 + top;
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

int PentominoTask::width() const {
  std::size_t width = 0;
  for (const std::string& row : rows) width = std::max(width, row.size());
  return static_cast<int>(width);
}

int PentominoTask::squares() const {
  int count = 0;
  for (const std::string& row : rows) count += static_cast<int>(std::ranges::count(row, '#'));
  return count;
}

platform::Lines taskLines(const std::vector<PentominoTask>& tasks) {
  platform::Lines lines;
  for (const PentominoTask& task : tasks)
    lines.push_back(task.picture.empty() ? task.name : task.name + "\t" + task.picture);
  for (const PentominoTask& task : tasks) {
    lines.push_back("[" + task.name);
    lines.insert(lines.end(), task.rows.begin(), task.rows.end());
  }
  lines.push_back("[");
  return lines;
}

std::vector<PentominoTask> readTasks(const platform::Lines& lines) {
  std::vector<PentominoTask> tasks;
  std::size_t line = 0;
  for (; line < lines.size() && !lines[line].starts_with('['); ++line) {
    const std::string& head = lines[line];
    const std::size_t tab = head.find('\t');
    tasks.push_back({.name = head.substr(0, tab), .picture = tab == std::string::npos ? "" : head.substr(tab + 1)});
  }
  for (PentominoTask& task : tasks) {
    const auto section = std::find(lines.begin() + static_cast<std::ptrdiff_t>(line), lines.end(), "[" + task.name);
    for (auto row = section == lines.end() ? section : section + 1; row != lines.end() && !row->starts_with('['); ++row)
      task.rows.push_back(*row);
    if (task.rows.empty() || task.squares() == 0)
      throw platform::Error("Die Aufgabe „" + task.name + "“ hat keinen Bereich.");
    if (task.rows.size() > kMaxRows || static_cast<std::size_t>(task.width()) > kMaxWidth)
      throw platform::Error("Der Bereich der Aufgabe „" + task.name + "“ ist zu groß.");
  }
  return tasks;
}

PentominoCount countCoverings(const PentominoTask& task, long long limit, const base::StopCheck& stop) {
  const Cells cells = regionCells(task);
  PentominoCount count;
  if (cells.size() != 5 * kShapes) return count;
  const Cells region = normalised(cells);
  for (int motion = 1; motion < 8; ++motion)
    if (moved(region, motion) == region) ++count.symmetries;

  // The search fills the first open square; going across the short side of the region keeps dead ends short.
  Cells order = cells;
  if (task.width() > static_cast<int>(task.rows.size()))
    std::ranges::sort(order, [](ui::Point a, ui::Point b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
  std::map<std::pair<int, int>, int> squareOf;
  for (std::size_t k = 0; k < order.size(); ++k) squareOf[{order[k].x, order[k].y}] = static_cast<int>(k);
  std::vector<Placement> placements;
  std::vector<std::vector<int>> byFirstSquare(cells.size());
  const std::vector<PentominoShape>& shapes = pentominoShapes();
  for (int shape = 0; shape < kShapes; ++shape) {
    std::vector<Cells> orientations;
    for (int motion = 0; motion < 8; ++motion) {
      Cells orientation = moved(shapes[static_cast<std::size_t>(shape)].cells, motion);
      if (std::ranges::find(orientations, orientation) == orientations.end())
        orientations.push_back(std::move(orientation));
    }
    for (const Cells& orientation : orientations) {
      for (const ui::Point anchor : cells) {
        // The orientation's first cell on the anchor.
        std::uint64_t squares = 0;
        bool fits = true;
        for (const ui::Point cell : orientation) {
          const auto found =
              squareOf.find({anchor.x + cell.x - orientation.front().x, anchor.y + cell.y - orientation.front().y});
          if (found == squareOf.end()) {
            fits = false;
            break;
          }
          squares |= std::uint64_t{1} << found->second;
        }
        if (!fits) continue;
        byFirstSquare[static_cast<std::size_t>(std::countr_zero(squares))].push_back(
            static_cast<int>(placements.size()));
        placements.push_back({shape, squares});
      }
    }
  }
  Covering start{.placements = &placements,
                 .byFirstSquare = &byFirstSquare,
                 .all = cells.size() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << cells.size()) - 1};
  const auto found = base::forEachSolution<Covering>(
      start, [&](const Covering&) { return limit < 0 || ++count.coverings < limit; }, stop);
  count.coverings = found.count;
  count.stopped = found.stopped;
  if (found.first) {
    count.first = PentominoTiling(cells.size());
    for (const int index : found.first->chosen) {
      const Placement& placement = placements[static_cast<std::size_t>(index)];
      for (std::size_t k = 0; k < cells.size(); ++k)
        if (placement.squares >> squareOf.at({cells[k].x, cells[k].y}) & 1) (*count.first)[k] = placement.shape;
    }
  }
  return count;
}

std::optional<PentominoTiling> solveRegion(const PentominoTask& task) { return countCoverings(task, 1).first; }

}  // namespace puzzles

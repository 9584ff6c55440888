#include "puzzles/escher/escher_task.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "platform/error.h"
#include "platform/random.h"
#include "platform/text.h"

namespace puzzles {
namespace {

int offset(char sign, char digit) {
  const int value = digit >= '0' && digit <= '9' ? digit - '0' : 0;
  return sign == '-' ? -value : value;
}

void append(std::string& text, int value) {
  text += value < 0 ? '-' : '+';
  text += static_cast<char>('0' + std::abs(value));
}

int integerLine(const std::vector<std::string>& lines, std::size_t line) {
  if (line >= lines.size()) throw platform::Error("Die Aufgabenliste der Escher-Figuren ist unvollständig.");
  const std::optional<int> value = platform::parseInt(platform::trim(lines[line]));
  if (!value || *value < 0 || *value > 1000) {
    throw platform::Error("Die Aufgabenliste der Escher-Figuren enthält keine Zahl in Zeile " +
                          std::to_string(line + 1) + ".");
  }
  return static_cast<int>(*value);
}

std::vector<Placed> readPlaced(const std::vector<std::string>& lines, std::size_t& line) {
  const int count = integerLine(lines, line++);
  if (count > 30) throw platform::Error("Eine Escher-Aufgabe hat höchstens 30 Teile.");
  std::vector<Placed> result;
  for (int k = 0; k < count; ++k) {
    Placed placed;
    placed.column = integerLine(lines, line++);
    placed.row = integerLine(lines, line++);
    if (line >= lines.size()) throw platform::Error("Die Aufgabenliste der Escher-Figuren ist unvollständig.");
    placed.shape = lines[line++].substr(0, 100);
    result.push_back(std::move(placed));
  }
  return result;
}

// The figures of the list, in blocks.
std::vector<Cube> stairs() {
  std::vector<Cube> cubes;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 2; ++y)
      for (int z = 0; z <= x; ++z) cubes.push_back({x, y, z});
  return cubes;
}

std::vector<Cube> box(int sx, int sy, int sz) {
  std::vector<Cube> cubes;
  for (int x = 0; x < sx; ++x)
    for (int y = 0; y < sy; ++y)
      for (int z = 0; z < sz; ++z) cubes.push_back({x, y, z});
  return cubes;
}

std::vector<Cube> pyramid() {
  std::vector<Cube> cubes;
  for (int z = 0; z < 3; ++z)
    for (int x = 0; x < 3 - z; ++x)
      for (int y = 0; y < 3 - z; ++y) cubes.push_back({x, y, z});
  return cubes;
}

std::vector<Cube> wallWithTower() {
  std::vector<Cube> cubes = box(5, 1, 2);
  for (int z = 2; z < 4; ++z) cubes.push_back({4, 0, z});
  return cubes;
}

std::vector<Cube> bridge() {
  std::vector<Cube> cubes;
  for (int z = 0; z < 2; ++z) {
    cubes.push_back({0, 0, z});
    cubes.push_back({3, 0, z});
  }
  for (int x = 0; x < 4; ++x) cubes.push_back({x, 0, 2});
  return cubes;
}

std::vector<Cube> corner() {
  std::vector<Cube> cubes;
  for (int k = 0; k < 4; ++k) {
    cubes.push_back({k, 0, 0});
    if (k > 0) cubes.push_back({0, k, 0});
    if (k > 0) cubes.push_back({0, 0, k});
  }
  return cubes;
}

std::vector<Cube> cross() {
  std::vector<Cube> cubes{{1, 1, 0}, {0, 1, 0}, {2, 1, 0}, {1, 0, 0}, {1, 2, 0}, {1, 1, 1}, {1, 1, 2}};
  for (const Cube arm : {Cube{0, 1, 1}, Cube{2, 1, 1}, Cube{1, 0, 1}, Cube{1, 2, 1}}) cubes.push_back(arm);
  return cubes;
}

std::vector<Cube> terraces() {
  std::vector<Cube> cubes;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y)
      for (int z = 0; z < 4 - std::max(x, y); ++z) cubes.push_back({x, y, z});
  return cubes;
}

struct Figure {
  const char* name;
  std::function<std::vector<Cube>()> cubes;
};

const Figure kFigures[] = {
    {"Treppe", stairs},
    {"Mauer mit Turm", wallWithTower},
    {"Brücke", bridge},
    {"Ecke", corner},
    {"Stufenpyramide", pyramid},
    {"Kreuz", cross},
    {"Würfel 3 × 3 × 3", [] { return box(3, 3, 3); }},
    {"Terrassen", terraces},
};

/// Only the blocks that show: of two at the same place in the picture the front one covers the other.
std::vector<Cube> visible(const std::vector<Cube>& cubes) {
  std::vector<Cube> ordered = backToFront(cubes), result;
  std::set<Element> seen;
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    if (seen.insert(elementOf(*it)).second) result.push_back(*it);
  }
  return backToFront(result);
}

bool neighbours(const Cube& a, const Cube& b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) == 1;
}

/// Cuts the blocks into connected pieces of one to four blocks.
std::vector<std::vector<Cube>> cut(const std::vector<Cube>& cubes, platform::Random& random) {
  std::vector<int> owner(cubes.size(), -1);
  std::vector<std::vector<Cube>> pieces;
  std::vector<std::size_t> order(cubes.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  random.shuffle(order);
  for (const std::size_t start : order) {
    if (owner[start] >= 0) continue;
    const int piece = static_cast<int>(pieces.size());
    std::vector<std::size_t> members{start};
    owner[start] = piece;
    const int size = random.between(2, 4);
    while (static_cast<int>(members.size()) < size) {
      std::vector<std::size_t> free;
      for (const std::size_t m : members)
        for (std::size_t k = 0; k < cubes.size(); ++k)
          if (owner[k] < 0 && neighbours(cubes[m], cubes[k])) free.push_back(k);
      if (free.empty()) break;
      const std::size_t next = free[static_cast<std::size_t>(random.below(static_cast<int>(free.size())))];
      owner[next] = piece;
      members.push_back(next);
    }
    std::vector<Cube> blocks;
    for (const std::size_t m : members) blocks.push_back(cubes[m]);
    pieces.push_back(backToFront(blocks));
  }
  return pieces;
}

std::vector<Element> relative(const std::vector<Cube>& piece) {
  std::vector<Element> elements;
  const Element anchor = elementOf(piece.front());
  for (const Cube& cube : piece) {
    const Element e = elementOf(cube);
    elements.push_back({e.dx - anchor.dx, e.dy - anchor.dy});
  }
  return elements;
}

bool fitsInDigits(const std::vector<Element>& elements) {
  return std::ranges::all_of(elements, [](const Element& e) { return std::abs(e.dx) <= 4 && std::abs(e.dy) <= 8; });
}

/// The anchor whose element lies at (column, half row) relative to a lattice point.
Placed placedAt(int column, int halfRow, std::string shape) {
  return {column, (halfRow - (column % 2 != 0 ? 1 : 0)) / 2, std::move(shape)};
}

std::vector<std::string> taskLines(int index, const std::vector<Cube>& blocks,
                                   const std::vector<std::vector<Cube>>& pieces) {
  constexpr int kFigureColumn = 26, kFigureHalfRow = 26;
  std::vector<std::string> lines{"[" + std::to_string(index), std::to_string(pieces.size())};
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const std::vector<Element> elements = relative(pieces[k]);
    int minDx = 0, minDy = 0;
    for (const Element& e : elements) {
      minDx = std::min(minDx, e.dx);
      minDy = std::min(minDy, e.dy);
    }
    // Twelve places in three columns and four rows on the left half.
    const int column = 1 + 6 * static_cast<int>(k % 3) - minDx;
    int halfRow = 2 + 9 * static_cast<int>(k / 3) - minDy;
    if ((halfRow % 2 != 0) != (column % 2 != 0)) ++halfRow;
    const Placed placed = placedAt(column, halfRow, shapeText(elements));
    lines.push_back(std::to_string(placed.column));
    lines.push_back(std::to_string(placed.row));
    lines.push_back(placed.shape);
  }
  lines.push_back(std::to_string(blocks.size()));
  for (const Cube& cube : blocks) {
    const Element e = elementOf(cube);
    const Placed placed = placedAt(kFigureColumn + e.dx, kFigureHalfRow + e.dy, "+0+0");
    lines.push_back(std::to_string(placed.column));
    lines.push_back(std::to_string(placed.row));
    lines.push_back(placed.shape);
  }
  return lines;
}

}  // namespace

Shape parseShape(std::string_view text) {
  Shape shape;
  bool left = false, right = false, top = false;
  for (const auto& [letter, flag] : {std::pair{'N', &left}, {'B', &right}, {'A', &top}}) {
    if (!text.empty() && text.front() == letter) {
      text.remove_prefix(1);
      *flag = true;
    }
  }
  shape.faces = top ? Faces::Top : left ? Faces::Left : right ? Faces::Right : Faces::Block;
  for (std::size_t at = 0; at + 4 <= text.size(); at += 4) {
    shape.elements.push_back({offset(text[at], text[at + 1]), offset(text[at + 2], text[at + 3])});
  }
  return shape;
}

std::string shapeText(const std::vector<Element>& elements) {
  std::string text;
  for (const Element& e : elements) {
    append(text, e.dx);
    append(text, e.dy);
  }
  return text;
}

std::vector<std::string> escherTaskNames(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    if (line.starts_with("[")) break;
    names.push_back(line);
  }
  return names;
}

EscherTask readEscherTask(const std::vector<std::string>& lines, int index) {
  const auto header = std::ranges::find(lines, "[" + std::to_string(index));
  if (header == lines.end()) throw platform::Error("Die Escher-Aufgabe " + std::to_string(index + 1) + " fehlt.");
  std::size_t line = static_cast<std::size_t>(header - lines.begin()) + 1;
  EscherTask task;
  task.pieces = readPlaced(lines, line);
  task.figure = readPlaced(lines, line);
  return task;
}

std::array<int, 2> snapMove(int x, int y, int height, int rows, int column) {
  const int hI = rows > 0 ? height / rows : 0;
  if (hI <= 0) return {0, 0};
  const double wI = std::nearbyint(std::sqrt(3.0) / 2 * hI);
  const int dc = static_cast<int>(std::nearbyint(x / wI));
  const int moved = column + dc;
  int dr;
  if (dc % 2 != 0) {
    const int towards = moved % 2 != 0 ? y - hI / 2 : y + hI / 2;
    dr = static_cast<int>(std::nearbyint(static_cast<double>(towards) / hI));
  } else {
    dr = static_cast<int>(std::nearbyint(static_cast<double>(y) / hI));
  }
  return {dc, dr};
}

std::vector<Cube> backToFront(std::vector<Cube> cubes) {
  std::ranges::stable_sort(cubes, [](const Cube& a, const Cube& b) {
    const int da = a.x + a.y - a.z, db = b.x + b.y - b.z;
    return da != db ? da > db : a.z < b.z;
  });
  return cubes;
}

std::vector<std::string> makeEscherList() {
  std::vector<std::string> lines;
  for (const Figure& figure : kFigures) lines.emplace_back(figure.name);
  int index = 0;
  for (const Figure& figure : kFigures) {
    const std::vector<Cube> blocks = visible(figure.cubes());
    // The same seeds give the same cuts; the first that keeps to ten compact pieces is taken.
    for (std::uint64_t seed = 1;; ++seed) {
      platform::Random random(seed * 7919 + static_cast<std::uint64_t>(index));
      const std::vector<std::vector<Cube>> pieces = cut(blocks, random);
      if (pieces.size() > 10) continue;
      if (!std::ranges::all_of(pieces, [](const auto& p) { return fitsInDigits(relative(p)); })) continue;
      for (std::string& line : taskLines(index, blocks, pieces)) lines.push_back(std::move(line));
      break;
    }
    ++index;
  }
  return lines;
}

bool piecesCoverFigure(const EscherTask& task) {
  std::map<Element, bool> figure;  // covered yet?
  for (const Placed& part : task.figure) {
    for (const Element& e : parseShape(part.shape).elements) {
      figure[{part.column + e.dx, halfRows(part.column, part.row) + e.dy}] = false;
    }
  }
  std::vector<std::vector<Element>> pieces;
  std::size_t blocks = 0;
  for (const Placed& piece : task.pieces) {
    std::vector<Element> elements;
    for (const Element& e : parseShape(piece.shape).elements) {
      elements.push_back({piece.column + e.dx, halfRows(piece.column, piece.row) + e.dy});
    }
    blocks += elements.size();
    pieces.push_back(std::move(elements));
  }
  if (blocks != figure.size()) return false;
  std::vector<bool> used(pieces.size(), false);
  const std::function<bool()> search = [&]() -> bool {
    const auto open = std::ranges::find_if(figure, [](const auto& entry) { return !entry.second; });
    if (open == figure.end()) return true;
    const Element target = open->first;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      if (used[k]) continue;
      for (const Element& pivot : pieces[k]) {
        const int sx = target.dx - pivot.dx, sy = target.dy - pivot.dy;
        if ((sx - sy) % 2 != 0) continue;  // off the lattice
        const bool fits = std::ranges::all_of(pieces[k], [&](const Element& e) {
          const auto at = figure.find({e.dx + sx, e.dy + sy});
          return at != figure.end() && !at->second;
        });
        if (!fits) continue;
        for (const Element& e : pieces[k]) figure[{e.dx + sx, e.dy + sy}] = true;
        used[k] = true;
        if (search()) return true;
        used[k] = false;
        for (const Element& e : pieces[k]) figure[{e.dx + sx, e.dy + sy}] = false;
      }
    }
    return false;
  };
  return search();
}

}  // namespace puzzles

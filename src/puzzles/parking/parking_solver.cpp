#include "puzzles/parking/parking_solver.h"

#include <deque>
#include <unordered_map>

namespace puzzles {
namespace {

char vehicleLetter(int index) { return static_cast<char>('A' + index - 1); }

/// The cells a car passes when it goes one cell: the one it enters and the one it leaves.
struct Step {
  int enterCol, enterRow, leaveCol, leaveRow;
};

/// A position waiting in the search, with the way it was reached.
struct Node {
  ParkingGrid grid;
  int parent = -1;
  int vehicle = 0;
  Drive direction = Drive::Right;
};

struct StateHasher {
  std::size_t operator()(const std::string& state) const {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(stateHash(state)));
  }
};

/// The anchor after one cell, with the exit rule: a car that may leave is taken off the grid.
void moveOneCell(const ParkingCase& layout, ParkingGrid& grid, int vehicle, const Step& step) {
  grid.at(step.enterCol, step.enterRow) = static_cast<std::uint8_t>(vehicle);
  grid.at(step.leaveCol, step.leaveRow) = 0;
  const auto [col, row] = findVehicle(vehicle, grid);
  if (layout.leavesAt(vehicle, col, row)) {
    for (std::uint8_t& cell : grid.cells) {
      if (cell == vehicle) cell = 0;
    }
  }
}

/// The moves into the empty cell (x, y) from its four neighbours, in the order left, right, above, below.
template <class Visit>
void movesInto(const ParkingCase& layout, const ParkingGrid& grid, int x, int y, Visit visit) {
  struct Try {
    int dx, dy;
    Drive direction;
  };
  static constexpr Try kTries[] = {{-1, 0, Drive::Right}, {1, 0, Drive::Left}, {0, -1, Drive::Down}, {0, 1, Drive::Up}};
  for (const Try& t : kTries) {
    const int nx = x + t.dx, ny = y + t.dy;
    if (!ParkingGrid::contains(nx, ny)) continue;
    const int c = grid.at(nx, ny);
    if (c == 0 || c > layout.vehicleCount()) continue;
    const Vehicle& v = layout.vehicle(c);
    if (v.horizontal() != isHorizontal(t.direction)) continue;
    const int lx = x + t.dx * v.length, ly = y + t.dy * v.length;
    if (!ParkingGrid::contains(lx, ly) || grid.at(lx, ly) != c) continue;
    visit(c, t.direction, Step{x, y, lx, ly});
  }
}

std::vector<std::string> movesOf(const std::vector<Node>& nodes, int last) {
  std::vector<std::pair<int, Drive>> cells;
  for (int k = last; nodes[static_cast<std::size_t>(k)].parent >= 0; k = nodes[static_cast<std::size_t>(k)].parent)
    cells.emplace_back(nodes[static_cast<std::size_t>(k)].vehicle, nodes[static_cast<std::size_t>(k)].direction);
  std::vector<ParkingMove> moves;
  for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
    if (!moves.empty() && moves.back().vehicle == it->first && moves.back().direction == it->second) {
      ++moves.back().count;
    } else {
      moves.push_back({it->first, it->second, 1});
    }
  }
  std::vector<std::string> texts;
  for (const ParkingMove& m : moves) texts.push_back(m.text());
  return texts;
}

}  // namespace

std::string ParkingMove::text() const {
  return {vehicleLetter(vehicle), sideLetter(direction), static_cast<char>('0' + count)};
}

std::optional<ParkingMove> ParkingMove::parse(std::string_view text) {
  if (text.size() != 3 || text[0] < 'A' || text[0] > 'A' + kMaxVehicles - 1 || text[2] < '0' || text[2] > '9')
    return std::nullopt;
  for (const Drive side : {Drive::Left, Drive::Right, Drive::Up, Drive::Down}) {
    if (text[1] == sideLetter(side)) return ParkingMove{text[0] - 'A' + 1, side, text[2] - '0'};
  }
  return std::nullopt;
}

std::pair<int, int> findVehicle(int index, const ParkingGrid& grid) {
  if (index < 1) return {0, 0};
  for (int col = 1; col <= kParkingSide; ++col) {
    for (int row = 1; row <= kParkingSide; ++row) {
      if (grid.at(col, row) == index) return {col, row};
    }
  }
  return {0, 0};
}

bool canMove(const ParkingCase& layout, const ParkingMove& move, const ParkingGrid& grid) {
  if (move.vehicle < 1 || move.vehicle > layout.vehicleCount()) return false;
  const Vehicle& v = layout.vehicle(move.vehicle);
  if (v.horizontal() != isHorizontal(move.direction)) return false;
  const auto [col, row] = findVehicle(move.vehicle, grid);
  if (col == 0) return false;
  const int sign = move.direction == Drive::Left || move.direction == Drive::Up ? -1 : 1;
  const int front = sign < 0 ? 0 : v.length - 1;  // the cell beyond which the car enters new ones
  for (int k = 1; k <= move.count; ++k) {
    const int c = v.horizontal() ? col + front + sign * k : col;
    const int r = v.horizontal() ? row : row + front + sign * k;
    if (!ParkingGrid::contains(c, r) || grid.at(c, r) != 0) return false;
  }
  return true;
}

bool applyMove(const ParkingCase& layout, const ParkingMove& move, ParkingGrid& grid) {
  if (!canMove(layout, move, grid)) return false;
  const Vehicle& v = layout.vehicle(move.vehicle);
  const int sign = move.direction == Drive::Left || move.direction == Drive::Up ? -1 : 1;
  for (int k = 0; k < move.count; ++k) {
    const auto [col, row] = findVehicle(move.vehicle, grid);
    const int enter = sign < 0 ? -1 : v.length, leave = sign < 0 ? v.length - 1 : 0;
    const Step step =
        v.horizontal() ? Step{col + enter, row, col + leave, row} : Step{col, row + enter, col, row + leave};
    moveOneCell(layout, grid, move.vehicle, step);
  }
  return true;
}

std::string encodeState(const ParkingCase& layout, const ParkingGrid& grid) {
  std::string state(static_cast<std::size_t>(layout.vehicleCount()), ' ');
  for (int col = 1; col <= kParkingSide; ++col) {
    for (int row = 1; row <= kParkingSide; ++row) {
      const int c = grid.at(col, row);
      if (c == 0 || c > layout.vehicleCount()) continue;
      char& letter = state[static_cast<std::size_t>(c - 1)];
      if (letter == ' ') letter = static_cast<char>('A' - 1 + (layout.vehicle(c).horizontal() ? col : row));
    }
  }
  return state;
}

std::int32_t stateHash(std::string_view state) {
  std::uint32_t h = 0;
  for (const char c : state) h = h * 4u + static_cast<std::uint32_t>(static_cast<unsigned char>(c) - 64);
  return static_cast<std::int32_t>(h);
}

ParkingSolution solveParking(const ParkingCase& start, const std::function<bool()>& poll) {
  ParkingSolution result;
  if (start.target < 1 || start.target > start.vehicleCount()) return result;
  std::vector<Node> nodes{{start.grid}};
  std::unordered_map<std::string, int, StateHasher> seen{{encodeState(start, start.grid), 0}};
  for (std::size_t next = 0; next < nodes.size(); ++next) {
    if (poll && !poll()) {
      result.end = SearchEnd::Stopped;
      break;
    }
    const ParkingGrid grid = nodes[next].grid;
    if (findVehicle(start.target, grid) == std::pair{start.exitCol, start.exitRow}) {
      result.end = SearchEnd::Solved;
      result.moves = movesOf(nodes, static_cast<int>(next));
      compactSolution(start, result.moves);
      break;
    }
    for (int x = 1; x <= kParkingSide; ++x) {
      for (int y = 1; y <= kParkingSide; ++y) {
        if (grid.at(x, y) != 0) continue;
        movesInto(start, grid, x, y, [&](int vehicle, Drive direction, const Step& step) {
          Node child{grid, static_cast<int>(next), vehicle, direction};
          moveOneCell(start, child.grid, vehicle, step);
          if (seen.try_emplace(encodeState(start, child.grid), static_cast<int>(nodes.size())).second)
            nodes.push_back(child);
        });
      }
    }
  }
  result.positions = static_cast<int>(nodes.size());
  return result;
}

void compactSolution(const ParkingCase& start, std::vector<std::string>& moves) {
  ParkingGrid g = start.grid;
  std::size_t i = 0;
  while (i + 3 <= moves.size()) {
    const auto s1 = ParkingMove::parse(moves[i]), s2 = ParkingMove::parse(moves[i + 1]),
               s3 = ParkingMove::parse(moves[i + 2]);
    if (!s1 || !s2 || !s3) return;
    ParkingMove first = *s1;
    if (s1->vehicle == s3->vehicle && s1->direction == s3->direction) {
      const ParkingMove merged{s3->vehicle, s3->direction, s1->count + s3->count};
      ParkingGrid trial = g;
      if (canMove(start, *s2, trial)) {
        applyMove(start, *s2, trial);
        if (canMove(start, merged, trial)) {
          moves[i + 2] = merged.text();
          moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(i));
          continue;
        }
      } else if (canMove(start, merged, trial)) {
        applyMove(start, merged, trial);
        if (canMove(start, *s2, trial)) {
          moves[i] = merged.text();
          moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(i + 2));
          first = merged;
        }
      }
    }
    applyMove(start, first, g);
    ++i;
  }
  // Joining may have brought two moves of one car in one direction together.
  for (std::size_t k = 1; k < moves.size();) {
    const auto a = ParkingMove::parse(moves[k - 1]), b = ParkingMove::parse(moves[k]);
    if (a && b && a->vehicle == b->vehicle && a->direction == b->direction) {
      moves[k - 1] = ParkingMove{a->vehicle, a->direction, a->count + b->count}.text();
      moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(k));
    } else {
      ++k;
    }
  }
}

int cellsMoved(const std::vector<std::string>& moves) {
  int cells = 0;
  for (const std::string& text : moves) {
    if (const auto move = ParkingMove::parse(text)) cells += move->count;
  }
  return cells;
}

}  // namespace puzzles

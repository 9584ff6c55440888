#include "puzzles/solitaire/peg_board.h"

#include <stdexcept>

#include "platform/format.h"

namespace puzzles {
namespace {

constexpr std::array<base::Cell, 4> kDirections = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};  // up, right, down, left

base::Cell step(base::Cell cell, base::Cell direction, int times) {
  return {cell.column + times * direction.column, cell.row + times * direction.row};
}

}  // namespace

// clang-format off
const std::array<PegStart, 7> kPegStarts = {{
    {"Kreuz",       {"..ooo..", "..oXo..", "ooXXXoo", "oooXooo", "oooXooo", "..ooo..", "..ooo.."}},
    {"Plus",        {"..ooo..", "..oXo..", "oooXooo", "oXXXXXo", "oooXooo", "..oXo..", "..ooo.."}},
    {"Feuerstelle", {"..XXX..", "..XXX..", "ooXXXoo", "ooXoXoo", "ooooooo", "..ooo..", "..ooo.."}},
    {"Pfeil",       {"..oXo..", "..XXX..", "oXXXXXo", "oooXooo", "oooXooo", "..XXX..", "..XXX.."}},
    {"Diamant",     {"..oXo..", "..XXX..", "oXXXXXo", "XXXoXXX", "oXXXXXo", "..XXX..", "..oXo.."}},
    {"Pyramide",    {"..ooo..", "..oXo..", "ooXXXoo", "oXXXXXo", "XXXXXXX", "..ooo..", "..ooo.."}},
    {"Solitaire",   {"..XXX..", "..XXX..", "XXXXXXX", "XXXoXXX", "XXXXXXX", "..XXX..", "..XXX.."}},
}};
// clang-format on

PegBoard PegBoard::fromRows(const std::array<std::string_view, kSize>& rows) {
  PegBoard board;
  for (int row = 0; row < kSize; ++row) {
    if (rows[row].size() != kSize) throw std::invalid_argument("a row of seven cells");
    for (int column = 0; column < kSize; ++column) {
      switch (rows[row][column]) {
        case 'X': board.cell({column, row}) = Hole::Peg; break;
        case 'o': board.cell({column, row}) = Hole::Empty; break;
        case '.': board.cell({column, row}) = Hole::None; break;
        default: throw std::invalid_argument("a cell is X, o or .");
      }
    }
  }
  return board;
}

bool PegBoard::contains(base::Cell cell) {
  return cell.column >= 0 && cell.column < kSize && cell.row >= 0 && cell.row < kSize;
}

Hole PegBoard::at(base::Cell cell) const {
  return contains(cell) ? cells_[cell.row * kSize + cell.column] : Hole::None;
}

int PegBoard::pegCount() const {
  int count = 0;
  for (const Hole hole : cells_) count += hole == Hole::Peg;
  return count;
}

std::optional<PegJump> PegBoard::jumpBetween(base::Cell from, base::Cell to) const {
  const int columns = to.column - from.column, rows = to.row - from.row;
  const bool straight = (columns == 0 && (rows == 2 || rows == -2)) || (rows == 0 && (columns == 2 || columns == -2));
  const PegJump jump{from, to};
  if (!straight || at(from) != Hole::Peg || at(jump.over()) != Hole::Peg || at(to) != Hole::Empty) return std::nullopt;
  return jump;
}

std::vector<PegJump> PegBoard::jumps() const {
  std::vector<PegJump> found;
  for (int column = 0; column < kSize; ++column) {
    for (int row = kSize - 1; row >= 0; --row) {
      const base::Cell from{column, row};
      for (const base::Cell direction : kDirections) {
        if (const auto jump = jumpBetween(from, step(from, direction, 2))) found.push_back(*jump);
      }
    }
  }
  return found;
}

bool PegBoard::canMove() const { return !jumps().empty(); }

bool PegBoard::solved() const { return pegCount() == 1 && at(kCentre) == Hole::Peg; }

void PegBoard::jump(const PegJump& jump) {
  cell(jump.from) = Hole::Empty;
  cell(jump.over()) = Hole::Empty;
  cell(jump.to) = Hole::Peg;
}

void PegBoard::unjump(const PegJump& jump) {
  cell(jump.from) = Hole::Peg;
  cell(jump.over()) = Hole::Peg;
  cell(jump.to) = Hole::Empty;
}

PegBoard PegBoard::after(const PegJump& jump) const {
  PegBoard next = *this;
  next.jump(jump);
  return next;
}

void PegBoard::cycle(base::Cell at) {
  if (!contains(at)) return;
  Hole& hole = cell(at);
  hole = hole == Hole::Empty ? Hole::Peg : hole == Hole::Peg ? Hole::None : Hole::Empty;
}

std::uint64_t PegBoard::pegMask() const {
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i] == Hole::Peg) mask |= std::uint64_t{1} << i;
  }
  return mask;
}

std::string jumpText(const PegJump& jump) {
  return fmt::format("Zug von ({},{}) nach ({},{})", jump.from.column + 1, jump.from.row + 1, jump.to.column + 1,
                     jump.to.row + 1);
}

std::string endOfGameText(const PegBoard& board) {
  const int pegs = board.pegCount();
  const std::string_view judgement = pegs > 3         ? "Nicht besonders gut!"
                                     : pegs > 1       ? "Nicht schlecht!"
                                     : board.solved() ? "Gratulation!"
                                                      : "Keine Lösung gefunden!";
  return fmt::format("Kein Zug mehr möglich. Du hast {} Steine übrig!\n{}", pegs, judgement);
}

}  // namespace puzzles

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "puzzles/straights/cell_grid.h"

namespace puzzles {

/// A Str8ts task: white cells that form streets of consecutive digits in any order, black cells that split them and
/// may carry a digit that their row and column lack. Digits in a row or a column differ. [column][row], from 0.
struct Str8tsTask {
  enum Cell : char { Open = '#', Given = 'w', Black = 's' };
  std::array<std::array<int, 9>, 9> solution{};  ///< The digit of a white cell; the clue of a black one, or 0.
  std::array<std::array<char, 9>, 9> type{};     ///< Open, Given or Black.

  bool black(int c, int r) const { return type[c][r] == Black; }
  friend bool operator==(const Str8tsTask&, const Str8tsTask&) = default;
};

/// The list "str8ts": line 0 the number of tasks, task k after the line "[k": nine solution lines, then nine lines
/// of cell types. Nothing, with a German message, when the task is missing or damaged.
std::optional<Str8tsTask> readStr8tsTask(const std::vector<std::string>& lines, int k, std::string& error);
std::vector<std::string> str8tsLines(const Str8tsTask& task, int k);
/// The number of tasks that line 0 gives.
int str8tsCount(const std::vector<std::string>& lines);

/// Whether a filled grid keeps the rules: distinct digits in rows and columns, with the black cells' clues, and
/// streets of consecutive digits.
bool followsStr8tsRules(const Str8tsTask& task);
/// The fillings of the open cells that keep the rules, counted up to `limit`.
int countStr8tsSolutions(const Str8tsTask& task, int limit = 2);
/// A task with one solution: a pattern of black cells, symmetric about the centre, streets filled at random, clues
/// on about half of the black cells, and as few givens as keep the solution single.
Str8tsTask makeStr8tsTask(platform::Random& random);

/// Puts a task into the grid of the window: open cells note every digit, the others show theirs.
void loadStr8ts(const Str8tsTask& task, CellGrid& grid);
/// Replaces every digit v by 10 - v, which keeps a Str8ts valid.
void zehnerkomplement(CellGrid& grid);

}  // namespace puzzles

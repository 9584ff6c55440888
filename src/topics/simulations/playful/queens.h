#pragma once

#include <functional>
#include <string>
#include <vector>

namespace topics::simulations {

/// A placement of queens, one per row from the top: the column of each row's queen, from 1.
using QueenPlacement = std::vector<int>;

/// What a search for queen placements reports.
struct QueenCount {
  long long count = 0;             ///< placements found, mirror images included
  std::vector<std::string> lines;  ///< sorted, at most `kMaxQueenLines`; empty unless asked for
  bool stopped = false;
};

constexpr long long kMaxQueenLines = 100000;

/// A placement as text, one character per row: columns 1 to 9 as digits, 10 to 16 as "A" to "G".
std::string queenLine(const QueenPlacement& placement);
/// The columns of a line, from 0; a character that names no column gives -1.
std::vector<int> queenColumns(const std::string& line);

/// Every way to place `n` (4..16) queens that do not attack each other, or, with `superqueens`, that are also no
/// knight's move apart. Only the left half of the first row is searched; each placement found counts with its mirror
/// image. `found` is told every placement searched, with the count so far, and `keepGoing` is asked every few thousand
/// steps of the search whether to go on.
QueenCount searchQueens(int n, bool superqueens, bool withLines,
                        const std::function<void(const QueenPlacement&, long long)>& found,
                        const std::function<bool()>& keepGoing);

/// For each queen of a board (true where one stands, by column and row), whether another attacks it: in its row, its
/// column or a diagonal, or with `superqueens` also from a knight's move away.
std::vector<std::vector<bool>> attackedQueens(const std::vector<std::vector<bool>>& queens, bool superqueens);

}  // namespace topics::simulations

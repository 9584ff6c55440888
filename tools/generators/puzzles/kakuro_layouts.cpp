// "kakuro": forty Kakuro layouts of 7 x 7 to 10 x 10 cells, symmetric under a half turn, drawn from a fixed seed.
// The window fills a layout with new digits in every game; each layout here was filled several times with sums that
// leave one solution, which the window's own solver proves.

#include <algorithm>

#include "generators/generator.h"
#include "platform/error.h"
#include "puzzles/gridpuzzles/fill_search.h"
#include "puzzles/gridpuzzles/kakuro.h"

namespace tools {
namespace {

constexpr int kLongestRun = 7;
constexpr long long kTrialChecks =
    100;  ///< Stop checks, one per 1024 steps of the solver, allowed for all trial games.
constexpr int kTrialGames = 8;

struct Size {
  int columns, rows, layouts;
};
constexpr Size kSizes[] = {{7, 7, 8}, {8, 8, 10}, {9, 9, 11}, {10, 10, 11}};

/// The length of the run across or down through a white cell.
int runLength(const puzzles::Grid& white, int column, int row, base::Cell step) {
  int length = 1;
  for (int c = column + step.column, r = row + step.row; white.at(c, r); c += step.column, r += step.row) ++length;
  for (int c = column - step.column, r = row - step.row; white.at(c, r); c -= step.column, r -= step.row) ++length;
  return length;
}

bool openBlock(const puzzles::Grid& white, int column, int row) {
  for (int c = column; c < column + 3; ++c) {
    for (int r = row; r < row + 3; ++r) {
      if (!white.at(c, r)) return false;
    }
  }
  return true;
}

/// Blackens a cell and its partner under the half turn of the cells inside the border.
void blacken(puzzles::Grid& white, int columns, int rows, int column, int row) {
  white.at(column, row) = 0;
  white.at(columns + 2 - column, rows + 2 - row) = 0;
}

/// Whether a cell lies in a run that is too long or in a white block of 3 x 3 cells, which lets too many fillings
/// meet the same sums.
bool crowded(const puzzles::Grid& white, int column, int row) {
  if (runLength(white, column, row, {1, 0}) > kLongestRun || runLength(white, column, row, {0, 1}) > kLongestRun)
    return true;
  for (int c = column - 2; c <= column; ++c) {
    for (int r = row - 2; r <= row; ++r) {
      if (openBlock(white, c, r)) return true;
    }
  }
  return false;
}

/// Whether the white neighbours of a cell that was just blackened still lie in runs of two cells at least, and the
/// white cells hang together.
bool sound(const puzzles::Grid& white, base::Cell blackened) {
  for (const base::Cell step : {base::Cell{1, 0}, base::Cell{-1, 0}, base::Cell{0, 1}, base::Cell{0, -1}}) {
    const int c = blackened.column + step.column, r = blackened.row + step.row;
    if (white.at(c, r) && (runLength(white, c, r, {1, 0}) < 2 || runLength(white, c, r, {0, 1}) < 2)) return false;
  }
  return true;
}

/// Starts with every cell inside the border white and blackens crowded cells, with their partners, in random order
/// wherever that leaves the layout sound, until none is crowded; false where it gets stuck.
bool blackenCrowded(puzzles::Grid& white, int columns, int rows, platform::Random& random) {
  for (int c = 2; c <= columns; ++c) {
    for (int r = 2; r <= rows; ++r) white.at(c, r) = 1;
  }
  for (;;) {
    std::vector<base::Cell> cells;
    for (int c = 2; c <= columns; ++c) {
      for (int r = 2; r <= rows; ++r) {
        if (white.at(c, r) && crowded(white, c, r)) cells.push_back({c, r});
      }
    }
    if (cells.empty()) return true;
    random.shuffle(cells);
    const auto fits = std::ranges::find_if(cells, [&](const base::Cell& cell) {
      const puzzles::Grid before = white;
      blacken(white, columns, rows, cell.column, cell.row);
      const base::Cell partner{columns + 2 - cell.column, rows + 2 - cell.row};
      if (sound(white, cell) && sound(white, partner) &&
          puzzles::connected(columns, rows, [&](int c, int r) { return white.at(c, r) != 0; }))
        return true;
      white = before;
      return false;
    });
    if (fits == cells.end()) return false;
  }
}

puzzles::KakuroGame layout(const Size& size, platform::Random& random) {
  for (;;) {
    puzzles::Grid white;
    if (!blackenCrowded(white, size.columns, size.rows, random)) continue;
    puzzles::KakuroGame game{.columns = size.columns, .rows = size.rows, .white = white};
    game = puzzles::readKakuroLayout(puzzles::kakuroLayoutLines(game));
    // The window fills a layout in every game, so a layout that needs a long search is dropped.
    bool fills = true;
    long long checks = 0;
    for (int trial = 0; trial < kTrialGames && fills; ++trial) {
      try {
        puzzles::KakuroGame filled = game;
        fills = puzzles::makeKakuro(filled, random, [&] { return ++checks > kTrialChecks; });
      } catch (const platform::Error&) {
        fills = false;
      }
    }
    if (fills) return game;
  }
}

}  // namespace

void generate(const Output& output) {
  platform::Random random(112);
  platform::Lines lines;
  int number = 0;
  for (const Size& size : kSizes) number += size.layouts;
  lines.push_back(std::to_string(number));
  number = 0;
  for (const Size& size : kSizes) {
    for (int k = 0; k < size.layouts; ++k) {
      lines.push_back("[" + std::to_string(++number));
      for (const std::string& line : puzzles::kakuroLayoutLines(layout(size, random))) lines.push_back(line);
    }
  }
  lines.push_back("[");
  output.writeList("000/zulamp/kakuro", lines);
}

}  // namespace tools

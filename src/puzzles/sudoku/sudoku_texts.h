#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "puzzles/sudoku/sudoku_search.h"

namespace puzzles {

/// The texts of a sudoku field, [column][row]: empty, one digit placed, or several digits noted as candidates.
using SudokuTexts = std::array<std::array<std::string, 9>, 9>;

inline constexpr std::string_view kAllCandidates = "123456789";

/// Whether a cell holds a placed digit: one character, not a blank.
bool isPlaced(std::string_view text);
/// What a cell keeps of a typed text: the digits 1 to 9, each once, in the order typed.
std::string cellText(std::string_view typed);
/// The same for what the player typed into the field named `field`, which may part the digits by blanks or commas.
/// Any other character throws platform::ConversionError, so that "10" places no 1 and "-5" no 5.
std::string typedCellText(std::string_view typed, std::string_view field);

/// The placed digits; notes and empty cells give 0.
SudokuGrid placedDigits(const SudokuTexts& texts);
/// The grid as texts: a digit, or empty for 0.
SudokuTexts textsOf(const SudokuGrid& grid);
/// Whether no cell holds anything.
bool isBlank(const SudokuTexts& texts);

/// What the input check finds: a digit twice in a column, row or block, a full grid without one, or neither.
enum class SudokuCheck { Open, Duplicate, Solved };
SudokuCheck checkSudoku(const SudokuTexts& texts);

/// Writes the candidates of every cell that is not placed, column by column; a cell that gets one candidate counts as
/// placed for the cells after it. An empty list is written only when `writeEmpty` is set.
void fillInCandidates(SudokuTexts& texts, bool writeEmpty = false);

/// Exchanges rows and columns within their bands and stacks, whole bands and stacks, a hundred times each, and then
/// shifts the digits cyclically: the puzzle keeps its solutions, in disguise.
void shuffleSudoku(SudokuTexts& texts, platform::Random& random);

/// The drawing of a field: a 432-pixel grid, scaled down where the paint box is smaller, in the middle of the box.
struct SudokuFieldLayout {
  double left = 0, top = 0, scale = 1;

  static SudokuFieldLayout centred(ui::Size box, double xOffset = 0, double margin = 8);
  /// The cell under a point: 1-based column and row, as far as 47 pixels left of and above the grid still give 1.
  std::pair<int, int> cellAt(double x, double y) const;
  ui::Box cellBox(int column, int row) const;
};

struct SudokuFieldStyle {
  bool showNotes = true;
};

/// Draws a field: givens in navy, other digits in black, notes small in a 3 x 3 layout.
void drawSudokuField(ui::Canvas& canvas, const SudokuFieldLayout& layout, const SudokuTexts& texts,
                     const SudokuGrid& givens, const SudokuFieldStyle& style = {});

}  // namespace puzzles

#include "puzzles/sudoku/sudoku_texts.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

namespace puzzles {
namespace {

constexpr double kField = 432;
constexpr double kCell = 48;
constexpr ui::Color kNavy{0, 0, 128};
constexpr ui::Color kGrey{128, 128, 128};

int digitOf(std::string_view text) { return isPlaced(text) && text[0] >= '1' && text[0] <= '9' ? text[0] - '0' : 0; }

/// A different index of 0 to 2 than `first`.
int otherOf(int first, platform::Random& random) {
  int second = random.below(3);
  while (second == first) second = random.below(3);
  return second;
}

void swapRows(SudokuTexts& texts, int a, int b) {
  for (auto& column : texts) std::swap(column[a], column[b]);
}

void swapColumns(SudokuTexts& texts, int a, int b) { std::swap(texts[a], texts[b]); }

}  // namespace

bool isPlaced(std::string_view text) { return text.size() == 1 && text != " "; }

std::string cellText(std::string_view typed) {
  std::string digits;
  for (const char c : typed)
    if (c >= '1' && c <= '9' && digits.find(c) == std::string::npos) digits += c;
  return digits;
}

std::string typedCellText(std::string_view typed, std::string_view field) {
  if (typed.find_first_not_of("123456789 ,") != std::string_view::npos) {
    throw platform::ConversionError(
        fmt::format("{} {}: erlaubt sind die Ziffern 1 bis 9, eine als Eintrag oder mehrere als Notizen.", field,
                    base::quoted(platform::trim(typed))));
  }
  return cellText(typed);
}

SudokuGrid placedDigits(const SudokuTexts& texts) {
  SudokuGrid grid{};
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r) grid[c][r] = static_cast<std::uint8_t>(digitOf(texts[c][r]));
  return grid;
}

SudokuTexts textsOf(const SudokuGrid& grid) {
  SudokuTexts texts;
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 9; ++r) texts[c][r] = grid[c][r] == 0 ? "" : std::string(1, char('0' + grid[c][r]));
  return texts;
}

bool isBlank(const SudokuTexts& texts) {
  return std::ranges::all_of(texts, [](const auto& column) {
    return std::ranges::all_of(column, [](const std::string& text) { return text.empty() || text == " "; });
  });
}

SudokuCheck checkSudoku(const SudokuTexts& texts) {
  const SudokuGrid grid = placedDigits(texts);
  if (hasDuplicate(grid)) return SudokuCheck::Duplicate;
  return isSolvedSudoku(grid) ? SudokuCheck::Solved : SudokuCheck::Open;
}

void fillInCandidates(SudokuTexts& texts, bool writeEmpty) {
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      if (isPlaced(texts[c][r])) continue;
      std::array<bool, 10> used{};
      for (int i = 0; i < 9; ++i) {
        used[static_cast<std::size_t>(digitOf(texts[i][r]))] = true;
        used[static_cast<std::size_t>(digitOf(texts[c][i]))] = true;
        used[static_cast<std::size_t>(digitOf(texts[c / 3 * 3 + i % 3][r / 3 * 3 + i / 3]))] = true;
      }
      std::string free;
      for (int d = 1; d <= 9; ++d)
        if (!used[static_cast<std::size_t>(d)]) free += char('0' + d);
      if (!free.empty() || writeEmpty) texts[c][r] = free;
    }
  }
}

void shuffleSudoku(SudokuTexts& texts, platform::Random& random) {
  for (int round = 0; round < 100; ++round) {
    for (int t = 0; t < 3; ++t) {
      const int r1 = random.below(3);
      swapRows(texts, 3 * t + r1, 3 * t + otherOf(r1, random));
      const int c1 = random.below(3);
      swapColumns(texts, 3 * t + c1, 3 * t + otherOf(c1, random));
    }
    const int t1 = random.below(3), t2 = otherOf(t1, random);
    for (int i = 0; i < 3; ++i) swapRows(texts, 3 * t1 + i, 3 * t2 + i);
    const int s1 = random.below(3), s2 = otherOf(s1, random);
    for (int i = 0; i < 3; ++i) swapColumns(texts, 3 * s1 + i, 3 * s2 + i);
  }
  const int shift = random.below(8) + 1;
  for (auto& column : texts) {
    for (std::string& text : column) {
      if (const int d = digitOf(text)) text = std::string(1, char('0' + (d + shift - 1) % 9 + 1));
    }
  }
}

SudokuFieldLayout SudokuFieldLayout::centred(ui::Size box, double xOffset, double margin) {
  const double width = box.width, height = box.height;
  const double room = std::min(width - 2 * std::abs(xOffset), height) - 2 * margin;
  const double scale = std::clamp(room / kField, 0.3, 1.6);
  return {std::floor((width - kField * scale) / 2 + xOffset * scale), std::floor((height - kField * scale) / 2), scale};
}

std::pair<int, int> SudokuFieldLayout::cellAt(double x, double y) const {
  // Truncated toward zero, so that a little left of or above the grid still counts as the first column or row.
  return {static_cast<int>((x - left) / (kCell * scale)) + 1, static_cast<int>((y - top) / (kCell * scale)) + 1};
}

ui::Box SudokuFieldLayout::cellBox(int column, int row) const {
  const double x = left + kCell * scale * column, y = top + kCell * scale * row;
  return {x, y, x + kCell * scale, y + kCell * scale};
}

void drawSudokuField(ui::Canvas& canvas, const SudokuFieldLayout& layout, const SudokuTexts& texts,
                     const SudokuGrid& givens, const SudokuFieldStyle& style) {
  const auto saved = canvas.save();
  canvas.translate({layout.left, layout.top});
  canvas.scale(layout.scale);
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const double x = kCell * c, y = kCell * r;
      canvas.pen = {kGrey, 1};
      canvas.brush = ui::Brush(ui::kWhite);
      canvas.rectangle({x, y, x + kCell + 1, y + kCell + 1});
      const std::string& text = texts[c][r];
      canvas.brush = ui::Brush::clear();
      canvas.font = ui::Font{.name = "Verdana", .size = 24};
      canvas.font.color = givens[c][r] != 0 ? kNavy : ui::kBlack;
      if (text.size() == 1) {
        canvas.textRect({x, y, x + kCell, y + kCell}, text);
      } else if (style.showNotes && !text.empty()) {
        canvas.font.size = 8;
        for (int d = 1; d <= 9; ++d) {
          if (text.find(char('0' + d)) == std::string::npos) continue;
          canvas.textOut(x + 5 + 10 * ((d - 1) % 3) + 2, y + 2 + 11 * ((d - 1) / 3) + 1, std::string(1, char('0' + d)));
        }
      }
    }
  }
  canvas.pen = {ui::kBlack, 2};
  for (const double at : {144.0, 288.0}) {
    canvas.line({at, 0}, {at, kField + 1});
    canvas.line({0, at}, {kField, at});
  }
  canvas.pen = {kNavy, 3};
  canvas.brush = ui::Brush::clear();
  canvas.rectangle({-1, -1, kField + 2, kField + 2});
}

}  // namespace puzzles

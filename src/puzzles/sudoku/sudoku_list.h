#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzles/sudoku/sudoku_texts.h"

namespace puzzles {

/// The text list "sudoku": line 0 the number of puzzles, then per puzzle a header line beginning with "[", nine row
/// lines of up to nine fields separated by ",", and a rating line whose first character is dropped.
class SudokuList {
 public:
  SudokuList() = default;
  explicit SudokuList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  /// The number that line 0 gives, bounded by the headers that are there.
  int count() const;
  /// Reads puzzle k (from 1) over the rows of `texts`: rows whose line is empty or begins with ";" keep what they
  /// held. False, with a German message, for a number beyond the list or a damaged entry; `texts` is then unchanged.
  bool load(int k, SudokuTexts& texts, int& rating, std::string& error) const;

 private:
  std::vector<std::string> lines_;
};

/// The word for a rating: examples and random puzzles have their own bounds for "leicht" and "normal".
std::string_view ratingWord(int rating, bool example);
/// The status text of a rating.
std::string ratingText(int rating, bool example);
/// The rating line: its first character dropped, then blanks, an optional sign and the leading digits; 0 without.
int readRating(std::string_view line);

/// The part of a line before the first separator, which is taken off the line with it.
std::string feldabtrennen(std::string& line, char separator);

/// Reads up to nine row lines by the rules of the list into rows of `texts`. A field is empty, a digit 1 to 9, or a
/// note of several different digits; anything else refuses all the lines, with a German message, and leaves
/// `texts` unchanged.
bool readSudokuRows(const std::vector<std::string>& lines, std::size_t first, SudokuTexts& texts, std::string& error);

/// The lines of a ".sud" file: nine rows of nine fields; a note of more than two digits is left out.
std::vector<std::string> sudFileLines(const SudokuTexts& texts);
/// Reads a ".sud" file into a field that starts empty. A file of fewer than nine lines, or a row of fewer than nine
/// fields, has been cut short and is refused.
std::optional<SudokuTexts> readSudFile(const std::vector<std::string>& lines, std::string& error);

}  // namespace puzzles

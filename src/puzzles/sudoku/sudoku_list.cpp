#include "puzzles/sudoku/sudoku_list.h"

#include <algorithm>
#include <charconv>

namespace puzzles {
namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

/// A field as a cell text, or nothing when it is neither empty, a digit, nor a note of different digits.
std::optional<std::string> fieldText(std::string_view field) {
  const std::string_view text = trimmed(field);
  if (text.empty()) return std::string();
  if (cellText(text) != text) return std::nullopt;
  return std::string(text);
}

}  // namespace

int SudokuList::count() const {
  if (lines_.empty()) return 0;
  const int stated = readRating(" " + lines_.front());
  const auto headers =
      std::count_if(lines_.begin() + 1, lines_.end(), [](const std::string& line) { return line.starts_with('['); });
  return std::clamp(stated, 0, static_cast<int>(headers));
}

bool SudokuList::load(int k, SudokuTexts& texts, int& rating, std::string& error) const {
  int seen = 0;
  for (std::size_t i = 1; i < lines_.size(); ++i) {
    if (!lines_[i].starts_with('[') || ++seen != k) continue;
    if (i + 10 >= lines_.size()) break;
    if (!readSudokuRows(lines_, i + 1, texts, error)) return false;
    rating = readRating(lines_[i + 10]);
    return true;
  }
  error = "Die Sudoku-Liste enthält keine Aufgabe " + std::to_string(k) + ".";
  return false;
}

std::string_view ratingWord(int rating, bool example) {
  if (rating >= 0 && rating <= (example ? 4 : 5)) return "leicht";
  if (rating >= 0 && rating <= (example ? 15 : 20)) return "normal";
  if (rating >= 0 && rating <= 100) return "mittelschwer";
  if (rating >= 0 && rating <= 200) return "schwer";
  return "sehr schwer";
}

std::string ratingText(int rating, bool example) {
  return "Das Problem wird als " + std::string(ratingWord(rating, example)) + " eingestuft";
}

int readRating(std::string_view line) {
  if (line.empty()) return 0;
  line.remove_prefix(1);
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  bool negative = false;
  if (!line.empty() && (line.front() == '-' || line.front() == '+')) {
    negative = line.front() == '-';
    line.remove_prefix(1);
  }
  int value = 0;
  const auto [end, status] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (status != std::errc()) return status == std::errc::result_out_of_range ? (negative ? -1 : 1'000'000) : 0;
  return negative ? -value : value;
}

std::string feldabtrennen(std::string& line, char separator) {
  const std::size_t at = line.find(separator);
  std::string field = line.substr(0, at);
  line = at == std::string::npos ? std::string() : line.substr(at + 1);
  return field;
}

bool readSudokuRows(const std::vector<std::string>& lines, std::size_t first, SudokuTexts& texts, std::string& error) {
  SudokuTexts read = texts;
  int row = 0;
  for (std::size_t i = first; i < first + 9 && i < lines.size(); ++i) {
    std::string line(trimmed(lines[i]));
    if (line.empty() || line.starts_with(';')) continue;
    for (int c = 0; c < 9; ++c) {
      const std::optional<std::string> text = fieldText(feldabtrennen(line, ','));
      if (!text) {
        error = "Zeile " + std::to_string(i - first + 1) + ", Feld " + std::to_string(c + 1) +
                ": Erlaubt sind nur die Ziffern 1 bis 9.";
        return false;
      }
      read[c][row] = *text;
    }
    if (!trimmed(line).empty()) {
      error = "Zeile " + std::to_string(i - first + 1) + " hat mehr als neun Felder.";
      return false;
    }
    ++row;
  }
  texts = read;
  return true;
}

std::vector<std::string> sudFileLines(const SudokuTexts& texts) {
  std::vector<std::string> lines;
  for (int r = 0; r < 9; ++r) {
    std::string line;
    for (int c = 0; c < 9; ++c) {
      const std::string_view text = trimmed(texts[c][r]);
      if (c > 0) line += ',';
      if (text.size() <= 2) line += text;
    }
    lines.push_back(line);
  }
  return lines;
}

std::optional<SudokuTexts> readSudFile(const std::vector<std::string>& lines, std::string& error) {
  if (lines.size() > 9 &&
      std::any_of(lines.begin() + 9, lines.end(), [](const std::string& line) { return !trimmed(line).empty(); })) {
    error = "Eine Sudoku-Datei hat neun Zeilen.";
    return std::nullopt;
  }
  // Saving writes nine rows of nine fields, so a file with less has been cut short.
  if (lines.size() < 9) {
    error = "Sie endet nach " + std::to_string(lines.size()) + " von neun Zeilen.";
    return std::nullopt;
  }
  for (std::size_t i = 0; i < 9; ++i) {
    const std::string_view line = trimmed(lines[i]);
    if (!line.empty() && !line.starts_with(';') && std::ranges::count(line, ',') < 8) {
      error = "Zeile " + std::to_string(i + 1) + " hat weniger als neun Felder.";
      return std::nullopt;
    }
  }
  SudokuTexts texts;
  if (!readSudokuRows(lines, 0, texts, error)) return std::nullopt;
  // The writer keeps a digit or a note of two; a longer note, which it leaves out, would be lost at the next saving.
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (texts[c][r].size() > 2) {
        error = "Zeile " + std::to_string(r + 1) + ", Feld " + std::to_string(c + 1) +
                ": Ein Feld hält eine Ziffer oder die Notiz von zwei Ziffern.";
        return std::nullopt;
      }
    }
  }
  return texts;
}

}  // namespace puzzles

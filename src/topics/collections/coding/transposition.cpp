#include "topics/collections/coding/transposition.h"

namespace topics::collections {
namespace {

bool fits(std::string_view text, int columns, int rows) {
  return columns > 0 && rows > 0 && text.size() == static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
}

/// Where the character at `index` of the matrix read row by row stands when it is read column by column.
std::size_t columnIndex(std::size_t index, int columns, int rows) {
  const auto width = static_cast<std::size_t>(columns);
  return (index % width) * static_cast<std::size_t>(rows) + index / width;
}

}  // namespace

std::string matrixkodieren(std::string_view text, int columns, int rows) {
  std::string result(text);
  if (!fits(text, columns, rows)) return result;
  for (std::size_t i = 0; i < text.size(); ++i) result[columnIndex(i, columns, rows)] = text[i];
  return result;
}

std::string matrixdekodieren(std::string_view text, int columns, int rows) {
  std::string result(text);
  if (!fits(text, columns, rows)) return result;
  for (std::size_t i = 0; i < text.size(); ++i) result[i] = text[columnIndex(i, columns, rows)];
  return result;
}

}  // namespace topics::collections

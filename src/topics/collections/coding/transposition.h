#pragma once

#include <string>
#include <string_view>

namespace topics::collections {

/// The column transposition of the matrix cipher: the text, written row by row into a matrix of `columns` columns
/// and `rows` rows, read out column by column. The text must have `columns` times `rows` characters (bytes); the
/// caller pads it. A text of another length, or a matrix without cells, comes back unchanged.
std::string matrixkodieren(std::string_view text, int columns, int rows);
/// Undoes `matrixkodieren` for the same matrix.
std::string matrixdekodieren(std::string_view text, int columns, int rows);

}  // namespace topics::collections

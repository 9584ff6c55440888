#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace topics::collections {

// The columnar transposition of the Hebrew method.

/// A text in the matrix of `columns` columns: its bytes in code page 1252 without line breaks, padded with blanks
/// to whole rows.
struct TranspositionMatrix {
  std::string cells;
  int columns = 1;
  int rows = 0;
  int length = 0;  ///< the characters before the padding
};
TranspositionMatrix transpositionMatrix(std::string_view text, int columns);
/// Written row by row, read column by column; and back.
std::string transpositionEncode(const TranspositionMatrix& matrix);
std::string transpositionDecode(const TranspositionMatrix& matrix);

// Morse code and the Pollux cipher. The dot is the middle dot "·".

/// Each character's code and a blank; characters without a code leave the blank alone, "ß" is written "S S".
std::string morseEncode(std::string_view text);
/// The tokens between blanks, each looked up; "(" and ")" share a code and come back as "|".
std::string morseDecode(std::string_view morse);

/// Each dot, dash and blank replaced by a member of its group, drawn by `pick(count)`: digits, or capital letters.
std::string polluxEncode(std::string_view morse, bool letters, const std::function<int(int count)>& pick);
/// The Morse signs of a Pollux text of either code: every other character is a blank.
std::string polluxToMorse(std::string_view cipher);

}  // namespace topics::collections

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace topics::collections {

/// The four ways of the Vigenère page to turn a plain letter and a key letter into a cipher letter.
enum class VigenereMethod {
  FromOne,   ///< A shifts by 1, B by 2, ...
  FromZero,  ///< A shifts by 0, B by 1, ...
  Caesar,    ///< one shift of 0 to 26 for all letters, typed as a number
  Xor,       ///< the exclusive or of the two character codes
};

/// One table of eight rows, each a caption and a cell for every character.
struct VigenereTable {
  std::array<std::string, 8> captions;
  std::array<std::vector<std::string>, 8> cells;
};

/// Both tables: how the plain text is enciphered, and how the cipher text is deciphered again.
struct VigenereTables {
  VigenereTable encipher;
  VigenereTable decipher;
  std::string cipherText;  ///< The enciphered characters, as they stand in the last row of the first table.
};

/// The preset plain text, used while the field is empty.
inline constexpr std::string_view kVigenerePlainText = "KORBWEIDEN";

/// The code numbers of the Caesar method: the shifts 0 to 26.
inline constexpr int kCaesarLargestShift = 26;

/// The tables for the first `columns` characters of the plain text. The characters are the bytes of code page 1252,
/// their codes the byte values; the key repeats as often as needed, and only one wrap-around of 26 is applied, so that
/// characters other than A to Z move like letters. For the Caesar method the key is the shift, a whole number from 0 to
/// 26; any other key throws a `platform::ConversionError`. With no columns the tables have their captions alone.
VigenereTables vigenereTables(std::string_view plainText, std::string_view key, VigenereMethod method, int columns);

/// The character of a code as it is shown in a cell: control codes as their visible pictures.
std::string characterOfCode(int code);

}  // namespace topics::collections

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace topics::explanations {

/// The largest number shown: 99999 in a wide main window, else 60000.
int largestNumeral(bool wide);

/// How a row shows its number: as a text, or in a picture drawn by code.
enum class NumeralKind { Text, Maya, Fingers, Postcode, Semaphore, Hieratic };

/// One row of the numeral scripts: its name and the way it writes a whole number from 0 to 99999.
struct NumeralRow {
  std::string_view caption;
  NumeralKind kind = NumeralKind::Text;
  std::string (*text)(int n) = nullptr;  ///< for text rows: the number in the script, empty where it has no sign
  double size = 22;                      ///< font size of the text
};

/// The rows of a page, 0 or 1, and column 0 (left) or 1 (right); page 0 has the full-width top row as column 2.
std::span<const NumeralRow> numeralRows(int page, int column);

// The texts of single scripts, for the rows and their tests.
std::string oldGreekText(int n);
std::string atticText(int n);
std::string koreanText(int n);
std::string manchuText(int n);
std::string sanskritText(int n);
std::string hebrewText(int n);
std::string armenianText(int n);
std::string gothicText(int n);
std::string oldHungarianText(int n);
std::string oldSouthArabianText(int n);
std::string cuneiformText(int n);
std::string morseText(int n);
std::string dualText(int n);
/// The Maya numerals in pure base 20, as they counted things other than days: every place has twenty digits.
std::string mayaVigesimalText(int n);

/// The five bars of a decimal digit in the postal bar code, '1' for a long bar and '0' for a short one.
std::string_view postcodeBars(int digit);

/// The positions of the two arms for a decimal digit in flag semaphore, in eighths of a turn clockwise (as seen by the
/// reader) from straight down: 1 to 9 are the letters A to I, 0 is the letter K.
std::pair<int, int> semaphoreArms(int digit);

/// The digits of the Maya long count, most significant first: units, twenties and, in base 20, the multiples of 360;
/// at least three places.
std::vector<int> mayaPlaces(int n);

}  // namespace topics::explanations

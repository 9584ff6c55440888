#pragma once

// Texts are UTF-8. Routines that speak of characters count code points, from 0; `std::string` itself counts bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Lines = std::vector<std::string>;

/// The code points of a text. A byte that is not valid UTF-8 becomes U+FFFD.
std::u32string toUtf32(std::string_view text);
std::string toUtf8(std::u32string_view characters);
std::string toUtf8(char32_t character);
bool isValidUtf8(std::string_view bytes);

std::string fromCp1252(std::string_view bytes);
/// A character that the code page lacks becomes '?'.
std::string toCp1252(std::string_view text);
/// The text of a file that may be in UTF-8 (with or without byte order mark) or in code page 1252.
std::string decodeText(std::string_view bytes);
/// The bytes of a file that is read back, as earlier versions wrote it: code page 1252 where that loses nothing and
/// reads back the same through `decodeText`, else UTF-8. Text for people is UTF-8 as it stands.
std::string encodeDataText(std::string_view text);

std::size_t characterCount(std::string_view text);
/// Up to `count` characters from character `first` on; empty beyond the end.
std::string characters(std::string_view text, std::size_t first, std::size_t count = std::string::npos);
/// The character whose encoding holds byte `at` of the text, whole, for a message about a text read byte by byte;
/// U+FFFD for a byte of no valid character.
std::string characterAt(std::string_view text, std::size_t at);
/// The place of that character in the text, counted from 1, as a message names it: "beim 3. Zeichen".
std::size_t characterPlace(std::string_view text, std::size_t at);
std::string padLeft(std::string_view text, std::size_t width, char fill = ' ');
std::string repeated(std::string_view text, std::size_t times);

/// Case mapping of Latin (with umlauts and accents) and Greek letters. "ß" stays.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
/// Searches that ignore the letter case treat "ä" and "Ä" as they treat "a" and "A"; "ß" matches only "ß".
bool containsIgnoringCase(std::string_view text, std::string_view word);
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);
/// The text with its first letter in the other case, umlauts and accents included: "ähnlich" and "Ähnlich".
std::string withFirstCaseSwapped(std::string_view text);

/// A key whose byte order is German dictionary order: case and accents ignored, "ä" as "a", "ß" as "ss".
std::string germanSortKey(std::string_view text);
/// German dictionary order; texts with equal keys are ordered by their lower-case form.
bool germanLess(std::string_view a, std::string_view b);

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// Without blanks and control characters at either end.
std::string trim(std::string_view text);
/// The text as one line of a file: each control character but the tab (line ends, NUL, escape) becomes a blank.
std::string asOneLine(std::string_view text);
/// Replaces each occurrence once, from left to right. An empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// A plain decimal number, digits with one `from` among them and a minus before, written with `to` ("0,5" gives
/// "0.5"); any other text, a list "1,2,3", a term or a date, as it is.
std::string replacedDecimalMark(std::string_view text, char from, char to);
/// All fields, empty ones too: there is always one more than there are separators.
Lines split(std::string_view text, char separator);
/// The pieces between runs of white space.
Lines splitWords(std::string_view text);
/// Lines end in LF, CR LF or CR; a line end at the very end starts no further line.
Lines splitLines(std::string_view text);
std::string join(const Lines& pieces, std::string_view separator);
/// Every line followed by `lineEnd`.
std::string joinLines(const Lines& lines, std::string_view lineEnd = "\n");

/// A whole decimal number with optional sign and surrounding blanks; nothing if malformed or out of range.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
/// A finite decimal number with comma or point and optional exponent, whatever the locale.
std::optional<long double> parseReal(std::string_view text);

/// Like the `parse` routines, but these throw a ConversionError that quotes the text.
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);
long double toReal(std::string_view text);

}  // namespace platform

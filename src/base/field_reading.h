// The one way to read what the user typed into a field. A field that takes a number either gives that number or is
// refused with one German sentence that names the field; it is never read as 0, as a default or as a clamped value
// that the field does not show.
//
//   ui::Edit sideA{P1, "Seite a", "3", ui::takesNumberAbove(0, 1e6)};
//   ...
//   const double a = base::readNumber(sideA);  // throws platform::ConversionError, which the frame shows
//
// docs/base.md says how a window uses it.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/control.h"
#include "platform/ui/grid.h"

namespace base {

/// What a field's text stands for under a rule, or why it stands for nothing.
struct FieldReading {
  double value = 0;        ///< A number; a whole number as far as a double holds it.
  std::int64_t whole = 0;  ///< A whole number, exactly.
  std::string term;        ///< A term, or the formula of a field that takes one, in capitals.
  std::string digits;      ///< A whole number of any length: its digits without leading zeros, "-" before them.
  bool empty = false;      ///< Nothing was typed into a field that may be empty.
  std::string refusal;     ///< The message for the user; empty if the text was taken.

  bool taken() const { return refusal.empty(); }
};

/// The pure core of every reader. A number is a decimal number with comma or point and perhaps an exponent, or a term
/// without x such as "2*pi" or "1/3"; a whole number may also be hexadecimal ("$1F", "0x1F"), and a term or number
/// whose value is whole. Refused are empty text, text that is none of these, values that are not finite or lie beyond
/// the doubles, values outside the rule's range, fractions where a whole number is asked for, and empty or
/// unreadable terms. A field that also takes a formula of a whole number takes any text that begins with a letter, for
/// the window to evaluate. `caption` names the field in the message; a colon or equals sign at its end is dropped.
FieldReading readFieldText(std::string_view text, const ui::FieldRule& rule, std::string_view caption);

/// A number as a file keeps it, with a decimal point or as it was typed, read as a field with `rule` reads it typed
/// with the decimal mark of the settings: so a file brings in no value that its field would refuse. Empty text is
/// refused even where the field may be left empty, since a file always holds its values.
FieldReading readStoredNumber(std::string_view text, ui::FieldRule rule, std::string_view caption);

/// How the marks in the numbers of a typed text are read. Where the decimal mark is the comma, points group thousands
/// wherever nothing else can be meant ("1.000.000", "1.234,5"), and are dropped; a single point before exactly three
/// digits ("1.000", "12.500") may mean a thousand or a decimal point, and the text is ambiguous; any other point is a
/// decimal point as in a term ("1.5", "0.125", "1.2500"). Where the decimal mark is the point, both marks are decimal
/// marks, as they always were. Digits that belong to a name ("K1") or stand before an exponent ("1.000e3") keep their
/// marks.
struct DigitGroups {
  std::string text;        ///< The text with the thousands marks dropped.
  std::string ambiguous;   ///< The first number that may be read two ways; empty if there is none.
  bool malformed = false;  ///< A number whose marks fit neither reading, such as "1.2.3" or "1.5,3".
};
DigitGroups readDigitGroups(std::string_view text);
/// Why `typed` is refused when its number `ambiguous` may be read two ways: "„1.000“ ist für Kapital nicht
/// eindeutig; das Dezimalzeichen ist das Komma (1000 oder 1,000).". `name` may be empty.
std::string ambiguityText(std::string_view typed, std::string_view ambiguous, std::string_view name);

/// Why a text longer than the field takes is refused: "„1e308“ ist für Ameisenzahl zu lang: erlaubt sind bis zu 4
/// Zeichen.".
std::string tooLongText(std::string_view typed, const ui::FieldRule& rule, std::string_view caption);

/// The caption as a message names the field: without blanks, colon or equals sign at its end.
std::string fieldName(std::string_view caption);
/// How a message names a control: by the name its rule gives, by its caption, or else by its hint.
std::string fieldName(const ui::Control& field);
/// How a message names a field after "für" or "bei": "für Seite a", and a field whose caption begins with a
/// preposition, such as "vom Datum" or "bis x1", as the input of that caption: "für die Eingabe „vom Datum“", "bei der
/// Eingabe „vom Datum“". Empty for an empty name.
std::string fieldAfter(std::string_view preposition, std::string_view name);
/// What a field's message says of a value outside its rule: "Seite a: erlaubt sind Werte über 0 bis 10^6.", and
/// "Erlaubt sind …" for an empty caption.
std::string outOfRangeText(const ui::FieldRule& rule, std::string_view caption);
/// At most about 40 characters of what was typed, in German quotation marks: "„abc“", "„12345…“".
std::string quoted(std::string_view text);
/// A bound of a range as the program writes numbers: "0", "2,5", "10^6", "-10^9".
std::string boundText(double bound);

/// A control that the user types into and that can keep a rule: Edit, ComboBox, Memo.
template <typename F>
concept TypedField = std::derived_from<F, ui::Control> && requires(const F& field) {
  { field.text() } -> std::convertible_to<std::string>;
};

/// Whether a sexagesimal text counts degrees or hours.
enum class Sexagesimal { Degrees, Hours };

namespace detail {
/// Reads `text` by `rule`, or by the field's own rule when `rule` is null, and records what was read on a field that
/// declared nothing. Throws platform::ConversionError.
FieldReading read(const ui::Control& field, const std::string& text, const ui::FieldRule* rule, ui::Takes asked);
/// Throws platform::ConversionError where `text` is longer than the field declares.
void refuseTooLong(const ui::Control& field, std::string_view text);
/// The same for a body cell of a grid, by the rule of its column.
FieldReading readCell(const ui::Grid& grid, int column, int row, const ui::FieldRule* rule, ui::Takes asked);
FieldReading readSexagesimal(const ui::Control& field, const std::string& text, Sexagesimal unit, double min,
                             double max);
/// Marks a field that shows `used` in place of `typed`, until its text changes to another one.
void markValueUsed(ui::Control& field, std::string_view typed, std::string_view used);
/// Takes the mark off a field whose text is no longer the value used: the user has typed something else.
void unmarkRetyped(const ui::Control& field, std::string_view text);
/// What a mark of a value used says, apart from the field it stands on.
struct ValueUsed {
  std::string used;
  std::string hint;
};
/// Takes the mark off the field and gives what it said, where the field's `text` is still the value used.
std::optional<ValueUsed> takeValueUsed(ui::Control& field, std::string_view text);
/// Marks the field as `mark` says, for a value that has moved there from another field.
void putValueUsed(ui::Control& field, const ValueUsed& mark);
ui::FieldRule numberRule(double min, double max, bool aboveMin = false);
ui::FieldRule wholeRule(std::int64_t min, std::int64_t max);
std::string valueText(double value);
}  // namespace detail

/// The number in a field, by the field's declaration; a field without one takes any finite number.
double readNumber(const TypedField auto& field) {
  return detail::read(field, field.text(), nullptr, ui::Takes::Number).value;
}
/// The same with a range given here, whatever the field declares.
double readNumber(const TypedField auto& field, double min, double max) {
  const ui::FieldRule rule = detail::numberRule(min, max);
  return detail::read(field, field.text(), &rule, ui::Takes::Number).value;
}
/// A number above `min`: a length, a radius, a divisor.
double readNumberAbove(const TypedField auto& field, double min, double max = std::numeric_limits<double>::max()) {
  const ui::FieldRule rule = detail::numberRule(min, max, true);
  return detail::read(field, field.text(), &rule, ui::Takes::Number).value;
}

/// The number in a field that may be left empty; nothing for an empty one.
std::optional<double> readOptionalNumber(const TypedField auto& field) {
  ui::FieldRule rule = field.fieldRule();
  if (!rule.takesNumber()) rule = {.takes = ui::Takes::Number};
  rule.mayBeEmpty = true;
  const FieldReading reading = detail::read(field, field.text(), &rule, ui::Takes::Number);
  return reading.empty ? std::nullopt : std::optional(reading.value);
}

/// The whole number in a field, by its declaration; a field without one takes any 64-bit whole number.
std::int64_t readWholeNumber(const TypedField auto& field) {
  return detail::read(field, field.text(), nullptr, ui::Takes::WholeNumber).whole;
}
std::int64_t readWholeNumber(const TypedField auto& field, std::int64_t min, std::int64_t max) {
  const ui::FieldRule rule = detail::wholeRule(min, max);
  return detail::read(field, field.text(), &rule, ui::Takes::WholeNumber).whole;
}
/// The same as an int, for the ranges that fit one.
int readInteger(const TypedField auto& field, int min, int max) {
  return static_cast<int>(readWholeNumber(field, min, max));
}
/// A whole number of any length, as its digits with a "-" before a negative one: read as every whole number is, with
/// the thousands marks of the settings ("1.000.000"), refused where those are ambiguous ("1.000"), and taking what a
/// field of a 64-bit whole number takes ("1e3", "$1F").
std::string readLongWholeNumber(const TypedField auto& field) {
  ui::FieldRule rule = field.fieldRule();
  rule.takes = ui::Takes::WholeNumber;
  rule.anyLength = true;
  return detail::read(field, field.text(), &rule, ui::Takes::WholeNumber).digits;
}

/// The term or equation in a field, in capitals, refused when it is empty or unreadable. An equation is read as its
/// two sides. For a window whose terms follow a language of their own, declare takesTerm() and check them there.
std::string readTerm(const TypedField auto& field) {
  return detail::read(field, field.text(), nullptr, ui::Takes::Term).term;
}

/// An angle or a time as users write it: a number as a number field takes it ("52,5", "-0,5", "2*pi"), or whole
/// degrees, minutes and seconds, each followed by its mark: "52°31'28\"", "-0°30'", and for hours "5h35'17\"" or
/// "5h35m17s". A colon may stand for each mark ("5:35:17", "52:31"), the mark of the last part may be left out
/// ("52°31") and a blank may follow a mark ("52° 31'"); no other character separates the parts, so "1;2" and "1 2" are
/// refused. Minutes and seconds lie below 60. Refused with the field's name are an empty text, a text that is neither,
/// and a value outside [min, max].
FieldReading readSexagesimalText(std::string_view text, Sexagesimal unit, double min, double max,
                                 std::string_view caption);

/// The angle in degrees in a field, read as readSexagesimalText() reads it.
double readAngle(const TypedField auto& field, double min, double max) {
  return detail::readSexagesimal(field, field.text(), Sexagesimal::Degrees, min, max).value;
}
/// The hours in a field, read as readSexagesimalText() reads them: a time of day, a time zone, a right ascension.
double readHours(const TypedField auto& field, double min, double max) {
  return detail::readSexagesimal(field, field.text(), Sexagesimal::Hours, min, max).value;
}

// Where a window has a value for an empty field, or brings a value into its range, the field shows the value used, and
// says so: it is tinted, and its hint reads "Verwendet wird 100 statt „250“.", until the field shows something else,
// typed by the user or written by the window.

/// Writes the value used into the field and marks it as such.
template <TypedField F>
void showValueUsed(F& field, std::string_view used) {
  const std::string typed = field.text();
  field.setText(used);
  detail::markValueUsed(field, typed, used);
}

/// Swaps the texts of two fields. A mark of a value used goes with its value, so that each field still tells what it
/// shows.
template <TypedField F>
void swapTexts(F& first, F& second) {
  // Taken off first: a change handler that reads the field would drop a mark beside a text it no longer names.
  const std::string firstText = first.text(), secondText = second.text();
  const std::optional<detail::ValueUsed> firstMark = detail::takeValueUsed(first, firstText);
  const std::optional<detail::ValueUsed> secondMark = detail::takeValueUsed(second, secondText);
  first.setText(secondText);
  second.setText(firstText);
  if (secondMark) detail::putValueUsed(first, *secondMark);
  if (firstMark) detail::putValueUsed(second, *firstMark);
}

/// The text of a field that takes any text, refused where it is longer than the field declares
/// (ui::Edit::setMaxLength).
template <TypedField F>
std::string readText(const F& field) {
  std::string text = field.text();
  detail::refuseTooLong(field, text);
  return text;
}

/// An empty field gets `fallback` written into it; anything else is read as readNumber() reads it.
template <TypedField F>
double readNumberOr(F& field, double fallback) {
  if (field.text().find_first_not_of(' ') != std::string::npos) return readNumber(field);
  showValueUsed(field, detail::valueText(fallback));
  return fallback;
}
template <TypedField F>
std::int64_t readWholeNumberOr(F& field, std::int64_t fallback) {
  if (field.text().find_first_not_of(' ') != std::string::npos) return readWholeNumber(field);
  showValueUsed(field, std::to_string(fallback));
  return fallback;
}
/// A whole number brought into [min, max], and written back when that changed it. Text that is no whole number is
/// refused.
template <TypedField F>
int readClampedInteger(F& field, int min, int max) {
  const std::int64_t typed = readWholeNumber(field, INT64_MIN, INT64_MAX);
  const int used = static_cast<int>(std::clamp<std::int64_t>(typed, min, max));
  if (used != typed) showValueUsed(field, std::to_string(used));
  return used;
}

// The body cells of a grid are read as fields are, by the rule of their column (ui::Grid::setColumnRule, or the grid's
// own declaration for every column); a message names the cell by its column's header and its row.

/// How a message names a body cell: "x in Zeile 3" by the column's header or messageName, and where the column has
/// none, or a number as its header, "Matrix A, Zeile 2, Spalte 1" with the grid's name if it has one. Rows and columns
/// are counted from the first of the body.
std::string cellName(const ui::Grid& grid, int column, int row);

/// The number in a cell, by its column's rule; a column without one takes any finite number.
double readCellNumber(const ui::Grid& grid, int column, int row);
double readCellNumber(const ui::Grid& grid, int column, int row, double min, double max);
/// The number in a cell that may be left empty; nothing for an empty one.
std::optional<double> readOptionalCellNumber(const ui::Grid& grid, int column, int row);
std::int64_t readCellWholeNumber(const ui::Grid& grid, int column, int row);
std::int64_t readCellWholeNumber(const ui::Grid& grid, int column, int row, std::int64_t min, std::int64_t max);
inline int readCellInteger(const ui::Grid& grid, int column, int row, int min, int max) {
  return static_cast<int>(readCellWholeNumber(grid, column, row, min, max));
}
/// The term or equation in a cell, in capitals, refused when it is empty or unreadable.
std::string readCellTerm(const ui::Grid& grid, int column, int row);
/// An empty cell gets `fallback` written into it; anything else is read as readCellNumber() reads it.
double readCellNumberOr(ui::Grid& grid, int column, int row, double fallback);

}  // namespace base

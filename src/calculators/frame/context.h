#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/format.h"

namespace calculators {

using Inputs = std::array<std::string, 3>;

struct Datum {
  int tag = 0;
  int monat = 0;
  int jahr = 0;
};

/// Splits "24.12.2024": day, month and year before, between and after the points. A missing piece is 0, so
/// "24.12" gives 24, 0, 12 and "2024" gives 0, 0, 2024. A piece that is no whole number ends the run with
/// "Fehlerhafte Eingabe"; whether the date exists is the caller's to ask.
Datum datumzerlegen(std::string_view text);

/// All that a calculator sees of one run: its inputs, its result lines, a progress text and the wish to stop.
class TRechenkontext {
 public:
  /// Lets the window show what there is so far, and says whether to go on.
  using Poll = std::function<bool(const TRechenkontext&)>;
  /// Thrown by `checkpoint`. The dispatcher catches it and writes "Abbruch".
  struct Stopped {};
  /// Thrown for an input whose number may be read two ways ("1.000"). The dispatcher writes `message`, which says so,
  /// above "Fehlerhafte Eingabe".
  struct Refused {
    std::string message;
  };

  explicit TRechenkontext(Inputs inputs, Poll poll = {})
      : typed_(inputs), inputs_(std::move(inputs)), poll_(std::move(poll)) {}

  /// The captions of the inputs as the page shows them ("n ="), by which a refusal names an input.
  void setCaptions(Inputs captions) { captions_ = std::move(captions); }
  /// How a message names the input: by its caption without the equals sign, or else as "Eingabe 2".
  std::string eingabename(int input) const;

  // Inputs count from 1.

  /// The text that the input shows now, which is the value used once it has been clamped or set.
  const std::string& text(int input) const { return inputs_.at(input - 1); }
  /// The text as it stood when the run began.
  const std::string& typed(int input) const { return typed_.at(input - 1); }
  void setText(int input, std::string text) { inputs_.at(input - 1) = std::move(text); }

  /// The text of the input with the points that group its thousands dropped ("1.000.000"), for a calculator that reads
  /// digits of its own: one that may mean a thousand or a decimal point ("1.000") ends the run with a line that says
  /// so, as in every input of a whole number.
  std::string ungroupedText(int input) const;

  /// Whether the input holds nothing but blanks, which some calculators take as "not given".
  bool isEmpty(int input) const;

  // An empty input reads as 0, and the input then shows the 0, so that the user sees the value used. Text that is no
  // number, or none of the kind asked for, ends the run with "Fehlerhafte Eingabe", so that nothing is computed from
  // a value the user did not type.

  /// The whole number in an input. "1e3" is one too.
  int eingabeganz(int input);
  std::int64_t eingabeganz64(int input);
  /// The input as a decimal number, also with an exponent ("1,5e-4"), or else evaluated as a term, so "2*PI" is one.
  double eingabezahl(int input);
  // A number that the quantity cannot take (a length of 0, a negative count) ends the run with a line that names the
  // input and says what it takes, "r: erlaubt sind Werte über 0.", above "Fehlerhafte Eingabe".

  /// A number from `low` to `high`.
  double eingabezahl(int input, double low, double high);
  /// A number above `low`: a length, a mass, a period.
  double eingabezahlueber(int input, double low, double high = std::numeric_limits<double>::max());
  /// A whole number from `low` to `high`: a count, an order, a size.
  std::int64_t eingabeganz64(int input, std::int64_t low, std::int64_t high);
  int eingabeganz(int input, int low, int high) { return static_cast<int>(eingabeganz64(input, low, high)); }
  /// The whole numbers that an input was read as taking, for the checks of every calculator; nothing for an input that
  /// no reader of whole numbers has read.
  struct WholeRange {
    std::int64_t low = std::numeric_limits<std::int64_t>::min();
    std::int64_t high = std::numeric_limits<std::int64_t>::max();
  };
  const std::optional<WholeRange>& wholeRange(int input) const { return wholeRanges_.at(input - 1); }
  /// An angle in degrees, as a decimal number or with its marks ("52°31'28\"", "52:31:28"), within ±`limit`.
  double eingabewinkel(int input, double limit);
  /// Whole numbers separated by commas, "8,5,3"; an empty piece is 0, and is shown as such.
  std::vector<std::int64_t> eingabeliste(int input);
  void eingabesetzen(int input, std::int64_t value) { setText(input, std::to_string(value)); }
  /// Writes `used` into the input unless the input reads as that number already ("1e3" for 1000 stays), and returns
  /// it: for a calculator that takes another value than the one typed.
  std::int64_t eingabeverwendet(int input, std::int64_t used);
  int eingabeverwendet(int input, int used) { return static_cast<int>(eingabeverwendet(input, std::int64_t{used})); }
  double eingabeverwendet(int input, double used);
  /// The whole number from `low` to `high`, written back as digits ("007" shows 7); an empty input takes the value of
  /// that range nearest to 0 and shows it. A fraction or a number beyond the range is refused with the range, never
  /// cut or moved to its end, so that nothing is computed from another number than the one typed.
  int eingabebegrenzt(int input, int low, int high) { return static_cast<int>(eingabebegrenzt64(input, low, high)); }
  std::int64_t eingabebegrenzt64(int input, std::int64_t low, std::int64_t high);
  /// The date in input 1, which is also listed as "Tag", "Monat" and "Jahr". A piece left out is 0, and the input
  /// then shows all three ("24.12" becomes "24.0.12"). A text whose pieces are no whole numbers ends the run with a
  /// line that names the input and the form of a date; whether the date exists is the caller's to ask.
  Datum eingabedatum();
  /// The pieces of the date in an input, as `datumzerlegen` splits them, refused as `eingabedatum` refuses them.
  Datum datumteile(int input) const;
  /// Ends the run with the line for a date in the input that the calendar does not have ("31.2.2023", "0.0.0"),
  /// naming the input and the dates it takes.
  [[noreturn]] void refuseDate(int input) const;

  int eingabe1ganz() { return eingabeganz(1); }
  int eingabe2ganz() { return eingabeganz(2); }
  int eingabe3ganz() { return eingabeganz(3); }
  double eingabe1zahl() { return eingabezahl(1); }
  double eingabe2zahl() { return eingabezahl(2); }
  double eingabe3zahl() { return eingabezahl(3); }
  void eingabe1setzen(std::int64_t value) { eingabesetzen(1, value); }
  void eingabe2setzen(std::int64_t value) { eingabesetzen(2, value); }
  int eingabe1begrenzt(int low, int high) { return eingabebegrenzt(1, low, high); }
  int eingabe2begrenzt(int low, int high) { return eingabebegrenzt(2, low, high); }
  int eingabe3begrenzt(int low, int high) { return eingabebegrenzt(3, low, high); }
  std::int64_t eingabe1begrenzt64(std::int64_t low, std::int64_t high) { return eingabebegrenzt64(1, low, high); }

  // Results. Tabs separate columns, which take the width they need.

  std::vector<std::string> lines;

  void ausgabezeile(std::string_view text);
  /// `ausgabezeile("{} mod {} = {}", a, m, rest)`
  template <class First, class... Rest>
  void ausgabezeile(fmt::string_view pattern, const First& first, const Rest&... rest) {
    appendFormatted(pattern, fmt::make_format_args(first, rest...));
  }
  void ausgabeleerzeile() { ausgabezeile(""); }
  void ausgabeganz(std::int64_t n);
  void ausgabetab(std::string_view text);
  void ausgabetabganz(std::int64_t n);
  void ausgabeeingerueckt(std::string_view text);
  void ausgabefehleingabe() { ausgabezeile("Fehlerhafte Eingabe"); }
  /// Says that the input is not given, "Wort fehlt.", for a calculator that computes nothing without it.
  void ausgabefehlt(int input) { ausgabezeile(eingabename(input) + " fehlt."); }
  /// Makes `text` the line with that index, or the last one.
  void ausgabeeinfuegen(std::size_t index, std::string_view text);
  /// Lines of twenty digits, in blocks of ten.
  void ausgabelangzahl(std::string_view digits);
  /// The same, with the number of digits as the list's second line.
  void ausgabelangzahlmitlaenge(std::string_view digits);

  // Long runs. Both calls cost some fifty nanoseconds.

  /// False from the moment the user has asked to stop. For a loop that writes a last word of its own.
  bool rechnungaktiv();
  /// Leaves the calculator with the line "Abbruch" if the user has asked to stop.
  void checkpoint();
  /// `checkpoint` as the callback that long routines of the number library take.
  std::function<void()> poll();
  /// A running count, shown above the results until the run ends.
  std::string progress;

 private:
  void appendFormatted(fmt::string_view pattern, fmt::format_args arguments);

  /// Ends the run with the message that the field readers give for text that is no number, or no whole one.
  [[noreturn]] void refuseText(int input, std::string_view typed, bool whole) const;
  [[noreturn]] void refuseRange(int input, double low, double high, bool above, bool whole) const;

  Inputs typed_;
  Inputs inputs_;
  Inputs captions_;
  std::array<std::optional<WholeRange>, 3> wholeRanges_;
  Poll poll_;
  bool stopped_ = false;
};

}  // namespace calculators

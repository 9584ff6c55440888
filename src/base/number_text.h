#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers to text and back. Texts for the user follow `dezimalkomma`; the routines whose names end in "p"
/// always write a point and serve texts that the program reads back.
///
/// No routine here writes a value that is not finite, nor one beyond ±10^300: so close to the end of the doubles a
/// result is what is left of an overflow rather than a number, and the next step of any calculation would leave them.
/// Such a value throws `platform::MathError` with `kOutsideTheNumbers`, which the frame shows in a message box and a
/// calculator's list as "Fehlerhafte Eingabe".
namespace base {

/// What the user reads when a result cannot be shown.
inline constexpr const char* kOutsideTheNumbers = "Das Ergebnis liegt außerhalb des Zahlenbereichs.";
/// The largest magnitude that is shown.
inline constexpr double kLargestShown = 1e300;
/// Whether the number texts write `x`: finite and at most `kLargestShown` in magnitude.
bool showable(double x);
/// `x` itself, or `platform::MathError` with `kOutsideTheNumbers` where it is not `showable`.
double shown(double x);

/// `x` rounded to `decimals` (a 5 rounds away from zero) and right-aligned to `width`; trailing zeros and a
/// trailing point are then cut, and "-0" becomes "0". Magnitudes from 1e36 on are written as " 1.0E+0040".
std::string zahlzutext(double x, int width, int decimals);
std::string zahlzutextp(double x, int width, int decimals);
/// mantissa·10^power, 1 ≤ |mantissa| < 10, for a true value beyond the doubles, with as many digits as `zahlzutext`
/// writes of magnitudes from 1e36 on, but with its power of ten written out, which tells it from what is left of an
/// overflow: "2,0·10^434" for e^1000 at width 1.
std::string largeNumberText(double mantissa, std::int64_t power, int width);
/// `x` as `zahlzutext` writes it with width 1, but from 10^15 on, where a double holds no more whole digits, as a
/// mantissa of at most `decimals` decimals and a power of ten without blanks or leading zeros: "1,5E40", which
/// reads back as typed. For results that may grow without bound.
std::string compactNumberText(double x, int decimals);
/// `compactNumberText`, and below 10^-(decimals/2), where the decimals would keep few of its digits or none, a value
/// that is not 0 as its mantissa and a negative power of ten: "1,5E-7". For a measure computed from measures typed,
/// which is never 0 when they are not.
std::string measureText(double x, int decimals);
/// `x` with all its significant digits, a point and no exponent, for a term that is computed with:
/// "0.10000000000000001".
std::string exactNumberText(double x);
/// `x` rounded to `significant` digits, which hides the noise of rounding, and like `exactNumberText` without an
/// exponent: 0.1 + 0.2 to twelve digits is "0.3", 1e-5 is "0.00001".
std::string roundedNumberText(double x, int significant);
/// `x`, finite and not 0, as mantissa·10^power with 1 ≤ |mantissa| < 10, for texts that write a power of ten.
struct PowerOfTen {
  double mantissa;
  int power;
};
PowerOfTen powerOfTen(double x);

/// `roundedNumberText` with the decimal mark: a time of "0,1235 s" to four digits.
std::string significantText(double x, int significant);
/// The fewest digits that tell `x` from its neighbouring doubles, with the decimal mark and an exponent as "E-7" or
/// "E+301": for a value that the user must tell from a close one, also at the end of the doubles. `x` is finite.
std::string distinctNumberText(double x);

/// The whole number written in `digits` (a sign, then decimal digits) divided by 10^decimals, as `zahlzutext` writes
/// it with width 1: "999999999999999,4611" for "9999999999999994611" and 4, "-0,05" for "-5" and 2, "0" for "-0".
/// For a place proven beyond the digits of a double.
std::string scaledDecimalText(std::string_view digits, int decimals);

/// The text with its decimal points as `dezimalkomma` wants them: for numbers formatted by other means.
std::string withDecimalMark(std::string text);
/// A term that the program wrote with points, as the user reads it: with the decimal mark of `withDecimalMark`. The
/// term reader takes either mark, so the term can be copied back into a term field.
std::string shownTerm(std::string term);
/// A number that a table keeps with a decimal point ("0.5", "-12.25"), with the mark of `withDecimalMark`; any other
/// text, a date or a term, as it is.
std::string storedNumberShown(std::string_view text);
/// A number that the program's own texts write as German does, with a comma ("0,5", "-2,72"), with the mark of
/// `withDecimalMark`; any other text, a list "1,2,3" or a term, as it is: for defaults, examples and data kept so.
std::string defaultNumberShown(std::string_view text);
/// `x` with exactly `decimals` decimals, so that a running value does not jump as its trailing zeros come and go; the
/// "p" form for a table or file that keeps its numbers with a point. A negative value that rounds to 0 has no sign.
std::string fixedDecimals(double x, int decimals);
std::string fixedDecimalsp(double x, int decimals);

/// An amount of money: always two decimals, rounded as `zahlzutext` rounds, "1102,50"; "-0,00" becomes "0,00".
std::string moneyText(double x);

inline std::string zahlzutext2(double x) { return zahlzutext(x, 1, 2); }
inline std::string zahlzutext4(double x) { return zahlzutext(x, 1, 4); }
inline std::string zahlzutextp2(double x) { return zahlzutextp(x, 1, 2); }
inline std::string zahlzutextp0(double x) { return zahlzutextp(x, 1, 0); }

/// An angle given in radians, shown in degrees (without the degree sign).
std::string winkelzutext(double radians, int width, int decimals);

/// Always with a sign: "+2", "-3", "+0".
std::string zahlmitvorzeichen(double x, int width, int decimals);
std::string zahlmitvorzeichenp(double x, int width, int decimals);

/// A summand with its sign; empty when it rounds to 0.
std::string summandtext(double x, int width, int decimals);
std::string summandtextp(double x, int width, int decimals);

/// A coefficient; empty when it rounds to 1.
std::string faktortext(double x, int width, int decimals);
std::string faktortextp(double x, int width, int decimals);

/// The Roman numeral of 0 to 9999, the thousands as a run of M: "MCMXCIV"; "" for 0.
std::string romanNumeral(int n);

/// (numerator/denominator)·π in lowest terms, as a teacher writes it: "0", "π", "-π", "2 π", "1/2 π", "-1/3 π". The
/// denominator is not 0.
std::string piFractionText(int numerator, int denominator);

/// A count with its noun in the number German needs: "1 Glied", "0 Glieder", "3 Glieder".
std::string anzahltext(std::int64_t count, std::string_view singular, std::string_view plural);

/// How often a root counts, as an adjective: "einfach", "doppelt", "dreifach" … "zwölffach", then "13-fach".
std::string vielfachheittext(std::int64_t k);

/// 12.5 gives 12°30'0"
std::string gradtext(double degrees);
/// 1.5 gives 1h30'0"
std::string stundentext(double hours);

/// Degrees from a decimal number with a point, or from whole degrees, minutes and seconds separated by any
/// one character each (so "12,5" is 12°5'). Nothing for anything else.
std::optional<double> gradgeprueft(std::string_view text);
/// The same, 0 for anything else.
double textzugrad(std::string_view text);

// Fields that the user types into are read by base/field_reading.h, which names the field when it refuses the text.
// The readers below that give 0 for bad text serve texts that the program wrote itself, and the callers not yet
// moved over; they are not for new code that reads a field.

/// A decimal or hexadecimal ("$1F", "0x1F") integer behind optional blanks; nothing for anything else.
std::optional<std::int64_t> ganzzahlgeprueft(std::string_view text);
/// The same, 0 for anything else.
int textzuganz(std::string_view text);
std::int64_t textzuganz64(std::string_view text);

/// A decimal number with comma or point, perhaps with an exponent ("1,5e-4"); 0 for anything else.
double textzuzahl(std::string_view text);

/// The text with every comma turned into a point.
std::string kommazupunkt(std::string_view text);

/// User input as a number: a decimal number as `textzuzahl` reads it, or else a term evaluated at x = 1, so "1e-4",
/// "2*pi" and "1/3" are numbers. Nothing when it is neither, or when its value is not finite.
std::optional<double> feldzahlgeprueft(std::string_view text);
/// The same, 0 when it is invalid. A field is read by base/field_reading.h, which names it when it refuses its text.
double feldzahl(std::string_view text);

/// The whole number of a text that the program keeps, brought into [low, high]. Text that is no whole number throws
/// `platform::ConversionError`, which quotes it and names `caption`. A field is read by `readClampedInteger` of
/// field_reading.h, which shows the value used.
int limitedInteger(std::string_view text, std::string_view caption, int low, int high);

/// A pixel coordinate: rounded half to even and clamped to ±100000. Not-a-number lands far outside as well.
int rundenbegrenzt(long double x);

}  // namespace base

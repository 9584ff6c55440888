#include "base/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/sexagesimal.h"
#include "platform/checked.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "terms/term.h"

namespace base {
namespace {

constexpr int kSignificantDigits = 18;
constexpr int kMostDecimals = 216;
constexpr double kExponentFormFrom = 1e36;
constexpr double kCompactFormFrom = 1e15;
constexpr double kDegreesPerRadian = 57.29577951308232;

/// A magnitude as 0.d₁d₂d₃… · 10^point.
struct Decimal {
  std::string digits;
  int point = 0;

  /// Every digit of the double: rounded only once, where it is written, so that 4,5600000000000005, which is
  /// 4,56000000000000049738…, reads 4,560000000000000 with fifteen decimals, not 4,560000000000001 as from its
  /// eighteen digits 4,56000000000000050.
  explicit Decimal(double magnitude) {
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    // A double's bits end 53 places below its leading one: so many decimals write it exactly.
    const int exact = std::max(0, 53 - exponent);
    constexpr int kMostWholeDigits = 310;
    std::string text(static_cast<std::size_t>(exact + kMostWholeDigits), '\0');
    const char* const end =
        std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed, exact).ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));
    const std::size_t dot = std::min(text.find('.'), text.size());
    point = static_cast<int>(dot);
    digits = text.substr(0, dot) + (dot < text.size() ? text.substr(dot + 1) : "");
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
      digits.clear();
      point = 1;
      return;
    }
    digits.erase(0, first);
    point -= static_cast<int>(first);
    digits.erase(digits.find_last_not_of('0') + 1);
  }

  /// Keeps `count` digits, at most `kSignificantDigits`, beyond which a double tells nothing; a 5 in the first dropped
  /// one rounds up.
  void round(int count) {
    count = std::min(count, kSignificantDigits);
    if (count >= std::ssize(digits)) return;
    const bool up = count >= 0 && digits[static_cast<std::size_t>(count)] >= '5';
    digits.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (!up) return;
    while (!digits.empty() && digits.back() == '9') digits.pop_back();
    if (digits.empty()) {
      digits.push_back('1');
      ++point;
    } else {
      ++digits.back();
    }
  }

  char digit(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
};

/// The fixed form read straight off the scaled value, where that lies clearly away from a tie: it gives the same
/// text as the digit string below at a fraction of the cost. Scaling errs by less than 2e-7 below 1e9, and the
/// digit string's own rounding by less than that, so a margin of 1e-6 keeps both on the same side.
std::optional<std::string> quickFixedForm(double x, int decimals) {
  static constexpr std::array<double, 10> kPowers = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  if (decimals < 0 || decimals >= std::ssize(kPowers)) return std::nullopt;
  const double scaled = std::abs(x) * kPowers[static_cast<std::size_t>(decimals)];
  if (!(scaled < 1e9)) return std::nullopt;
  const double whole = std::floor(scaled), fraction = scaled - whole;
  if (std::abs(fraction - 0.5) < 1e-6) return std::nullopt;
  const auto rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  std::array<char, 24> digits{};
  const int count =
      static_cast<int>(std::to_chars(digits.data(), digits.data() + digits.size(), rounded).ptr - digits.data());
  std::string text;
  text.reserve(static_cast<std::size_t>(std::max(count, decimals + 1) + 2));
  if (x < 0) text += '-';
  // Leading zeros so that at least one digit stands before the point.
  const int padded = std::max(count, decimals + 1);
  text.append(static_cast<std::size_t>(padded - count), '0');
  text.append(digits.data(), static_cast<std::size_t>(count));
  if (decimals > 0) text.insert(text.end() - decimals, '.');
  return text;
}

std::string fixedForm(double x, int decimals) {
  if (auto quick = quickFixedForm(x, decimals)) return std::move(*quick);
  Decimal decimal(std::abs(x));
  decimal.round(decimal.point + decimals);
  std::string text(x < 0 ? "-" : "");
  for (int i = std::min(decimal.point - 1, 0); i < decimal.point; ++i) text += decimal.digit(i);
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += decimal.digit(decimal.point + i);
  return text;
}

int exponentFormDigits(int width) { return std::clamp(width - 8, 2, kSignificantDigits); }

std::string exponentForm(double x, int width) {
  const int count = exponentFormDigits(width);
  Decimal decimal(std::abs(x));
  decimal.round(count);
  decimal.digits.resize(count, '0');
  return fmt::format("{}{}.{}E+{:04}", x < 0 ? '-' : ' ', decimal.digits[0], decimal.digits.substr(1),
                     decimal.point - 1);
}

std::string rightAligned(std::string text, int width) {
  if (std::ssize(text) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string sexagesimal(double x, std::string_view unit) {
  // Beyond this, seconds are lost in the rounding of the double anyway.
  constexpr double kLargestSplit = 1e11;
  if (std::abs(shown(x)) >= kLargestSplit) return fmt::format("{}{}0'0\"", zahlzutextp0(std::trunc(x)), unit);
  const SexagesimalParts seconds = splitSexagesimal(x, 3600);
  return fmt::format("{}{}{}{}'{}\"", seconds.sign(), seconds.whole, unit, seconds.rest / 60, seconds.rest % 60);
}

/// Removes the leading run of `allowed` characters and the one character behind it; returns the run's value.
int takeAnglePart(std::string_view& text, std::string_view allowed) {
  const std::size_t length = std::min(text.find_first_not_of(allowed), text.size());
  const int value = textzuganz(text.substr(0, length));
  text.remove_prefix(std::min(length + 1, text.size()));
  while (!text.empty() && (text.front() & 0xC0) == 0x80) text.remove_prefix(1);  // the rest of a UTF-8 sequence
  return value;
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

/// Removes leading blanks and a sign; true for a minus.
bool takeSign(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return !takePrefix(text, "+") && takePrefix(text, "-");
}

template <typename Number>
bool parseAll(std::string_view text, Number& value, auto... options) {
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value, options...);
  return error == std::errc() && end == last;
}

}  // namespace

bool showable(double x) { return std::abs(x) <= kLargestShown; }

double shown(double x) {
  if (!showable(x)) throw platform::MathError(kOutsideTheNumbers);
  return x;
}

std::string scaledDecimalText(std::string_view digits, int decimals) {
  const bool negative = digits.starts_with('-');
  std::string whole(digits.substr(negative ? 1 : 0));
  const auto count = static_cast<std::size_t>(std::max(decimals, 0));
  if (whole.size() <= count) whole.insert(0, count + 1 - whole.size(), '0');
  std::string fraction = whole.substr(whole.size() - count);
  whole.resize(whole.size() - count);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  std::string text = whole + (fraction.empty() ? "" : (dezimalkomma ? "," : ".") + fraction);
  if (negative && text.find_first_not_of("0.,") != std::string::npos) text.insert(0, 1, '-');
  return text;
}

std::string withDecimalMark(std::string text) {
  if (dezimalkomma) std::ranges::replace(text, '.', ',');
  return text;
}

std::string shownTerm(std::string term) { return withDecimalMark(std::move(term)); }

std::string storedNumberShown(std::string_view text) {
  return platform::replacedDecimalMark(text, '.', dezimalkomma ? ',' : '.');
}

std::string defaultNumberShown(std::string_view text) {
  return platform::replacedDecimalMark(text, ',', dezimalkomma ? ',' : '.');
}

std::string fixedDecimalsp(double x, int decimals) {
  std::string text = fmt::format("{:.{}f}", shown(x), decimals);
  // "-0.00" for a small negative value is 0.
  if (text.starts_with('-') && text.find_first_not_of("0.", 1) == text.npos) text.erase(0, 1);
  return text;
}

std::string fixedDecimals(double x, int decimals) { return withDecimalMark(fixedDecimalsp(x, decimals)); }

std::string zahlzutextp(double x, int width, int decimals) {
  if (std::abs(shown(x)) >= kExponentFormFrom) return rightAligned(exponentForm(x, width), width);

  std::string text = rightAligned(fixedForm(x, std::clamp(decimals, 0, kMostDecimals)), width);
  if (decimals > 0) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A negative value that rounds to 0 is 0, also where it is right-aligned.
  if (text == "-0") return "0";
  // In a column a negative value that rounds to 0 keeps the width.
  if (const std::size_t sign = text.find('-'); sign != text.npos && text.substr(sign) == "-0") text[sign] = ' ';
  return text;
}

std::string moneyText(double x) {
  if (std::abs(shown(x)) >= kExponentFormFrom) return zahlzutext(x, 1, 2);
  std::string text = fixedForm(x, 2);
  if (text == "-0.00") text.erase(0, 1);
  return withDecimalMark(std::move(text));
}

std::string exactNumberText(double x) {
  if (shown(x) == 0) return "0";
  // The shortest digits that give x back, "1.5e-05" for 0.000015, written out without the exponent.
  const std::string shortest = fmt::format("{}", x);
  const std::size_t e = shortest.find('e');
  if (e == std::string::npos) return shortest;
  // Where the number texts turn to the short exponent form, all the whole digits are written out instead.
  if (std::abs(x) >= kExponentFormFrom) return fixedForm(x, 0);
  const std::string mantissa = shortest.substr(0, e);
  const int digits = static_cast<int>(std::ranges::count_if(mantissa, [](char c) { return c >= '0' && c <= '9'; }));
  const int exponent = std::stoi(shortest.substr(e + 1));
  return zahlzutextp(x, 1, std::clamp(digits - 1 - exponent, 0, kMostDecimals));
}

std::string roundedNumberText(double x, int significant) {
  const std::string rounded = fmt::format("{:.{}g}", shown(x), std::clamp(significant, 1, 17));
  std::from_chars(rounded.data(), rounded.data() + rounded.size(), x);
  return exactNumberText(x);
}

PowerOfTen powerOfTen(double x) {
  int power = platform::roundToInt(std::floor(std::log10(std::abs(platform::finite(x)))));
  // Below the normal doubles 10^power loses its digits or is 0: x is scaled up first, which is exact but for rounding.
  double mantissa = power < -290 ? x * 1e100 / std::pow(10.0, power + 100) : x / std::pow(10.0, power);
  // log10 may miss a power by its last bit.
  if (std::abs(mantissa) >= 10) {
    mantissa /= 10;
    ++power;
  } else if (std::abs(mantissa) < 1) {
    mantissa *= 10;
    --power;
  }
  return {mantissa, power};
}

std::string significantText(double x, int significant) { return withDecimalMark(roundedNumberText(x, significant)); }

std::string distinctNumberText(double x) {
  if (platform::finite(x) == 0) return "0";
  return withDecimalMark(platform::replaceAll(fmt::format("{}", platform::finite(x)), "e", "E"));
}

std::string zahlzutext(double x, int width, int decimals) { return withDecimalMark(zahlzutextp(x, width, decimals)); }

std::string largeNumberText(double mantissa, std::int64_t power, int width) {
  // The digits of the mantissa, of which one that rounds up to 10 moves on to the next power.
  const std::string digits = fmt::format("{:.{}e}", std::abs(mantissa), exponentFormDigits(width) - 1);
  const std::size_t e = digits.find('e');
  power += std::stoll(digits.substr(e + 1));
  return withDecimalMark(
      rightAligned(fmt::format("{}{}·10^{}", mantissa < 0 ? "-" : "", digits.substr(0, e), power), width));
}

namespace {

/// The mantissa and power of ten of `x` with `decimals` decimals, as "1,5E40".
std::string exponentText(double x, int decimals) {
  auto [mantissa, power] = powerOfTen(x);
  // A mantissa that rounds up to 10 moves on to the next power.
  if (zahlzutextp(std::abs(mantissa), 1, decimals).starts_with("10")) {
    mantissa /= 10;
    ++power;
  }
  return zahlzutext(mantissa, 1, decimals) + "E" + std::to_string(power);
}

}  // namespace

std::string compactNumberText(double x, int decimals) {
  if (std::abs(shown(x)) < kCompactFormFrom) return zahlzutext(x, 1, decimals);
  return exponentText(x, decimals);
}

std::string measureText(double x, int decimals) {
  if (x != 0 && std::abs(shown(x)) < std::pow(10.0, -(decimals / 2))) return exponentText(x, decimals);
  return compactNumberText(x, decimals);
}

std::string winkelzutext(double radians, int width, int decimals) {
  return zahlzutext(radians * kDegreesPerRadian, width, decimals);
}

std::string zahlmitvorzeichenp(double x, int width, int decimals) {
  const std::string text = zahlzutextp(x, width, decimals);
  // A negative value that rounds to 0 is written "+0", also right-aligned.
  const bool zero = text.find_first_not_of(' ') + 1 == text.size() && text.back() == '0';
  return x >= 0 || zero ? '+' + text : text;
}

std::string zahlmitvorzeichen(double x, int width, int decimals) {
  return withDecimalMark(zahlmitvorzeichenp(x, width, decimals));
}

std::string summandtextp(double x, int width, int decimals) {
  const std::string text = zahlmitvorzeichenp(x, width, decimals);
  return text == "+0" ? "" : text;
}

std::string summandtext(double x, int width, int decimals) { return withDecimalMark(summandtextp(x, width, decimals)); }

std::string faktortextp(double x, int width, int decimals) {
  const std::string text = zahlzutextp(x, width, decimals);
  return text == "1" ? "" : text;
}

std::string faktortext(double x, int width, int decimals) { return withDecimalMark(faktortextp(x, width, decimals)); }

std::string romanNumeral(int n) {
  static constexpr const char* kHundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
  static constexpr const char* kTens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
  static constexpr const char* kUnits[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  return std::string(n / 1000, 'M') + kHundreds[n / 100 % 10] + kTens[n / 10 % 10] + kUnits[n % 10];
}

std::string piFractionText(int numerator, int denominator) {
  // gcd(0, d) is |d|, so that 0 becomes 0/1.
  const int common = std::gcd(numerator, denominator);
  const int top = platform::divide(numerator, common), bottom = platform::divide(denominator, common);
  if (top == 0) return "0";
  const std::string sign = (top < 0) != (bottom < 0) ? "-" : "";
  const int p = std::abs(top), q = std::abs(bottom);
  if (q == 1) return sign + (p == 1 ? "π" : std::to_string(p) + " π");
  return sign + std::to_string(p) + "/" + std::to_string(q) + " π";
}

std::string gradtext(double degrees) { return sexagesimal(degrees, "°"); }

std::string stundentext(double hours) { return sexagesimal(hours, "h"); }

std::optional<double> gradgeprueft(std::string_view typed) {
  const std::string trimmed = platform::trim(typed);
  std::string_view text = trimmed;
  if (text.find('.') != std::string_view::npos) {
    double value = 0;
    if (!parseAll(text, value) || !std::isfinite(value)) return std::nullopt;
    return value;
  }
  const double sign = !takePrefix(text, "+") && takePrefix(text, "-") ? -1 : 1;
  if (text.empty()) return std::nullopt;
  double degrees = 0;
  for (const double unit : {1.0, 60.0, 3600.0}) {
    if (text.empty()) break;
    if (!platform::isDigit(text.front())) return std::nullopt;
    degrees += takeAnglePart(text, "0123456789") / unit;
  }
  if (!text.empty()) return std::nullopt;
  return sign * degrees;
}

double textzugrad(std::string_view text) { return gradgeprueft(text).value_or(0); }

std::optional<std::int64_t> ganzzahlgeprueft(std::string_view text) {
  const bool negative = takeSign(text);
  const bool hexadecimal = std::ranges::any_of(std::array{"$", "x", "X", "0x", "0X"},
                                               [&](const char* prefix) { return takePrefix(text, prefix); });
  std::uint64_t magnitude = 0;
  if (!parseAll(text, magnitude, hexadecimal ? 16 : 10)) return std::nullopt;
  if (magnitude > std::uint64_t{std::numeric_limits<std::int64_t>::max()} + negative) return std::nullopt;
  return static_cast<std::int64_t>(negative ? -magnitude : magnitude);
}

std::int64_t textzuganz64(std::string_view text) { return ganzzahlgeprueft(text).value_or(0); }

int textzuganz(std::string_view text) {
  const std::int64_t value = textzuganz64(text);
  return std::in_range<int>(value) ? static_cast<int>(value) : 0;
}

double textzuzahl(std::string_view text) {
  const bool negative = takeSign(text);
  double magnitude = 0;
  if (text.starts_with('-') || !parseAll(kommazupunkt(text), magnitude) || !std::isfinite(magnitude)) return 0;
  return negative ? -magnitude : magnitude;
}

std::string kommazupunkt(std::string_view text) {
  std::string result(text);
  std::ranges::replace(result, ',', '.');
  return result;
}

std::optional<double> feldzahlgeprueft(std::string_view text) {
  std::string term = kommazupunkt(text);
  const std::size_t first = term.find_first_not_of(' ');
  const std::size_t last = term.find_last_not_of(' ');
  if (first == term.npos) return std::nullopt;
  if (double plain = 0; parseAll(std::string_view(term).substr(first, last + 1 - first), plain)) {
    if (std::isfinite(plain)) return plain;
    return std::nullopt;
  }
  for (char& c : term) {
    if (c >= 'a' && c <= 'z') c += 'A' - 'a';
  }
  const double value = terms::termwert(term, 1);
  if (terms::termspeicher.termstatus != terms::kValid || !std::isfinite(value)) return std::nullopt;
  return value;
}

double feldzahl(std::string_view text) { return feldzahlgeprueft(text).value_or(0); }

std::string anzahltext(std::int64_t count, std::string_view singular, std::string_view plural) {
  return fmt::format("{} {}", count, count == 1 ? singular : plural);
}

std::string vielfachheittext(std::int64_t k) {
  static constexpr std::array<std::string_view, 13> kWords = {
      "",           "einfach",  "doppelt",  "dreifach", "vierfach", "fünffach", "sechsfach",
      "siebenfach", "achtfach", "neunfach", "zehnfach", "elffach",  "zwölffach"};
  if (k >= 1 && k < static_cast<std::int64_t>(kWords.size())) return std::string(kWords[k]);
  return fmt::format("{}-fach", k);
}

int rundenbegrenzt(long double x) {
  constexpr int kLimit = 100000;
  if (x > kLimit) return kLimit;
  return x >= -kLimit ? static_cast<int>(std::lrint(x)) : -kLimit;
}

int limitedInteger(std::string_view text, std::string_view caption, int low, int high) {
  const FieldReading reading = readFieldText(text, {.takes = ui::Takes::WholeNumber}, caption);
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return static_cast<int>(std::clamp<std::int64_t>(reading.whole, low, high));
}

}  // namespace base

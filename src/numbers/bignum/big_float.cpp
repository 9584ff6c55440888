#include "numbers/bignum/big_float.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "numbers/mp/roots.h"
#include "platform/format.h"
#include "platform/text.h"

namespace numbers {
namespace {

constexpr int kProductGuardDigits = 16;
constexpr std::int64_t kMaxWrittenExponent = 999'999'999;
constexpr std::int64_t kExtendedExponentLimit = 4933;

constexpr std::string_view kSignError = "Vorzeichenfehler";
constexpr std::string_view kNumberError = "Zahlenfehler";

/// Collects a number character by character.
class NumberReader {
 public:
  /// Returns the error message, which is empty if the character fits.
  std::string_view take(char c) {
    const bool signAllowed = std::exchange(signAllowed_, false);
    if (platform::isDigit(c)) return takeDigit(c);
    if (c == '+' || c == '-') {
      if (!signAllowed) return kSignError;
      (section_ == Section::kExponent ? exponentSign_ : sign_) = c == '-' ? -1 : 1;
    } else if ((c == ',' || c == '.') && section_ == Section::kWholePart) {
      section_ = Section::kDecimals;
    } else if ((c == 'E' || c == 'e') && section_ != Section::kExponent) {
      section_ = Section::kExponent;
      signAllowed_ = true;
    } else {
      return kNumberError;
    }
    return {};
  }

  /// The error of a text that ended before it was a number: no digit at all ("-", "."), or none after the exponent
  /// letter ("1e", "1e+"), which would otherwise be read as another number.
  std::string_view ending() const {
    return digits_.empty() || (section_ == Section::kExponent && !exponentDigits_) ? kNumberError : std::string_view();
  }

  TBigFloat value(int precision) const {
    return {TInteger::fromText(digits_) * sign_, exponentSign_ * exponent_ - decimals_, precision};
  }

 private:
  enum class Section { kWholePart, kDecimals, kExponent };

  std::string_view takeDigit(char digit) {
    if (section_ == Section::kExponent) {
      if (exponent_ > kMaxWrittenExponent / 10) return kNumberError;
      exponent_ = 10 * exponent_ + (digit - '0');
      exponentDigits_ = true;
    } else {
      digits_ += digit;
      if (section_ == Section::kDecimals) ++decimals_;
    }
    return {};
  }

  Section section_ = Section::kWholePart;
  bool signAllowed_ = true;
  std::string digits_;
  std::int64_t decimals_ = 0;
  std::int64_t exponent_ = 0;
  bool exponentDigits_ = false;
  int sign_ = 1;
  int exponentSign_ = 1;
};

}  // namespace

TBigFloat::TBigFloat(TInteger mantissa, std::int64_t scale, int precision)
    : mantissa_(std::move(mantissa)), scale_(mantissa_.isZero() ? 0 : scale), precision_(precision) {}

TBigFloat TBigFloat::fromReal(extended value, int precision) {
  return fromText(fmt::format("{:.19e}", platform::finite(value)), precision).value;
}

TBigFloat::Reading TBigFloat::fromText(std::string_view text, int precision) {
  NumberReader reader;
  std::string_view error;
  for (const char c : text) {
    if (c != ' ') error = reader.take(c);
    if (!error.empty()) break;
  }
  if (error.empty()) error = reader.ending();
  return {reader.value(precision), error};
}

std::string TBigFloat::toText(char decimalMark) const {
  const std::int64_t point = exponent();
  if (std::abs(point) > precision_) return "****";
  std::string text = absolute(cut(precision_).mantissa_.value()).toString();
  if (point >= std::ssize(text)) {
    text.resize(point, '0');
  } else {
    if (point < 1) text.insert(0, 1 - point, '0');
    const std::size_t mark = std::max<std::int64_t>(point, 1);
    text.insert(mark, 1, decimalMark);
    text.resize(std::max(text.find_last_not_of('0'), mark + 1) + 1);
  }
  return sign() < 0 ? '-' + text : text;
}

extended TBigFloat::toExtended() const {
  if (std::abs(exponent()) >= kExtendedExponentLimit) throw platform::MathError("Umwandlungsfehler");
  const TBigFloat top = cut(24);
  return std::strtold(fmt::format("{}e{}", top.mantissa_.toText(), top.scale_).c_str(), nullptr);
}

std::optional<std::int64_t> TBigFloat::toInt64() const {
  if (exponent() > 18) return std::nullopt;
  return mantissa_.shifted(scale_).value().toInt64();
}

bool TBigFloat::isWhole() const { return scale_ >= 0 || mantissa_.shifted(scale_).shifted(-scale_) == mantissa_; }

TBigFloat TBigFloat::cut(std::int64_t digits) const {
  const std::int64_t excess = std::max<std::int64_t>(mantissa_.digitCount() - digits, 0);
  return {mantissa_.shifted(-excess), scale_ + excess, precision_};
}

TBigFloat TBigFloat::rounded(int digits) const {
  if (mantissa_.digitCount() <= digits) return withPrecision(digits);
  const TBigFloat longer = cut(digits + 1);
  return {(longer.mantissa_ + 5 * sign()).shifted(-1), longer.scale_ + 1, digits};
}

TBigFloat TBigFloat::trunc(int decimals) const {
  return scale_ >= -decimals ? *this : TBigFloat(mantissa_.shifted(scale_ + decimals), -decimals, precision_);
}

TBigFloat TBigFloat::floor(int decimals) const {
  const TBigFloat towardZero = trunc(decimals);
  if (sign() >= 0 || TBigFloat(mantissa_, scale_ + decimals, precision_).isWhole()) return towardZero;
  return {towardZero.mantissa_ + -1, -decimals, precision_};
}

TBigFloat operator+(const TBigFloat& a, const TBigFloat& b) {
  const int precision = std::max(a.precision_, b.precision_);
  // Aligning a summand that is too small to matter could take any amount of memory.
  if (b.isZero() || (!a.isZero() && a.exponent() - precision > b.exponent())) return a.withPrecision(precision);
  if (a.isZero() || b.exponent() - precision > a.exponent()) return b.withPrecision(precision);
  const std::int64_t scale = std::min(a.scale_, b.scale_);
  return {a.mantissa_.shifted(a.scale_ - scale) + b.mantissa_.shifted(b.scale_ - scale), scale, precision};
}

TBigFloat operator*(const TBigFloat& a, const TBigFloat& b) {
  const TBigFloat exact(a.mantissa_ * b.mantissa_, platform::add(a.scale_, b.scale_),
                        std::max(a.precision_, b.precision_));
  return exact.cut(exact.precision_ + kProductGuardDigits);
}

TBigFloat operator/(const TBigFloat& a, const TBigFloat& b) {
  if (b.isZero()) throw platform::MathError("Durch 0 kann nicht geteilt werden.");
  const int precision = std::max(a.precision_, b.precision_);
  // The quotient needs one digit more than it keeps.
  const std::int64_t shift =
      std::max<std::int64_t>(precision + 1 + b.mantissa_.digitCount() - a.mantissa_.digitCount(), 0);
  const TInteger quotient(a.mantissa_.shifted(shift).value() / b.mantissa_.value());
  return TBigFloat(quotient, a.scale_ - shift - b.scale_, precision).rounded(precision);
}

TBigFloat TBigFloat::sqrt() const {
  if (sign() < 0) throw platform::MathError("Die Wurzel einer negativen Zahl ist nicht definiert.");
  std::int64_t shift = 2 * (precision_ + 1) - mantissa_.digitCount();
  if ((scale_ - shift) % 2 != 0) ++shift;
  const TInteger root(isqrt(mantissa_.shifted(shift).value()));
  return TBigFloat(root, (scale_ - shift) / 2, precision_).rounded(precision_);
}

}  // namespace numbers

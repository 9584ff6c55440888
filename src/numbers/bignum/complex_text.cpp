#include <numbers>

#include "base/number_text.h"
#include "numbers/bignum/complex.h"
#include "platform/format.h"

namespace numbers {
namespace {

constexpr std::string_view kPlaceholder = "%*.*f";

std::string fixedText(double value, int width, int decimals) {
  if (IsNaND(value)) return fmt::format("{:>{}}", "undefiniert", width);
  if (IsInfD(value)) return fmt::format("{:>{}}", "∞", width);
  if (std::abs(value) < 0.5 * std::pow(10, -decimals)) value = 0;  // no "-0.000"
  return fmt::format("{:>{}}", base::fixedDecimals(value, decimals), width);
}

std::string filledIn(std::string format, double first, double second, int width, int decimals) {
  for (const double value : {first, second}) {
    const std::size_t position = format.find(kPlaceholder);
    if (position != std::string::npos) format.replace(position, kPlaceholder.size(), fixedText(value, width, decimals));
  }
  return format;
}

}  // namespace

std::string CToText(const TComplex& z, int width, int decimals, std::string_view format) {
  std::string pattern(format);
  const std::size_t plus = pattern.find('+');
  if (z.im() >= 0 || plus == std::string::npos) return filledIn(pattern, z.re(), z.im(), width, decimals);
  pattern[plus] = '-';
  return filledIn(pattern, z.re(), -z.im(), width, decimals);
}

std::string CToPolarText(const TComplex& z, int width, int decimals, std::string_view format) {
  const TComplex polar = CConvert(z, ComplexForm::kPolar);
  return filledIn(std::string(format), polar.first, polar.second, width, decimals);
}

std::string CToCisText(const TComplex& z) {
  const TComplex polar = CConvert(z, ComplexForm::kPolar);
  if (!std::isfinite(polar.first)) return fixedText(polar.first, 1, 0);
  return base::zahlzutext(polar.first, 1, 8) + " · CIS(" + base::zahlzutext2(polar.second * 180 / std::numbers::pi) +
         "°)";
}

}  // namespace numbers

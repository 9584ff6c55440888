#include "support/known_place.h"

#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "platform/format.h"
#include "support/exact_term.h"

namespace support {
namespace {

constexpr mpfr_prec_t bits = 1024;

/// A number read in MPFR, freed with it.
class Exact {
 public:
  explicit Exact(const ExactPlace& place) {
    const std::string_view text = place.text;
    mpfr_init2(value_, bits);
    const std::size_t slash = text.find('/');
    read(value_, text.substr(0, slash));
    if (slash == std::string_view::npos) return;
    mpfr_t below;
    mpfr_init2(below, bits);
    read(below, text.substr(slash + 1));
    mpfr_div(value_, value_, below, MPFR_RNDN);
    mpfr_clear(below);
  }
  ~Exact() { mpfr_clear(value_); }
  Exact(const Exact&) = delete;
  Exact& operator=(const Exact&) = delete;

  double down() const { return mpfr_get_d(value_, MPFR_RNDD); }
  double up() const { return mpfr_get_d(value_, MPFR_RNDU); }
  /// Whether lo <= value <= hi, compared exactly.
  bool within(double lo, double hi) const { return mpfr_cmp_d(value_, lo) >= 0 && mpfr_cmp_d(value_, hi) <= 0; }

 private:
  static void read(mpfr_t into, std::string_view text) {
    const std::string number(text);
    if (mpfr_set_str(into, number.c_str(), 0, MPFR_RNDN) != 0) throw std::invalid_argument("no number: " + number);
  }

  mpfr_t value_;
};

bool atDoublesAbout(const Exact& place, double y) { return y == place.down() || y == place.up(); }

class AtPlace : public testing::MatcherInterface<double> {
 public:
  explicit AtPlace(const ExactPlace& exact) : exact_(exact.text) {
    const Exact place(exact);
    lo_ = place.down(), hi_ = place.up();
  }
  bool MatchAndExplain(double y, testing::MatchResultListener*) const override { return y == lo_ || y == hi_; }
  void DescribeTo(std::ostream* os) const override { describe(*os, "is"); }
  void DescribeNegationTo(std::ostream* os) const override { describe(*os, "is neither"); }

 private:
  void describe(std::ostream& os, const char* is) const {
    const auto precision = os.precision(17);
    os << is << " " << lo_ << (lo_ == hi_ ? "" : " or " + shown(hi_)) << ", at " << exact_;
    os.precision(precision);
  }
  static std::string shown(double x) {
    std::ostringstream out;
    out.precision(17);
    out << x;
    return out.str();
  }

  std::string exact_;
  double lo_ = 0, hi_ = 0;
};

}  // namespace

ExactPlace::ExactPlace(double x) {
  char hex[64];
  std::snprintf(hex, sizeof hex, "%a", x);
  text = hex;
}

namespace {

std::string decimalOf(const mpfr_t x) {
  mpfr_exp_t exponent = 0;
  char* digits = mpfr_get_str(nullptr, &exponent, 10, 300, x, MPFR_RNDN);
  std::string text(digits);
  mpfr_free_str(digits);
  const std::size_t sign = text[0] == '-' ? 1 : 0;
  return text.insert(sign, "0.") + "e" + std::to_string(exponent);
}

/// a + p·π/q, or p/(q·π) where `over`.
ExactPlace withPi(double a, long p, long q, bool over) {
  mpfr_t pi, x;
  mpfr_inits2(bits, pi, x, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_pi(pi, MPFR_RNDN);
  if (over) {
    mpfr_mul_si(pi, pi, q, MPFR_RNDN);
    mpfr_si_div(x, p, pi, MPFR_RNDN);
  } else {
    mpfr_mul_si(x, pi, p, MPFR_RNDN);
    mpfr_div_si(x, x, q, MPFR_RNDN);
    mpfr_add_d(x, x, a, MPFR_RNDN);
  }
  ExactPlace place(decimalOf(x));
  mpfr_clears(pi, x, static_cast<mpfr_ptr>(nullptr));
  return place;
}

}  // namespace

ExactPlace piTimes(long p, long q) { return withPi(0, p, q, false); }
ExactPlace piTimes(double a, long p, long q) { return withPi(a, p, q, false); }
ExactPlace overPi(long p, long q) { return withPi(0, p, q, true); }

std::pair<double, double> doublesAbout(const ExactPlace& exact) {
  const Exact place(exact);
  return {place.down(), place.up()};
}

testing::Matcher<double> atPlace(const ExactPlace& exact) { return testing::MakeMatcher(new AtPlace(exact)); }

testing::Matcher<const std::vector<double>&> atPlaces(const std::vector<ExactPlace>& exact) {
  std::vector<testing::Matcher<double>> each;
  for (const ExactPlace& x : exact) each.push_back(atPlace(x));
  return testing::ElementsAreArray(each);
}

bool holds(const std::pair<double, double>& bracket, const ExactPlace& exact) {
  return Exact(exact).within(bracket.first, bracket.second);
}

std::string wrongPlaces(const search::RangeSearch& s, search::Place kind, const std::vector<ExactPlace>& exact) {
  std::vector<const search::RangeFinding*> found;
  for (const search::RangeFinding& f : s.found) {
    if (f.kind == kind) found.push_back(&f);
  }
  std::ostringstream out;
  out.precision(17);
  if (found.size() != exact.size()) out << found.size() << " places found where " << exact.size() << " are; ";
  for (std::size_t k = 0; k < found.size() && k < exact.size(); ++k) {
    const Exact place(exact[k]);
    const search::RangeFinding& f = *found[k];
    const bool held = f.bracket && place.within(f.bracket->first, f.bracket->second);
    if (!atDoublesAbout(place, f.x) && !held) out << f.x << " is not at " << exact[k].text << "; ";
  }
  return out.str();
}

ExactPlace valueOf(std::string_view constant, bool asTyped) {
  return *ExactTerm(constant, 1024).decimalWithoutLimitsAt(0, asTyped);
}

namespace {

/// A found value or mantissa within its stated error of the place, the bounds rounded outwards.
bool withinError(const search::Limit& found, const ExactPlace& exact) {
  const double lo = std::nextafter(found.value - found.error, -INFINITY);
  const double hi = std::nextafter(found.value + found.error, INFINITY);
  return found.error > 0 && holds({lo, hi}, exact);
}

std::string decimalOf(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

}  // namespace

testing::AssertionResult atValue(const search::Limit& found, std::string_view constant) {
  for (const bool asTyped : {false, true}) {
    const ExactPlace exact = valueOf(constant, asTyped);
    if (testing::Matches(atPlace(exact))(found.value) || withinError(found, exact)) return testing::AssertionSuccess();
  }
  const auto [below, above] = doublesAbout(valueOf(constant));
  return testing::AssertionFailure() << decimalOf(found.value) << " ± " << found.error << " holds neither "
                                     << decimalOf(below) << " nor the value, about " << constant;
}

testing::AssertionResult atMantissa(const search::Limit& found, std::string_view constant) {
  const ExactPlace mantissa = valueOf(fmt::format("({})/10^({})", constant, found.power));
  const auto [below, above] = doublesAbout(mantissa);
  const bool between = std::abs(below) >= 1 - 0x1p-52 && std::abs(above) < 10;
  if (between && (found.value == below || found.value == above || withinError(found, mantissa)))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << decimalOf(found.value) << " ± " << found.error << "·10^" << found.power
                                     << " is not " << decimalOf(below) << "·10^" << found.power << ", " << constant;
}

testing::AssertionResult atPowerOfTen(const search::Limit& found, double sign, std::string_view exponent) {
  // e^k/2^scale as e^(k − scale·ln 2), which stays within the doubles where e^k leaves them
  const std::string scaled =
      fmt::format("{}EXP(({})-({})*LN(2))/LN(10)", sign < 0 ? "0-" : "", exponent, found.powerOfTenScale);
  const std::optional<std::string> read = ExactTerm(scaled, bits).decimalWithoutLimitsAt(0, false);
  if (!read) return testing::AssertionFailure() << "no value: " << scaled;
  const ExactPlace power = *read;
  const double lo = std::nextafter(found.powerOfTen - found.error, -INFINITY);
  const double hi = std::nextafter(found.powerOfTen + found.error, INFINITY);
  constexpr double kFiveDigits = 1e-6;  // the windows show the power to five digits
  if (found.kind == search::Limit::Kind::BeyondTheNumbers && found.error > 0 &&
      found.error <= kFiveDigits * std::abs(found.powerOfTen) && holds({lo, hi}, power))
    return testing::AssertionSuccess();
  const auto [below, above] = doublesAbout(power);
  return testing::AssertionFailure() << "10^(" << decimalOf(found.powerOfTen) << " ± " << found.error << "·2^"
                                     << found.powerOfTenScale << ") is not 10^(" << decimalOf(below) << "·2^"
                                     << found.powerOfTenScale << "), " << scaled;
}

}  // namespace support

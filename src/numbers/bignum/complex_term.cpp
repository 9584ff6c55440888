#include "numbers/bignum/complex_term.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "base/term_field.h"
#include "numbers/bignum/complex.h"

namespace numbers {
namespace {

using std::numbers::pi;

constexpr double kHuge = 1e10;
constexpr double kMaximumSquare = 1e30;
/// The sine and cosine family beyond this real or imaginary part overflow and are given as 0.
constexpr double kTrigonometricLimit = 120;

constexpr std::string_view kFunctionNames =
    "SQR SQRT EXP LN ABS SIN COS TAN COSH SINH TANH GAMMA BI0 BJ0 SEC CSC COT DN SN CN RIEMANN TRE TIM COTH EI "
    "DIGAMMA CONJ";

// The two-byte characters of the term language: É (e), é (in number runs) and · (a second multiplication sign).
constexpr std::string_view kEuler = "\xC3\x89";
constexpr std::string_view kSmallE = "\xC3\xA9";
constexpr std::string_view kDot = "\xC2\xB7";

KomplexWert fromC(const TComplex& z) { return {z.re(), z.im()}; }
TComplex toC(KomplexWert z) { return CSet(z.real(), z.imag()); }
bool finite(KomplexWert z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

/// Reads and evaluates one term, left to right, by precedence climbing.
class Evaluator {
 public:
  Evaluator(std::string_view text, KomplexWert z) : text_(text), z_(z) {}

  KomplexWert run() { return expression(); }
  std::uint8_t status() const { return status_; }

 private:
  // Reading, left to right.
  bool at(std::string_view token) const { return text_.substr(position_).starts_with(token); }
  char current() const { return position_ < text_.size() ? text_[position_] : '\0'; }
  KomplexWert expression();
  /// Applies the operators above `minimum` to `left`; equal ranks group from the left, "^" included.
  KomplexWert climb(KomplexWert left, int minimum);
  /// A factor, negated by a leading minus, which so binds tighter than "^".
  KomplexWert operand();
  /// Reads the next operator into `operator_` and `rank_`. The last character is never an operator.
  void readOperator();
  KomplexWert factor();
  KomplexWert number();
  /// A function's name, its bracket and its argument.
  KomplexWert call();

  // Evaluating.
  KomplexWert apply(std::string_view op, KomplexWert a, KomplexWert b);
  KomplexWert function(std::string_view name, KomplexWert z);
  /// The first 48 terms of the Dirichlet series of the zeta function.
  static KomplexWert riemann(KomplexWert z);
  KomplexWert outside();
  /// A function has no value at its pole; `value` is what callers that do not read the status get.
  KomplexWert pole(double value);
  /// A value that has overflowed inside a routine counts as lying outside the domain.
  KomplexWert checked(KomplexWert w) { return finite(w) ? w : outside(); }

  std::string_view text_;
  KomplexWert z_;
  std::size_t position_ = 0;
  std::string_view operator_;
  int rank_ = 0;
  std::uint8_t status_ = kKomplexGueltig;
};

KomplexWert Evaluator::expression() {
  KomplexWert left = operand();
  readOperator();
  return climb(left, 0);
}

KomplexWert Evaluator::climb(KomplexWert left, int minimum) {
  while (rank_ > minimum) {
    const std::string_view op = operator_;
    const int rank = rank_;
    KomplexWert right = operand();
    readOperator();
    right = climb(right, rank);
    left = apply(op, left, right);
  }
  return left;
}

KomplexWert Evaluator::operand() {
  if (current() == '-') {
    ++position_;
    return -factor();
  }
  return factor();
}

void Evaluator::readOperator() {
  operator_ = {};
  rank_ = 0;
  if (position_ + 1 >= text_.size()) return;
  if (at(kDot)) {
    operator_ = "*";
    rank_ = 2;
    position_ += kDot.size();
    return;
  }
  const char c = text_[position_++];
  operator_ = text_.substr(position_ - 1, 1);
  switch (c) {
    case '+':
    case '-':
    case '#':
    case '&':
    case '<':
    case '>': rank_ = 1; break;
    case '*':
    case '/':
    case '%':
    case '~': rank_ = 2; break;
    case '^':
    case '\\': rank_ = 3; break;
    case ')':
    case ']':
    case '|': rank_ = 0; break;
    default: status_ = kKomplexFehlerhaft; rank_ = 0;
  }
}

KomplexWert Evaluator::factor() {
  const char c = current();
  if (c == '(') {
    ++position_;
    return expression();
  }
  if (c == '|') {
    ++position_;
    return std::abs(expression());
  }
  if (c == '.' || (c >= '0' && c <= '9')) return number();
  if (at(kEuler)) {
    position_ += kEuler.size();
    return std::numbers::e;
  }
  switch (c) {
    case 'Z': ++position_; return z_;
    case 'I': ++position_; return {0, 1};
    case 'Q': ++position_; return komplexq;
    case 'P':
      ++position_;
      if (current() == 'I') {
        ++position_;
        return pi;
      }
      return komplexp;
    default: break;
  }
  const bool functionLetter =
      (c >= 'A' && c <= 'H') || (c >= 'L' && c <= 'O') || (c >= 'R' && c <= 'T') || c == 'V' || c == 'W';
  if (functionLetter) return call();
  status_ = kKomplexFehlerhaft;
  return 0;
}

KomplexWert Evaluator::number() {
  const std::size_t start = position_;
  while (true) {
    const char c = current();
    if (c == '.' || c == 'i' || (c >= '0' && c <= '9')) {
      ++position_;
    } else if (at(kSmallE)) {
      position_ += kSmallE.size();
    } else {
      break;
    }
  }
  double value = 0;
  // A number that no double holds is no value, not the 0 that from_chars leaves.
  if (std::from_chars(text_.data() + start, text_.data() + position_, value).ec == std::errc::result_out_of_range)
    status_ = kKomplexFehlerhaft;
  return value;
}

KomplexWert Evaluator::call() {
  const std::size_t bracket = text_.find('(', position_);
  const std::string_view name = text_.substr(position_, bracket - position_);
  position_ = bracket == std::string_view::npos ? text_.size() : bracket + 1;
  const std::size_t found = kFunctionNames.find(name);
  const bool startsName = found != std::string_view::npos && (found == 0 || kFunctionNames[found - 1] == ' ');
  if (!startsName) status_ = kKomplexFehlerhaft;
  const KomplexWert argument = expression();
  if (!startsName) return 0;
  const std::size_t end = kFunctionNames.find(' ', found);
  return function(kFunctionNames.substr(found, end - found), argument);
}

KomplexWert Evaluator::apply(std::string_view op, KomplexWert a, KomplexWert b) {
  switch (op.front()) {
    case '+': return a + b;
    case '-': return a - b;
    case '*':
      if (std::abs(a.real()) < kMaximumSquare && std::abs(b.real()) < kMaximumSquare) return fromC(toC(a) * toC(b));
      return outside();
    case '/':
      if (std::abs(b) == 0) return outside();
      return fromC(toC(a) / toC(b));
    case '^':
      if (status_ > kKomplexFehlerhaft) {
        status_ = kKomplexAusserhalb;
        return 0;
      }
      if (b == KomplexWert(0)) return 1;
      return checked(fromC(CPow(toC(a), toC(b))));
    default: return 0;  // the reserved operators # % & < > \ ~
  }
}

KomplexWert Evaluator::outside() {
  status_ = kKomplexAusserhalb;
  return kHuge;
}

KomplexWert Evaluator::pole(double value) {
  status_ = kKomplexAusserhalb;
  return value;
}

KomplexWert Evaluator::function(std::string_view name, KomplexWert z) {
  const auto trigonometric = [&](TComplex (*f)(const TComplex&)) -> KomplexWert {
    if (std::abs(z.real()) >= kTrigonometricLimit || std::abs(z.imag()) >= kTrigonometricLimit) return 0;
    return fromC(f(toC(z)));
  };
  if (name == "SQR") {
    if (z == KomplexWert(0)) return 0;
    if (std::abs(z.real()) >= kMaximumSquare) {
      status_ = kKomplexAusserhalb;
      return 1e20;
    }
    return {z.real() * z.real() - z.imag() * z.imag(), 2 * z.real() * z.imag()};
  }
  if (name == "SQRT") return fromC(CRoot(toC(z), 0, 2));
  if (name == "EXP") {
    const KomplexWert w = std::exp(z);
    if (finite(w)) return w;
    status_ = kKomplexZuGross;
    return 100000;
  }
  if (name == "LN") {
    if (z == KomplexWert(0)) {
      status_ = kKomplexAusserhalb;
      return 0;
    }
    return {0.5 * std::log(std::norm(z)), std::atan2(z.imag(), z.real())};
  }
  if (name == "ABS") return std::abs(z);
  if (name == "SIN") return trigonometric(CSin);
  if (name == "COS") return trigonometric(CCos);
  if (name == "SINH") return trigonometric(CSinh);
  if (name == "COSH") return trigonometric(CCosh);
  // The routines give 0 at the poles of tangent and cotangent, where the denominators of their formulas vanish.
  const double x = z.real(), y = z.imag();
  if (name == "TAN") return std::cos(2 * x) + std::cosh(2 * y) == 0 ? pole(0) : checked(fromC(CTan(toC(z))));
  if (name == "TANH") return checked(fromC(CTanh(toC(z))));
  if (name == "COTH") return std::cosh(2 * x) == std::cos(2 * y) ? pole(0) : checked(fromC(CCoth(toC(z))));
  if (name == "SEC") return checked(fromC(CSec(toC(z))));
  if (name == "CSC") return z == KomplexWert(0) ? pole(0) : checked(fromC(CCsc(toC(z))));
  if (name == "COT") return std::cosh(2 * y) == std::cos(2 * x) ? pole(0) : checked(fromC(CCot(toC(z))));
  if (name == "GAMMA") return checked(fromC(CGamma(toC(z))));
  if (name == "BI0") return checked(fromC(CBesselI0(toC(z))));
  if (name == "BJ0") return checked(fromC(CBesselJ0(toC(z))));
  if (name == "SN" || name == "CN" || name == "DN") {
    const JacobiWerte values = jacobiElliptic(z, std::clamp(jacobimodul, 0.0, 1.0));
    return checked(name == "SN" ? values.sn : name == "CN" ? values.cn : values.dn);
  }
  if (name == "RIEMANN") return z == KomplexWert(1) ? pole(kHuge) : checked(riemann(z));
  if (name == "TRE") return z.real();
  if (name == "TIM") return {0, z.imag()};
  if (name == "EI") return z == KomplexWert(0) ? pole(kHuge) : checked(exponentialIntegral(z));
  if (name == "DIGAMMA") return isDigammaPole(z) ? pole(kHuge) : checked(digamma(z));
  return std::conj(z);  // CONJ
}

KomplexWert Evaluator::riemann(KomplexWert z) {
  KomplexWert sum = 1;
  for (int n = 2; n <= 48; ++n) {
    const KomplexWert power = fromC(CPow(CSet(n, 0), toC(z)));
    sum += std::conj(power) / std::norm(power);
  }
  return sum;
}

/// "(-" becomes "(0-", so that a sign after a bracket is a subtraction from 0.
std::string withZeroBeforeSigns(std::string_view term) {
  std::string text(term);
  std::replace(text.begin(), text.end(), ',', '.');
  for (std::size_t at = text.find("(-"); at != std::string::npos; at = text.find("(-", at + 2))
    text.insert(at + 1, "0");
  return text;
}

struct RealJacobi {
  long double sn, cn, dn;
};

/// sn, cn and dn of a real argument for the complementary parameter mc = 1 - k², by the arithmetic-geometric mean.
RealJacobi realJacobi(long double u, long double mc) {
  if (u == 0) return {0, 1, 1};
  if (mc == 0) return {std::tanh(u), 1 / std::cosh(u), 1 / std::cosh(u)};
  if (mc == 1) return {std::sin(u), std::cos(u), 1};
  const bool negative = mc < 0;
  long double d = 1;
  if (negative) {
    d = 1 - mc;
    mc = -mc / d;
    d = std::sqrt(d);
    u *= d;
  }
  std::array<long double, 18> storedA{}, storedM{};
  long double a = 1, c = 1, dn = 1;
  int steps = 0;
  while (steps < 18) {
    storedA[steps] = a;
    mc = std::sqrt(mc);
    storedM[steps] = mc;
    ++steps;
    c = (a + mc) / 2;
    if (std::abs(a - mc) <= std::ldexp(a, -32)) break;
    mc *= a;
    a = c;
  }
  u *= c;
  long double sn = std::sin(u), cn = std::cos(u);
  if (sn != 0) {
    a = cn / sn;
    c *= a;
    for (int i = steps - 1; i >= 0; --i) {
      const long double b = storedA[i];
      a *= c;
      c *= dn;
      dn = (storedM[i] + a) / (b + a);
      a = c / b;
    }
    a = 1 / std::sqrt(c * c + 1);
    sn = sn >= 0 ? a : -a;
    cn = c * sn;
  }
  if (negative) {
    std::swap(dn, cn);
    sn /= d;
  }
  return {sn, cn, dn};
}

}  // namespace

KomplexWert komplextermwert(std::string_view term, KomplexWert z) {
  if (term.empty()) {
    komplexfehler = kKomplexFehlerhaft;
    return 0;
  }
  const std::string text = withZeroBeforeSigns(term);
  Evaluator evaluator(text, z);
  KomplexWert value = evaluator.run();
  komplexfehler = evaluator.status();
  if (std::isnan(value.real()) || std::isnan(value.imag())) {
    komplexfehler = kKomplexAusserhalb;
    return kHuge;
  }
  if (!(std::norm(value) <= kMaximumSquare)) {
    komplexfehler = kKomplexZuGross;
    return kMaximumSquare;
  }
  return value;
}

void komplextermvorbereiten(std::string& term) {
  std::replace(term.begin(), term.end(), ',', '.');
  const auto isSpace = [](unsigned char c) { return c <= ' '; };
  const auto first = std::find_if_not(term.begin(), term.end(), isSpace);
  const auto last = std::find_if_not(term.rbegin(), term.rend(), isSpace).base();
  term = first < last ? std::string(first, last) : std::string();
  std::erase(term, ' ');
  if (term.starts_with('-')) term.insert(0, "0");
  if (term.starts_with('+')) term.insert(0, "0");
}

KomplexWert exponentialIntegral(KomplexWert z) {
  constexpr double kEulerGamma = 0.5772156649015329;
  const double modulus = std::abs(z);
  if (modulus == 0) return kHuge;
  if (modulus <= 10 || (z.real() < 0 && modulus < 20)) {
    KomplexWert sum = 1, term = 1;
    for (int k = 1; k <= 150; ++k) {
      term = -term * static_cast<double>(k) * z / static_cast<double>((k + 1) * (k + 1));
      sum += term;
      if (std::abs(term) <= std::abs(sum) * 1e-15) break;
    }
    return -kEulerGamma - std::log(z) + z * sum;
  }
  KomplexWert t = 0;
  for (int k = 120; k >= 1; --k) t = static_cast<double>(k) / (1.0 + static_cast<double>(k) / (z + t));
  KomplexWert result = std::exp(-z) / (z + t);
  if (z.real() <= 0 && z.imag() == 0) result -= KomplexWert(0, pi);
  return result;
}

bool isDigammaPole(KomplexWert z) { return z.imag() == 0 && z.real() <= 0 && z.real() == std::floor(z.real()); }

KomplexWert digamma(KomplexWert z) {
  // Asymptotic series in 1/z² with the coefficients -B(2k)/(2k).
  constexpr double kCoefficients[] = {-0.08333333333333,    0.008333333333333333,  -0.003968253968253968,
                                      0.004166666666666667, -0.007575757575757576, 0.021092796092796094,
                                      -0.08333333333333333, 0.4432598039215686};
  double x = z.real(), y = z.imag();
  if (isDigammaPole(z)) return kHuge;
  const bool reflected = x < 0;
  if (reflected) {
    x = -x;
    y = -y;
  }
  double x0 = x;
  int shift = 0;
  if (x < 8) {
    shift = 8 - static_cast<int>(x);
    x0 = x + shift;
  }
  const double theta = x0 == 0 && y != 0 ? pi / 2 : std::atan(y / x0);
  const double r2 = x0 * x0 + y * y;
  double re = 0.5 * std::log(r2) - 0.5 * x0 / r2;
  double im = theta + 0.5 * y / r2;
  for (int k = 1; k <= 8; ++k) {
    const double power = std::pow(r2, -k);
    re += kCoefficients[k - 1] * power * std::cos(2 * k * theta);
    im -= kCoefficients[k - 1] * power * std::sin(2 * k * theta);
  }
  for (int k = 1; k <= shift; ++k) {
    const double denominator = (x0 - k) * (x0 - k) + y * y;
    re -= (x0 - k) / denominator;
    im += y / denominator;
  }
  if (reflected) {
    // ψ(-w) = ψ(w) + 1/w + π cot(πw)
    const double tn = std::tan(pi * x), tm = std::tanh(pi * y), c = tn * tn + tm * tm;
    re += x / (x * x + y * y) + pi * (tn - tn * tm * tm) / c;
    im -= y / (x * x + y * y) + pi * tm * (1 + tn * tn) / c;
  }
  return {re, im};
}

JacobiWerte jacobiElliptic(KomplexWert z, double k) {
  const long double k2 = static_cast<long double>(k) * k;
  const RealJacobi r = realJacobi(z.real(), 1 - k2);
  const RealJacobi i = realJacobi(z.imag(), k2);
  const auto value = [](long double re, long double im) {
    return KomplexWert(static_cast<double>(re), static_cast<double>(im));
  };
  if (z.imag() == 0) return {value(r.sn, 0), value(r.cn, 0), value(r.dn, 0)};
  if (z.real() == 0) return {value(0, i.sn / i.cn), value(1 / i.cn, 0), value(i.dn / i.cn, 0)};
  const long double d = i.cn * i.cn + k2 * r.sn * r.sn * i.sn * i.sn;
  return {value(r.sn * i.dn / d, r.cn * r.dn * i.sn * i.cn / d), value(r.cn * i.cn / d, -r.sn * r.dn * i.sn * i.dn / d),
          value(r.dn * i.cn * i.dn / d, -k2 * r.sn * r.cn * i.sn / d)};
}

namespace {

/// Whether the text holds a character that no term in Z has, such as ";" or "$".
bool strangeCharacter(std::string_view text) {
  constexpr std::string_view kOwn = " .,+-*/^()|[]";
  for (std::size_t at = 0; at < text.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c >= 0x80 || std::isalnum(c) || kOwn.find(text[at]) != kOwn.npos) continue;
    return true;
  }
  return false;
}

}  // namespace

std::string komplextermfehler(std::string_view typed, std::string_view caption) {
  if (const std::optional<std::string> refusal = base::termTextRefusal(typed, caption)) return *refusal;
  if (strangeCharacter(typed)) return base::unreadableTermText(typed, caption);
  std::string term(typed);
  komplextermvorbereiten(term);
  constexpr KomplexWert kSamples[] = {{0.5, 0.25}, {-1.5, 0.75}, {2, -1}, {0, 0}, {-0.25, -2}, {3, 2.5}};
  bool malformed = false, somewhere = false;
  for (const KomplexWert z : kSamples) {
    komplexfehler = kKomplexGueltig;
    komplextermwert(term, z);
    malformed = malformed || komplexfehler == kKomplexFehlerhaft;
    somewhere = somewhere || komplexfehler == kKomplexGueltig;
  }
  komplexfehler = kKomplexGueltig;
  if (malformed) return base::unreadableTermText(typed, caption, terms::numberBeyondRange(typed));
  return somewhere ? "" : base::undefinedTermText(typed, caption);
}

}  // namespace numbers

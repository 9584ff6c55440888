#include "support/exact_term.h"

#include <mpfr.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace support {

/// One operation of the tree, with its operands.
struct ExactTerm::Node {
  enum Kind { Number, Variable, Unary, Binary, Function } kind = Number;
  double number = 0;
  char op = 0;           ///< + - * / ^ of a binary node, - of a unary one
  std::string function;  ///< of a function node
  std::vector<std::unique_ptr<Node>> operands;
};

namespace {

using Node = ExactTerm::Node;

/// A value of MPFR that frees itself.
class Real {
 public:
  explicit Real(int bits) { mpfr_init2(v_, bits); }
  ~Real() { mpfr_clear(v_); }
  Real(const Real&) = delete;
  Real& operator=(const Real&) = delete;
  mpfr_ptr get() { return v_; }
  mpfr_srcptr get() const { return v_; }

 private:
  mpfr_t v_;
};

constexpr double kLargest = 1e10;      ///< the language cuts greater values
constexpr double kPowerExponent = 16;  ///< a power with a fractional exponent lies between e^-16 and e^16

/// Reads the text by recursive descent, every level to the left.
class Parser {
 public:
  explicit Parser(std::string_view text) {
    for (const char c : text) {
      if (c != ' ') text_ += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }

  std::unique_ptr<Node> whole() {
    std::unique_ptr<Node> node = sum();
    if (at_ != text_.size()) fail();
    return node;
  }

 private:
  [[noreturn]] void fail() const {
    throw std::invalid_argument("unread term at " + std::to_string(at_) + ": " + text_);
  }
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  static std::unique_ptr<Node> binary(char op, std::unique_ptr<Node> a, std::unique_ptr<Node> b) {
    auto node = std::make_unique<Node>();
    node->kind = Node::Binary;
    node->op = op;
    node->operands.push_back(std::move(a));
    node->operands.push_back(std::move(b));
    return node;
  }

  std::unique_ptr<Node> sum() {
    std::unique_ptr<Node> node;
    if (peek() == '-') {  // a subtraction from 0 at the start of a bracket
      ++at_;
      auto unary = std::make_unique<Node>();
      unary->kind = Node::Unary;
      unary->op = '-';
      unary->operands.push_back(product());
      node = std::move(unary);
    } else {
      node = product();
    }
    // > and < take the larger and the smaller of their sides, at the level of + and -.
    while (peek() == '+' || peek() == '-' || peek() == '>' || peek() == '<') {
      const char op = text_[at_++];
      node = binary(op, std::move(node), product());
    }
    return node;
  }

  std::unique_ptr<Node> product() {
    std::unique_ptr<Node> node = power();
    while (peek() == '*' || peek() == '/') {
      const char op = text_[at_++];
      node = binary(op, std::move(node), power());
    }
    return node;
  }

  std::unique_ptr<Node> power() {
    std::unique_ptr<Node> node = atom();
    while (peek() == '^') {
      ++at_;
      node = binary('^', std::move(node), atom());
    }
    return node;
  }

  std::unique_ptr<Node> atom() {
    auto node = std::make_unique<Node>();
    const char c = peek();
    if (c == '(') {
      ++at_;
      node = sum();
      if (peek() != ')') fail();
      ++at_;
      return node;
    }
    if (c == '-' || c == '+') {  // a sign binds tighter than ^
      ++at_;
      node->kind = Node::Unary;
      node->op = c;
      node->operands.push_back(atom());
      return node;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      const std::size_t start = at_;
      while (std::isdigit(static_cast<unsigned char>(peek())) || peek() == '.') ++at_;
      node->function = text_.substr(start, at_ - start);  // the decimal as typed
      node->number = std::strtod(node->function.c_str(), nullptr);
      return node;
    }
    if (!std::isalpha(static_cast<unsigned char>(c))) fail();
    const std::size_t start = at_;
    // Names go on with digits, as BESSJ0.
    while (std::isalnum(static_cast<unsigned char>(peek()))) ++at_;
    const std::string name = text_.substr(start, at_ - start);
    if (name == "X") {
      node->kind = Node::Variable;
      return node;
    }
    if (name == "PI") {
      node->number = std::numbers::pi;
      node->function = name;  // read as π itself, as the language means it
      return node;
    }
    static const char* const kFunctions[] = {
        "SIN",  "COS",    "TAN",    "EXP",    "LN",  "SQRT", "ARCTAN", "ABS",   "ARCSIN",  "ARCCOS", "SINH",  "COSH",
        "TANH", "ARSINH", "ARCOSH", "ARTANH", "SGN", "INT",  "FRAC",   "GAMMA", "DIGAMMA", "BESSJ0", "BESSJ1"};
    bool known = false;
    for (const char* f : kFunctions) known = known || name == f;
    if (!known || peek() != '(') fail();
    ++at_;
    node->kind = Node::Function;
    node->function = name;
    node->operands.push_back(sum());
    if (peek() != ')') fail();
    ++at_;
    return node;
  }

  std::string text_;
  std::size_t at_ = 0;
};

/// Whether values pass the language's limit, or are read as mathematics reads them, beside a pole.
thread_local bool cutting = true;

/// Whether the numbers are the decimals as typed rather than their doubles.
thread_local bool typedNumbers = false;

/// Whether a step's argument came out whole (INT, FRAC) or 0 (SGN) in the last evaluation: at its precision the
/// argument may be a rounding that lies on the other branch, as 2^x is 1 at 512 bits for x = -5·10^-324.
thread_local bool stepAtItsPlace = false;

bool tooLarge(mpfr_srcptr v) { return cutting && mpfr_cmpabs_ui(v, static_cast<unsigned long>(kLargest)) > 0; }

/// Whether a lies at a pole of ψ or less than 10^-5 left of one, where the language gives no value of ψ but clamps it
/// to 0: its values there, which pass ±10^5, are not the language's.
bool besidePsiPole(mpfr_srcptr a) {
  if (mpfr_sgn(a) > 0) return false;
  Real fraction(static_cast<int>(mpfr_get_prec(a)));
  mpfr_neg(fraction.get(), a, MPFR_RNDN);
  mpfr_frac(fraction.get(), fraction.get(), MPFR_RNDN);
  return mpfr_cmp_d(fraction.get(), 1e-5) < 0;
}

/// The value of a function node's operand `a` into `out`; false outside its domain.
bool functionValue(const std::string& name, mpfr_ptr out, mpfr_srcptr a) {
  using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
  struct Entry {
    const char* name;
    Unary f;
  };
  static const Entry kAnywhere[] = {{"SIN", mpfr_sin},     {"COS", mpfr_cos},   {"TAN", mpfr_tan},
                                    {"ARCTAN", mpfr_atan}, {"ABS", mpfr_abs},   {"SINH", mpfr_sinh},
                                    {"COSH", mpfr_cosh},   {"TANH", mpfr_tanh}, {"ARSINH", mpfr_asinh},
                                    {"BESSJ0", mpfr_j0},   {"BESSJ1", mpfr_j1}};
  for (const Entry& e : kAnywhere) {
    if (name == e.name) return e.f(out, a, MPFR_RNDN), true;
  }
  if (name == "SGN" || name == "INT" || name == "FRAC") stepAtItsPlace = stepAtItsPlace || mpfr_integer_p(a);
  if (name == "SGN") return mpfr_set_si(out, mpfr_sgn(a), MPFR_RNDN), true;
  if (name == "INT") return mpfr_floor(out, a), true;
  if (name == "FRAC") {
    if (cutting && mpfr_cmpabs_ui(a, static_cast<unsigned long>(kLargest)) >= 0) return false;
    return mpfr_frac(out, a, MPFR_RNDN), true;  // a - trunc(a), with the sign of a
  }
  // Γ and ψ have their poles at 0 and the negative whole numbers.
  const bool pole = mpfr_integer_p(a) && mpfr_sgn(a) <= 0;
  if (name == "GAMMA") return !pole && (mpfr_gamma(out, a, MPFR_RNDN), true);
  if (name == "DIGAMMA") return !besidePsiPole(a) && (mpfr_digamma(out, a, MPFR_RNDN), true);
  if (name == "EXP") {
    if (cutting && mpfr_cmp_d(a, std::log(kLargest)) > 0) return false;
    return mpfr_exp(out, a, MPFR_RNDN), true;
  }
  if (name == "LN") return mpfr_sgn(a) > 0 && (mpfr_log(out, a, MPFR_RNDN), true);
  if (name == "SQRT") return mpfr_sgn(a) >= 0 && (mpfr_sqrt(out, a, MPFR_RNDN), true);
  if (name == "ARCOSH") return mpfr_cmp_ui(a, 1) >= 0 && (mpfr_acosh(out, a, MPFR_RNDN), true);
  const bool withinOne = mpfr_cmpabs_ui(a, 1) <= 0;
  if (name == "ARCSIN") return withinOne && (mpfr_asin(out, a, MPFR_RNDN), true);
  if (name == "ARCCOS") return withinOne && (mpfr_acos(out, a, MPFR_RNDN), true);
  return mpfr_cmpabs_ui(a, 1) < 0 && (mpfr_atanh(out, a, MPFR_RNDN), true);  // ARTANH
}

/// a^b: whole exponents for every base, others for positive bases and results between e^-16 and e^16.
bool powerValue(mpfr_ptr out, mpfr_srcptr a, mpfr_srcptr b, int bits) {
  if (mpfr_integer_p(b) && mpfr_cmpabs_ui(b, 1000) <= 0) {
    if (mpfr_zero_p(a) && mpfr_sgn(b) < 0) return false;
    mpfr_pow_si(out, a, mpfr_get_si(b, MPFR_RNDN), MPFR_RNDN);
    return true;
  }
  if (mpfr_sgn(a) <= 0) return false;
  mpfr_pow(out, a, b, MPFR_RNDN);
  Real logarithm(bits);
  mpfr_log(logarithm.get(), out, MPFR_RNDN);
  return mpfr_cmpabs_ui(logarithm.get(), static_cast<unsigned long>(kPowerExponent)) <= 0;
}

bool evaluate(const Node& node, mpfr_ptr out, mpfr_srcptr x, int bits) {
  switch (node.kind) {
    case Node::Number:
      if (node.function == "PI") return mpfr_const_pi(out, MPFR_RNDN), true;
      if (typedNumbers && node.function != "PI") return mpfr_set_str(out, node.function.c_str(), 10, MPFR_RNDN), true;
      mpfr_set_d(out, node.number, MPFR_RNDN);
      return true;
    case Node::Variable: mpfr_set(out, x, MPFR_RNDN); return true;
    case Node::Unary:
      if (!evaluate(*node.operands[0], out, x, bits)) return false;
      if (node.op == '-') mpfr_neg(out, out, MPFR_RNDN);
      return true;
    case Node::Function: {
      Real a(bits);
      if (!evaluate(*node.operands[0], a.get(), x, bits) || !functionValue(node.function, out, a.get())) return false;
      return !tooLarge(out);
    }
    case Node::Binary: break;
  }
  Real a(bits), b(bits);
  if (!evaluate(*node.operands[0], a.get(), x, bits) || !evaluate(*node.operands[1], b.get(), x, bits)) return false;
  switch (node.op) {
    case '+': mpfr_add(out, a.get(), b.get(), MPFR_RNDN); break;
    case '-': mpfr_sub(out, a.get(), b.get(), MPFR_RNDN); break;
    case '>': mpfr_max(out, a.get(), b.get(), MPFR_RNDN); break;
    case '<': mpfr_min(out, a.get(), b.get(), MPFR_RNDN); break;
    case '*': mpfr_mul(out, a.get(), b.get(), MPFR_RNDN); break;
    case '/':
      if (mpfr_zero_p(b.get())) return false;
      mpfr_div(out, a.get(), b.get(), MPFR_RNDN);
      break;
    default:
      if (!powerValue(out, a.get(), b.get(), bits)) return false;
  }
  return !tooLarge(out);
}

}  // namespace

ExactTerm::ExactTerm(std::string_view text, int bits) : root_(Parser(text).whole()), bits_(bits) {
  // e^(-10^10) and its like stay above 0 instead of underflowing to it.
  mpfr_set_emin(mpfr_get_emin_min());
  mpfr_set_emax(mpfr_get_emax_max());
}
ExactTerm::~ExactTerm() = default;
ExactTerm::ExactTerm(ExactTerm&&) noexcept = default;

namespace {

/// The sign of the term at the place that `place` sets, at the given precision and, where a step's argument came out
/// at the step's place, again at four times as many bits, up to 8192: a rounding to the place then shows as the
/// branch it lies on, and an argument that stays there lies at the place itself.
template <typename SetPlace>
std::optional<int> signAtDeepening(const ExactTerm::Node& root, int bits, SetPlace place) {
  constexpr int kDeepest = 8192;
  for (;; bits *= 4) {
    Real at(bits), value(bits);
    place(at.get());
    stepAtItsPlace = false;
    const bool defined = evaluate(root, value.get(), at.get(), bits);
    if (!stepAtItsPlace || bits >= kDeepest) return defined ? std::optional(mpfr_sgn(value.get())) : std::nullopt;
  }
}

}  // namespace

std::optional<int> ExactTerm::signAt(const std::string& x) const {
  return signAtDeepening(*root_, bits_, [&](mpfr_ptr at) { mpfr_set_str(at, x.c_str(), 10, MPFR_RNDN); });
}

std::optional<int> ExactTerm::signAt(double x) const {
  return signAtDeepening(*root_, bits_, [&](mpfr_ptr at) { mpfr_set_d(at, x, MPFR_RNDN); });
}

std::optional<int> ExactTerm::signWithoutLimitsAt(double x) const {
  cutting = false;
  const std::optional<int> sign = signAt(x);
  cutting = true;
  return sign;
}

std::optional<std::string> ExactTerm::decimalWithoutLimitsAt(double x, bool asTyped) const {
  Real at(bits_), value(bits_);
  mpfr_set_d(at.get(), x, MPFR_RNDN);
  cutting = false, typedNumbers = asTyped;
  const bool defined = evaluate(*root_, value.get(), at.get(), bits_);
  cutting = true, typedNumbers = false;
  if (!defined) return std::nullopt;
  if (mpfr_zero_p(value.get())) return "0";
  mpfr_exp_t exponent = 0;
  char* digits = mpfr_get_str(nullptr, &exponent, 10, 0, value.get(), MPFR_RNDN);
  std::string text(digits);
  mpfr_free_str(digits);
  const std::size_t sign = text[0] == '-' ? 1 : 0;
  return text.insert(sign, "0.") + "e" + std::to_string(exponent);
}

std::optional<double> ExactTerm::valueAt(double x) const {
  Real at(bits_), value(bits_);
  mpfr_set_d(at.get(), x, MPFR_RNDN);
  if (!evaluate(*root_, value.get(), at.get(), bits_)) return std::nullopt;
  return mpfr_get_d(value.get(), MPFR_RNDN);
}

std::optional<double> ExactTerm::sizeLog2At(double x) const {
  Real at(bits_), value(bits_);
  mpfr_set_d(at.get(), x, MPFR_RNDN);
  if (!evaluate(*root_, value.get(), at.get(), bits_)) return std::nullopt;
  if (mpfr_zero_p(value.get())) return -INFINITY;
  long exponent = 0;
  const double mantissa = mpfr_get_d_2exp(&exponent, value.get(), MPFR_RNDN);
  return static_cast<double>(exponent) + std::log2(std::abs(mantissa));
}

double ExactTerm::leastSizeLog2Between(double lo, double hi, double enough) const {
  Real a(bits_), b(bits_), u(bits_), v(bits_), value(bits_), ratio(bits_), width(bits_), finest(bits_);
  mpfr_set_d(a.get(), lo, MPFR_RNDN);
  mpfr_set_d(b.get(), hi, MPFR_RNDN);
  // (√5 - 1)/2, and a width of 2^-(bits - 8) of the place's size at which the sections end.
  mpfr_sqrt_ui(ratio.get(), 5, MPFR_RNDN);
  mpfr_sub_ui(ratio.get(), ratio.get(), 1, MPFR_RNDN);
  mpfr_div_2ui(ratio.get(), ratio.get(), 1, MPFR_RNDN);
  mpfr_set_d(finest.get(), std::max({1.0, std::abs(lo), std::abs(hi)}), MPFR_RNDN);
  mpfr_div_2si(finest.get(), finest.get(), bits_ - 8, MPFR_RNDN);
  const auto size = [&](mpfr_srcptr at) -> double {
    if (!evaluate(*root_, value.get(), at, bits_)) return INFINITY;
    if (mpfr_zero_p(value.get())) return -INFINITY;
    long exponent = 0;
    const double mantissa = mpfr_get_d_2exp(&exponent, value.get(), MPFR_RNDN);
    return static_cast<double>(exponent) + std::log2(std::abs(mantissa));
  };
  double least = std::min(size(a.get()), size(b.get()));
  while (true) {
    mpfr_sub(width.get(), b.get(), a.get(), MPFR_RNDN);
    if (mpfr_cmp(width.get(), finest.get()) <= 0) break;
    mpfr_mul(width.get(), width.get(), ratio.get(), MPFR_RNDN);
    mpfr_sub(u.get(), b.get(), width.get(), MPFR_RNDN);
    mpfr_add(v.get(), a.get(), width.get(), MPFR_RNDN);
    const double su = size(u.get()), sv = size(v.get());
    least = std::min({least, su, sv});
    if (least <= enough) break;
    if (su < sv) {
      mpfr_set(b.get(), v.get(), MPFR_RNDN);
    } else {
      mpfr_set(a.get(), u.get(), MPFR_RNDN);
    }
  }
  return least;
}

double ExactTerm::sizeLog2TowardsBorder(double inside, double outside, int depth) const {
  Real a(bits_), b(bits_), middle(bits_), value(bits_), width(bits_), finest(bits_);
  mpfr_set_d(a.get(), inside, MPFR_RNDN);
  mpfr_set_d(b.get(), outside, MPFR_RNDN);
  if (!evaluate(*root_, value.get(), a.get(), bits_) || evaluate(*root_, value.get(), b.get(), bits_)) return INFINITY;
  mpfr_set_d(finest.get(), std::max({1.0, std::abs(inside), std::abs(outside)}), MPFR_RNDN);
  mpfr_div_2si(finest.get(), finest.get(), std::min(depth, bits_ - 8), MPFR_RNDN);
  while (true) {
    mpfr_sub(width.get(), b.get(), a.get(), MPFR_RNDN);
    if (mpfr_cmpabs(width.get(), finest.get()) <= 0) break;
    mpfr_add(middle.get(), a.get(), b.get(), MPFR_RNDN);
    mpfr_div_2ui(middle.get(), middle.get(), 1, MPFR_RNDN);
    if (mpfr_equal_p(middle.get(), a.get()) || mpfr_equal_p(middle.get(), b.get())) break;
    mpfr_set(evaluate(*root_, value.get(), middle.get(), bits_) ? a.get() : b.get(), middle.get(), MPFR_RNDN);
  }
  evaluate(*root_, value.get(), a.get(), bits_);
  if (mpfr_zero_p(value.get())) return -INFINITY;
  long exponent = 0;
  const double mantissa = mpfr_get_d_2exp(&exponent, value.get(), MPFR_RNDN);
  return static_cast<double>(exponent) + std::log2(std::abs(mantissa));
}

std::optional<double> ExactTerm::slopeAt(double x) const {
  Real step(bits_), at(bits_), left(bits_), right(bits_), fl(bits_), fr(bits_);
  mpfr_set_d(step.get(), std::max(1.0, std::abs(x)), MPFR_RNDN);
  mpfr_div_2si(step.get(), step.get(), bits_ / 3, MPFR_RNDN);
  mpfr_set_d(at.get(), x, MPFR_RNDN);
  mpfr_sub(left.get(), at.get(), step.get(), MPFR_RNDN);
  mpfr_add(right.get(), at.get(), step.get(), MPFR_RNDN);
  if (!evaluate(*root_, fl.get(), left.get(), bits_) || !evaluate(*root_, fr.get(), right.get(), bits_)) {
    return std::nullopt;
  }
  mpfr_sub(fr.get(), fr.get(), fl.get(), MPFR_RNDN);
  mpfr_mul_2si(step.get(), step.get(), 1, MPFR_RNDN);
  mpfr_div(fr.get(), fr.get(), step.get(), MPFR_RNDN);
  return mpfr_get_d(fr.get(), MPFR_RNDN);
}

std::optional<int> ExactTerm::derivativeSignAt(double x, int order, int side) const {
  // A step of 2^-(bits/3) of max(1, |x|): the differences keep about a third of the bits. One-sided, they are taken
  // about x ± step, whose differences reach x and go no further.
  Real step(bits_), at(bits_), left(bits_), right(bits_);
  mpfr_set_d(step.get(), std::max(1.0, std::abs(x)), MPFR_RNDN);
  mpfr_div_2si(step.get(), step.get(), bits_ / 3, MPFR_RNDN);
  mpfr_set_d(at.get(), x, MPFR_RNDN);
  if (side < 0) mpfr_sub(at.get(), at.get(), step.get(), MPFR_RNDN);
  if (side > 0) mpfr_add(at.get(), at.get(), step.get(), MPFR_RNDN);
  mpfr_sub(left.get(), at.get(), step.get(), MPFR_RNDN);
  mpfr_add(right.get(), at.get(), step.get(), MPFR_RNDN);
  Real fl(bits_), fm(bits_), fr(bits_);
  if (!evaluate(*root_, fl.get(), left.get(), bits_) || !evaluate(*root_, fr.get(), right.get(), bits_)) {
    return std::nullopt;
  }
  if (order == 1) {
    mpfr_sub(fm.get(), fr.get(), fl.get(), MPFR_RNDN);
    return mpfr_sgn(fm.get());
  }
  if (!evaluate(*root_, fm.get(), at.get(), bits_)) return std::nullopt;
  mpfr_add(fl.get(), fl.get(), fr.get(), MPFR_RNDN);
  mpfr_mul_2si(fm.get(), fm.get(), 1, MPFR_RNDN);
  mpfr_sub(fl.get(), fl.get(), fm.get(), MPFR_RNDN);
  return mpfr_sgn(fl.get());
}

std::optional<int> ExactTerm::throughPointSignAt(double x, double px, double py, bool normal) const {
  Real step(bits_), at(bits_), left(bits_), right(bits_), fl(bits_), fr(bits_), fx(bits_), run(bits_);
  mpfr_set_d(step.get(), std::max(1.0, std::abs(x)), MPFR_RNDN);
  mpfr_div_2si(step.get(), step.get(), bits_ / 3, MPFR_RNDN);
  mpfr_set_d(at.get(), x, MPFR_RNDN);
  mpfr_sub(left.get(), at.get(), step.get(), MPFR_RNDN);
  mpfr_add(right.get(), at.get(), step.get(), MPFR_RNDN);
  if (!evaluate(*root_, fl.get(), left.get(), bits_) || !evaluate(*root_, fr.get(), right.get(), bits_) ||
      !evaluate(*root_, fx.get(), at.get(), bits_)) {
    return std::nullopt;
  }
  // slope = (f(x + h) − f(x − h)) / 2h, run = px − x
  mpfr_sub(fr.get(), fr.get(), fl.get(), MPFR_RNDN);
  mpfr_mul_2si(step.get(), step.get(), 1, MPFR_RNDN);
  mpfr_div(fr.get(), fr.get(), step.get(), MPFR_RNDN);
  mpfr_set_d(run.get(), px, MPFR_RNDN);
  mpfr_sub(run.get(), run.get(), at.get(), MPFR_RNDN);
  if (normal) {
    if (mpfr_zero_p(fr.get())) return std::nullopt;
    mpfr_div(run.get(), run.get(), fr.get(), MPFR_RNDN);
    mpfr_sub(fx.get(), fx.get(), run.get(), MPFR_RNDN);
  } else {
    mpfr_mul(run.get(), run.get(), fr.get(), MPFR_RNDN);
    mpfr_add(fx.get(), fx.get(), run.get(), MPFR_RNDN);
  }
  mpfr_sub_d(fx.get(), fx.get(), py, MPFR_RNDN);
  return mpfr_sgn(fx.get());
}

std::string exactDecimal(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

}  // namespace support

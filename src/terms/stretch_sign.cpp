#if __has_include(<flint/arb.h>)
#include <flint/arb.h>
#else
#include <arb.h>
#endif

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "terms/arb_ball.h"
#include "terms/enclosure.h"
#include "terms/limit_calculus.h"
#include "terms/program.h"
#include "terms/term.h"

// The sign of a term over the whole stretch between a double and a place where one of its parts passes every bound:
// the term read as a function of that part, t, over pieces of t that run from its value at the double out to
// infinity, the last of them reaching infinity itself. The pieces are spans of the extended reals whose ends say
// whether the values reach them, so that 1/t over [M, ∞] keeps 0 out: it tends to 0 but never takes it.
namespace terms {

namespace {

using Program = std::vector<Term::Instruction>;
constexpr slong kBits = 320;
/// Pieces of the stretch, each twice as far out as the last, before the rest of it is taken as one.
constexpr int kMostDoublings = 4096;
/// Enclosures spent on one stretch at most.
constexpr int kMostSpans = 1500;

/// One end of a span: a value, ±∞ among them, and whether it is only approached, never taken.
class End {
 public:
  End() { arf_init(v_); }
  End(const End& other) : End() { *this = other; }
  End& operator=(const End& other) {
    arf_set(v_, other.v_);
    open = other.open;
    return *this;
  }
  ~End() { arf_clear(v_); }
  arf_ptr get() { return v_; }
  arf_srcptr get() const { return v_; }
  bool infinite() const { return arf_is_inf(v_) != 0; }
  int sign() const { return arf_sgn(v_); }
  bool open = false;

 private:
  arf_t v_;
};

/// Every value of a part over a piece lies between the two ends.
struct Span {
  End lo, hi;
};

Span point(arf_srcptr v) {
  Span s;
  arf_set(s.lo.get(), v);
  arf_set(s.hi.get(), v);
  return s;
}

/// The span of a ball; none where it has no bound.
std::optional<Span> ofBall(arb_srcptr b) {
  if (!arb_is_finite(b)) return std::nullopt;
  Span s;
  arb_get_lbound_arf(s.lo.get(), b, kBits);
  arb_get_ubound_arf(s.hi.get(), b, kBits);
  return s;
}

void toBall(arb_ptr b, const Span& s) { arb_set_interval_arf(b, s.lo.get(), s.hi.get(), kBits); }
bool finite(const Span& s) { return !s.lo.infinite() && !s.hi.infinite(); }

/// Whether every value of the span is above 0, or below.
int signOf(const Span& s) {
  const int lo = s.lo.sign(), hi = s.hi.sign();
  if (lo > 0 || (lo == 0 && s.lo.open && hi > 0)) return 1;
  if (hi < 0 || (hi == 0 && s.hi.open && lo < 0)) return -1;
  return 0;
}

/// A function that rises on its domain, with its values at the ends of the domain: `low` where the argument falls to
/// its least value (−∞, or 0 for LN and SQRT), `high` where it grows beyond every bound.
struct Rising {
  void (*ball)(arb_ptr, arb_srcptr, slong);
  void (*low)(arf_ptr);
  void (*high)(arf_ptr);
  bool fromZero = false;  ///< defined from 0 on only
};

void minusInfinity(arf_ptr v) { arf_neg_inf(v); }
void plusInfinity(arf_ptr v) { arf_pos_inf(v); }
void zero(arf_ptr v) { arf_zero(v); }
void one(arf_ptr v) { arf_set_d(v, 1); }
void minusOne(arf_ptr v) { arf_set_d(v, -1); }

/// The rising function at one end of a span: rounded down for the lower end, up for the upper.
End risingAt(const Rising& f, const End& x, bool upper) {
  End r;
  r.open = x.open;
  if (x.infinite()) {
    (x.sign() > 0 ? f.high : f.low)(r.get());
    r.open = true;
    return r;
  }
  if (f.fromZero && x.sign() == 0) {
    f.low(r.get());
    return r;
  }
  Ball b, y;
  arb_set_arf(b, x.get());
  f.ball(y, b, kBits);
  if (upper) {
    arb_get_ubound_arf(r.get(), y, kBits);
  } else {
    arb_get_lbound_arf(r.get(), y, kBits);
  }
  return r;
}

std::optional<Span> rising(const Rising& f, const Span& a) {
  if (f.fromZero && a.lo.sign() < 0) return std::nullopt;
  Span r{risingAt(f, a.lo, false), risingAt(f, a.hi, true)};
  if (r.lo.infinite()) r.lo.open = true;
  if (r.hi.infinite()) r.hi.open = true;
  return r;
}

Span negated(const Span& a) {
  Span r{a.hi, a.lo};
  arf_neg(r.lo.get(), r.lo.get());
  arf_neg(r.hi.get(), r.hi.get());
  return r;
}

/// |a|, or a² where `square`: both fall to 0 and rise from it.
std::optional<Span> even(const Span& a, bool square) {
  static const Rising kSquare{[](arb_ptr y, arb_srcptr x, slong p) { arb_sqr(y, x, p); }, zero, plusInfinity, true};
  static const Rising kIdentity{[](arb_ptr y, arb_srcptr x, slong) { arb_set(y, x); }, zero, plusInfinity, true};
  const Rising& f = square ? kSquare : kIdentity;
  if (a.lo.sign() >= 0) return rising(f, a);
  if (a.hi.sign() <= 0) return rising(f, negated(a));
  Span r;
  arf_zero(r.lo.get());
  const Span down = negated(a);
  const End left = risingAt(f, down.hi, true), right = risingAt(f, a.hi, true);
  r.hi = arf_cmp(left.get(), right.get()) > 0 ? left : right;
  if (r.hi.infinite()) r.hi.open = true;
  return r;
}

End sum(const End& a, const End& b, bool upper) {
  End r;
  if (a.infinite() || b.infinite()) {
    // The lower ends of two spans are never +∞, nor their upper ends −∞.
    const End& inf = a.infinite() ? a : b;
    arf_set(r.get(), inf.get());
  } else {
    arf_add(r.get(), a.get(), b.get(), kBits, upper ? ARF_RND_CEIL : ARF_RND_FLOOR);
  }
  r.open = a.open || b.open || r.infinite();
  return r;
}

std::optional<Span> sum(const Span& a, const Span& b) {
  if ((a.lo.infinite() && a.lo.sign() > 0) || (b.lo.infinite() && b.lo.sign() > 0) ||
      (a.hi.infinite() && a.hi.sign() < 0) || (b.hi.infinite() && b.hi.sign() < 0))
    return std::nullopt;
  return Span{sum(a.lo, b.lo, false), sum(a.hi, b.hi, true)};
}

/// The product of two ends, rounded down or up; 0 where one is 0, as the product of the values beside them tends to
/// 0 or to what the other factor keeps. A 0 that a value takes makes every such product one that values take.
End product(const End& a, const End& b, bool upper) {
  End r;
  if (a.sign() == 0 || b.sign() == 0) {
    arf_zero(r.get());
    r.open = !((a.sign() == 0 && !a.open) || (b.sign() == 0 && !b.open));
    return r;
  }
  if (a.infinite() || b.infinite()) {
    (a.sign() * b.sign() > 0 ? plusInfinity : minusInfinity)(r.get());
    r.open = true;
    return r;
  }
  const arf_rnd_t rounding = upper ? ARF_RND_CEIL : ARF_RND_FLOOR;
  arf_mul(r.get(), a.get(), b.get(), kBits, rounding);
  r.open = a.open || b.open;
  return r;
}

/// The least and the largest of the four products of the ends. A bilinear form takes its extremes at the corners of
/// a box, and where the least of them is only approached, the box's values never reach it.
Span product(const Span& a, const Span& b) {
  const std::array<std::pair<const End*, const End*>, 4> corners{
      {{&a.lo, &b.lo}, {&a.lo, &b.hi}, {&a.hi, &b.lo}, {&a.hi, &b.hi}}};
  Span r;
  bool first = true;
  for (const auto& [x, y] : corners) {
    const End low = product(*x, *y, false), high = product(*x, *y, true);
    const int belowLo = first ? -1 : arf_cmp(low.get(), r.lo.get());
    const int aboveHi = first ? 1 : arf_cmp(high.get(), r.hi.get());
    if (belowLo < 0 || (belowLo == 0 && !low.open)) r.lo = low;
    if (aboveHi > 0 || (aboveHi == 0 && !high.open)) r.hi = high;
    first = false;
  }
  return r;
}

/// 1/a, where a keeps 0 out: 1/∞ is 0, approached only.
std::optional<Span> reciprocal(const Span& a) {
  const int sign = signOf(a);
  if (sign == 0) return std::nullopt;
  const auto inverse = [](const End& x, bool upper) {
    End r;
    r.open = x.open;
    if (x.infinite()) {
      arf_zero(r.get());
      r.open = true;
    } else if (x.sign() == 0) {
      (upper ? plusInfinity : minusInfinity)(r.get());
      r.open = true;
    } else {
      arf_ui_div(r.get(), 1, x.get(), kBits, upper ? ARF_RND_CEIL : ARF_RND_FLOOR);
    }
    return r;
  };
  // 1/x falls on each side of 0; an end at 0 is one that the values only approach.
  return Span{inverse(a.hi, false), inverse(a.lo, true)};
}

void lnBall(arb_ptr y, arb_srcptr x, slong p) { arb_log(y, x, p); }
void expBall(arb_ptr y, arb_srcptr x, slong p) { arb_exp(y, x, p); }
void halfPi(arf_ptr v) {
  Ball pi;
  arb_const_pi(pi, kBits);
  arb_mul_2exp_si(pi, pi, -1);
  arb_get_ubound_arf(v, pi, kBits);
}
void minusHalfPi(arf_ptr v) {
  halfPi(v);
  arf_neg(v, v);
}

const Rising kExp{expBall, zero, plusInfinity};
const Rising kLn{lnBall, minusInfinity, plusInfinity, true};
const Rising kSqrt{[](arb_ptr y, arb_srcptr x, slong p) { arb_sqrt(y, x, p); }, zero, plusInfinity, true};
const Rising kArctan{[](arb_ptr y, arb_srcptr x, slong p) { arb_atan(y, x, p); }, minusHalfPi, halfPi};
const Rising kTanh{[](arb_ptr y, arb_srcptr x, slong p) { arb_tanh(y, x, p); }, minusOne, one};
const Rising kSinh{[](arb_ptr y, arb_srcptr x, slong p) { arb_sinh(y, x, p); }, minusInfinity, plusInfinity};
const Rising kArsinh{[](arb_ptr y, arb_srcptr x, slong p) { arb_asinh(y, x, p); }, minusInfinity, plusInfinity};

/// a^b: a whole power of any base, or e^(b·ln a) for a base above 0.
std::optional<Span> power(const Span& a, const Span& b) {
  if (finite(b) && arf_equal(b.lo.get(), b.hi.get()) && arf_is_int(b.lo.get()) &&
      arf_cmpabs_2exp_si(b.lo.get(), 20) < 0) {
    const slong n = arf_get_si(b.lo.get(), ARF_RND_NEAR);
    if (n == 0) {
      Span r;
      arf_set_d(r.lo.get(), 1);
      arf_set_d(r.hi.get(), 1);
      return r;
    }
    const ulong k = static_cast<ulong>(n < 0 ? -n : n);
    // x^k rises for odd k; for even k it is |x|^k.
    const auto raise = [k](const End& x, bool upper) {
      End r;
      r.open = x.open;
      if (x.infinite()) {
        arf_set(r.get(), x.get());
        if (k % 2 == 0) arf_pos_inf(r.get());
        r.open = true;
        return r;
      }
      Ball base, y;
      arb_set_arf(base, x.get());
      arb_pow_ui(y, base, k, kBits);
      if (upper) {
        arb_get_ubound_arf(r.get(), y, kBits);
      } else {
        arb_get_lbound_arf(r.get(), y, kBits);
      }
      return r;
    };
    std::optional<Span> raised;
    if (k % 2 == 1 || a.lo.sign() >= 0) {
      raised = Span{raise(a.lo, false), raise(a.hi, true)};
    } else if (a.hi.sign() <= 0) {
      const Span down = negated(a);
      raised = Span{raise(down.lo, false), raise(down.hi, true)};
    } else {
      const Span down = negated(a);
      const End left = raise(down.hi, true), right = raise(a.hi, true);
      raised = Span{};
      arf_zero(raised->lo.get());
      raised->hi = arf_cmp(left.get(), right.get()) > 0 ? left : right;
    }
    return n > 0 ? raised : reciprocal(*raised);
  }
  if (!(a.lo.sign() > 0 || (a.lo.sign() == 0 && a.lo.open))) return std::nullopt;
  const std::optional<Span> log = rising(kLn, a);
  if (!log) return std::nullopt;
  return rising(kExp, product(b, *log));
}

/// A function of the language over a span: the rising ones at its ends, the others from their balls over finite
/// spans, sine and cosine anywhere.
std::optional<Span> called(std::uint8_t keyword, const Span& a) {
  static const auto id = [](std::string_view name) { return findKeyword(name).value_or(0xFF); };
  static const std::uint8_t kE = id("EXP"), kL = id("LN"), kR = id("SQRT"), kW = id("WURZEL"), kA = id("ARCTAN"),
                            kT = id("TANH"), kSh = id("SINH"), kAs = id("ARSINH"), kCh = id("COSH"), kSq = id("SQR"),
                            kAb = id("ABS"), kS = id("SIN"), kC = id("COS"), kTa = id("TAN"), kEh = id("EHOCH");
  if (keyword == kE || keyword == kEh) return rising(kExp, a);
  if (keyword == kL) return rising(kLn, a);
  if (keyword == kR || keyword == kW) return rising(kSqrt, a);
  if (keyword == kA) return rising(kArctan, a);
  if (keyword == kT) return rising(kTanh, a);
  if (keyword == kSh) return rising(kSinh, a);
  if (keyword == kAs) return rising(kArsinh, a);
  if (keyword == kSq) return even(a, true);
  if (keyword == kAb) return even(a, false);
  if (keyword == kCh) {
    const std::optional<Span> size = even(a, false);
    static const Rising kCosh{[](arb_ptr y, arb_srcptr x, slong p) { arb_cosh(y, x, p); }, one, plusInfinity};
    return size ? rising(kCosh, *size) : std::nullopt;
  }
  if (keyword != kS && keyword != kC && keyword != kTa) return std::nullopt;
  if (!finite(a)) {
    if (keyword == kTa) return std::nullopt;
    Span r;
    arf_set_d(r.lo.get(), -1);
    arf_set_d(r.hi.get(), 1);
    return r;
  }
  // Sine and tangent rise between -π/2 and π/2, where an end that the values only approach stays one.
  static const Rising kSine{[](arb_ptr y, arb_srcptr x, slong p) { arb_sin(y, x, p); }, minusOne, one};
  static const Rising kTangent{[](arb_ptr y, arb_srcptr x, slong p) { arb_tan(y, x, p); }, minusInfinity, plusInfinity};
  if (keyword != kC && arf_cmpabs_d(a.lo.get(), 1.5) < 0 && arf_cmpabs_d(a.hi.get(), 1.5) < 0)
    return rising(keyword == kS ? kSine : kTangent, a);
  Ball x, y;
  toBall(x, a);
  if (keyword == kS) arb_sin(y, x, kBits);
  if (keyword == kC) arb_cos(y, x, kBits);
  if (keyword == kTa) arb_tan(y, x, kBits);
  return ofBall(y);
}

/// One step of the term read through the part: the part itself, X elsewhere, or a step of the term.
struct Step {
  enum class Kind : std::uint8_t { Part, X, Of } kind = Kind::Of;
  Term::Instruction instruction{};
};

/// The span of the term where the part is in `t` and X in `x`; none where a step is not read here.
std::optional<Span> spanOf(const std::vector<Step>& steps, const Span& t, const Span& x) {
  std::vector<Span> stack;
  for (const Step& s : steps) {
    if (s.kind != Step::Kind::Of) {
      stack.push_back(s.kind == Step::Kind::Part ? t : x);
      continue;
    }
    const Term::Instruction& i = s.instruction;
    if (i.code == Code::kNumber) {
      End value;
      arf_set_d(value.get(), i.number);
      stack.push_back(point(value.get()));
      continue;
    }
    std::optional<Span> r;
    if (i.code == Code::kNegate || i.code == Code::kAbsolute || i.code == Code::kCall) {
      if (stack.empty()) return std::nullopt;
      const Span a = stack.back();
      stack.pop_back();
      if (i.code == Code::kNegate) r = negated(a);
      if (i.code == Code::kAbsolute) r = even(a, false);
      if (i.code == Code::kCall) r = called(i.keyword, a);
    } else if (i.code >= Code::kAdd && i.code <= Code::kPower) {
      if (stack.size() < 2) return std::nullopt;
      const Span b = stack.back();
      stack.pop_back();
      const Span a = stack.back();
      stack.pop_back();
      switch (i.code) {
        case Code::kAdd: r = sum(a, b); break;
        case Code::kSubtract: r = sum(a, negated(b)); break;
        case Code::kMultiply: r = product(a, b); break;
        case Code::kDivide: {
          const std::optional<Span> inverse = reciprocal(b);
          if (inverse) r = product(a, *inverse);
          break;
        }
        default: r = power(a, b); break;
      }
    }
    if (!r) return std::nullopt;
    stack.push_back(*r);
  }
  if (stack.size() != 1) return std::nullopt;
  return stack.back();
}

/// The steps of `program` with the part for each copy of `part`, and e^part for each copy of `argument` (where the
/// part is its logarithm); none where a step reads what no span tells.
std::optional<std::vector<Step>> readThrough(const Program& program, const Program& part, const Program* argument) {
  const std::vector<std::size_t> starts = partStarts(program);
  if (starts.empty()) return std::nullopt;
  static const std::optional<std::uint8_t> exponential = findKeyword("EXP");
  const auto at = [&](std::size_t k, const Program& p) {
    const std::size_t last = k + p.size() - 1;
    return !p.empty() && last < program.size() && starts[last] == k &&
           std::equal(p.begin(), p.end(), program.begin() + static_cast<std::ptrdiff_t>(k), sameStep);
  };
  std::vector<Step> steps;
  for (std::size_t k = 0; k < program.size();) {
    if (at(k, part)) {
      steps.push_back({Step::Kind::Part});
      k += part.size();
    } else if (argument && exponential && at(k, *argument)) {
      steps.push_back({Step::Kind::Part});
      steps.push_back({Step::Kind::Of, {Code::kCall, *exponential}});
      k += argument->size();
    } else if (program[k].code == Code::kX) {
      steps.push_back({Step::Kind::X});
      ++k;
    } else {
      const Code code = program[k].code;
      if (code == Code::kP || code == Code::kQ || code == Code::kR || code == Code::kUnreadable ||
          code == Code::kSetP || code == Code::kFloor)
        return std::nullopt;
      steps.push_back({Step::Kind::Of, program[k++]});
    }
  }
  return steps;
}

/// Walks the part's values from `start` out to `direction`·∞ and proves the term's sign over each piece.
class Walk {
 public:
  Walk(const std::vector<Step>& steps, const Span& x, int& spent) : steps_(steps), x_(x), spent_(spent) {}

  /// Pieces from `start` on, each twice as wide as the last; after 1, 2, 4, … of them the rest of the stretch, out to
  /// infinity, as one span. 0 where a piece holds 0 or has the other sign.
  int from(const End& start, int direction) {
    End scale;
    arf_abs(scale.get(), start.get());
    if (arf_cmp_d(scale.get(), 1) < 0) arf_set_d(scale.get(), 1);
    End near = start, width = scale;
    near.open = false;
    for (int k = 0; k < kMostDoublings; ++k) {
      End far;
      if (direction > 0) {
        arf_add(far.get(), near.get(), width.get(), kBits, ARF_RND_CEIL);
      } else {
        arf_sub(far.get(), near.get(), width.get(), kBits, ARF_RND_FLOOR);
      }
      if (!piece(direction > 0 ? Span{near, far} : Span{far, near})) return 0;
      near = far;
      arf_add(width.get(), width.get(), width.get(), kBits, ARF_RND_CEIL);
      if ((k & (k + 1)) == 0 && rest(near, direction)) return sign_;
    }
    return 0;
  }

 private:
  bool keeps(const Span& t, bool& halve) {
    halve = false;
    if (++spent_ > kMostSpans) return false;
    const std::optional<Span> f = spanOf(steps_, t, x_);
    const int sign = f ? signOf(*f) : 0;
    if (sign != 0 && (sign_ == 0 || sign == sign_)) {
      sign_ = sign;
      return true;
    }
    // Two signs: the term passes 0 between them.
    halve = sign == 0;
    return false;
  }

  bool piece(const Span& t) {
    std::vector<Span> parts{t};
    while (!parts.empty()) {
      const Span p = parts.back();
      parts.pop_back();
      bool halve = false;
      if (keeps(p, halve)) continue;
      if (!halve) return false;
      End middle;
      Ball both;
      toBall(both, p);
      arf_set(middle.get(), arb_midref(static_cast<arb_srcptr>(both)));
      if (arf_cmp(middle.get(), p.lo.get()) <= 0 || arf_cmp(middle.get(), p.hi.get()) >= 0) return false;
      parts.push_back({middle, p.hi});
      parts.push_back({p.lo, middle});
    }
    return true;
  }

  bool rest(const End& near, int direction) {
    End infinity;
    (direction > 0 ? plusInfinity : minusInfinity)(infinity.get());
    infinity.open = true;
    bool halve = false;
    const int before = sign_;
    const bool kept = keeps(direction > 0 ? Span{near, infinity} : Span{infinity, near}, halve);
    sign_ = before == 0 && !kept ? 0 : sign_;
    return kept;
  }

  const std::vector<Step>& steps_;
  const Span& x_;
  int& spent_;
  int sign_ = 0;
};

Span between(double lo, double hi) {
  Span x;
  arf_set_d(x.lo.get(), lo);
  arf_set_d(x.hi.get(), hi);
  return x;
}

}  // namespace

int signAsThePartGrows(const Term& term, const Term& part, double lo, double hi, double at, int towards, int& spent) {
  const std::optional<std::vector<Step>> steps = readThrough(term.program_, part.program_, nullptr);
  if (!steps) return 0;
  const Enclosure value = TermEnclosure(part, TermEnclosure::Mode::Pure).at(at, kBits);
  if (!value.bounded()) return 0;
  End start;
  arf_set_d(start.get(), towards > 0 ? value.lower : value.upper);
  return Walk(*steps, between(lo, hi), spent).from(start, towards);
}

int signAsTheLogarithmFalls(const Term& term, const Term::PolarPart& logarithm, double from, double place, int& spent) {
  const double lo = std::min(from, place), hi = std::max(from, place);
  const std::optional<std::vector<Step>> steps =
      readThrough(term.program_, logarithm.part.program_, &logarithm.argument.program_);
  if (!steps) return 0;
  // Every value of u on the reals between lies below its bound over [lo, hi].
  const Enclosure u = TermEnclosure(logarithm.argument, TermEnclosure::Mode::Pure).over(lo, hi, kBits);
  if (!u.bounded() || !(u.upper > 0)) return 0;
  Ball size, log;
  arb_set_d(size, u.upper);
  arb_log(log, size, kBits);
  End start;
  arb_get_ubound_arf(start.get(), log, kBits);
  // X itself never reaches the place.
  Span x = between(lo, hi);
  (place < from ? x.lo : x.hi).open = true;
  return Walk(*steps, x, spent).from(start, -1);
}

}  // namespace terms

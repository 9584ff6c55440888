#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "terms/term_state.h"

namespace terms {

enum class Parity : std::uint8_t;
enum class FarDoubt : std::uint8_t;

/// The value of a term at one point, and how good it is. The value is always finite.
struct TermValue {
  double value = 0;
  TermStatus status = kValid;

  /// Whether the value is a true function value: status `kValid` or `kStep`.
  bool usable() const { return status == kValid || status == kStep; }
};

/// A term in X, compiled once for many evaluations. The language is described in docs/terms.md; it is upper case.
///
///     const Term f("P*SIN(X)");
///     if (const TermValue y = f.evaluate(x); y.usable()) plot(x, y.value);
///
/// Parameters and slots are read from `termspeicher` at each evaluation. A faulty text throws nothing; it shows in
/// the status.
class Term {
 public:
  /// How large a value may grow: to `kTooLarge`, as everywhere in the language, or to the range of the arithmetic,
  /// for sums and sequences whose members grow beyond it. In the wide range a value too large has status `kClamped`.
  enum class Range : std::uint8_t { Standard, Wide };

  /// One step of the postfix program.
  struct Instruction {
    enum class Code : std::uint8_t;
    Code code;
    std::uint8_t keyword = 0;  ///< index of the function to call
    double number = 0;         ///< the constant to push
  };

  explicit Term(std::string_view text = {}, Range range = Range::Standard);

  /// The value at `x`. Leaves `termspeicher.termstatus` alone.
  TermValue evaluate(double x) const;

  /// The value at `x`, with the status left in `termspeicher.termstatus`.
  double operator()(double x) const {
    const TermValue result = evaluate(x);
    termspeicher.termstatus = result.status;
    return result.value;
  }

  /// This term at x + side/X: as X grows beyond every bound, its values are those of this term as its variable
  /// approaches x from the side of `side` (±1), so that a limit at a place is one at infinity. Unreadable where the
  /// longer program would not fit the evaluator's stack.
  Term approaching(double x, double side) const;

  /// This term at −X, and at X + multiple·π with π as the constant PI, which an exact enclosure reads as π itself.
  Term mirrored() const;
  Term shiftedByPi(double multiple) const;
  /// This term less `other`, or plus it, as one term: its enclosure cancels what the two share, to any precision.
  Term minus(const Term& other) const;
  Term plus(const Term& other) const;
  /// This term with `inner` in place of X: LN(X) of f is ln f.
  Term of(const Term& inner) const;

  /// The summands of this term that are free of X, as one term and each with its sign, beside the sum of the others:
  /// e^(−e^100) + 1/x gives e^(−e^100) and 1/x. Nothing where no summand is free of X, or every one is.
  struct ConstantSplit;
  std::optional<ConstantSplit> constantSummands() const;
  /// The same for the factors of a product or quotient, each a factor or a divisor, and a sign that turns the term
  /// into its negative: 2·e^(e^100)·x/(x + 1) gives 2·e^(e^100) and x/(x + 1).
  std::optional<ConstantSplit> constantFactors() const;
  /// Each largest part of this term that is free of X and more than a number, as e^(e^100) in x/(x + e^(e^100)).
  std::vector<Term> constantParts() const;
  /// ln |f| of a term that is ±e^u at its top, as u, with the sign: where f lies beyond every scale, as
  /// e^(e^(e^10)), its logarithm may not. Nothing for any other term.
  struct Logarithm;
  std::optional<Logarithm> logarithmOfMagnitude() const;
  /// Each part TAN(u), COT(u), SEC(u) and CSC(u) of the term with X in u, as TAN(X) in 1/TAN(X)+TANH(TAN(X)), once,
  /// with its argument u: the parts that have poles where u passes π/2 + kπ or kπ. (COT(u) is 0 where sin u is, as
  /// the language reads it: a step at such a double, and none between two.)
  struct PolarPart;
  std::vector<PolarPart> polarParts() const;
  /// Each part LN(u) of the term with X in u, once, with its argument u: the parts that fall beyond every bound where
  /// u falls to 0.
  std::vector<PolarPart> logarithmicParts() const;

 private:
  friend class TermEnclosure;  // evaluates the same program over intervals
  friend std::optional<struct RationalForm> rationalForm(const Term& term);
  friend bool vanishesFormally(const Term& term);
  friend std::optional<struct RationalForm> formalRationalForm(const Term& term);
  friend std::optional<std::vector<std::pair<double, double>>> polynomialCoefficientBounds(const Term& term);
  friend std::optional<struct RuledLimit> limitByRules(const Term& term, double sign, bool whole);
  friend std::optional<struct RuledLimitTerm> ruledLimitTerm(const Term& term, long precision);
  friend std::optional<struct EnclosedJump> jumpByRules(const Term& term, double x, long precision);
  friend std::optional<struct CancelledForm> cancelledForm(const Term& term);
  friend FarDoubt farOutDoubt(const Term& term, double sign, bool whole);
  friend class BesideAPole;  // reads the parts of a term about a place where one of them has no bound
  friend std::optional<struct BorderLimit> limitAsTheLogarithmFalls(const Term& term, const PolarPart& logarithm);
  friend int signAsThePartGrows(const Term& term, const Term& part, double lo, double hi, double at, int towards,
                                int& spent);
  friend int signAsTheLogarithmFalls(const Term& term, const PolarPart& logarithm, double from, double place,
                                     int& spent);
  friend Parity parityOf(const Term& term);
  friend bool hasPeriodOfPi(const Term& term, int multiple);
  friend std::optional<struct PeriodicSplit> periodicSplit(const Term& term, bool whole);

  /// This term with `forX` in place of X, and this term joined to `other` by `code`: unreadable where the longer
  /// program would not fit the evaluator's stack.
  Term substituted(const std::vector<Instruction>& forX) const;
  std::vector<PolarPart> callsWithX(std::optional<std::uint8_t> keyword) const;
  Term joined(const Term& other, Instruction::Code code) const;

  std::vector<Instruction> program_;
  double limit_;
};

struct Term::ConstantSplit {
  Term constant, rest;
  std::vector<Term> constants;
};

struct Term::Logarithm {
  Term magnitude;
  int sign = 1;
};

struct Term::PolarPart {
  Term part, argument;
  /// 1 where the part rises between its poles, as tan; -1 where it falls, as cot; 0 where its sign turns only at its
  /// poles, as that of sec and csc.
  int rising = 1;
};

/// The value of `text` at `x`, with the status left in `termspeicher.termstatus`. Recently used texts stay compiled.
double termwert(std::string_view text, double x);

/// A character of a typed term that the language does not know, a ";" that only sets the parameter P while the term
/// reads P nowhere, which is a slip of the comma far more often than meant ("1;2" for "1,2"), or a number that no
/// double holds: beyond about 1.8·10^308, or so close to 0 that it would be read as 0. `place` counts characters
/// from 1.
struct TermSlip {
  enum class Kind : std::uint8_t { Character, NumberTooLarge, NumberTooSmall };

  std::size_t place = 0;
  std::string character;  ///< for a number, its digits
  Kind kind = Kind::Character;
};

/// The first slip in a term as the user typed it, in either case; nothing where there is none. Letters, digits,
/// blanks, the decimal point and comma, the operators, the brackets and the letters é and É of the language pass.
std::optional<TermSlip> termSlip(std::string_view text);

/// The first number in a typed term that no double holds, which every term language reads as a run of digits with a
/// decimal point or comma; a run behind a letter belongs to a name ("K1"). Nothing where there is none.
std::optional<TermSlip> numberBeyondRange(std::string_view text);

/// The sentence that names the slip: "das Zeichen „$“ an Stelle 2 kommt in Termen nicht vor".
std::string termSlipText(const TermSlip& slip);

/// Where a term without a slip stops being readable, and why: a value followed by no operator ("2X", "X(1)"), an
/// operator or closing bracket where a value belongs ("2+*3"), a name that the language lacks or a function without
/// its bracket ("Y", "F2*F2"), a number with two points, brackets nested too deep, or a closing bracket that closes
/// none, after which the language reads no further ("X)+5" is X). `place` counts characters from 1.
struct TermBreak {
  enum class Kind : std::uint8_t { MissingOperator, MissingOperand, UnknownName, BadNumber, TooDeep, StrayBracket };

  std::size_t place = 0;
  std::string token;    ///< the character, name or number at the place
  std::string example;  ///< for a missing "*" between two factors: "2*X, nicht 2X"
  Kind kind = Kind::MissingOperator;
};

/// The place where the language stops reading a typed term, in either case; nothing where it reads the whole text.
std::optional<TermBreak> termBreak(std::string_view text);

/// The clause that names the break: "vor „X“ an Stelle 2 fehlt das Malzeichen „*“: 2*X, nicht 2X".
std::string termBreakText(const TermBreak& fault);

/// Why a typed term is no term of the language, as a clause without a full stop: its slip, or else where it breaks;
/// nothing where the text reads. `before` is added to each place, for one side of an equation.
std::optional<std::string> unreadableReason(std::string_view text, std::size_t before = 0);

/// What a message about a text that is no term adds, in German: the slip where it has one ("Das Zeichen „$“ an Stelle
/// 2 kommt in Termen nicht vor."), else that a product needs its "*", and where the text has one without it ("3X",
/// "2(X+1)", "(X+1)(X-1)"), the place is named: "… „*“: 3*X, nicht 3X."
std::string termfehlertext(std::string_view text);

/// `termwert` on logarithmic axes. Mode 0: f(x), 1: f(e^x), 2: ln f(x), 3: ln f(e^x). Any other mode gives 0.
double termwertachse(std::string_view text, int mode, double x);

/// `termwertachse` for a compiled term.
double termwertachse(const Term& term, int mode, double x);

}  // namespace terms

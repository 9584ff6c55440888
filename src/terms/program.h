#pragma once

// What the compiler and the evaluator of terms share. Not for use outside this folder.

#include <optional>

#include "terms/term.h"

namespace terms {

enum class Term::Instruction::Code : std::uint8_t {
  // Push a value.
  kNumber,
  kX,
  kP,
  kQ,
  kR,
  kUnreadable,
  // Replace the top value.
  kNegate,
  kAbsolute,
  kFloor,
  kCall,
  // Combine the two top values.
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kPower,
  kRoot,
  kRemainder,
  kBinomial,
  kArithmeticMean,
  kGeometricMean,
  kMinimum,
  kMaximum,
  kSetP,
};

using Code = Term::Instruction::Code;

/// A general power must lie between 1/limit and limit.
inline constexpr double kPowerLimit = 8886110.520507872;  // e^16
inline constexpr double kRootLimit = 3269017.3724721107;  // e^15, also for a negative base

/// Brackets nested deeper than this make a term malformed.
inline constexpr int kMaxNesting = 200;

/// Each open bracket keeps at most one value per precedence level waiting on the stack.
inline constexpr int kMaxStackSize = 3 * (kMaxNesting + 1) + 1;

/// The status while a term is evaluated. A later report replaces an earlier one, except that a malformed part or a
/// domain error is never made valid again.
class StatusTracker {
 public:
  /// `limit` is the largest magnitude that counts as a value; beyond it a value is too large.
  explicit StatusTracker(double limit = kTooLarge) : limit_(limit) {}

  TermStatus current() const { return current_; }
  double limit() const { return limit_; }
  /// Whether the limit is the range of the arithmetic, so that too large can only mean an overflow.
  bool wide() const { return limit_ > kTooLarge; }

  void report(TermStatus status) {
    if (status == kMalformed || status == kOutOfDomain) failure_ = status;
    const bool claimsValidity = status == kValid || status == kStep;
    current_ = claimsValidity && failure_ != kValid ? failure_ : status;
  }

  /// Reports `status` and hands `value` through.
  double report(TermStatus status, double value) {
    report(status);
    return value;
  }

  double outOfDomain() { return report(kOutOfDomain, 0); }
  double overflow() { return wide() ? report(kClamped, limit_) : report(kOutOfDomain, kTooLarge); }
  /// A division by 0 lies outside the domain in either range.
  double divisionByZero() { return report(kOutOfDomain, kTooLarge); }

 private:
  double limit_;
  TermStatus current_ = kValid;
  TermStatus failure_ = kValid;
};

/// The number of keywords of the language.
inline constexpr std::uint8_t kKeywordCount = 73;

/// Where the part of a program that ends at each step begins; empty for a program that is not one term.
std::vector<std::size_t> partStarts(const std::vector<Term::Instruction>& program);
/// Whether two steps of a program are the same, their numbers to every bit.
bool sameStep(const Term::Instruction& a, const Term::Instruction& b);

/// Translates a term text into its postfix program, which leaves exactly one value on the stack.
std::vector<Term::Instruction> compile(std::string_view text);

/// The first place where `compile` could not read a text, as a byte offset into it, and why.
struct CompileFault {
  std::size_t at = 0;
  TermBreak::Kind kind;
};
std::optional<CompileFault> compileFault(std::string_view text);

/// The keyword that a function name selects. An abbreviation counts if its first occurrence in the list of keywords
/// is the start of one: S is SQR, ARC is ARCCOS, G is none.
std::optional<std::uint8_t> findKeyword(std::string_view name);

double callKeyword(std::uint8_t keyword, double argument, StatusTracker& status);

/// The name of a keyword, as the language spells it in full.
std::string_view keywordName(std::uint8_t keyword);

/// One operator of the language applied to the two top values.
double combine(Code code, double a, double b, StatusTracker& status);

}  // namespace terms

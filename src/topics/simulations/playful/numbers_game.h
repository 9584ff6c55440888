#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace topics::simulations {

/// The operations a numbers game allows.
struct Operations {
  bool add = true;
  bool multiply = true;
  bool subtract = true;
  bool divide = false;
};

/// One step of a solution: a op b = result, op one of + * - /. Division is exact.
struct Step {
  int a = 0;
  char op = '+';
  int b = 0;
  int result = 0;
};

/// The result of a step, or nothing where it has none: "/" that is not exact or divides by 0, an operator other than
/// + * - /, or a value beyond 32 bits.
std::optional<int> stepResult(long long a, char op, long long b);

/// A row of steps typed by hand, and what it shows after the check.
struct StepRow {
  std::string first, op, second;
};
struct CheckedRow {
  bool firstFound = false;  ///< a given number or an earlier result that no other operand has used yet
  bool secondFound = false;
  std::string result;  ///< "-" for a division that is not exact; empty without an operator or with bad operands
};

/// Checks the rows for the given numbers: each operand takes the first unused given number or earlier result of its
/// value, and the result of every step but the last becomes usable by the steps after it.
std::vector<CheckedRow> checkSteps(const std::vector<int>& given, const std::vector<StepRow>& rows);

/// How far a search has got; the callback returns false to stop it.
struct SearchProgress {
  int percent = 0;          ///< the first step's share of the solver
  long long tests = 0;      ///< calls of the all-solutions search
  long long remaining = 0;  ///< targets still without an expression
};
using SearchPoll = std::function<bool(const SearchProgress&)>;

/// One way to reach the target with all numbers, from the first step to the last, or nothing. First steps are tried
/// by operation: every first addition before any first multiplication, then subtraction and division.
std::optional<std::vector<Step>> solveNumbers(const std::vector<int>& numbers, int target, const Operations& allowed,
                                              const SearchPoll& poll = {});

/// The steps written as one expression; sums and differences that are operands stand in brackets, and so does a
/// product or quotient that is a divisor: "(1 + 3) * 4 / 2", "24 / (2 * 3)".
std::string expressionText(const std::vector<Step>& steps);

struct TargetSearch {
  std::vector<std::string> lines;  ///< "%8d = expression", or "%8d = -" for a target that no expression reaches
  long long remaining = 0;
  bool stopped = false;
};
/// For every target from `from` to `to` the first expression found that reaches it.
TargetSearch searchTargets(const std::vector<int>& numbers, const Operations& allowed, int from, int to,
                           const SearchPoll& poll = {});

struct SolutionSearch {
  std::vector<std::string> lines;  ///< "expression = target", each text once
  long long tests = 0;
  bool stopped = false;
};
/// Every expression that reaches the target, with the smaller operand first in sums and products.
SolutionSearch allSolutions(const std::vector<int>& numbers, int target, const Operations& allowed,
                            const SearchPoll& poll = {});

}  // namespace topics::simulations

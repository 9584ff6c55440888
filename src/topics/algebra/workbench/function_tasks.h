#pragma once

#include <string>
#include <vector>

namespace topics::algebra {

/// One line of a worked solution: a sentence, a formula in the packed form of `pages::parseFormula`, or both, the
/// formula then standing below the sentence.
struct SolutionLine {
  std::string text;
  std::string formula;
  bool warning = false;  ///< The sentence says why there is no solution.
  friend bool operator==(const SolutionLine&, const SolutionLine&) = default;
};
using Solution = std::vector<SolutionLine>;

/// m·x + n = y solved for x.
Solution linearFunctionSolution(double m, double n, double y);

/// x² + p·x + q = y by the p-q formula, the values of the first `steps` steps (0 to 6) filled in and "?" after.
Solution quadraticFormulaSolution(double p, double q, double y, int steps);

/// b^x = y by logarithms to the base c; the inputs as the user typed them and as numbers.
struct ExponentialTask {
  std::string bText, yText, cText;
  double b = 0, y = 0, c = 0;
};
Solution exponentialSolution(const ExponentialTask& task);

/// x² + p·x + q = y for integers by completing the square.
Solution completingTheSquareSolution(int p, int q, int y);

}  // namespace topics::algebra

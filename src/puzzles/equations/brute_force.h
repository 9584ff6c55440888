#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "puzzles/equations/equation_translator.h"

namespace puzzles {

/// A problem of the equation solver as its files hold it.
struct BruteProblem {
  std::string values;                  ///< the possible values, separated by commas
  std::vector<std::string> equations;  ///< one a line
  bool singleLetters = true;           ///< "Variable sind Einzelbuchstaben"
  bool valuesMayRepeat = false;        ///< "mehrere Variable haben gleichen Wert"
};

/// Reads the lines of a problem: a line that begins with a character of code 0 to 7 opens a section, the lines after
/// it are its data. `strayLines` counts the data lines that belong to no section, and the ticks that are neither 1
/// nor 0. Only the sections present change the problem given.
void readBruteProblem(const std::vector<std::string>& lines, BruteProblem& problem, int& strayLines);
/// The lines of a problem file.
std::vector<std::string> bruteProblemLines(const BruteProblem& problem);

/// What a search is given: each assignment found, in the order of the variables, and a progress report every so many
/// steps. Either returns false to stop the search.
struct BruteCallbacks {
  std::function<bool(const std::vector<std::int64_t>& values)> found;
  std::function<bool(std::int64_t done, std::int64_t total)> progress;
};

/// Tries every assignment of the values to the variables, distinct values unless they may repeat. Reports progress
/// every 32768 evaluations, with the assignments tried and their number.
void ausschoepfungsverfahren(const EquationSet& set, const std::vector<std::int64_t>& values, bool valuesMayRepeat,
                             const BruteCallbacks& callbacks);
/// Assigns the variables equation by equation and goes no further where an equation fails; values already taken are
/// withheld from later equations unless they may repeat. Reports progress every 20000 steps, with the steps made.
void schrittweisesverfahren(const EquationSet& set, const std::vector<std::int64_t>& values, bool valuesMayRepeat,
                            const BruteCallbacks& callbacks);

}  // namespace puzzles

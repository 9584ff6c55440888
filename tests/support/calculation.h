#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace support {

/// The result lines of a calculator, without the title line. With `polls` the user asks to stop after so many polls.
std::vector<std::string> calculate(int number, std::vector<std::string> inputs, long polls = -1);

/// The texts that the three inputs show after a run of the calculator: as typed, or the values that it used.
std::vector<std::string> shownInputs(int number, std::vector<std::string> inputs);

/// Expects a calculator's result to be `lines`, which have "|" between them (write a real bar as "¦"). The line "…"
/// stands for any number of lines. Blanks and tabs at the ends of a line do not count, and a run of them counts as one
/// blank.
struct CalculationCase {
  int number;
  std::initializer_list<const char*> inputs;
  const char* lines;
};

void expectResults(std::initializer_list<CalculationCase> cases);

}  // namespace support

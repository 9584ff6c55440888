#include "support/calculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "calculators/frame/dispatcher.h"
#include "platform/text.h"

namespace support {
namespace {

using LineSpan = std::span<const std::string>;

platform::Lines tidied(platform::Lines lines) {
  for (std::string& line : lines)
    line = platform::join(platform::splitWords(platform::replaceAll(line, "¦", "|")), " ");
  return lines;
}

bool fits(LineSpan lines, LineSpan pattern) {
  for (; !pattern.empty() && pattern[0] != "…"; lines = lines.subspan(1), pattern = pattern.subspan(1)) {
    if (lines.empty() || lines[0] != pattern[0]) return false;
  }
  if (pattern.empty()) return lines.empty();
  for (std::size_t skipped = 0; skipped <= lines.size(); ++skipped) {
    if (fits(lines.subspan(skipped), pattern.subspan(1))) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> calculate(int number, std::vector<std::string> inputs, long polls) {
  const std::string title = "(Titel)";
  inputs.resize(3);
  calculators::TRechenkontext context({inputs[0], inputs[1], inputs[2]},
                                      [&polls](const auto&) { return polls-- != 0; });
  calculators::berechnungausfuehren(number, title, context);
  std::erase(context.lines, title);
  return context.lines;
}

std::vector<std::string> shownInputs(int number, std::vector<std::string> inputs) {
  inputs.resize(3);
  calculators::TRechenkontext context({inputs[0], inputs[1], inputs[2]});
  calculators::berechnungausfuehren(number, "(Titel)", context);
  return {context.text(1), context.text(2), context.text(3)};
}

void expectResults(std::initializer_list<CalculationCase> cases) {
  for (const auto& [number, inputTexts, expected] : cases) {
    const platform::Lines inputs(inputTexts.begin(), inputTexts.end());
    const platform::Lines lines = tidied(calculate(number, inputs));
    EXPECT_TRUE(fits(lines, tidied(platform::split(expected, '|'))))
        << "calculator " << number << " with " << platform::join(inputs, " ; ") << "\nexpected " << expected
        << "\n     got " << platform::characters(platform::join(lines, "|"), 0, 800);
  }
}

}  // namespace support

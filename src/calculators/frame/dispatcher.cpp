#include "calculators/frame/dispatcher.h"

#include <algorithm>
#include <map>
#include <regex>
#include <stdexcept>

#include "platform/text.h"

namespace calculators {
namespace {

std::map<int, Calculator>& catalogue() {
  static std::map<int, Calculator> calculators;
  return calculators;
}

}  // namespace

Registration::Registration(std::initializer_list<Calculator> calculators) {
  for (const Calculator& calculator : calculators) {
    const bool isNew = catalogue().emplace(calculator.number, calculator).second;
    if (!isNew) throw std::logic_error(fmt::format("calculator {} is registered twice", calculator.number));
  }
}

const Calculator* findCalculator(int number) {
  const auto entry = catalogue().find(number);
  return entry == catalogue().end() ? nullptr : &entry->second;
}

/// Whether the line shows a number of 10^308 or more, such as "1,0E+0308": an input that left no room for the
/// calculation, or what is left of an overflow.
bool showsTheEndOfTheDoubles(std::string_view line) {
  static const std::regex edge(R"(\d([.,]\d+)? ?[Ee]\+0*308\b)");
  return platform::contains(line, "308") && std::regex_search(line.begin(), line.end(), edge);
}

bool showsNoNumber(std::string_view line) {
  if (showsTheEndOfTheDoubles(line)) return true;
  for (const std::string_view word : {"nan", "inf", "Nan", "NaN", "Inf"}) {
    for (std::size_t at = line.find(word); at != line.npos; at = line.find(word, at + 1)) {
      const std::size_t end = at + word.size();
      const bool wordStarts = at == 0 || !platform::isAsciiLetter(line[at - 1]);
      if (wordStarts && (end == line.size() || !platform::isAsciiLetter(line[end]))) return true;
    }
  }
  return false;
}

std::vector<int> calculatorNumbers() {
  std::vector<int> numbers;
  for (const auto& entry : catalogue()) numbers.push_back(entry.first);
  return numbers;
}

Ending berechnungausfuehren(int number, std::string_view title, TRechenkontext& context) {
  const Calculator* calculator = findCalculator(number);
  if (!calculator || calculator->traits.title) context.ausgabezeile(title);
  const std::size_t before = context.lines.size();
  Ending ending = Ending::Done;
  try {
    if (calculator) calculator->run(context);
  } catch (const TRechenkontext::Stopped&) {
    context.ausgabezeile("Abbruch");
    ending = Ending::Stopped;
  } catch (const platform::MathError&) {
    ending = Ending::Failed;
  } catch (const TRechenkontext::Refused& refused) {
    context.ausgabezeile(refused.message);
    ending = Ending::Refused;
  }
  // A result that left the doubles is an overflow like any other, also when the run failed after writing it: the
  // lines before it remain.
  const auto overflow = std::find_if(context.lines.begin() + static_cast<std::ptrdiff_t>(before), context.lines.end(),
                                     [](const std::string& line) { return showsNoNumber(line); });
  if (overflow != context.lines.end()) {
    context.lines.erase(overflow, context.lines.end());
    ending = Ending::Failed;
  }
  if (ending == Ending::Refused || ending == Ending::Failed) context.ausgabefehleingabe();
  return ending;
}

}  // namespace calculators

#include "calculators/frame/dispatcher.h"

#include <map>
#include <stdexcept>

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

std::vector<int> calculatorNumbers() {
  std::vector<int> numbers;
  for (const auto& entry : catalogue()) numbers.push_back(entry.first);
  return numbers;
}

void berechnungausfuehren(int number, std::string_view title, TRechenkontext& context) {
  const Calculator* calculator = findCalculator(number);
  if (!calculator || calculator->traits.title) context.ausgabezeile(title);
  try {
    if (calculator) calculator->run(context);
  } catch (const TRechenkontext::Stopped&) {
    context.ausgabezeile("Abbruch");
  } catch (const platform::MathError&) {
    context.ausgabefehleingabe();
  }
}

}  // namespace calculators

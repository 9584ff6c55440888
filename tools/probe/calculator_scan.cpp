#include "probe/calculator_scan.h"

#include <chrono>
#include <cmath>
#include <map>
#include <optional>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "calculators/frame/dispatcher.h"
#include "platform/text.h"
#include "shell/automation.h"

namespace probe {
namespace {

using calculators::Ending;
using calculators::Inputs;

constexpr std::string_view kTitle = "(Titel)";
constexpr std::string_view kFailed = "Fehlerhafte Eingabe";

/// The captions of the three inputs and the example, as the calculator's page gives them.
struct PageInputs {
  Inputs captions;
  Inputs example;
};

const std::map<int, PageInputs>& pageInputs() {
  static const std::map<int, PageInputs> pages = [] {
    std::map<int, PageInputs> found;
    for (const shell::CalculatorPage& page : shell::calculatorPages()) {
      const calculators::Calculator* calculator = calculators::findCalculator(page.number);
      PageInputs inputs{{page.captions[0], page.captions[1], std::string(calculator->traits.input3)}, {}};
      for (std::size_t input = 0; input < std::min<std::size_t>(3, page.example.size()); ++input)
        inputs.example.at(input) = page.example[input];
      found[page.number] = std::move(inputs);
    }
    return found;
  }();
  return pages;
}

std::optional<double> numberIn(std::string_view text) {
  const base::FieldReading reading = base::readFieldText(text, {.takes = ui::Takes::Number}, {});
  if (!reading.taken()) return std::nullopt;
  return reading.value;
}

/// The number that a line gives for the input named `name`, as in "a =\t1,5", "Zahl a\t84" or "Jahr: 2024": the
/// label before the first tab, "=" or ":" is the name or ends with it. Nothing where the line names no such input or
/// writes no number after it; "Basis 4" names another base.
std::optional<double> echoedValue(std::string_view line, std::string_view name) {
  const std::size_t mark = line.find_first_of("\t=:");
  if (name.empty() || mark == line.npos) return std::nullopt;
  const std::string label = platform::trim(line.substr(0, mark));
  if (label != name && !label.ends_with(" " + std::string(name))) return std::nullopt;
  std::string_view rest = line.substr(mark + 1);
  rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t")));
  const std::string_view token = rest.substr(0, rest.find_first_of(" \t;"));
  if (token.empty()) return std::nullopt;
  return numberIn(token);
}

bool sameNumber(double shown, double used) { return shown == used || std::abs(shown - used) <= 1e-9 * std::abs(used); }

/// The first input whose echo, the first line that names it, shows another number than the input shows after the run.
/// Later lines may name the input's letter for other values, as the steps of an iteration do.
std::optional<std::string> replacedInput(const calculators::TRechenkontext& context,
                                         const std::vector<std::string>& body) {
  for (int input = 1; input <= 3; ++input) {
    const std::string name = context.eingabename(input);
    const std::optional<double> used = numberIn(context.text(input));
    if (!used) continue;
    for (const std::string& line : body) {
      const std::optional<double> shown = echoedValue(line, name);
      if (!shown) continue;
      if (!sameNumber(*shown, *used))
        return fmt::format("Eingabe anders gezeigt: {} ist {}, gezeigt als „{}“", input, context.text(input), line);
      break;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> faultOf(Ending ending, const calculators::TRechenkontext& context, bool titled) {
  std::vector<std::string> body(context.lines.begin() + (titled ? 1 : 0), context.lines.end());
  if (ending == Ending::Failed) {
    body.pop_back();
    return body.empty() ? "Fehlerhafte Eingabe ohne Grund" : "Zeilen vor einem Fehler";
  }
  if (ending == Ending::Refused) {
    body.resize(body.size() - 2);
    if (!body.empty()) return "Zeilen vor der Zurückweisung";
    return std::nullopt;
  }
  if (ending == Ending::Stopped) return std::nullopt;
  if (body.empty()) return "keine Zeile";
  return replacedInput(context, body);
}

std::vector<std::string> hostileCalculatorInputs() {
  std::string digits;
  for (int block = 0; block < 1000; ++block) digits += "1234567890";
  return {"", "abc", "1/0", "1e308", "-1e308", "1e-300", "0", "-1", "2,5", "1.000", digits};
}

std::vector<CalculatorFault> scanCalculator(int number, const std::vector<std::string>& texts, double seconds,
                                            const std::function<void(const Inputs&)>& starting) {
  const PageInputs& page = pageInputs().at(number);
  const bool titled = calculators::findCalculator(number)->traits.title;
  std::vector<CalculatorFault> faults;
  // Each text in each input, the others as in the example, and then in all three.
  for (int input = 0; input <= 3; ++input) {
    for (const std::string& text : texts) {
      Inputs inputs = page.example;
      if (input < 3) inputs.at(input) = text;
      if (input == 3) inputs = {text, text, text};
      if (starting) starting(inputs);
      const auto deadline =
          std::chrono::steady_clock::now() +
          std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
      calculators::TRechenkontext context(
          inputs, [deadline](const auto&) { return std::chrono::steady_clock::now() < deadline; });
      context.setCaptions(page.captions);
      std::string fault;
      try {
        const Ending ending = calculators::berechnungausfuehren(number, kTitle, context);
        fault = faultOf(ending, context, titled).value_or("");
      } catch (const std::exception& error) {
        fault = fmt::format("Meldungsfenster: {}", error.what());
      }
      if (!fault.empty()) faults.push_back({number, inputs, fault, context.lines});
    }
  }
  return faults;
}

std::string describe(const Inputs& inputs) {
  std::vector<std::string> shown;
  for (const std::string& input : inputs)
    shown.push_back(input.size() > 20 ? fmt::format("{}… ({} Zeichen)", input.substr(0, 12), input.size()) : input);
  return platform::join(shown, " ; ");
}

std::string describe(const CalculatorFault& fault) {
  std::vector<std::string> lines;
  for (const std::string& line : fault.lines)
    lines.push_back(line.size() > 80 ? platform::characters(line, 0, 60) + "…" : line);
  if (lines.size() > 8) lines.erase(lines.begin() + 4, lines.end() - 4);
  return fmt::format("{}\t{}\t{}\t{}", fault.number, describe(fault.inputs), fault.fault, platform::join(lines, " | "));
}

}  // namespace probe

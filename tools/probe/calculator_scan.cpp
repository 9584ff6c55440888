#include "probe/calculator_scan.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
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

/// Whether `value` is no whole number of the range that the input was read as taking.
bool outside(double value, const calculators::TRechenkontext::WholeRange& range) {
  return value != std::trunc(value) || value < static_cast<double>(range.low) ||
         value > static_cast<double>(range.high);
}

/// The first input of whole numbers that was typed as a fraction or a number beyond its range and, in a run that was
/// not refused, shows another number afterwards: it was cut or clamped where it should have been refused.
std::optional<std::string> replacedWholeNumber(Ending ending, const calculators::TRechenkontext& context) {
  if (ending != Ending::Done && ending != Ending::Stopped) return std::nullopt;
  for (int input = 1; input <= 3; ++input) {
    const auto& range = context.wholeRange(input);
    const std::optional<double> typed = numberIn(context.typed(input));
    if (!range || !typed || !outside(*typed, *range)) continue;
    const std::optional<double> shown = numberIn(context.text(input));
    if (!shown || *shown != *typed)
      return fmt::format("Ganze Zahl ersetzt: {} ist „{}“, verwendet als „{}“", input, context.typed(input),
                         context.text(input));
  }
  return std::nullopt;
}

/// A fraction within the range and the whole numbers just beyond its ends, with the decimal mark of the setting.
std::vector<std::string> textsBeyond(const calculators::TRechenkontext::WholeRange& range) {
  std::vector<std::string> texts;
  if (range.low < range.high) {
    const std::int64_t whole = std::clamp<std::int64_t>(2, range.low, range.high - 1);
    // whole + 1/2, written with its digits, which a double would round for large numbers
    texts.push_back(base::withDecimalMark(whole >= 0 ? fmt::format("{}.5", whole) : fmt::format("-{}.5", -whole - 1)));
  }
  if (range.high < std::numeric_limits<std::int64_t>::max()) texts.push_back(std::to_string(range.high + 1));
  if (range.low > std::numeric_limits<std::int64_t>::min()) texts.push_back(std::to_string(range.low - 1));
  return texts;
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

std::optional<std::string> faultOfRun(Ending ending, const calculators::TRechenkontext& context, bool titled) {
  if (std::optional<std::string> replaced = replacedWholeNumber(ending, context)) return replaced;
  return faultOf(ending, context, titled);
}

std::vector<std::string> hostileCalculatorInputs() {
  std::string digits;
  for (int block = 0; block < 1000; ++block) digits += "1234567890";
  return {"", "abc", "1/0", "1e308", "-1e308", "1e-300", "0", "-1", "2,5", "1.000", digits};
}

namespace {

struct Run {
  Ending ending = Ending::Done;
  std::optional<std::string> fault;
  calculators::TRechenkontext context;
};

Run runCalculator(int number, const Inputs& inputs, double seconds) {
  const PageInputs& page = pageInputs().at(number);
  const auto deadline =
      std::chrono::steady_clock::now() +
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
  Run run{Ending::Done, std::nullopt, calculators::TRechenkontext(inputs, [deadline](const auto&) {
            return std::chrono::steady_clock::now() < deadline;
          })};
  run.context.setCaptions(page.captions);
  try {
    run.ending = calculators::berechnungausfuehren(number, kTitle, run.context);
    run.fault = faultOfRun(run.ending, run.context, calculators::findCalculator(number)->traits.title);
  } catch (const std::exception& error) {
    run.fault = fmt::format("Meldungsfenster: {}", error.what());
  }
  return run;
}

}  // namespace

std::vector<CalculatorFault> scanCalculator(int number, const std::vector<std::string>& texts, double seconds,
                                            const std::function<void(const Inputs&)>& starting) {
  const PageInputs& page = pageInputs().at(number);
  std::vector<CalculatorFault> faults;
  const auto tryInputs = [&](const Inputs& inputs) {
    if (starting) starting(inputs);
    Run run = runCalculator(number, inputs, seconds);
    if (run.fault) faults.push_back({number, inputs, *run.fault, run.context.lines});
    return run;
  };
  // Each text in each input, the others as in the example, and then in all three.
  for (int input = 0; input <= 3; ++input) {
    for (const std::string& text : texts) {
      Inputs inputs = page.example;
      if (input < 3) inputs.at(input) = text;
      if (input == 3) inputs = {text, text, text};
      tryInputs(inputs);
    }
  }
  // Into each input of whole numbers, as the example reads it, a fraction and the numbers beyond its range.
  const Run example = tryInputs(page.example);
  if (example.ending == Ending::Refused || example.ending == Ending::Failed)
    faults.push_back({number, page.example, "Beispiel zurückgewiesen", example.context.lines});
  for (int input = 1; input <= 3; ++input) {
    if (!example.context.wholeRange(input)) continue;
    for (const std::string& text : textsBeyond(*example.context.wholeRange(input))) {
      Inputs inputs = page.example;
      inputs.at(input - 1) = text;
      tryInputs(inputs);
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

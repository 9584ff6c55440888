// Drives the real windows without a display, in a throw-away user folder with a fixed clock and seed.

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "base/globals.h"
#include "calculators/frame/dispatcher.h"
#include "platform/format.h"
#include "platform/sandbox.h"
#include "probe/calculator_scan.h"
#include "probe/commands.h"
#include "probe/gallery.h"
#include "probe/inspection.h"
#include "probe/jobs.h"
#include "probe/reader_check.h"
#include "probe/sweep.h"
#include "shell/automation.h"
#include "terms/derivative.h"
#include "terms/term.h"

namespace probe {
namespace {

constexpr std::string_view kUsage = R"(usage:
probe topics                       one line a caption: caption, program, page, sub-index
probe term TEXT X                  value and status
probe derive TEXT                  the derivative's text
probe calc N [IN1 [IN2 [IN3]]]     result lines of calculator N, or "Meldung: " and a message box's text; without
                                   inputs, of its page's example
probe open [--hurry] SUBJECT       then commands from standard input, one a line:
    dump                           the visible controls, menu entries (= 1 when ticked), message boxes and drawn texts
    focused                        the number, kind and caption of the control that has the keyboard
    set C VALUE                    also: set C item:INDEX | set window WIDTH HEIGHT
    cell C COLUMN ROW TEXT | click C | menu CAPTION | key KEY (Alt+F4 closes) | tick N
    wait [SECONDS]                 until computations and workers have ended (a failure if they do not in time)
    mouse C X Y [X2 Y2] [right|double|move|up|down]
    clock 2024-06-21T12:00 | file PATH (answers the next file dialog) | shot FILE.png
    userfile NAME PATH             puts a copy of the file into the user's folder; given first, before the window opens
    printed FILE.pdf               the document printed last
probe gallery [--jobs N] [--size WxH] DIR [FILTER]
probe sweep [--seed S] [--steps N] [--jobs N] [--damaged-files] [--typed-numbers] [--typed-texts] [FILTER]
probe calcscan [--point] [--jobs N] [NUMBERS]
                                   runs every calculator (or those named, as "10,40-60") with "", "abc", "1/0",
                                   ±1e308, 1e-300, 10 000 digits and others in each input, with the decimal comma
                                   (or the point): lists runs that refuse without naming the input and its range,
                                   write lines before a refusal, echo an input as another number than the one used,
                                   end with no line, open a message box, crash or hang
probe readers [--seed S] [--mutations N] [--jobs N] [FILTER]
                                   loads each window's own file, then that file damaged N ways (200), through the
                                   window's commands: each is refused with a message and changes nothing, or is taken
                                   whole, saved back as it was read and shown inside the fields' ranges

SUBJECT  a topic's caption, demo:N, calc:N, page:KEYWORD, qindor, qindorc, qindorx or qindorf
C        a number of the dump, or a caption ("in quotes" if it has blanks)
FILTER   pieces of names, or numbers, with | between them: 'Kreis|demo:3,10-20|calc:311|program:80|page:'
--hurry  does not wait for long computations, like the sweep
--damaged-files  also answers file dialogs with damaged files (empty, random or NUL bytes, a long line), and fails
         where a window takes one that no reader may take without a message
--typed-numbers  also types wrong numbers, and valid ones at the ends of the doubles (1e300, 5e-324, -0), into the
         fields that take numbers, and fails where the results change without a message while the field does not
         show the value used
--typed-texts  also fails where a press reads a text typed into a field and leaves another value in it, while no
         message box and no new line of the window names the field or quotes the text
--size   the client size of each window that can be resized; 1x1 gives the smallest it allows
)";

using Words = platform::Lines;

/// Removes "--name NUMBER" from the words and returns the number.
std::int64_t takeOption(Words& words, std::string_view name, std::int64_t fallback) {
  const auto option = std::ranges::find(words, name);
  if (words.end() - option < 2) return fallback;
  const std::int64_t value = platform::toInt64(option[1]);
  words.erase(option, option + 2);
  return value;
}

/// Removes "--size WIDTHxHEIGHT" from the words and returns the size, or an empty one.
ui::Size takeSize(Words& words) {
  const auto option = std::ranges::find(words, "--size");
  if (words.end() - option < 2) return {};
  const Words parts = platform::split(option[1], 'x');
  if (parts.size() != 2) throw std::runtime_error("--size wants WIDTHxHEIGHT, such as 1920x1080");
  const ui::Size size{platform::toInt(parts[0]), platform::toInt(parts[1])};
  words.erase(option, option + 2);
  return size;
}

std::vector<Subject> filtered(const Words& words, std::size_t filterAt) {
  std::vector<Subject> subjects = allSubjects();
  if (filterAt < words.size())
    std::erase_if(subjects, [&](const auto& each) { return !matches(each, words[filterAt]); });
  if (subjects.empty()) throw std::runtime_error("nothing matches the filter");
  return subjects;
}

bool listTopics(Words&) {
  for (const shell::CaptionEntry& entry : shell::captionTable()) {
    fmt::print("{}\t{}\t{}\t{}\n", entry.caption, entry.program, entry.page, entry.subIndex);
  }
  return true;
}

bool evaluateTerm(Words& words) {
  const double value = terms::termwert(words[0], platform::toReal(words[1]));
  fmt::print("{:.17g}\t{}\n", value, static_cast<int>(terms::termspeicher.termstatus));
  return true;
}

bool deriveTerm(Words& words) {
  fmt::print("{}\n", terms::ableitung(words[0]));
  return true;
}

bool calculate(Words& words) {
  namespace panel = shell::panel_names;
  Stage stage;
  stage.driver.setPatience({});  // the result lines are what is asked for
  findSubject("calc:" + words[0]).open(stage);
  for (std::size_t i = 1; i < words.size() && i <= std::size(panel::kInputs); ++i) {
    if (stage.driver.has(panel::kInputs[i - 1])) stage.driver.set(panel::kInputs[i - 1], words[i]);
  }
  stage.driver.click(panel::kRun);
  if (!stage.driver.messages().empty()) {
    fmt::print("Meldung: {}\n", stage.driver.message());  // a box, told from the result lines
  } else if (stage.driver.has(panel::kResults)) {
    fmt::print("{}", platform::joinLines(stage.driver.items(panel::kResults)));
  }
  inspect(stage.driver, Tolerate::Refusals);
  return !stage.driver.busy();
}

bool openSubject(Words& words) {
  const bool hurry = std::erase(words, "--hurry") > 0;
  Stage stage;
  if (!hurry) stage.driver.setPatience({});
  const Subject subject = findSubject(words.at(0));
  bool allDone = true, opened = false;
  const auto run = [&](const std::string& line) {
    try {
      execute(stage.driver, line);
    } catch (const std::runtime_error& error) {
      fmt::print(stderr, "{}: {}\n", line, error.what());
      allDone = false;
    }
  };
  // The user files come first, so that the window finds them as it opens.
  for (std::string line; std::getline(std::cin, line); std::fflush(stdout)) {
    if (!opened && !preparesUserFolder(line)) {
      subject.open(stage);
      opened = true;
    }
    run(line);
  }
  if (!opened) subject.open(stage);
  return allDone;
}

bool writeGallery(Words& words) {
  const int jobs = static_cast<int>(takeOption(words, "--jobs", 0));
  const ui::Size size = takeSize(words);
  return makeGallery(filtered(words, 1), words.at(0), jobs, size);
}

bool runSweep(Words& words) {
  SweepOptions options;
  options.seed = static_cast<std::uint64_t>(takeOption(words, "--seed", 1));
  options.steps = static_cast<int>(takeOption(words, "--steps", options.steps));
  options.jobs = static_cast<int>(takeOption(words, "--jobs", 0));
  options.damagedFiles = std::erase(words, "--damaged-files") > 0;
  options.typedNumbers = std::erase(words, "--typed-numbers") > 0;
  options.typedTexts = std::erase(words, "--typed-texts") > 0;
  const std::vector<Subject> subjects = filtered(words, 0);
  const std::vector<SweepFailure> failures = sweep(subjects, options);
  for (const auto& [subject, reason, log] : failures) {
    fmt::print("FAILED {}: {}\nprobe open --hurry {} <<'END'\n{}END\n\n", subject, reason, inQuotes(subject), log);
  }
  fmt::print("sweep: {} passed, {} failed\n", subjects.size() - failures.size(), failures.size());
  return failures.empty();
}

bool runReaderCheck(Words& words) {
  const auto seed = static_cast<std::uint64_t>(takeOption(words, "--seed", 1));
  const int count = static_cast<int>(takeOption(words, "--mutations", 200));
  const int jobs = static_cast<int>(takeOption(words, "--jobs", 0));
  const std::vector<ReaderResult> results = checkReaders(words.empty() ? "" : words[0], seed, count, jobs);
  int failed = 0;
  for (const auto& [reader, failure, summary] : results) {
    if (failure.empty()) {
      fmt::print("passed {}: {}\n", reader, summary);
    } else {
      fmt::print("FAILED {}: {}\n", reader, failure);
      ++failed;
    }
  }
  fmt::print("readers: {} passed, {} failed\n", results.size() - failed, failed);
  return failed == 0;
}

/// The calculators named by "10,40-60", or all of them.
std::vector<int> calculatorsNamed(std::string_view list) {
  const std::vector<int> all = calculators::calculatorNumbers();
  if (list.empty()) return all;
  std::vector<int> named;
  for (const std::string& piece : platform::split(list, ',')) {
    const std::vector<std::string> ends = platform::split(piece, '-');
    const int from = platform::toInt(ends.front()), to = platform::toInt(ends.back());
    std::ranges::copy_if(all, std::back_inserter(named), [&](int n) { return n >= from && n <= to; });
  }
  return named;
}

bool runCalculatorScan(Words& words) {
  const int jobs = static_cast<int>(takeOption(words, "--jobs", 0));
  base::dezimalkomma = std::erase(words, "--point") == 0;
  const std::vector<int> numbers = calculatorsNamed(words.empty() ? "" : words[0]);
  const std::vector<std::string> texts = hostileCalculatorInputs();
  std::map<std::string, int> counts;
  std::set<int> faulty;
  const auto count = [&](int number, std::string_view fault) {
    ++counts[std::string(fault.substr(0, fault.find(": ")))];
    faulty.insert(number);
  };
  runJobs(
      numbers.size(), jobs,
      [&](std::size_t index) {
        // The last run started is the one that crashed or hung.
        const auto starting = [](const calculators::Inputs& inputs) {
          feedWatchdog(20);
          fmt::print("#{}\n", describe(inputs));
        };
        for (const CalculatorFault& fault : scanCalculator(numbers[index], texts, 2, starting))
          fmt::print("{}\n", describe(fault));
      },
      [&](std::size_t index, const JobResult& result) {
        std::string last;
        for (const std::string& line : platform::split(result.output, '\n')) {
          if (line.starts_with('#')) {
            last = line.substr(1);
            continue;
          }
          const std::vector<std::string> cells = platform::split(line, '\t');
          if (cells.size() < 3) continue;
          fmt::print("{}\n", line);
          count(numbers[index], cells[2]);
        }
        if (!result.failure.empty()) {
          fmt::print("{}\t{}\t{}\n", numbers[index], last, result.failure);
          count(numbers[index], result.failure);
        }
      });
  fmt::print("calcscan: {} calculators, {} texts in each input, {} with faults\n", numbers.size(), texts.size(),
             faulty.size());
  for (const auto& [fault, runs] : counts) fmt::print("  {}\t{}\n", runs, fault);
  return faulty.empty();
}

struct Verb {
  std::string_view name;
  std::size_t leastArguments;
  bool (*run)(Words&);
};

constexpr Verb kVerbs[] = {
    {"topics", 0, listTopics}, {"term", 2, evaluateTerm},      {"derive", 1, deriveTerm},
    {"calc", 1, calculate},    {"open", 1, openSubject},       {"gallery", 1, writeGallery},
    {"sweep", 0, runSweep},    {"readers", 0, runReaderCheck}, {"calcscan", 0, runCalculatorScan}};

}  // namespace
}  // namespace probe

int main(int argc, char** argv) {
  using namespace probe;
  const auto* verb = std::ranges::find(kVerbs, argc > 1 ? argv[1] : "", &Verb::name);
  Words words(argv + std::min(argc, 2), argv + argc);
  if (verb == std::end(kVerbs) || words.size() < verb->leastArguments) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  try {
    const platform::Sandbox sandbox;
    return verb->run(words) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

#include "probe/sweep.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/printer.h"
#include "probe/commands.h"
#include "probe/inspection.h"
#include "probe/jobs.h"
#include "probe/monkey.h"
#include "probe/refusable_files.h"
#include "probe/replaced_texts.h"
#include "probe/typed_numbers.h"
#include "shell/automation.h"

namespace probe {
namespace {

/// A subject's run depends on its name only, so that a filter does not change it.
std::uint64_t seedFor(const Subject& subject, std::uint64_t seed) {
  for (const char c : subject.name) seed = platform::Random(seed + c).bits();
  return seed;
}

class Run {
 public:
  Run(const Subject& subject, const SweepOptions& options) : subject_(subject), options_(options) {}

  void open() {
    feedWatchdog(options_.watchdogSeconds);
    subject_.open(stage_);
    inspect(stage_.driver, Tolerate::Notices);
    numbers_.look(stage_.driver);
    typedFields_.look(stage_.driver);
    if (subject_.kind != SubjectKind::Calculator) return;
    perform(fmt::format("click {}", shell::panel_names::kRun));
    inspect(stage_.driver, Tolerate::Notices);
    requireOneDecimalMark();
  }

  void actAtRandom(const std::string& folder) {
    Monkey monkey(stage_.driver, subject_.kind, seedFor(subject_, options_.seed), folder,
                  options_.typedNumbers ? &numbers_ : nullptr);
    const int steps = subject_.kind == SubjectKind::Window ? options_.steps : options_.steps / 3;
    std::optional<RefusableFiles> refusable;
    if (options_.damagedFiles) refusable.emplace(seedFor(subject_, options_.seed) + 1, folder);
    for (int step = 0; step < steps && (!stage_.subjectClosed() || reopen()); ++step) {
      platform::Lines commands = monkey.nextCommands();
      if (refusable) refusable->offer(commands, stage_.driver);
      for (const std::string& command : commands) {
        if (!presses(command)) {
          perform(command);
          if (options_.typedTexts) {
            typedFields_.forgetChanged(stage_.driver);
            typedFields_.noteTyped(stage_.driver, command);
          }
        } else if (options_.typedTexts) {
          typedFields_.checkPress(stage_.driver, [&] { return press(command); });
        } else {
          press(command);
        }
      }
      if (refusable) refusable->check(stage_.driver);
      inspect(stage_.driver, Tolerate::Refusals);
      requireOneDecimalMark();
      numbers_.look(stage_.driver);
      typedFields_.look(stage_.driver);
    }
  }

  void close() {
    feedWatchdog(options_.watchdogSeconds);
    fmt::print("# closing all windows\n");
    stage_.driver.closeAll();
    inspect(stage_.driver, Tolerate::Refusals);
  }

 private:
  /// Fails where the window writes a number with a point while its decimal mark is the comma. What it wrote while the
  /// mark was the point, before the settings changed it, was written right and stands until the window writes anew.
  void requireOneDecimalMark() {
    if (!base::dezimalkomma) {
      writtenWithThePoint_.merge(shownTexts(stage_.driver));
    } else if (const std::string number = numberWithAPoint(stage_.driver, typed_, writtenWithThePoint_);
               !number.empty()) {
      throw std::runtime_error("a number with a point beside the decimal comma: " + number);
    }
    if (ui::printer::printedFiles().size() != printedSeen_) {
      printedSeen_ = ui::printer::printedFiles().size();
      if (const std::string number = printedNumberWithAPoint(stage_.driver, typed_); !number.empty())
        throw std::runtime_error("a number with a point beside the decimal comma: " + number);
    }
    if (std::string copied = ui::clipboard::text(); copied != copiedSeen_) {
      copiedSeen_ = std::move(copied);
      const std::string number =
          numberWithAPointIn(platform::splitLines(copiedSeen_), "the clipboard's line", stage_.driver, typed_);
      if (!number.empty()) throw std::runtime_error("a number with a point beside the decimal comma: " + number);
    }
  }

  /// Performs a command that presses Enter or a button, and returns the message boxes that it opened, having
  /// inspected them.
  std::vector<ui::MessageInfo> press(const std::string& command) {
    std::vector<ui::MessageInfo> seen;
    const auto inspectAll = [&seen](const std::vector<ui::MessageInfo>& messages) {
      inspectMessages(messages, Tolerate::Refusals);
      seen.insert(seen.end(), messages.begin(), messages.end());
    };
    if (options_.typedNumbers) {
      checkPress(
          stage_.driver, numbers_, [&] { perform(command); }, inspectAll);
    } else {
      perform(command);
      inspectAll(stage_.driver.takeMessageLog());
    }
    return seen;
  }

  /// False for an action that a user could not have performed either.
  bool perform(const std::string& command) {
    feedWatchdog(options_.watchdogSeconds);
    fmt::print("{}\n", command);
    rememberTyped(command);
    try {
      execute(stage_.driver, command);
      return true;
    } catch (const ui::DriverError&) {
      return false;
    }
  }

  /// Whether the command presses Enter or a button, after which a field's wrong number must have been refused.
  bool presses(const std::string& command) const {
    if (command == "key Enter") return true;
    if (!command.starts_with("click ")) return false;
    std::string target = command.substr(6);
    if (target.size() >= 2 && target.front() == '"') target = target.substr(1, target.size() - 2);
    const bool numbered = !target.empty() && std::ranges::all_of(target, platform::isDigit);
    const ui::Target control = numbered ? ui::Target(platform::toInt(target)) : ui::Target(target);
    return stage_.driver.has(control) && stage_.driver.info(control).kind == ui::ControlKind::Button;
  }

  /// What a "set" or "cell" command types, which a picture drawn before the next change may still show as typed.
  void rememberTyped(const std::string& command) {
    if (!command.starts_with("set ") && !command.starts_with("cell ")) return;
    const std::size_t open = command.find('"');
    if (open != std::string::npos && command.ends_with('"') && command.size() >= open + 2)
      typed_.push_back(command.substr(open + 1, command.size() - open - 2));
  }

  bool reopen() { return stage_.background && perform("menu " + inQuotes(subject_.name)) && !stage_.subjectClosed(); }

  const Subject& subject_;
  const SweepOptions& options_;
  Stage stage_;
  NumberFields numbers_;
  TypedFields typedFields_;
  std::vector<std::string> typed_;
  std::set<std::string> writtenWithThePoint_;                     ///< texts shown while the decimal mark was the point
  std::size_t printedSeen_ = ui::printer::printedFiles().size();  ///< documents whose texts have been read
  std::string copiedSeen_ = ui::clipboard::text();                ///< the text on the clipboard, once read
};

constexpr std::string_view kChosenFolder = "dateien";

/// Fails where a window wrote a file outside the folder of the files chosen in its dialogs.
void requireNothingBeside(const std::string& runFolder) {
  for (const std::string& file : platform::filesBelow(runFolder)) {
    if (!file.starts_with(std::string(kChosenFolder) + '/')) {
      throw std::runtime_error(fmt::format("a file was written outside the folder chosen in the dialogs: {}", file));
    }
  }
}

}  // namespace

std::vector<SweepFailure> sweep(const std::vector<Subject>& subjects, const SweepOptions& options) {
  // The files of a failed run stay, because its commands name them.
  const auto folderOf = [stem = fmt::format("zorvanix-sweep-{}-", getpid()),
                         root = std::filesystem::temp_directory_path()](std::size_t index) {
    return (root / (stem + std::to_string(index))).string();
  };
  // File dialogs are answered in a folder inside the run's own, so that a file a window writes beside the one chosen,
  // in the folder above, is seen.
  const auto chosenFolderOf = [&](std::size_t index) { return platform::joinPath(folderOf(index), kChosenFolder); };
  const auto job = [&](std::size_t index) {
    std::filesystem::remove_all(folderOf(index));  // what a failed run of an earlier sweep of this process left
    platform::createFolder(chosenFolderOf(index));
    Run& run = *new Run(subjects[index], options);  // lives until its process ends, whatever state a fault leaves
    run.open();
    run.actAtRandom(chosenFolderOf(index));
    run.close();
    requireNothingBeside(folderOf(index));
  };
  std::vector<SweepFailure> failures;
  runJobs(subjects.size(), options.jobs, job, [&](std::size_t index, const JobResult& result) {
    if (!result.failure.empty()) failures.push_back({subjects[index].name, result.failure, result.output});
    if (result.failure.empty() || platform::filesBelow(folderOf(index)).empty()) {
      std::filesystem::remove_all(folderOf(index));
    }
  });
  return failures;
}

}  // namespace probe

// What the user types into a memo of any window stays there, or the window asks first: every command of the window
// that is not closing, saving, printing, copying or help is pressed after a text has been typed into each memo that
// takes typing. The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"
#include "probe/commands.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"
#include "probe/sweep.h"

namespace probe {
namespace {

using Kind = ui::ControlKind;

constexpr std::string_view kQuestion = "nicht gespeichert";
constexpr std::string_view kTyped = "Mein eigener Text";

/// Commands that keep what the window holds by their nature: they close it, write it out or show help.
bool keepsByNature(std::string_view caption) {
  const std::string lower = platform::toLower(caption);
  for (const std::string_view word : {"ende", "hilfe", "?"}) {
    if (lower == word) return true;
  }
  for (const std::string_view part : {"beenden", "schließen", "speichern", "drucken", "druckeinstellung", "kopieren",
                                      "zwischenablage", "exportieren"}) {
    if (lower.find(part) != std::string::npos) return true;
  }
  return false;
}

/// One thing the user may do in the window, as a line of the probe's command language.
std::vector<std::string> commandsOf(const ui::Driver& driver, const std::set<int>& memos) {
  std::vector<std::string> commands;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (!control.enabled || memos.contains(control.number)) continue;
    switch (control.kind) {
      case Kind::Button:
      case Kind::SpeedButton:
      case Kind::CheckBox:
        if (!keepsByNature(control.caption)) commands.push_back(fmt::format("click {}", control.number));
        break;
      case Kind::ComboBox:
      case Kind::RadioGroup:
      case Kind::Tabs:
      case Kind::List:
        for (int item = 0; item < std::min<int>(std::ssize(control.items), 8); ++item) {
          if (item != control.index) commands.push_back(fmt::format("set {} item:{}", control.number, item));
        }
        break;
      case Kind::SpinEdit:
        if (control.editable && control.max > control.min) {
          commands.push_back(
              fmt::format("set {} {}", control.number,
                          control.content == fmt::format("{}", control.min) ? control.max : control.min));
        }
        break;
      default: break;
    }
  }
  for (const ui::MenuInfo& item : driver.menuItems()) {
    if (item.visible && item.enabled && !item.path.empty() && !keepsByNature(item.caption) && item.shortcut != "Esc" &&
        item.shortcut != "F1")
      commands.push_back("menu " + inQuotes(item.path));
  }
  return commands;
}

struct Memo {
  int number;
  std::string caption;
};

std::vector<Memo> typableMemos(const ui::Driver& driver) {
  std::vector<Memo> memos;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.kind == Kind::Memo && control.editable && control.enabled)
      memos.push_back({control.number, control.caption});
  }
  return memos;
}

/// Answers what a command has opened: a question of loss with its default "Nein", any other box with its default, a
/// window of its own with Esc. Returns whether the command asked before it gave up the user's text.
bool answerAll(Stage& stage, const ui::Form* window) {
  ui::Driver& driver = stage.driver;
  bool asked = false;
  for (int round = 0; round < 6 && !stage.subjectClosed(); ++round) {
    if (const std::string message = driver.message(); !message.empty()) {
      asked |= message.find(kQuestion) != std::string::npos;
      driver.key("Enter");
    } else if (driver.topWindow() != window) {
      driver.key("Esc");
    } else {
      break;
    }
    driver.finish();
  }
  return asked;
}

/// The window as it opens, and as each of its tabs shows it: probe commands that lead there.
std::vector<std::string> viewsOf(const ui::Driver& driver) {
  std::vector<std::string> views{""};
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.kind != Kind::Tabs || !control.enabled) continue;
    for (int item = 0; item < std::ssize(control.items); ++item) {
      if (item != control.index) views.push_back(fmt::format("set {} item:{}", control.number, item));
    }
  }
  return views;
}

/// Opens the subject, and goes to a view of it.
const ui::Form* openAt(Stage& stage, const Subject& subject, const std::string& view) {
  stage.driver.closeAll();
  subject.open(stage);
  stage.driver.finish();
  if (!view.empty()) execute(stage.driver, view);
  stage.driver.finish();
  return stage.driver.topWindow();
}

/// Types into every memo of one view of the window, presses each command there, and lists those after which a typed
/// text is gone without a question.
void findLosses(Stage& stage, const Subject& subject, const std::string& view, const std::string& loadable,
                std::vector<std::string>& losses) {
  ui::Driver& driver = stage.driver;
  const ui::Form* window = openAt(stage, subject, view);
  const std::vector<Memo> memos = typableMemos(driver);
  if (memos.empty()) return;
  std::set<int> numbers;
  for (const Memo& memo : memos) numbers.insert(memo.number);
  for (const std::string& command : commandsOf(driver, numbers)) {
    feedWatchdog(kWatchdogSeconds);
    if (stage.subjectClosed() || driver.topWindow() != window) window = openAt(stage, subject, view);
    std::vector<const Memo*> typed;
    for (const Memo& memo : memos) {
      if (!driver.has(memo.number) || !driver.info(memo.number).editable || !driver.info(memo.number).enabled) continue;
      driver.set(memo.number, kTyped);
      typed.push_back(&memo);
    }
    driver.answerFileDialog(loadable);
    try {
      execute(driver, command);
    } catch (const ui::DriverError&) {
      continue;  // a command that an earlier one has hidden or disabled
    }
    driver.finish();
    const bool asked = answerAll(stage, window);
    if (stage.subjectClosed() || driver.topWindow() != window) continue;
    for (const Memo* memo : typed) {
      // A memo that another page hides keeps its text for it.
      if (!driver.has(memo->number)) continue;
      const std::string now = driver.text(memo->number);
      if (now.find(kTyped) != std::string::npos) continue;
      const std::string loss =
          fmt::format("{}{} in memo {} \"{}\"{}: \"{}\"", view.empty() ? "" : view + ", ", command, memo->number,
                      memo->caption, asked ? " after \"Nein\"" : "", now.substr(0, 60));
      if (std::ranges::find(losses, loss) == losses.end()) losses.push_back(loss);
    }
  }
}

std::vector<std::string> lossesIn(const Subject& subject, const std::string& loadable) {
  auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
  subject.open(stage);
  stage.driver.finish();
  std::vector<std::string> losses;
  for (const std::string& view : viewsOf(stage.driver)) findLosses(stage, subject, view, loadable, losses);
  return losses;
}

TEST(TypedTexts, NoCommandOfAnyWindowLosesATypedTextUnasked) {
  std::vector<Subject> windows = allSubjects();
  std::erase_if(windows, [](const Subject& subject) { return subject.kind == SubjectKind::Calculator; });
  platform::TemporaryFolder folder;
  const std::string loadable = folder.path("geladen.txt");
  platform::writeFile(loadable, "Geladener Text\n");
  const std::vector<std::string> failures = failingJobs(
      windows.size(), [&](std::size_t index) { return windows[index].name; },
      [&](std::size_t index) {
        const std::vector<std::string> losses = lossesIn(windows[index], loadable);
        if (!losses.empty()) throw std::runtime_error(platform::join(losses, "\n  "));
      },
      kWatchdogSeconds, ":\n  ");
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

}  // namespace
}  // namespace probe

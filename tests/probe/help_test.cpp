// Every window, every page of a window with pages and every demonstration opens a help page of its own with F1, and
// every help page that a window shows for one of its choices is that of a topic, which a search finds.
// The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <cstdio>
#include <map>
#include <set>

#include "base/launch.h"
#include "pages/help_viewer.h"
#include "platform/format.h"
#include "platform/text.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"

namespace probe {
namespace {

constexpr std::string_view kRequestMark = "help request: ";

/// Dialogs that a program's menus open, each with a help number of its own.
const std::map<std::string, std::vector<std::string>> kDialogs = {
    {"qindor", {"Einstellungen", "Themenliste"}},
    {"qindorc", {"Druckeinstellung"}},
};

/// Presses F1 and prints what it asks for, instead of showing it.
void pressF1(ui::Driver& driver) {
  base::setHelpViewer([](const base::HelpRequest& request) {
    fmt::print("{}{} {}\n", kRequestMark, request.context, request.demo ? std::to_string(*request.demo) : "-");
    std::fflush(stdout);
  });
  driver.key("F1");
}

void visit(const Subject& subject) {
  auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
  subject.open(stage);
  pressF1(stage.driver);
  const auto dialogs = kDialogs.find(subject.name);
  if (dialogs == kDialogs.end()) return;
  for (const std::string& item : dialogs->second) {
    stage.driver.menu(item);
    pressF1(stage.driver);
    stage.driver.key("Esc");
  }
}

struct Request {
  int context = 0;
  std::optional<int> demo;
};

std::vector<Request> requestsIn(const std::string& output) {
  std::vector<Request> requests;
  for (const std::string& line : platform::splitLines(output)) {
    if (!line.starts_with(kRequestMark)) continue;
    const platform::Lines words = platform::splitWords(line.substr(kRequestMark.size()));
    requests.push_back({platform::toInt(words.at(0)), platform::parseInt(words.at(1))});
  }
  return requests;
}

TEST(HelpPages, EveryWindowOpensAPageOfItsOwn) {
  std::vector<Subject> windows;
  for (Subject& subject : allSubjects()) {
    if (subject.kind == SubjectKind::Window) windows.push_back(std::move(subject));
  }
  const pages::HelpPages help;
  int demonstrationPages = 0;
  runJobs(
      windows.size(), 0, [&](std::size_t index) { visit(windows[index]); },
      [&](std::size_t index, const JobResult& result) {
        const std::string& name = windows[index].name;
        ASSERT_EQ(result.failure, "") << name << "\n" << result.output;
        const std::vector<Request> requests = requestsIn(result.output);
        const std::size_t expected = 1 + (kDialogs.contains(name) ? kDialogs.at(name).size() : 0);
        ASSERT_EQ(requests.size(), expected) << name << ": F1 asks for no page";
        for (const Request& request : requests) {
          if (request.demo && help.hasDemo(*request.demo)) {
            ++demonstrationPages;
          } else {
            EXPECT_TRUE(help.hasHelpNumber(request.context) && !request.demo)
                << name << ": no help page has " << (request.demo ? "demo: " : "help: ")
                << request.demo.value_or(request.context);
          }
        }
      });
  EXPECT_GT(demonstrationPages, 0);
}

constexpr std::string_view kChoiceMark = "help of choice: ";
/// At most so many items of each choice are tried; no radio group or choice of subjects is longer.
constexpr int kItemsTried = 40;
/// The help pages of dialogs, which no topic needs to open.
const std::set<std::string> kDialogPages = {
    "Hilfe: Berechnungen im Lexikon", "Hilfe: Bestenliste",      "Hilfe: Druckeinstellung",
    "Hilfe: Einstellungen",           "Hilfe: Liste der Themen",
};

int helpContextOf(ui::Driver& driver) {
  int context = 0;
  base::setHelpViewer([&context](const base::HelpRequest& request) { context = request.context; });
  driver.key("F1");
  return context;
}

/// Chooses an item of a radio group, choice or tab, or a radio button; false if that is not one.
bool choose(ui::Driver& driver, const ui::ControlInfo& choice, int item) {
  switch (choice.kind) {
    case ui::ControlKind::RadioGroup:
    case ui::ControlKind::ComboBox:
    case ui::ControlKind::Tabs: driver.select(choice.number, item); return true;
    case ui::ControlKind::RadioButton: driver.click(choice.number); return true;
    default: return false;
  }
}

/// Prints the help page that F1 asks for as the window opens, and with each item of each choice chosen in turn.
void visitChoices(const Subject& subject, bool choices) {
  auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
  subject.open(stage);
  ui::Driver& driver = stage.driver;
  const ui::Form* window = driver.topWindow();
  fmt::print("{}{} -\n", kRequestMark, helpContextOf(driver));
  for (const ui::ControlInfo& choice : choices ? driver.controls() : std::vector<ui::ControlInfo>{}) {
    const int items = choice.kind == ui::ControlKind::RadioButton ? 1 : std::ssize(choice.items);
    for (int item = 0; item < std::min(items, kItemsTried); ++item) {
      if (driver.topWindow() != window || !driver.has(choice.number) || !driver.info(choice.number).enabled) break;
      try {
        if (!choose(driver, choice, item)) break;
      } catch (const ui::DriverError&) {
        break;
      }
      if (driver.topWindow() != window) break;
      const std::string itemName = choice.kind == ui::ControlKind::RadioButton ? choice.caption : choice.items[item];
      fmt::print("{}{}\t{}\t{}\n", kChoiceMark, helpContextOf(driver), choice.caption, itemName);
      std::fflush(stdout);
    }
  }
}

struct ChoiceHelp {
  std::string window;
  int program = 0;
  int context = 0;
  std::string choice, item;
};

/// Opens the subjects, and collects the help pages that they open and that their choices show.
void collectHelp(const std::vector<Subject>& subjects, bool choices, std::set<int>& ofTopics,
                 std::vector<ChoiceHelp>& ofChoices) {
  runJobs(
      subjects.size(), 0, [&](std::size_t index) { visitChoices(subjects[index], choices); },
      [&](std::size_t index, const JobResult& result) {
        const Subject& subject = subjects[index];
        ASSERT_EQ(result.failure, "") << subject.name << "\n" << result.output;
        for (const Request& request : requestsIn(result.output)) ofTopics.insert(request.context);
        const std::string program = subject.tags.empty() ? "" : subject.tags.front();
        for (const std::string& line : platform::splitLines(result.output)) {
          if (!line.starts_with(kChoiceMark)) continue;
          const platform::Lines fields = platform::split(line.substr(kChoiceMark.size()), '\t');
          ofChoices.push_back({subject.name, program.starts_with("program:") ? platform::toInt(program.substr(8)) : -1,
                               platform::toInt(fields.at(0)), fields.at(1), fields.at(2)});
        }
      });
}

TEST(HelpPages, EveryPageOfASubjectIsOpenedByATopic) {
  std::vector<Subject> windows;
  std::set<std::string> visited;
  for (Subject& subject : allSubjects()) {
    if (subject.kind != SubjectKind::Window) continue;
    visited.insert(subject.name);
    windows.push_back(std::move(subject));
  }
  std::set<int> ofTopics;
  std::vector<ChoiceHelp> ofChoices;
  collectHelp(windows, true, ofTopics, ofChoices);
  // The other captions of the windows whose choices show a page that none of their visited topics opens.
  std::set<int> programs;
  for (const ChoiceHelp& help : ofChoices) {
    if (!ofTopics.contains(help.context)) programs.insert(help.program);
  }
  std::vector<Subject> others;
  for (const shell::CaptionEntry& entry : shell::captionTable()) {
    if (programs.contains(entry.program) && !visited.contains(entry.caption)) others.push_back(topicSubject(entry));
  }
  collectHelp(others, false, ofTopics, ofChoices);

  for (const ChoiceHelp& help : ofChoices) {
    EXPECT_TRUE(ofTopics.contains(help.context)) << help.window << ": " << help.choice << " \"" << help.item
                                                 << "\" shows help page " << help.context << ", which no topic opens";
  }
  pages::HelpPages help;
  std::map<int, std::vector<int>> numbersOfPage;
  for (const auto& [number, page] : help.helpNumbers()) numbersOfPage[page].push_back(number);
  for (const auto& [page, numbers] : numbersOfPage) {
    const std::string& keyword = help.store().keywords().at(page);
    if (kDialogPages.contains(keyword)) continue;
    EXPECT_TRUE(std::ranges::any_of(numbers, [&](int number) { return ofTopics.contains(number); }))
        << "\"" << keyword << "\" (help: " << numbers.front() << ") is opened by no topic";
  }
}

}  // namespace
}  // namespace probe

// Every window shows its whole title and keeps each row of buttons of its tool bar and of its other bars along the top
// and bottom edges on one line, at the size it opens with and at the smallest it allows, and that fits a small screen.
// The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <cstdio>
#include <map>

#include "platform/format.h"
#include "platform/text.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"

namespace probe {
namespace {

constexpr std::string_view kFaultMark = "frame fault: ";
/// The smallest screen that the program is made for.
constexpr ui::Size kSmallScreen{1024, 768};

/// Side windows and dialogs that a program opens, by key or menu item.
const std::map<std::string, std::vector<std::string>> kSideWindows = {
    {"qindor", {"F3", "Einstellungen", "Themenliste"}},
    {"qindorc", {"Druckeinstellung"}},
};

void printFaults(ui::Driver& driver, std::string_view situation) {
  for (const std::string& fault : driver.layoutFaults()) {
    fmt::print("{}{} in \"{}\" {}\n", kFaultMark, fault, driver.title(), situation);
  }
  std::fflush(stdout);
}

/// At its first size and at its least: a dialog of fixed size has only the one.
void lookAtBothSizes(ui::Driver& driver) {
  printFaults(driver, "as it opens");
  driver.resize({1, 1});
  printFaults(driver, "at its smallest");
  const ui::Form& window = *driver.topWindow();
  if (window.width() > kSmallScreen.width || window.height() > kSmallScreen.height) {
    fmt::print("{}\"{}\" is at least {} x {} pixels, more than a screen of {} x {} holds\n", kFaultMark, driver.title(),
               window.width(), window.height(), kSmallScreen.width, kSmallScreen.height);
  }
}

void visit(const Subject& subject) {
  auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
  subject.open(stage);
  lookAtBothSizes(stage.driver);
  const auto sideWindows = kSideWindows.find(subject.name);
  if (sideWindows == kSideWindows.end()) return;
  for (const std::string& opener : sideWindows->second) {
    opener.starts_with("F") ? stage.driver.key(opener) : stage.driver.menu(opener);
    lookAtBothSizes(stage.driver);
    stage.driver.key("Esc");
  }
}

TEST(Frames, ShowTheWholeTitleAndKeepEachRowOfButtonsOnOneLine) {
  std::vector<Subject> windows;
  for (Subject& subject : allSubjects()) {
    if (subject.kind == SubjectKind::Window) windows.push_back(std::move(subject));
  }
  runJobs(
      windows.size(), 0, [&](std::size_t index) { visit(windows[index]); },
      [&](std::size_t index, const JobResult& result) {
        const std::string& name = windows[index].name;
        ASSERT_EQ(result.failure, "") << name << "\n" << result.output;
        for (const std::string& line : platform::splitLines(result.output)) {
          if (line.starts_with(kFaultMark)) ADD_FAILURE() << name << ": " << line.substr(kFaultMark.size());
        }
      });
}

}  // namespace
}  // namespace probe

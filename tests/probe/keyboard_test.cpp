// Every control of the main window and of its windows for finding pages and topics that takes the keyboard is reached
// by Tab, one after another in the order in which they are read, and Shift+Tab goes the same way back.
// The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/format.h"
#include "platform/text.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"

namespace probe {
namespace {

constexpr std::string_view kFaultMark = "tab fault: ";

constexpr std::string_view kSeenMark = "tab followed: ";

bool takesKeyboard(ui::ControlKind kind) {
  using enum ui::ControlKind;
  switch (kind) {
    case Button:
    case ColorButton:
    case CheckBox:
    case RadioGroup:
    case Edit:
    case Memo:
    case SpinEdit:
    case RealSpinEdit:
    case TrackBar:
    case ComboBox:
    case DatePicker:
    case Calendar:
    case List:
    case CheckList:
    case Tree:
    case Grid: return true;
    default: return false;
  }
}

/// The control that has the focus, by its number; 0 for none or one that does not count.
int focusedNumber(const ui::Driver& driver) {
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.control->focused()) return control.number;
  }
  return 0;
}

/// Presses Tab (or Shift+Tab) until the focus comes back, and prints what it missed and where it went out of order.
void followTab(ui::Driver& driver, bool forwards) {
  std::set<int> wanted;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.enabled && takesKeyboard(control.kind)) wanted.insert(control.number);
  }
  fmt::print("{}{}\n", kSeenMark, wanted.size());
  if (wanted.empty()) return;
  const ui::Form* window = driver.topWindow();
  std::vector<int> visited;
  for (std::size_t press = 0; press < 2 * wanted.size() + 4 && driver.topWindow() == window; ++press) {
    driver.key(forwards ? "Tab" : "Shift+Tab");
    const int number = focusedNumber(driver);
    if (!visited.empty() && number == visited.front()) break;
    if (wanted.contains(number)) visited.push_back(number);
  }
  const std::string situation = fmt::format("in \"{}\" by {}", driver.title(), forwards ? "Tab" : "Shift+Tab");
  for (const int number : wanted) {
    if (std::ranges::count(visited, number) == 0)
      fmt::print("{}{} \"{}\" is not reached {}\n", kFaultMark, number, driver.info(number).caption, situation);
  }
  // In reading order, starting anywhere: at most one step goes back to the beginning.
  int descents = 0;
  for (std::size_t i = 0; i < visited.size(); ++i) {
    const int next = visited[(i + 1) % visited.size()];
    if (forwards ? next < visited[i] : next > visited[i]) ++descents;
  }
  if (descents > 1) {
    std::string order;
    for (const int number : visited) order += fmt::format(" {}", number);
    fmt::print("{}order{} {}\n", kFaultMark, order, situation);
  }
  std::fflush(stdout);
}

void lookAt(ui::Driver& driver) {
  followTab(driver, true);
  followTab(driver, false);
}

TEST(Keyboard, TabReachesEveryControlOfTheFindingWindowsInReadingOrder) {
  const std::vector<Subject> windows = {findSubject("qindor")};
  runJobs(
      windows.size(), 0,
      [&](std::size_t index) {
        auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
        windows[index].open(stage);
        lookAt(stage.driver);
        for (const char* key : {"F2", "F3", "F6"}) {
          stage.driver.key(key);
          lookAt(stage.driver);
          stage.driver.key("Esc");
        }
      },
      [&](std::size_t index, const JobResult& result) {
        ASSERT_EQ(result.failure, "") << windows[index].name << "\n" << result.output;
        int windowsSeen = 0;
        for (const std::string& line : platform::splitLines(result.output)) {
          if (line.starts_with(kFaultMark)) ADD_FAILURE() << line.substr(kFaultMark.size());
          windowsSeen += line.starts_with(kSeenMark);
        }
        EXPECT_EQ(windowsSeen, 2 * 4);
      });
}

}  // namespace
}  // namespace probe

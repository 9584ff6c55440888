// In every window, at the size it opens with and at its smallest, and in the programs' side windows, Tab visits every
// control that takes the keyboard once a round, in the order in which the screen is read: the controls of a panel or
// page together, top to bottom and left to right. Shift+Tab goes the same way back.
// The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/format.h"
#include "platform/text.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"

namespace probe {
namespace {

constexpr std::string_view kFaultMark = "tab fault: ";
constexpr std::string_view kSeenMark = "tab followed: ";

/// Windows whose keys take Tab for themselves: the complex calculator switches between the real and the imaginary part.
constexpr std::string_view kTabTakers[] = {"Taschenrechner für komplexe Zahlen"};

bool takesKeyboard(const ui::ControlInfo& control) {
  using enum ui::ControlKind;
  switch (control.kind) {
    case Button:
    case ColorButton:
    case CheckBox:
    case RadioButton:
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
    case Grid:
    case Tabs: return true;
    case PaintBox: return static_cast<bool>(control.control->onKeyDown);
    default: return false;
  }
}

/// From the form down to the control.
std::vector<const ui::Control*> lineage(const ui::Control& control) {
  std::vector<const ui::Control*> line;
  for (const ui::Control* c = &control; c; c = c->parent()) line.insert(line.begin(), c);
  return line;
}

struct Box {
  int left, top, right, bottom;
};

Box boxOf(const ui::Control& control) {
  return {control.left(), control.top(), control.left() + control.width(), control.top() + control.height()};
}

/// Whether anyone reading the screen comes to `b` before `a`, which lie side by side in one container: `b` stands above
/// `a` in the same column, or left of it in the same row.
bool readBefore(const Box& b, const Box& a) {
  const int across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  const int lower = std::min(a.bottom - a.top, b.bottom - b.top);
  const bool sameRow = 2 * down >= lower && down > 0;
  return (b.bottom <= a.top && across > 0) || (sameRow && b.right <= a.left);
}

/// Whether the step from `a` to `b` goes back against the reading order.
bool goesBack(const ui::Control& a, const ui::Control& b) {
  const auto from = lineage(a);
  const auto to = lineage(b);
  const auto [fromApart, toApart] = std::ranges::mismatch(from, to);
  if (fromApart == from.end()) return false;  // from a container into what it holds
  if (toApart == to.end()) return true;
  return readBefore(boxOf(**toApart), boxOf(**fromApart));
}

/// The controls that the focus visits from where it is until it comes back, by their numbers. A control that keeps the
/// focus for several presses, as a grid does from cell to cell, counts once.
std::vector<int> round(ui::Driver& driver, bool forwards, int presses) {
  const ui::Form* window = driver.topWindow();
  std::vector<int> visited;
  for (int press = 0; press < presses && driver.topWindow() == window; ++press) {
    driver.key(forwards ? "Tab" : "Shift+Tab");
    int number = 0;
    for (const ui::ControlInfo& control : driver.controls()) {
      if (control.control->focused()) number = control.number;
    }
    if (visited.size() > 1 && number == visited.front()) break;
    if (visited.empty() || number != visited.back()) visited.push_back(number);
  }
  return visited;
}

/// The faults of one round of Tab or Shift+Tab, one line each. `visited` gets the round in reading order.
std::vector<std::string> faultsOfRound(ui::Driver& driver, bool forwards, std::vector<int>& visited) {
  std::map<int, ui::ControlInfo> wanted;
  int presses = 4;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (!control.enabled || !takesKeyboard(control)) continue;
    wanted.emplace(control.number, control);
    presses += 2 + (control.kind == ui::ControlKind::Grid && control.editable ? control.columns * control.rows : 0);
  }
  fmt::print("{}{}\n", kSeenMark, wanted.size());
  if (wanted.empty()) return {};
  visited = round(driver, forwards, presses);
  const std::string how = forwards ? "Tab" : "Shift+Tab";
  std::vector<std::string> faults;
  for (const auto& [number, control] : wanted) {
    const auto times = std::ranges::count(visited, number);
    if (times != 1) faults.push_back(fmt::format("{} reaches {} \"{}\" {} times", how, number, control.caption, times));
  }
  for (const int number : visited) {
    if (!wanted.contains(number)) faults.push_back(fmt::format("{} stops at {}, which takes no keys", how, number));
  }
  std::erase_if(visited, [&](int number) { return !wanted.contains(number); });
  if (!forwards) std::ranges::reverse(visited);
  // Starting anywhere, one step goes back to the beginning; and what a panel holds is visited in one stretch.
  int stepsBack = 0;
  std::map<const ui::Control*, int> stretches;
  for (std::size_t i = 0; i < visited.size(); ++i) {
    const ui::Control& here = *wanted.at(visited[i]).control;
    const ui::Control& before = *wanted.at(visited[(i + visited.size() - 1) % visited.size()]).control;
    stepsBack += goesBack(before, here);
    const auto beforeLine = lineage(before);
    for (const ui::Control* container : lineage(here)) {
      if (container != &here && std::ranges::count(beforeLine, container) == 0) ++stretches[container];
    }
  }
  const auto order = [&] {
    std::string text;
    for (const int number : visited) text += fmt::format(" {}", number);
    return text;
  };
  if (stepsBack > 1) faults.push_back(fmt::format("{} goes against the reading order:{}", how, order()));
  for (const auto& [container, count] : stretches) {
    if (count > 1)
      faults.push_back(fmt::format("{} leaves \"{}\" and comes back:{}", how, container->caption(), order()));
  }
  return faults;
}

/// Whether two rounds are the same but for where they start.
bool sameRound(std::vector<int> a, const std::vector<int>& b) {
  if (a.size() != b.size()) return false;
  const auto start = std::ranges::find(a, b.empty() ? 0 : b.front());
  std::rotate(a.begin(), start == a.end() ? a.begin() : start, a.end());
  return a == b;
}

void lookAt(ui::Driver& driver) {
  if (std::ranges::count(kTabTakers, driver.title()) > 0) return;
  std::vector<int> forwards, backwards;
  std::vector<std::string> faults = faultsOfRound(driver, true, forwards);
  for (std::string& fault : faultsOfRound(driver, false, backwards)) faults.push_back(std::move(fault));
  if (!sameRound(forwards, backwards)) faults.push_back("Shift+Tab does not go the way of Tab back");
  for (const std::string& fault : faults) fmt::print("{}{} in \"{}\"\n", kFaultMark, fault, driver.title());
  std::fflush(stdout);
}

/// Reports each fault line of a job, and returns how many windows it followed.
int report(const std::string& name, const JobResult& result, int& windowsAtFault) {
  EXPECT_EQ(result.failure, "") << name << "\n" << result.output;
  int windowsSeen = 0;
  bool atFault = !result.failure.empty();
  for (const std::string& line : platform::splitLines(result.output)) {
    if (line.starts_with(kFaultMark)) ADD_FAILURE() << name << ": " << line.substr(kFaultMark.size());
    atFault |= line.starts_with(kFaultMark);
    windowsSeen += line.starts_with(kSeenMark);
  }
  windowsAtFault += atFault;
  return windowsSeen;
}

TEST(Keyboard, TabVisitsEveryControlOfEveryWindowInReadingOrder) {
  std::vector<Subject> windows;
  for (Subject& subject : allSubjects()) {
    if (subject.kind == SubjectKind::Window) windows.push_back(std::move(subject));
  }
  int windowsAtFault = 0;
  runJobs(
      windows.size(), 0,
      [&](std::size_t index) {
        auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
        windows[index].open(stage);
        lookAt(stage.driver);
        stage.driver.resize({1, 1});  // at the smallest size that the window allows, rows may wrap
        lookAt(stage.driver);
      },
      [&](std::size_t index, const JobResult& result) { report(windows[index].name, result, windowsAtFault); });
  if (windowsAtFault > 0) fmt::print("{} of {} windows are at fault\n", windowsAtFault, windows.size());
}

/// The side windows and dialogs of the programs, opened by key or menu item: among them the windows for finding pages
/// and topics, whose search fields and topic tree must be reached.
const std::vector<std::pair<std::string, std::vector<std::string>>> kSideWindows = {
    {"qindor", {"F2", "F3", "F6", "Einstellungen", "Lesezeichen"}},
    {"qindorc", {"Druckeinstellung"}},
};

TEST(Keyboard, TabVisitsEveryControlOfTheSideWindows) {
  runJobs(
      kSideWindows.size(), 0,
      [&](std::size_t index) {
        auto& stage = *new Stage;
        const auto& [program, openers] = kSideWindows[index];
        findSubject(program).open(stage);
        for (const std::string& opener : openers) {
          opener.starts_with("F") ? stage.driver.key(opener) : stage.driver.menu(opener);
          lookAt(stage.driver);
          stage.driver.key("Esc");
        }
      },
      [&](std::size_t index, const JobResult& result) {
        int windowsAtFault = 0;
        const auto& [program, openers] = kSideWindows[index];
        EXPECT_EQ(report(program, result, windowsAtFault), 2 * std::ssize(openers));
      });
}

}  // namespace
}  // namespace probe

#include "probe/subjects.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "ants/colony_window.h"
#include "chess/main_window.h"
#include "fractal/main_window.h"
#include "platform/format.h"
#include "platform/text.h"
#include "probe/jobs.h"
#include "shell/automation.h"

namespace probe {
namespace {

constexpr int kDemonstrationProgram = 2;

std::vector<Subject> programs() {
  return {
      {"qindor", [](Stage& stage) { stage.useWorkbench([](shell::Workbench&) {}); }},
      {"qindorc", [](Stage& stage) { stage.driver.open<chess::Tform45>(); }},
      {"qindorx", [](Stage& stage) { stage.driver.open<ants::TColonyForm>(); }},
      {"qindorf", [](Stage& stage) { stage.driver.open<fractal::TfMForm>(); }},
  };
}

}  // namespace

Subject topicSubject(const shell::CaptionEntry& entry) {
  const auto open = [caption = entry.caption](Stage& stage) {
    stage.useWorkbench([](shell::Workbench&) {});
    stage.background = stage.driver.topWindow();
    stage.useWorkbench([caption](shell::Workbench& workbench) { workbench.openTopic(caption); });
    // A window that computes as it opens, from its example, has that done before it is tried, within the patience.
    if (stage.driver.busy()) stage.driver.finish();
    if (stage.subjectClosed()) throw ui::DriverError("no window opens");
  };
  Subject subject{entry.caption, open, SubjectKind::Window, {fmt::format("program:{}", entry.program)}};
  if (entry.program == kDemonstrationProgram) subject.tags.push_back(fmt::format("demo:{}", entry.subIndex));
  return subject;
}

namespace {

/// Each menu item, and of the other captions one for each page and sub-index that no menu item leads to.
std::vector<Subject> topics() {
  std::vector<shell::CaptionEntry> table = shell::captionTable();
  std::ranges::stable_partition(table, &shell::CaptionEntry::isMenuItem);
  const std::vector<int> withWindow = shell::windowPrograms();
  std::set<std::tuple<int, int, int>> seen;
  std::vector<Subject> subjects;
  for (const shell::CaptionEntry& entry : table) {
    const bool isNew = seen.emplace(entry.program, entry.page, entry.subIndex).second;
    if ((isNew || entry.isMenuItem) && std::ranges::binary_search(withWindow, entry.program)) {
      subjects.push_back(topicSubject(entry));
    }
  }
  return subjects;
}

}  // namespace

std::vector<shell::CaptionEntry> windowPages() {
  const std::vector<int> withWindow = shell::windowPrograms();
  std::vector<shell::CaptionEntry> result;
  std::set<std::pair<int, int>> seen;
  for (const shell::CaptionEntry& entry : shell::captionTable()) {
    if (!std::ranges::binary_search(withWindow, entry.program)) continue;
    if (seen.insert({entry.program, entry.page}).second) result.push_back(entry);
  }
  return result;
}

namespace {

std::function<void(Stage&)> pageOpener(const std::string& keyword) {
  return [keyword](Stage& stage) {
    stage.useWorkbench([keyword](shell::Workbench& workbench) {
      if (!workbench.showPage(keyword)) throw std::runtime_error("there is no page " + keyword);
    });
  };
}

std::vector<Subject> pages() {
  std::vector<Subject> subjects;
  std::set<std::string> withCalculator;
  for (const shell::CalculatorPage& page : shell::calculatorPages()) {
    const std::string name = fmt::format("calc:{}", page.number);
    subjects.push_back({name, pageOpener(page.keyword), SubjectKind::Calculator, {name}});
    withCalculator.insert(page.keyword);
  }
  for (const std::string& keyword : shell::lexiconKeywords()) {
    if (!withCalculator.contains(keyword))
      subjects.push_back({"page:" + keyword, pageOpener(keyword), SubjectKind::Page});
  }
  return subjects;
}

/// Whether a tag such as "demo:17" is among "demo:3,10-20".
bool isAmong(std::string_view tag, std::string_view choice) {
  const std::size_t numberStart = tag.find(':') + 1;
  if (!choice.starts_with(tag.substr(0, numberStart))) return false;
  if (choice.size() == numberStart) return true;
  const int number = platform::toInt(tag.substr(numberStart));
  return std::ranges::any_of(platform::split(choice.substr(numberStart), ','), [number](const std::string& range) {
    const platform::Lines ends = platform::split(range, '-');
    return platform::toInt(ends.front()) <= number && number <= platform::toInt(ends.back());
  });
}

}  // namespace

std::vector<Subject> allSubjects() {
  std::vector<Subject> subjects;
  for (const auto& group : {programs(), topics(), pages()}) subjects.insert(subjects.end(), group.begin(), group.end());
  return subjects;
}

Subject findSubject(const std::string& name) {
  for (const Subject& subject : allSubjects()) {
    if (subject.name == name || std::ranges::count(subject.tags, name) > 0) return subject;
  }
  for (const shell::CaptionEntry& entry : shell::captionTable()) {
    if (entry.caption == name) return topicSubject(entry);
  }
  if (name.starts_with("page:")) return {name, pageOpener(name.substr(name.find(':') + 1)), SubjectKind::Page};
  throw std::runtime_error("there is no topic, page or program " + name);
}

bool matches(const Subject& subject, std::string_view filter) {
  return std::ranges::any_of(platform::split(filter, '|'), [&](const std::string& choice) {
    const bool tagged = std::ranges::any_of(subject.tags, [&](const auto& tag) { return isAmong(tag, choice); });
    return tagged || (subject.kind != SubjectKind::Calculator && platform::contains(subject.name, choice)) ||
           choice.empty();
  });
}

std::vector<Subject> windowSubjects(const char* filterVariable) {
  std::vector<Subject> windows = allSubjects();
  std::erase_if(windows, [](const Subject& subject) { return subject.kind != SubjectKind::Window; });
  if (const char* only = std::getenv(filterVariable))
    std::erase_if(windows, [&](const Subject& subject) { return !matches(subject, only); });
  return windows;
}

std::vector<std::string> failingWindows(const std::vector<Subject>& windows,
                                        const std::function<void(const Subject&)>& job) {
  std::vector<std::string> failures;
  runJobs(
      windows.size(), 0, [&](std::size_t index) { job(windows[index]); },
      [&](std::size_t index, const JobResult& result) {
        if (!result.failure.empty()) failures.push_back(windows[index].name + ": " + result.failure);
      },
      [&](std::size_t index) { return windows[index].name; });
  std::ranges::sort(failures);
  return failures;
}

}  // namespace probe

// The wheel zooms a view or does nothing: turned over any picture of any window, it loses nothing of what is there.
// The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <regex>
#include <set>

#include "platform/format.h"
#include "platform/text.h"
#include "probe/inspection.h"
#include "probe/jobs.h"
#include "probe/subjects.h"
#include "probe/sweep.h"

namespace probe {
namespace {

using Kind = ui::ControlKind;

/// A text without the times that the window measured, which differ from one drawing to the next.
std::string withoutTimes(const std::string& text) {
  static const std::regex time(R"(\d+(?:[.,]\d+)? ?(?:ms|µs|s)\b)");
  return std::regex_replace(text, time, "(Zeit)");
}

/// A field whose numbers a zoom may set: the view's interval, which a zoom in and out need not bring back exactly.
constexpr char kZoomedField[] = "(Feld) ";

/// What the window holds outside its pictures: every text, entry, item and cell, and the size of every grid. What a
/// picture draws may change with a zoom; this may not, except for numbers that a zoom there and back brings back.
std::vector<std::string> holdings(const ui::Driver& driver) {
  std::vector<std::string> held;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.kind == Kind::PaintBox || control.kind == Kind::Image) continue;
    const std::string name = fmt::format("{} {} \"{}\"", control.number, ui::kindName(control.kind), control.caption);
    const bool field = control.editable && (control.kind == Kind::Edit || control.kind == Kind::RealSpinEdit);
    held.push_back(fmt::format("{}{} = {} [{}x{}]", field ? kZoomedField : "", withoutTimes(name),
                               withoutTimes(control.content), control.columns, control.rows));
    for (const std::string& item : control.items) held.push_back(name + ": " + withoutTimes(item));
  }
  return held;
}

/// The numbers of a text, and the text with each replaced by "#".
std::pair<std::string, std::vector<double>> numbersOf(const std::string& text) {
  static const std::regex number(R"(-?\d+(?:[.,]\d+)?(?:[eE][-+]?\d+)?)");
  std::string skeleton;
  std::vector<double> numbers;
  auto rest = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
    skeleton.append(rest, (*it)[0].first).append("#");
    numbers.push_back(std::strtod(platform::replaceAll((*it)[0].str(), ",", ".").c_str(), nullptr));
    rest = (*it)[0].second;
  }
  skeleton.append(rest, text.cend());
  return {skeleton, numbers};
}

/// Whether two lines are the same but for the last digits of their numbers, which a zoom in and out may round.
bool sameButForRounding(const std::string& before, const std::string& after) {
  if (before == after) return true;
  const auto [skeleton, numbers] = numbersOf(before);
  const auto [skeletonAfter, numbersAfter] = numbersOf(after);
  if (skeleton != skeletonAfter) return false;
  if (before.starts_with(kZoomedField)) return true;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const double scale = std::max({1.0, std::abs(numbers[i]), std::abs(numbersAfter[i])});
    if (std::abs(numbers[i] - numbersAfter[i]) > 1e-3 * scale) return false;
  }
  return true;
}

/// The first line that differs, or nothing. Lines that change by themselves, as the progress of a run does, do not
/// count.
std::string differenceOf(const std::vector<std::string>& before, const std::vector<std::string>& after,
                         const std::set<std::size_t>& moving) {
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    if (moving.contains(i)) continue;
    const std::string was = i < before.size() ? before[i] : "(nothing)";
    const std::string is = i < after.size() ? after[i] : "(nothing)";
    if (!sameButForRounding(was, is)) return fmt::format("\"{}\" became \"{}\"", was, is);
  }
  return {};
}

/// Turns the wheel over every picture of the top window, one way and back, and throws if anything else changed.
void turnWheelOverPictures(ui::Driver& driver) {
  for (const int way : {1, -1}) {
    const std::vector<std::string> before = holdings(driver);
    driver.finish();
    std::set<std::size_t> moving;
    for (const std::vector<std::string> again = holdings(driver); std::size_t i : std::views::iota(0u, before.size())) {
      if (i >= again.size() || before[i] != again[i]) moving.insert(i);
    }
    for (const ui::ControlInfo& picture : driver.controls()) {
      if (picture.kind != Kind::PaintBox && picture.kind != Kind::Image) continue;
      feedWatchdog(kWatchdogSeconds);
      const ui::Point middle{picture.size.width / 2, picture.size.height / 2};
      for (const int notches : {way, -way}) {
        if (driver.has(picture.number) && driver.info(picture.number).control == picture.control)
          driver.wheel(picture.number, middle, notches);
        driver.finish();
      }
      inspect(driver, Tolerate::Notices);
      if (const std::string changed = differenceOf(before, holdings(driver), moving); !changed.empty()) {
        throw std::runtime_error(fmt::format("the wheel {} over {} \"{}\": {}",
                                             way > 0 ? "forward and back" : "back and forward",
                                             ui::kindName(picture.kind), picture.caption, changed));
      }
    }
  }
}

TEST(Wheel, ChangesNothingButTheViewInAnyWindow) {
  std::vector<Subject> windows = allSubjects();
  std::erase_if(windows, [](const Subject& subject) { return subject.kind != SubjectKind::Window; });
  const std::vector<std::string> failures = failingJobs(
      windows.size(), [&](std::size_t index) { return windows[index].name; },
      [&](std::size_t index) {
        auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
        // A picture that is still being drawn when the wheel turns is drawn anew, which is no loss; one drawn whole
        // shows that best. A computation that ends while the wheel turns changes the window by itself, as a button
        // "Stopp" turns back into "Darstellung", so one that takes longer is given time to end. One that takes longer
        // still is not waited for again: the wheel is judged, not the computation.
        stage.driver.setPatience({.milliseconds = 3000});
        windows[index].open(stage);
        if (!stage.driver.finish()) {
          stage.driver.setPatience({.milliseconds = static_cast<int>(500 * kWatchdogSeconds)});
          if (!stage.driver.finish()) stage.driver.setPatience(kHurry);
          feedWatchdog(kWatchdogSeconds);
        }
        inspect(stage.driver, Tolerate::Notices);
        turnWheelOverPictures(stage.driver);
      },
      kWatchdogSeconds);
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

}  // namespace
}  // namespace probe

// A window that opens with an entry of a list chosen shows what that entry gives, as choosing it again would.
// The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/format.h"
#include "platform/text.h"
#include "probe/commands.h"
#include "probe/jobs.h"
#include "probe/subjects.h"
#include "probe/sweep.h"

namespace probe {
namespace {

using Kind = ui::ControlKind;

/// The texts of the fields and labels, which show what the chosen entries give.
std::vector<std::string> shownValues(const ui::Driver& driver) {
  std::vector<std::string> shown;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.kind == Kind::Label || control.kind == Kind::Edit || control.kind == Kind::RealSpinEdit)
      shown.push_back(fmt::format("{} \"{}\" = {}", ui::kindName(control.kind), control.caption, control.content));
  }
  return shown;
}

/// Chooses another entry of each list and then the one chosen at the start, and throws where the window then shows
/// something else than it did at the start.
void chooseEachListAgain(ui::Driver& driver) {
  const std::vector<std::string> atStart = shownValues(driver);
  for (const ui::ControlInfo& list : driver.controls()) {
    if ((list.kind != Kind::List && list.kind != Kind::ComboBox) || list.index < 0 || list.items.size() < 2) continue;
    execute(driver, fmt::format("set {} item:{}", list.number, list.index == 0 ? 1 : 0));
    execute(driver, fmt::format("set {} item:{}", list.number, list.index));
    const std::vector<std::string> again = shownValues(driver);
    for (std::size_t i = 0; i < std::min(atStart.size(), again.size()); ++i) {
      if (atStart[i] != again[i]) {
        throw std::runtime_error(fmt::format("with \"{}\" chosen at the start, {} shows {} instead of {}", list.content,
                                             list.caption, atStart[i], again[i]));
      }
    }
  }
}

TEST(StartState, AListOpensOnTheEntryThatTheWindowShows) {
  // Windows whose examples or media opened on one entry of a list while their fields showed another, or nothing.
  const std::vector<std::string> windows = {
      "Brechungsgesetz",
      "Niveauflächen von Flächenfunktionen",
      "Phasenplot einer komplexen Funktion",
      "Komplexe Funktionen",
      "Verlauf einer Kurve",
      "Kreisinversion einer Kurve",
  };
  const std::vector<std::string> failures = failingJobs(
      windows.size(), [&](std::size_t index) { return windows[index]; },
      [&](std::size_t index) {
        auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
        findSubject(windows[index]).open(stage);
        stage.driver.finish();
        chooseEachListAgain(stage.driver);
      },
      kWatchdogSeconds);
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

}  // namespace
}  // namespace probe

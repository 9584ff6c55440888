// Every field takes what is typed, however long: a window refuses a text longer than it takes when it reads it, and
// never cuts "1e308" to "1e30" as it is typed. The sweep forks, so nothing in this program may start the user interface
// outside a job.

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/format.h"
#include "platform/text.h"
#include "probe/jobs.h"
#include "probe/sweep.h"
#include "probe/window_faults.h"
#include "shell/automation.h"

namespace probe {
namespace {

bool isTypedField(const ui::ControlInfo& control) {
  using enum ui::ControlKind;
  return control.editable && (control.kind == Edit || control.kind == ComboBox || control.kind == Memo);
}

/// Whether the field shows the start of what was typed and not all of it, whatever case it writes it in.
bool cut(const std::string& typed, const std::string& shown) {
  const std::string upper = platform::toUpper(typed);
  return shown.size() < typed.size() && (typed.starts_with(shown) || upper.starts_with(platform::toUpper(shown)));
}

/// The faults of one window: each field that kept only the start of a text typed into it.
std::vector<std::string> faultsOf(const shell::CaptionEntry& entry) {
  std::vector<std::string> faults;
  ui::Driver& driver = openHurried(entry);
  const std::vector<int> fields = controlsWhere(driver, isTypedField);
  const std::string longText = "1e308" + std::string(95, '7');
  for (const int field : fields) {
    feedWatchdog(kWatchdogSeconds);
    for (const std::string& typed : {std::string("1e308"), longText}) {
      if (!driver.has(field) || !driver.info(field).editable) break;  // the window has closed or changed its page
      const ui::ControlInfo before = driver.info(field);
      try {
        driver.set(field, typed);
      } catch (const std::exception&) {
        break;  // a field that takes no letters or digits
      }
      if (!driver.has(field)) break;
      if (const std::string shown = driver.info(field).content; cut(typed, shown))
        faults.push_back(fmt::format("{} \"{}\" kept „{}“ of „{}“", before.number, before.caption, shown,
                                     platform::characters(typed, 0, 12)));
      answerMessages(driver);
    }
  }
  return faults;
}

TEST(FieldLengths, EveryFieldKeepsWhatIsTypedInEveryWindow) {
  const std::vector<std::string> failures = faultsInEveryWindow(faultsOf);
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

}  // namespace
}  // namespace probe

// Every field that declares that it takes a term reads it alike: a term with a slip ("X;2"), a number with two
// decimal marks ("0.0.0", "31.2.2023"), a term without a value anywhere ("1/0") or a number beyond the range of the
// arithmetic (400 digits) is refused with a word, never drawn or computed as something else. The sweep forks, so
// nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "base/field_reading.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/field_reads.h"
#include "probe/jobs.h"
#include "probe/sweep.h"
#include "probe/window_faults.h"
#include "shell/automation.h"

namespace probe {
namespace {

const std::string kWrongTerms[] = {"X;2", "0.0.0", "31.2.2023", "1/0", std::string(400, '7')};

bool isTermField(const ui::ControlInfo& control) {
  return control.editable && (control.kind == ui::ControlKind::Edit || control.kind == ui::ControlKind::ComboBox) &&
         control.rule.takes == ui::Takes::Term;
}

/// What the window shows besides its term fields: captions, contents, items and drawn texts.
std::set<std::string> shownTexts(const ui::Driver& driver) {
  std::set<std::string> texts;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (isTermField(control)) continue;
    texts.insert(control.caption);
    texts.insert(control.content);
    texts.insert(control.items.begin(), control.items.end());
  }
  return texts;
}

/// Whether the window said something of the text: a message box, or a new text on it that quotes what was typed, or
/// the start of it, or speaks of a term.
bool refused(ui::Driver& driver, const std::string& typed, const std::set<std::string>& before) {
  if (!driver.takeMessageLog().empty() || !driver.messages().empty()) return true;
  const std::string quoted = base::quoted(typed), start = "„" + platform::characters(typed, 0, 8);
  return std::ranges::any_of(shownTexts(driver), [&](const std::string& text) {
    return !before.contains(text) &&
           (platform::contains(text, quoted) || platform::contains(text, start) || platform::contains(text, "Term"));
  });
}

/// The faults of one window: each term field that took a wrong term without a word once it had read it.
std::vector<std::string> faultsOf(const shell::CaptionEntry& entry) {
  std::vector<std::string> faults;
  ui::Driver& driver = openHurried(entry);
  const std::vector<int> fields = controlsWhere(driver, isTermField);
  for (const int field : fields) {
    const ui::ControlInfo before = driver.info(field);
    for (const std::string& typed : kWrongTerms) {
      feedWatchdog(kWatchdogSeconds);
      driver.takeMessageLog();
      // A field that the last entry made read-only, as a result shown in it, takes nothing more.
      if (!driver.has(field) || !driver.info(field).editable) break;
      const std::set<std::string> shown = shownTexts(driver);
      try {
        driver.set(field, typed);
      } catch (const std::exception&) {
        continue;  // a field that keeps some characters out takes no such text
      }
      const long reads = ui::textReads(*before.control);
      driver.key("Enter");
      driver.finish();
      // A field that nothing read after Enter was used for nothing yet, and one that shows another text now shows
      // what was used in place of the typed one, such as a derivative that the window computes itself.
      const bool read = ui::textReads(*before.control) != reads;
      const bool replaced = driver.has(field) && driver.info(field).content != typed;
      if (read && !replaced && !refused(driver, typed, shown))
        faults.push_back(fmt::format("{} \"{}\" took \"{}\" without a word", before.number, before.caption, typed));
      answerMessages(driver);
      if (!driver.has(field) || !driver.info(field).editable) break;  // the window has closed or changed its page
      try {
        driver.set(field, before.content);
      } catch (const std::exception&) {
        break;
      }
      driver.key("Enter");
      driver.finish();
      answerMessages(driver);
    }
  }
  return faults;
}

TEST(TermFields, RefuseWrongTermsWithAWord) {
  const std::vector<std::string> failures = faultsInEveryWindow(faultsOf);
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

}  // namespace
}  // namespace probe

// Every field and grid column of a whole number reads "1.000" alike: with the decimal comma it may be a thousand or 1,
// and the window says so, whether the field holds a count of 64 bits or a number of any length. None reads it as 1000
// or refuses it as no number at all. The sweep forks, so nothing in this program may start the user interface outside a
// job.

#include <gmock/gmock.h>

#include <algorithm>

#include "base/globals.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/field_reads.h"
#include "probe/jobs.h"
#include "probe/sweep.h"
#include "probe/window_faults.h"
#include "shell/automation.h"

namespace probe {
namespace {

constexpr const char* kAmbiguous = "1.000";

bool isWholeNumberField(const ui::ControlInfo& control) {
  using enum ui::ControlKind;
  return control.editable && (control.kind == Edit || control.kind == ComboBox || control.kind == Memo) &&
         control.rule.takes == ui::Takes::WholeNumber;
}

bool saysAmbiguous(ui::Driver& driver) {
  std::vector<ui::MessageInfo> messages = driver.takeMessageLog();
  for (const ui::MessageInfo& shown : driver.messages()) messages.push_back(shown);
  return std::ranges::any_of(
      messages, [](const ui::MessageInfo& message) { return platform::contains(message.text, "nicht eindeutig"); });
}

/// A body cell of each column of an editable grid that takes whole numbers: the grid's number and the column.
std::vector<std::pair<int, int>> wholeNumberColumns(const ui::Driver& driver) {
  std::vector<std::pair<int, int>> columns;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.kind != ui::ControlKind::Grid || !control.editable || control.fixedRows >= control.rows) continue;
    for (int column = control.fixedColumns; column < std::min<int>(control.columns, std::ssize(control.columnRules));
         ++column) {
      if (control.columnRules[column].takes == ui::Takes::WholeNumber) columns.emplace_back(control.number, column);
    }
  }
  return columns;
}

/// The faults in the grids of a window: each whole-number column whose first body cell read "1.000" without a word.
void checkCells(ui::Driver& driver, std::vector<std::string>& faults) {
  for (const auto& [grid, column] : wholeNumberColumns(driver)) {
    feedWatchdog(kWatchdogSeconds);
    if (!driver.has(grid)) break;
    const ui::ControlInfo before = driver.info(grid);
    const int row = before.fixedRows;
    driver.takeMessageLog();
    try {
      driver.cell(grid, column, row, kAmbiguous);
    } catch (const std::exception&) {
      continue;  // a cell that keeps points out takes no such text
    }
    const long reads = ui::cellReads(*before.control, column, row);
    driver.key("Enter");
    driver.finish();
    if (driver.has(grid) && ui::cellReads(*before.control, column, row) != reads && !saysAmbiguous(driver))
      faults.push_back(fmt::format("{} \"{}\" column {} read \"{}\" without calling it ambiguous", before.number,
                                   before.caption, column, kAmbiguous));
    answerMessages(driver);
  }
}

/// The faults of one window: each whole-number field that read "1.000" and did not say that it is ambiguous.
std::vector<std::string> faultsOf(const shell::CaptionEntry& entry) {
  std::vector<std::string> faults;
  base::dezimalkomma = true;
  ui::Driver& driver = openHurried(entry);
  const std::vector<int> fields = controlsWhere(driver, isWholeNumberField);
  for (const int field : fields) {
    feedWatchdog(kWatchdogSeconds);
    if (!driver.has(field) || !driver.info(field).editable) break;  // the window has closed or changed its page
    const ui::ControlInfo before = driver.info(field);
    // A field of two or three characters refuses "1.000" by its length.
    if (before.rule.longest > 0 && before.rule.longest < 5) continue;
    driver.takeMessageLog();
    try {
      driver.set(field, kAmbiguous);
    } catch (const std::exception&) {
      continue;  // a field that keeps points out takes no such text
    }
    if (driver.info(field).content != kAmbiguous) continue;
    const long reads = ui::textReads(*before.control);
    driver.key("Enter");
    driver.finish();
    const bool read = ui::textReads(*before.control) != reads;
    if (read && !saysAmbiguous(driver))
      faults.push_back(
          fmt::format("{} \"{}\" read \"{}\" without calling it ambiguous", before.number, before.caption, kAmbiguous));
    answerMessages(driver);
    if (!driver.has(field) || !driver.info(field).editable) break;
    try {
      driver.set(field, before.content);
    } catch (const std::exception&) {
      break;
    }
  }
  if (driver.windowCount() > 0) checkCells(driver, faults);
  return faults;
}

TEST(WholeNumberFields, CallAThousandWithAPointAmbiguousInEveryWindow) {
  const std::vector<std::string> failures = faultsInEveryWindow(faultsOf);
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

}  // namespace
}  // namespace probe

// Every spin field of every window takes what is typed into it and steps with Up and Down: the spin edits, and the
// edits with a spin button beside them.
// The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>

#include "platform/format.h"
#include "platform/text.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"

namespace probe {
namespace {

using Kind = ui::ControlKind;

/// Items of a list that count for a change.
constexpr int kItemsLookedAt = 40;

/// The spin button that stands right after the edit, as the one that steps it; null if there is none.
const ui::Control* stepperOf(const ui::ControlInfo& edit) {
  const ui::Container* parent = edit.control->parent();
  if (!parent) return nullptr;
  const auto& siblings = parent->children();
  const auto at = std::ranges::find(siblings, edit.control);
  if (at == siblings.end() || at + 1 == siblings.end()) return nullptr;
  return dynamic_cast<const ui::SpinButton*>(*(at + 1));
}

/// A read-only edit with a spin button counts too: it takes the focus, and the user types into it.
bool isSpinField(const ui::ControlInfo& control) {
  if (!control.enabled) return false;
  return ((control.kind == Kind::SpinEdit || control.kind == Kind::RealSpinEdit) && control.editable) ||
         (control.kind == Kind::Edit && stepperOf(control));
}

/// Answers a question that a change puts, as "Ja", and closes any other box, so that the change is made.
void answer(ui::Driver& driver, const ui::Form* window) {
  for (int round = 0; round < 4 && driver.topWindow() != window && driver.topWindow(); ++round) {
    try {
      driver.click("Ja");
    } catch (const ui::DriverError&) {
      driver.key("Enter");
    }
    driver.finish();
  }
}

/// The number a field shows, if it shows one.
std::optional<double> numberIn(const std::string& content) {
  const std::optional<long double> number = platform::parseReal(platform::replaceAll(content, ",", "."));
  return number ? std::optional<double>(static_cast<double>(*number)) : std::nullopt;
}

/// Types `text` over what field `number` holds and leaves it, answering what that asks.
void type(ui::Driver& driver, int number, const std::string& text) {
  const ui::Form* window = driver.topWindow();
  driver.focus(number);
  driver.key("Ctrl+A");
  for (const char32_t character : platform::toUtf32(text)) driver.key(platform::toUtf8(character));
  driver.key("Tab");
  driver.finish();
  answer(driver, window);
}

/// Presses a key in field `number`, answers what it asks, and returns what the field shows then.
std::string press(ui::Driver& driver, int number, std::string_view key) {
  const ui::Form* window = driver.topWindow();
  driver.focus(number);
  driver.key(key);
  driver.finish();
  answer(driver, window);
  return driver.has(number) ? driver.info(number).content : std::string();
}

/// Presses an arrow of a spin button, answers what it asks, and returns what field `number` shows then.
std::string click(ui::Driver& driver, const ui::Control& stepper, std::string_view arrow, int number) {
  const ui::Form* window = driver.topWindow();
  driver.set(stepper, arrow);
  driver.finish();
  answer(driver, window);
  return driver.has(number) ? driver.info(number).content : std::string();
}

/// An edit with a spin button beside it: Up and Down there change it as the button's arrows do, and typed digits
/// stay.
std::vector<std::string> faultsOfSteppedEdit(ui::Driver& driver, const ui::ControlInfo& field,
                                             const std::string& name) {
  const ui::Control& stepper = *stepperOf(field);
  const int number = field.number;
  std::vector<std::string> faults;
  const std::string up = press(driver, number, "Up");
  const std::string down = click(driver, stepper, "down", number);
  const std::string upAgain = click(driver, stepper, "up", number);
  if ((up != field.content) != (upAgain != down)) faults.push_back(name + " does not take Up as its arrow");
  if ((press(driver, number, "Down") != upAgain) != (down != upAgain))
    faults.push_back(name + " does not take Down as its arrow");
  if (!driver.has(number)) return faults;
  if (!driver.info(number).editable) {
    faults.push_back(name + " takes no typed digits");
    return faults;
  }
  const std::string typed = driver.info(number).content == "2" ? "3" : "2";
  type(driver, number, typed);
  if (driver.has(number) && driver.info(number).content != typed)
    faults.push_back(fmt::format("{} shows \"{}\" after \"{}\" was typed", name, driver.info(number).content, typed));
  return faults;
}

/// What pressing Up and Down in field `number` and typing into it does wrong, one sentence each. What is typed is a
/// value that the arrows have shown, so that it is one that the field takes.
std::vector<std::string> faultsOf(ui::Driver& driver, int number) {
  const ui::ControlInfo field = driver.info(number);
  const std::string name = fmt::format("{} {} \"{}\"", number, ui::kindName(field.kind), field.caption);
  if (field.kind == Kind::Edit) return faultsOfSteppedEdit(driver, field, name);
  const auto atEnd = [&](const std::string& content, std::string_view key) {
    const std::optional<double> value = numberIn(content);
    return value && field.kind != Kind::Edit && (key == "Up" ? *value >= field.max : *value <= field.min);
  };
  std::vector<std::string> faults;
  const std::string first = field.content;
  const std::string up = press(driver, number, "Up");
  if (up == first && !atEnd(first, "Up")) faults.push_back(name + " ignores Up");
  const std::string down = press(driver, number, "Down");
  if (down == up && !atEnd(up, "Down")) faults.push_back(name + " ignores Down");
  if (!driver.has(number)) return faults;
  const std::string typed = down != first ? first : up != first ? up : "";
  if (typed.empty()) return faults;  // a field that shows one value only
  type(driver, number, typed);
  if (!driver.has(number)) return faults;
  if (const std::string shown = driver.info(number).content; shown != typed)
    faults.push_back(fmt::format("{} shows \"{}\" after \"{}\" was typed", name, shown, typed));
  return faults;
}

/// Throws the faults of the spin fields of the top window.
void lookAt(ui::Driver& driver) {
  std::vector<std::string> faults;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (!isSpinField(control) || !driver.has(control.number)) continue;
    try {
      for (std::string& fault : faultsOf(driver, control.number)) faults.push_back(std::move(fault));
    } catch (const ui::DriverError&) {
      // The field has gone out of reach, as a page that a step changes may take it.
    }
  }
  if (!faults.empty()) throw std::runtime_error(platform::join(faults, "; "));
}

TEST(SpinFields, TakeTypedDigitsAndUpAndDownInEveryWindow) {
  const std::vector<std::string> failures = failingWindows(windowSubjects("SPIN_FILTER"), [](const Subject& window) {
    auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
    window.open(stage);
    stage.driver.finish();
    lookAt(stage.driver);
  });
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

}  // namespace
}  // namespace probe

#include "probe/typed_numbers.h"

#include <algorithm>

#include "base/field_reading.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/field_reads.h"

namespace probe {
namespace {

using Kind = ui::ControlKind;

bool isOneLineField(const ui::ControlInfo& control) {
  return control.editable && (control.kind == Kind::Edit || control.kind == Kind::ComboBox);
}

bool readsAsNumber(const std::string& text) {
  return base::readFieldText(text, {.takes = ui::Takes::Number}, {}).taken();
}

bool showsResults(const ui::ControlInfo& control) {
  switch (control.kind) {
    case Kind::Label:
    case Kind::Edit:
    case Kind::Memo:
    case Kind::RichText:
    case Kind::List:
    case Kind::CheckList:
    case Kind::Tree:
    case Kind::Grid:
    case Kind::PaintBox:
    case Kind::Image: return !control.editable;
    default: return false;
  }
}

bool isWordCharacter(char c) { return platform::isAsciiLetter(c) || platform::isDigit(c) || c == '_'; }

/// Where a time that begins with the run of digits at `at` ends, such as "0,3 ms" or "1,1 s"; npos if none does.
std::size_t durationEnd(std::string_view text, std::size_t at) {
  const auto afterDigits = [text](std::size_t from) {
    while (from < text.size() && platform::isDigit(text[from])) ++from;
    return from;
  };
  std::size_t end = afterDigits(at);
  if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') && platform::isDigit(text[end + 1]))
    end = afterDigits(end + 1);
  if (end < text.size() && text[end] == ' ') ++end;
  if (end < text.size() && text[end] == 'm') ++end;
  if (end >= text.size() || text[end] != 's') return text.npos;
  ++end;
  return end < text.size() && isWordCharacter(text[end]) ? text.npos : end;
}

/// A time that a window measures, such as "0,3 ms" or "1,1 s", differs from run to run; it is no result. Read in one
/// pass, since a regular expression takes quadratic time over a drawn text of 10,000 digits.
std::string withoutDurations(const std::string& text) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const bool runStarts = platform::isDigit(text[at]) && (at == 0 || !platform::isDigit(text[at - 1]));
    const std::size_t end = runStarts ? durationEnd(text, at) : std::string::npos;
    if (end == std::string::npos) {
      const std::size_t next = runStarts ? std::min(text.find_first_not_of("0123456789", at), text.size()) : at + 1;
      shown.append(text, at, next - at);
      at = next;
    } else {
      shown += "…";
      at = end;
    }
  }
  return shown;
}

/// Whether a text that the press brought onto the window reads as a refusal shown in place of a message box.
bool refuses(const std::string& text, const ui::ControlInfo& field) {
  return platform::contains(text, base::quoted(field.content)) || platform::contains(text, "Zahl") ||
         platform::contains(text, "Term") || platform::contains(text, "erlaubt");
}

std::vector<int> shownNumbers(const ui::Driver& driver) {
  std::vector<int> numbers;
  for (const ui::ControlInfo& control : driver.controls()) numbers.push_back(control.number);
  return numbers;
}

/// The first entry in which two lists of results differ, for the report.
std::string firstChange(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  const auto [was, is] = std::ranges::mismatch(before, after);
  const auto shown = [](auto at, const auto& list) {
    return at == list.end() ? std::string("(nothing)") : platform::characters(*at, 0, 120);
  };
  return fmt::format("\"{}\" became \"{}\"", shown(was, before), shown(is, after));
}

}  // namespace

void NumberFields::look(const ui::Driver& driver) {
  const std::string title = driver.title();
  if (!driver.topWindow() || !driver.messages().empty() || presumed_.contains(title)) return;
  std::set<int>& numbers = presumed_[title];
  for (const ui::ControlInfo& control : driver.controls()) {
    if (isOneLineField(control) && control.rule.takes == ui::Takes::Unknown && readsAsNumber(control.content))
      numbers.insert(control.number);
  }
}

std::optional<ui::FieldRule> NumberFields::ruleOf(const ui::Driver& driver, const ui::ControlInfo& control) const {
  if (control.rule.takesNumber()) return control.rule;
  if (control.rule.takes != ui::Takes::Unknown || !isOneLineField(control)) return std::nullopt;
  const auto window = presumed_.find(driver.title());
  if (window == presumed_.end() || !window->second.contains(control.number)) return std::nullopt;
  return ui::FieldRule{.takes = ui::Takes::Number};
}

std::vector<ui::ControlInfo> NumberFields::refusing(const ui::Driver& driver) const {
  std::vector<ui::ControlInfo> fields;
  if (!driver.topWindow() || !driver.messages().empty()) return fields;
  for (ui::ControlInfo& control : driver.controls()) {
    const std::optional<ui::FieldRule> rule = control.editable ? ruleOf(driver, control) : std::nullopt;
    if (rule && !base::readFieldText(control.content, *rule, {}).taken()) fields.push_back(std::move(control));
  }
  return fields;
}

const std::vector<std::string>& wrongNumbers() {
  static const std::vector<std::string> texts = {"", "abc", "1/0", "1e308", std::string(10'000, '9'), "-5", "1e309"};
  return texts;
}

std::vector<std::string> results(const ui::Driver& driver) {
  std::vector<std::string> shown;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (!showsResults(control)) continue;
    const std::string name = fmt::format("{} {}: ", control.number, ui::kindName(control.kind));
    const std::string text = withoutDurations(control.kind == Kind::Label ? control.caption : control.content);
    if (text != "…" && !text.empty()) shown.push_back(name + text);
    for (const std::string& item : control.items) shown.push_back(name + withoutDurations(item));
  }
  return shown;
}

void checkPress(ui::Driver& driver, const NumberFields& fields, const std::function<void()>& press,
                const std::function<void(const std::vector<ui::MessageInfo>&)>& inspectMessages) {
  const std::vector<ui::ControlInfo> refused = fields.refusing(driver);
  const std::string title = driver.title();
  const int windows = driver.windowCount();
  const std::vector<std::string> before = refused.empty() ? std::vector<std::string>() : results(driver);
  const std::vector<int> controls = shownNumbers(driver);
  inspectMessages(driver.takeMessageLog());
  std::vector<long> readsBefore;
  for (const ui::ControlInfo& field : refused) readsBefore.push_back(ui::textReads(*field.control));
  press();
  // Only a field whose text the press read can have been read as another number; a button such as "Löschen" that
  // leaves the field alone may change the results as it likes.
  std::vector<ui::ControlInfo> read;
  for (std::size_t i = 0; i < refused.size(); ++i) {
    if (driver.has(refused[i].number) && ui::textReads(*refused[i].control) != readsBefore[i])
      read.push_back(refused[i]);
  }
  const std::vector<ui::MessageInfo> messages = driver.takeMessageLog();
  inspectMessages(messages);
  if (read.empty() || !messages.empty() || !driver.messages().empty()) return;
  // Another window, or a computation still running, cannot be judged by what this one shows.
  if (driver.windowCount() != windows || driver.title() != title || driver.busy()) return;
  // Nor can a press that showed other controls, as a tab or a page does.
  if (shownNumbers(driver) != controls) return;
  for (const ui::ControlInfo& field : read) {
    if (driver.info(field.number).content != field.content) return;
  }
  const std::vector<std::string> after = results(driver);
  if (after == before) return;
  const ui::ControlInfo& field = read.front();
  for (const std::string& entry : after) {
    if (std::ranges::find(before, entry) == before.end() && refuses(entry, field)) return;
    // A refusal that still stands, quoting the text, tells the user as well as a new one: the press changed
    // something else, such as a list of units.
    if (platform::contains(entry, base::quoted(field.content))) return;
  }
  throw std::runtime_error(
      fmt::format("{} {} \"{}\" holds {}, which it does not take ({}), and the results changed "
                  "without a message: {}",
                  ui::kindName(field.kind), field.number, field.caption, base::quoted(field.content),
                  ui::describeRule(*fields.ruleOf(driver, field)), firstChange(before, after)));
}

}  // namespace probe

#include "probe/replaced_texts.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/field_reading.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/field_reads.h"
#include "probe/commands.h"
#include "probe/typed_numbers.h"

namespace probe {
namespace {

using Kind = ui::ControlKind;

bool isTextField(const ui::ControlInfo& control) {
  return control.editable &&
         (control.kind == Kind::Edit || control.kind == Kind::ComboBox || control.kind == Kind::Memo);
}

/// The control as the top window shows it now; nothing where it has gone.
std::optional<ui::ControlInfo> shownNow(const std::vector<ui::ControlInfo>& controls, const TypedField& field) {
  const auto same = [&](const ui::ControlInfo& control) {
    return control.control == field.control && control.number == field.number && control.caption == field.caption;
  };
  const auto found = std::ranges::find_if(controls, same);
  return found == controls.end() ? std::nullopt : std::optional(*found);
}

std::string folded(std::string_view text) {
  std::string letters;
  for (const std::string& word : platform::splitWords(text)) letters += platform::toUpper(word);
  return letters;
}

std::optional<double> numberIn(const std::string& text) {
  const base::FieldReading reading = base::readFieldText(text, {.takes = ui::Takes::Number}, {});
  return reading.taken() ? std::optional(reading.value) : std::nullopt;
}

/// How often each edit, combo box and memo of the top window has changed its text.
std::map<const ui::Control*, long> textChangesOf(const std::vector<ui::ControlInfo>& controls) {
  std::map<const ui::Control*, long> changes;
  for (const ui::ControlInfo& control : controls) changes[control.control] = ui::textChanges(*control.control);
  return changes;
}

/// The lines of the result fields that the press wrote, though they may hold what they held before: a result computed
/// again, as the last one was.
std::vector<std::string> rewrittenLines(const std::vector<ui::ControlInfo>& after,
                                        const std::map<const ui::Control*, long>& changesBefore) {
  std::vector<std::string> lines;
  for (const ui::ControlInfo& control : after) {
    if (control.editable) continue;
    const auto before = changesBefore.find(control.control);
    if (before == changesBefore.end() || ui::textChanges(*control.control) == before->second) continue;
    for (std::string& line : platform::split(control.content, '\n')) lines.push_back(std::move(line));
  }
  return lines;
}

/// Whether the press moved the text typed into another field of the window, as a command that swaps two fields does:
/// the text is not lost.
bool movedElsewhere(const std::vector<ui::ControlInfo>& after, const std::map<const ui::Control*, long>& changesBefore,
                    const TypedField& field) {
  if (platform::trim(field.text).empty()) return false;
  return std::ranges::any_of(after, [&](const ui::ControlInfo& control) {
    if (control.control == field.control || !isTextField(control) || control.content != field.text) return false;
    const auto before = changesBefore.find(control.control);
    return before != changesBefore.end() && ui::textChanges(*control.control) != before->second;
  });
}

}  // namespace

bool showsTheValueTyped(const std::string& typed, const std::string& shown) {
  if (folded(typed) == folded(shown)) return true;
  // A key of the window's own that adds a sign or digit, or takes the last one back, works on the text as typed.
  const bool keyed = !typed.empty() && shown.starts_with(typed) && shown.size() <= typed.size() + 3;
  const bool takenBack = !shown.empty() && typed.starts_with(shown) && shown.size() + 1 == typed.size();
  if (keyed || takenBack) return true;
  const std::optional<double> was = numberIn(typed), is = numberIn(shown);
  return was && is && *was == *is;
}

bool tellsOf(const std::string& line, const TypedField& field) {
  if (!field.text.empty() && platform::contains(line, base::quoted(field.text))) return true;
  const std::string name = base::fieldName(field.caption);
  return !name.empty() && platform::contains(line, name);
}

void TypedFields::noteTyped(const ui::Driver& driver, const std::string& line) {
  const std::optional<ui::Target> target = typedInto(line);
  if (!target || !driver.topWindow() || !driver.has(*target)) return;
  const ui::ControlInfo control = driver.info(*target);
  if (!isTextField(control)) return;
  std::erase_if(typed_, [&](const TypedField& field) { return field.control == control.control; });
  typed_.push_back({control.control, control.number, control.caption, control.content});
}

void TypedFields::look(const ui::Driver& driver) {
  if (!driver.topWindow() || !driver.messages().empty()) return;
  const std::string title = driver.title();
  for (const ui::ControlInfo& control : driver.controls()) {
    if (isTextField(control)) firstSeen_.try_emplace({title, control.number}, control.content);
  }
}

bool TypedFields::startedAnew(const std::string& title, int number, const std::string& text) const {
  const auto first = firstSeen_.find({title, number});
  return first != firstSeen_.end() && first->second == text;
}

void TypedFields::forgetChanged(const ui::Driver& driver) {
  const std::vector<ui::ControlInfo> controls = driver.topWindow() ? driver.controls() : std::vector<ui::ControlInfo>();
  std::erase_if(typed_, [&](const TypedField& field) {
    const std::optional<ui::ControlInfo> now = shownNow(controls, field);
    return !now || now->content != field.text;
  });
}

void TypedFields::checkPress(ui::Driver& driver, const std::function<std::vector<ui::MessageInfo>()>& press) {
  const std::vector<ui::ControlInfo> before = driver.topWindow() ? driver.controls() : std::vector<ui::ControlInfo>();
  std::erase_if(typed_, [&](const TypedField& field) { return !shownNow(before, field); });
  // Only a reading of what was typed counts: the press may write a field and read what it wrote.
  for (const TypedField& field : typed_) ui::watchReads(*field.control, field.text);
  const std::vector<ShownLine> shownBefore = typed_.empty() ? std::vector<ShownLine>() : results(driver);
  const std::map<const ui::Control*, long> changesBefore = textChangesOf(before);
  const std::string title = driver.title();
  const std::vector<ui::MessageInfo> messages = press();
  const std::vector<TypedField> typed = std::exchange(typed_, {});
  std::vector<bool> read;
  for (const TypedField& field : typed) {
    read.push_back(ui::watchedReads(*field.control) > 0);
    ui::unwatchReads(*field.control);
  }
  // Another window, a message, or a computation still running cannot be judged by what this one shows.
  if (typed.empty() || !messages.empty() || !driver.messages().empty() || driver.busy() || !driver.topWindow() ||
      driver.title() != title)
    return;
  const std::vector<ui::ControlInfo> after = driver.controls();
  const std::vector<ShownLine> shownAfter = results(driver);
  const std::vector<std::string> rewritten = rewrittenLines(after, changesBefore);
  // A note of the value used that still stands from an earlier press tells it as well as a new one.
  // A command line that is emptied once its command has run shows the command among its new lines.
  // A result that the press also copied into the field, as an option such as "automatisch nach a" asks, is a new line
  // of its own, or one that the press wrote again.
  const auto told = [&](const TypedField& field, const std::string& now) {
    if (!now.empty() && std::ranges::find(rewritten, now) != rewritten.end()) return true;
    return std::ranges::any_of(shownAfter, [&](const ShownLine& line) {
      const bool isNew = std::ranges::find(shownBefore, line) == shownBefore.end();
      const bool run = isNew && now.empty() && !field.text.empty() && platform::contains(line.text, field.text);
      const bool copied = isNew && !now.empty() && line.text == now;
      return run || copied || (tellsOf(line.text, field) && (isNew || platform::contains(line.text, "verwendet")));
    });
  };
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const TypedField& field = typed[i];
    const std::optional<ui::ControlInfo> now = shownNow(after, field);
    if (!now) continue;
    // A field left empty for the window to complete, as the sizes of a figure, has been filled in as asked.
    const bool filledIn = platform::trim(field.text).empty() && field.control->fieldRule().filledWhenEmpty;
    if (now->content == field.text) {
      typed_.push_back(field);  // still as typed: the next press is judged by it as well
    } else if (read[i] && !filledIn && !showsTheValueTyped(field.text, now->content) && !told(field, now->content) &&
               !startedAnew(title, field.number, now->content) && !movedElsewhere(after, changesBefore, field) &&
               !platform::contains(field.control->hint(), "erwendet wird") &&
               !field.control->fieldRule().rewrittenByPress) {
      throw std::runtime_error(fmt::format(
          "{} {} \"{}\" held {}, which the press read and replaced by {} without a word", ui::kindName(now->kind),
          now->number, now->caption, base::quoted(field.text), base::quoted(now->content)));
    }
  }
}

}  // namespace probe

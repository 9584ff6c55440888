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

/// Whether the text shows a time that the window measured, such as "0,3 ms" or "1,1 s". Read in one pass, since a
/// regular expression takes quadratic time over a drawn text of 10,000 digits.
bool showsDuration(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (!platform::isDigit(text[at]) || (at > 0 && platform::isDigit(text[at - 1]))) {
      ++at;
    } else if (durationEnd(text, at) != text.npos) {
      return true;
    } else {
      at = std::min(text.find_first_not_of("0123456789", at), text.size());
    }
  }
  return false;
}

/// Whether a text that the press brought onto the window reads as a refusal shown in place of a message box.
bool refuses(const std::string& text, const std::string& typed) {
  return platform::contains(text, base::quoted(typed)) || platform::contains(text, "Zahl") ||
         platform::contains(text, "Term") || platform::contains(text, "erlaubt");
}

std::vector<int> shownNumbers(const ui::Driver& driver) {
  std::vector<int> numbers;
  for (const ui::ControlInfo& control : driver.controls()) numbers.push_back(control.number);
  return numbers;
}

/// The first place where two lists of results differ, for the report; nothing where they agree. A place that reports
/// the run of a drawing or computation on either side is left out of both.
std::optional<std::string> firstChange(const std::vector<ShownLine>& before, const std::vector<ShownLine>& after) {
  std::set<std::string> runReports;
  for (const std::vector<ShownLine>* lines : {&before, &after}) {
    for (const ShownLine& line : *lines) {
      if (line.reportsRun) runReports.insert(line.place);
    }
  }
  const auto byPlace = [&](const std::vector<ShownLine>& lines) {
    std::map<std::string, std::string> texts;
    for (const ShownLine& line : lines) {
      if (!runReports.contains(line.place)) texts.emplace(line.place, line.text);
    }
    return texts;
  };
  const std::map<std::string, std::string> was = byPlace(before), is = byPlace(after);
  if (was == is) return std::nullopt;
  const auto shown = [](const std::map<std::string, std::string>& texts, const std::string& place) {
    const auto line = texts.find(place);
    return line == texts.end() ? std::string("(nothing)") : platform::characters(place + ": " + line->second, 0, 120);
  };
  std::set<std::string> places;
  for (const auto* texts : {&was, &is}) {
    for (const auto& [place, text] : *texts) places.insert(place);
  }
  const auto differs = [&](const std::string& place) {
    const auto then = was.find(place), now = is.find(place);
    return then == was.end() || now == is.end() || then->second != now->second;
  };
  const std::string place = *std::ranges::find_if(places, differs);
  return fmt::format("\"{}\" became \"{}\"", shown(was, place), shown(is, place));
}

}  // namespace

namespace {

bool isEditableGrid(const ui::ControlInfo& control) { return control.kind == Kind::Grid && control.editable; }

/// The cells of a grid's row as its description shows them.
std::vector<std::string> rowCells(const ui::ControlInfo& grid, int row) {
  if (row < 0 || row >= std::ssize(grid.items)) return {};
  return platform::split(grid.items[row], '\t');
}

/// Whether the row holds text in another column than `column` that takes numbers. Names or results beside an empty
/// row of numbers do not make it an entry.
bool holdsMore(const std::vector<std::string>& cells, int column,
               const std::vector<std::optional<ui::FieldRule>>& rules) {
  for (int other = 0; other < std::ssize(cells) && other < std::ssize(rules); ++other) {
    if (other != column && rules[other] && !platform::trim(cells[other]).empty()) return true;
  }
  return false;
}

/// The body columns of an editable grid that declared nothing and whose cells all hold numbers, if any holds text.
std::vector<int> numberColumns(const ui::ControlInfo& grid) {
  std::vector<int> columns;
  for (int column = grid.fixedColumns; column < grid.columns; ++column) {
    if (column < std::ssize(grid.columnRules) && grid.columnRules[column].takes != ui::Takes::Unknown) continue;
    bool any = false, numbers = true;
    for (int row = grid.fixedRows; row < grid.rows && numbers; ++row) {
      const std::string text = cellText(grid, column, row);
      if (platform::trim(text).empty()) continue;
      any = true;
      numbers = readsAsNumber(text);
    }
    if (any && numbers) columns.push_back(column);
  }
  return columns;
}

/// A field or a body cell of an editable grid, with its text and how often the window has read it.
struct TypedEntry {
  const ui::Control* control;
  std::optional<ui::Cell> cell;
  std::string text;
  long reads;
};

bool isTypedInto(const ui::ControlInfo& control) {
  return control.editable && (isOneLineField(control) || control.kind == Kind::Memo);
}

std::vector<TypedEntry> typedEntries(const ui::Driver& driver) {
  std::vector<TypedEntry> entries;
  if (!driver.topWindow()) return entries;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (isTypedInto(control))
      entries.push_back({control.control, {}, control.content, ui::textReads(*control.control)});
    if (!isEditableGrid(control)) continue;
    for (int row = control.fixedRows; row < control.rows; ++row) {
      const std::vector<std::string> cells = rowCells(control, row);
      for (int column = control.fixedColumns; column < control.columns; ++column) {
        entries.push_back({control.control, ui::Cell{column, row},
                           column < std::ssize(cells) ? cells[column] : std::string(),
                           ui::cellReads(*control.control, column, row)});
      }
    }
  }
  return entries;
}

/// The inputs other than fields and cells, which count no readings: boxes, switches, lists, sliders, dates.
std::vector<std::pair<const ui::ControlInfo*, std::string>> otherInputs(const std::vector<ui::ControlInfo>& controls) {
  std::vector<std::pair<const ui::ControlInfo*, std::string>> inputs;
  for (const ui::ControlInfo& control : controls) {
    if (!control.editable || isTypedInto(control) || control.kind == Kind::Grid) continue;
    std::string state = fmt::format("{}|{}", control.content, control.index);
    for (const int item : control.checked) state += fmt::format(",{}", item);
    inputs.emplace_back(&control, std::move(state));
  }
  return inputs;
}

}  // namespace

std::string cellText(const ui::ControlInfo& grid, int column, int row) {
  const std::vector<std::string> cells = rowCells(grid, row);
  return column >= 0 && column < std::ssize(cells) ? cells[column] : std::string();
}

void NumberFields::look(const ui::Driver& driver) {
  noteReads(driver);
  // Results that changed while no timer ran show what the boxes and sliders hold now: a window applies them at once.
  std::vector<ShownLine> shown = driver.topWindow() ? results(driver) : std::vector<ShownLine>();
  if (driver.topWindow() == lastWindow_ && shown != lastResults_ && !driver.hasRunningTimer()) {
    noteInputsApplied(driver);
  }
  lastWindow_ = driver.topWindow();
  lastResults_ = std::move(shown);
  const std::string title = driver.title();
  if (!driver.topWindow() || !driver.messages().empty() || presumed_.contains(title)) return;
  std::set<int>& numbers = presumed_[title];
  std::set<std::pair<int, int>>& columns = presumedColumns_[title];
  for (const ui::ControlInfo& control : driver.controls()) {
    if (isOneLineField(control) && control.rule.takes == ui::Takes::Unknown && readsAsNumber(control.content))
      numbers.insert(control.number);
    if (isEditableGrid(control)) {
      for (const int column : numberColumns(control)) columns.insert({control.number, column});
    }
  }
}

void NumberFields::noteReads(const ui::Driver& driver) {
  for (TypedEntry& entry : typedEntries(driver)) {
    const Place place{entry.control, entry.cell ? std::pair(entry.cell->column, entry.cell->row) : std::pair(-1, -1)};
    const auto [last, first] = lastRead_.try_emplace(place, LastRead{entry.reads, entry.text});
    if (!first && last->second.reads != entry.reads) last->second = {entry.reads, std::move(entry.text)};
  }
  const std::vector<ui::ControlInfo> controls = driver.topWindow() ? driver.controls() : std::vector<ui::ControlInfo>();
  for (auto& [control, state] : otherInputs(controls)) applied_.try_emplace(control->control, std::move(state));
}

bool NumberFields::wasRead(const ui::Control& control, std::optional<ui::Cell> cell, const std::string& text) const {
  const auto last = lastRead_.find({&control, cell ? std::pair(cell->column, cell->row) : std::pair(-1, -1)});
  return last != lastRead_.end() && last->second.text == text;
}

void NumberFields::noteInputsApplied(const ui::Driver& driver) {
  if (!driver.topWindow()) return;
  const std::vector<ui::ControlInfo> controls = driver.controls();
  for (auto& [control, state] : otherInputs(controls)) applied_[control->control] = std::move(state);
}

std::optional<std::string> NumberFields::changedSinceApplied(const ui::Driver& driver) const {
  if (!driver.topWindow()) return std::nullopt;
  const std::vector<ui::ControlInfo> controls = driver.controls();
  for (const auto& [control, state] : otherInputs(controls)) {
    const auto then = applied_.find(control->control);
    if (then != applied_.end() && then->second != state) {
      return fmt::format("{} {} \"{}\"", ui::kindName(control->kind), control->number, control->caption);
    }
  }
  return std::nullopt;
}

std::optional<ui::FieldRule> NumberFields::ruleOf(const ui::Driver& driver, const ui::ControlInfo& control) const {
  if (control.rule.takesNumber()) return control.rule;
  if (control.rule.takes != ui::Takes::Unknown || !isOneLineField(control)) return std::nullopt;
  const auto window = presumed_.find(driver.title());
  if (window == presumed_.end() || !window->second.contains(control.number)) return std::nullopt;
  return ui::FieldRule{.takes = ui::Takes::Number};
}

std::optional<ui::FieldRule> NumberFields::ruleOf(const ui::Driver& driver, const ui::ControlInfo& grid,
                                                  int column) const {
  if (!isEditableGrid(grid) || column < grid.fixedColumns || column >= grid.columns) return std::nullopt;
  const ui::FieldRule rule = column < std::ssize(grid.columnRules) ? grid.columnRules[column] : ui::FieldRule();
  if (rule.takesNumber()) return rule;
  if (rule.takes != ui::Takes::Unknown) return std::nullopt;
  const auto window = presumedColumns_.find(driver.title());
  if (window == presumedColumns_.end() || !window->second.contains({grid.number, column})) return std::nullopt;
  return ui::FieldRule{.takes = ui::Takes::Number};
}

std::vector<RefusingEntry> NumberFields::refusing(const ui::Driver& driver) const {
  std::vector<RefusingEntry> entries;
  if (!driver.topWindow() || !driver.messages().empty()) return entries;
  const auto refused = [](const std::string& text, const ui::FieldRule& rule) {
    return !base::readFieldText(text, rule, {}).taken();
  };
  for (ui::ControlInfo& control : driver.controls()) {
    if (isEditableGrid(control)) {
      std::vector<std::optional<ui::FieldRule>> rules;
      for (int column = 0; column < control.columns; ++column) rules.push_back(ruleOf(driver, control, column));
      for (int row = control.fixedRows; row < control.rows; ++row) {
        const std::vector<std::string> cells = rowCells(control, row);
        for (int column = control.fixedColumns; column < control.columns; ++column) {
          const std::string text = column < std::ssize(cells) ? cells[column] : std::string();
          if (!rules[column] || !refused(text, *rules[column])) continue;
          if (platform::trim(text).empty() && !holdsMore(cells, column, rules)) continue;
          entries.push_back({control, ui::Cell{column, row}, text, *rules[column]});
        }
      }
      continue;
    }
    const std::optional<ui::FieldRule> rule = control.editable ? ruleOf(driver, control) : std::nullopt;
    if (!rule || !refused(control.content, *rule)) continue;
    std::string text = control.content;
    entries.push_back({std::move(control), {}, std::move(text), *rule});
  }
  return entries;
}

const std::vector<std::string>& wrongNumbers() {
  // "1.000" is a thousand to a German eye and 1 to a calculator's: with the decimal comma, a field refuses it.
  static const std::vector<std::string> texts = {"",   "abc",   "1/0",  "1e308", std::string(10'000, '9'),
                                                 "-5", "1e309", "1.000"};
  return texts;
}

const std::vector<std::string>& edgeNumbers() {
  static const std::vector<std::string> texts = {"1e-300", "-1e-300", "1e300", "5e-324", "-0"};
  return texts;
}

const std::vector<std::string>& typedNumbers() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> all = wrongNumbers();
    all.insert(all.end(), edgeNumbers().begin(), edgeNumbers().end());
    return all;
  }();
  return texts;
}

std::vector<ShownLine> results(const ui::Driver& driver) {
  std::vector<ShownLine> shown;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (!showsResults(control)) continue;
    const std::string name = fmt::format("{} {}", control.number, ui::kindName(control.kind));
    const std::vector<std::string> lines =
        platform::split(control.kind == Kind::Label ? control.caption : control.content, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      shown.push_back({i == 0 ? name : fmt::format("{} line {}", name, i + 1), lines[i], showsDuration(lines[i])});
    }
    for (std::size_t i = 0; i < control.items.size(); ++i) {
      shown.push_back({fmt::format("{} item {}", name, i + 1), control.items[i], showsDuration(control.items[i])});
    }
  }
  return shown;
}

namespace {

long readsOf(const RefusingEntry& entry) {
  const ui::Control& control = *entry.control.control;
  return entry.cell ? ui::cellReads(control, entry.cell->column, entry.cell->row) : ui::textReads(control);
}

/// What the field or cell shows now.
std::string textNow(const ui::Driver& driver, const RefusingEntry& entry) {
  const ui::ControlInfo now = driver.info(entry.control.number);
  return entry.cell ? cellText(now, entry.cell->column, entry.cell->row) : now.content;
}

/// How the window's messages name the field: its declared message name, else its caption.
std::string fieldNameOf(const RefusingEntry& entry) {
  return entry.rule.messageName.empty() ? entry.control.caption : entry.rule.messageName;
}

std::string nameOf(const RefusingEntry& entry) {
  const ui::ControlInfo& control = entry.control;
  std::string name = fmt::format("{} {} \"{}\"", ui::kindName(control.kind), control.number, control.caption);
  return entry.cell ? fmt::format("{} cell {} {}", name, entry.cell->column, entry.cell->row) : name;
}

}  // namespace

/// Whether the press read a field or cell, other than the refused entries, whose text changed since the window last
/// read it: a number typed there, valid or rewritten, explains a change of the results as well.
bool readAnotherChange(const NumberFields& fields, const std::vector<TypedEntry>& before,
                       const std::vector<RefusingEntry>& refused) {
  for (const TypedEntry& entry : before) {
    const bool isRefused = std::ranges::any_of(refused, [&](const RefusingEntry& other) {
      return other.control.control == entry.control && other.cell == entry.cell;
    });
    if (isRefused || fields.wasRead(*entry.control, entry.cell, entry.text)) continue;
    const long readsNow =
        entry.cell ? ui::cellReads(*entry.control, entry.cell->column, entry.cell->row) : ui::textReads(*entry.control);
    if (readsNow != entry.reads) return true;
  }
  return false;
}

void checkPress(ui::Driver& driver, NumberFields& fields, const std::function<void()>& press,
                const std::function<void(const std::vector<ui::MessageInfo>&)>& inspectMessages) {
  fields.noteReads(driver);
  const std::vector<RefusingEntry> refused = fields.refusing(driver);
  const std::string title = driver.title();
  const int windows = driver.windowCount();
  const std::vector<ShownLine> before = refused.empty() ? std::vector<ShownLine>() : results(driver);
  const std::vector<int> controls = shownNumbers(driver);
  const std::optional<std::string> changedInput = fields.changedSinceApplied(driver);
  const std::vector<TypedEntry> entriesBefore = typedEntries(driver);
  inspectMessages(driver.takeMessageLog());
  std::vector<long> readsBefore;
  for (const RefusingEntry& entry : refused) readsBefore.push_back(readsOf(entry));
  press();
  // Only a refused text that the press read, and that the window had not read before, can have been read as another
  // number; a button such as "Löschen" that leaves it alone may change the results as it likes.
  std::vector<RefusingEntry> read;
  for (std::size_t i = 0; i < refused.size(); ++i) {
    const RefusingEntry& entry = refused[i];
    if (driver.has(entry.control.number) && readsOf(entry) != readsBefore[i] &&
        !fields.wasRead(*entry.control.control, entry.cell, entry.text))
      read.push_back(entry);
  }
  const bool explained = !read.empty() && (changedInput || readAnotherChange(fields, entriesBefore, refused));
  fields.noteReads(driver);
  fields.noteInputsApplied(driver);
  const std::vector<ui::MessageInfo> messages = driver.takeMessageLog();
  inspectMessages(messages);
  if (read.empty() || explained || !messages.empty() || !driver.messages().empty()) return;
  // Another window, or a computation still running, cannot be judged by what this one shows.
  if (driver.windowCount() != windows || driver.title() != title || driver.busy()) return;
  // Nor can a press that showed other controls, as a tab or a page does.
  if (shownNumbers(driver) != controls) return;
  for (const RefusingEntry& entry : read) {
    if (textNow(driver, entry) != entry.text) return;
  }
  const std::vector<ShownLine> after = results(driver);
  const std::optional<std::string> change = firstChange(before, after);
  if (!change) return;
  for (const RefusingEntry& entry : read) {
    for (const ShownLine& shown : after) {
      if (std::ranges::find(before, shown) == before.end() && refuses(shown.text, entry.text)) return;
      // A refusal that still stands, quoting the text, tells the user as well as a new one: the press changed
      // something else, such as a list of units. An empty text cannot be quoted; its refusal names the field.
      if (platform::contains(shown.text, base::quoted(entry.text))) return;
      if (entry.text.empty() && !fieldNameOf(entry).empty() && refuses(shown.text, entry.text) &&
          platform::contains(shown.text, fieldNameOf(entry)))
        return;
    }
  }
  const RefusingEntry& entry = read.front();
  throw std::runtime_error(
      fmt::format("{} holds {}, which it does not take ({}), and the results changed without a message: {}",
                  nameOf(entry), base::quoted(entry.text), ui::describeRule(entry.rule), *change));
}

}  // namespace probe

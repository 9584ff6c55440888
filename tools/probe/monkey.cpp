#include "probe/monkey.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "platform/compress.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/paint_box.h"
#include "probe/commands.h"
#include "shell/automation.h"

namespace probe {
namespace {

using Kind = ui::ControlKind;

constexpr std::string_view kTexts[] = {"",
                                       "0",
                                       "-1",
                                       "1e308",
                                       "abc",
                                       "1",
                                       "2",
                                       "3",
                                       "0,5",
                                       "-0.001",
                                       "1/0",
                                       "X^X",
                                       "1/X",
                                       "LN(X)",
                                       "((",
                                       "1e-300",
                                       "2147483647",
                                       "-2147483648",
                                       "12",
                                       "100",
                                       "1582",
                                       "2024",
                                       "360",
                                       "99999",
                                       "ä€π\"",
                                       "31.2.2023",
                                       "9223372036854775807",
                                       "123456789012345678901234567890"};
constexpr std::string_view kKeys[] = {"Enter",  "Space",    "Left", "Right", "Up",     "Down",
                                      "PageUp", "PageDown", "Home", "End",   "Delete", "Backspace",
                                      "+",      "-",        "7",    "a",     "Tab",    "Shift+Tab"};
constexpr std::string_view kDates[] = {"2024-02-29", "1582-10-04", "1899-12-30", "0100-01-01", "9999-12-31"};
constexpr std::string_view kWindowSizes[] = {"1 1", "640 480", "1024 768", "1920 1080", "500 1200"};
constexpr std::string_view kMouseVariants[] = {"", "", "right", "double", "move", "up", "down"};

bool isClickable(Kind kind) {
  return kind == Kind::Button || kind == Kind::SpeedButton || kind == Kind::CheckBox || kind == Kind::RadioButton;
}

/// How often a control is chosen, against the others.
int appeal(const ui::ControlInfo& control) {
  if (!control.enabled) return 0;
  if (control.kind == Kind::PaintBox && control.takesMouse) return 8;
  if (control.kind == Kind::SpeedButton) return 1;
  return control.editable || control.takesMouse || isClickable(control.kind) ? 3 : 0;
}

/// The middles of the small coloured or dark blots in a picture, which are most likely the points that can be dragged.
std::vector<ui::Point> blots(const ui::Canvas& canvas) {
  const auto isBlot = [&](ui::Point at) {
    const ui::Color color = canvas.pixel(at);
    const auto sameAt = [&](int dx, int dy) { return canvas.pixel(at.x + dx, at.y + dy) == color; };
    return sameAt(1, 1) && sameAt(-1, -1) && sameAt(1, -1) && sameAt(-1, 1) &&
           !(sameAt(9, 0) || sameAt(-9, 0) || sameAt(0, 9) || sameAt(0, -9));
  };
  std::vector<ui::Point> points;
  for (int y = 0; y < canvas.height(); y += 3) {
    for (int x = 0; x < canvas.width(); x += 3) {
      if (canvas.pixel(x, y) != ui::kWhite && isBlot({x, y})) points.push_back({x, y});
    }
  }
  return points;
}

}  // namespace

Monkey::Monkey(const ui::Driver& driver, SubjectKind kind, std::uint64_t seed, std::string folder,
               const NumberFields* numbers)
    : driver_(driver), kind_(kind), random_(seed), folder_(std::move(folder)), numbers_(numbers) {}

platform::Lines Monkey::nextCommands() {
  // Enter and Alt+F4 keep what a question offers to give up; its access letter lets it go, so what follows runs too.
  static constexpr std::array<std::string_view, 3> kAnswers = {"key Enter", "key Alt+F4", "key Alt+J"};
  if (!driver_.messages().empty()) return {std::string(anyOf(kAnswers))};
  const bool onMainWindow = driver_.windowCount() == 1;
  if (onMainWindow && kind_ == SubjectKind::Calculator) return useCalculator();
  if (onMainWindow && kind_ == SubjectKind::Page) return usePage();
  return useWindow();
}

platform::Lines Monkey::useCalculator() {
  namespace panel = shell::panel_names;
  if (driver_.busy()) return {fmt::format("click {}", panel::kStop)};
  platform::Lines commands;
  for (const std::string_view input : panel::kInputs) {
    if (!driver_.has(input) || oneIn(4)) continue;
    const bool wrong = numbers_ && numbers_->ruleOf(driver_, driver_.info(input)) && oneIn(3);
    commands.push_back(fmt::format("set {} {}", inQuotes(input), inQuotes(wrong ? anyOf(typedNumbers()) : anyText())));
  }
  commands.push_back(fmt::format("click {}", panel::kRun));
  return commands;
}

platform::Lines Monkey::usePage() {
  if (oneIn(4)) return {fmt::format("set window {}", anyOf(kWindowSizes))};
  const std::vector<ui::ControlInfo> controls = driver_.controls();
  const auto pictureArea = [](const ui::ControlInfo& control) {
    return control.kind == Kind::PaintBox ? control.size.width * control.size.height : 0;
  };
  return {useMouse(*std::ranges::max_element(controls, {}, pictureArea))};
}

platform::Lines Monkey::useWindow() {
  if (driver_.hasRunningTimer() && oneIn(3)) return {fmt::format("tick {}", random_.between(1, 12))};
  if (oneIn(driver_.busy() || driver_.windowCount() > 2 ? 6 : 100)) return {oneIn(2) ? "key Alt+F4" : "key Esc"};
  if (oneIn(20)) return {fmt::format("set window {}", anyOf(kWindowSizes))};
  if (oneIn(15)) return {fmt::format("key {}", anyOf(kKeys))};
  if (oneIn(8)) return {answerFileDialog(), useMenu()};

  const std::vector<ui::ControlInfo> controls = driver_.controls();
  if (numbers_ && oneIn(3)) {
    if (platform::Lines commands = typeWrongNumber(controls); !commands.empty()) return commands;
  }
  std::vector<const ui::ControlInfo*> lots;
  for (const ui::ControlInfo& control : controls) lots.insert(lots.end(), appeal(control), &control);
  if (lots.empty()) return {"key Alt+F4"};
  const ui::ControlInfo& control = *anyOf(lots);
  if (control.kind == Kind::Button || control.kind == Kind::SpeedButton)
    return {answerFileDialog(), useControl(control)};
  return {useControl(control)};
}

std::string Monkey::useControl(const ui::ControlInfo& control) {
  if (isClickable(control.kind)) return fmt::format("click {}", control.number);
  if (!control.editable || (control.takesMouse && oneIn(3))) return useMouse(control);
  if (control.kind != Kind::Grid) return fmt::format("set {} {}", control.number, inQuotes(anyValue(control)));
  const ui::Point cell{random_.between(control.fixedColumns, control.columns - 1),
                       random_.between(control.fixedRows, control.rows - 1)};
  return fmt::format("cell {} {} {} {}", control.number, cell.x, cell.y, inQuotes(anyText()));
}

/// A wrong number in a field or grid cell that takes numbers, and at once a button or Enter that may read it.
platform::Lines Monkey::typeWrongNumber(const std::vector<ui::ControlInfo>& controls) {
  std::vector<const ui::ControlInfo*> entries, buttons;
  for (const ui::ControlInfo& control : controls) {
    const bool takesNumbers =
        control.kind == Kind::Grid ? !numberColumns(control).empty() : numbers_->ruleOf(driver_, control).has_value();
    if (control.enabled && takesNumbers) entries.push_back(&control);
    if (control.enabled && control.kind == Kind::Button) buttons.push_back(&control);
  }
  if (entries.empty()) return {};
  const ui::ControlInfo& entry = *anyOf(entries);
  const std::string wrong = inQuotes(anyOf(typedNumbers()));
  platform::Lines commands{entry.kind == Kind::Grid ? fmt::format("cell {} {}", wrongCell(entry), wrong)
                                                    : fmt::format("set {} {}", entry.number, wrong)};
  if (buttons.empty() || oneIn(4)) {
    commands.push_back("key Enter");
  } else {
    commands.push_back(answerFileDialog());
    commands.push_back(fmt::format("click {}", anyOf(buttons)->number));
  }
  return commands;
}

std::vector<int> Monkey::numberColumns(const ui::ControlInfo& grid) const {
  std::vector<int> columns;
  for (int column = grid.fixedColumns; column < grid.columns; ++column) {
    if (numbers_->ruleOf(driver_, grid, column)) columns.push_back(column);
  }
  return columns;
}

/// "GRID COLUMN ROW" of a cell that takes numbers, mostly in a row that holds something, since an empty row is often
/// left out.
std::string Monkey::wrongCell(const ui::ControlInfo& grid) {
  const int column = anyOf(numberColumns(grid));
  std::vector<int> filled;
  for (int row = grid.fixedRows; row < grid.rows; ++row) {
    const std::vector<std::string> cells =
        row < std::ssize(grid.items) ? platform::split(grid.items[row], '\t') : std::vector<std::string>();
    if (std::ranges::any_of(cells | std::views::drop(grid.fixedColumns),
                            [](const std::string& text) { return !platform::trim(text).empty(); }))
      filled.push_back(row);
  }
  const int row = !filled.empty() && !oneIn(4) ? anyOf(filled) : random_.between(grid.fixedRows, grid.rows - 1);
  return fmt::format("{} {} {}", grid.number, column, row);
}

std::string Monkey::useMenu() {
  std::vector<ui::MenuInfo> items = driver_.menuItems();
  std::erase_if(items, [](const auto& item) { return !item.enabled || (!item.visible && item.shortcut.empty()); });
  if (items.empty()) return "tick 1";
  const ui::MenuInfo& item = anyOf(items);
  return item.visible && !item.path.empty() ? "menu " + inQuotes(item.path) : "key " + item.shortcut;
}

std::string Monkey::useMouse(const ui::ControlInfo& control) {
  std::vector<ui::Point> handles;
  if (auto* box = dynamic_cast<ui::PaintBox*>(control.control)) handles = blots(box->canvas());
  const auto place = [&](int missOneIn) {
    return handles.empty() || oneIn(missOneIn) ? anyPoint(control) : anyOf(handles);
  };
  const ui::Point from = place(4);
  if (oneIn(3)) return fmt::format("mouse {} {} {} {}", control.number, from.x, from.y, anyOf(kMouseVariants));

  ui::Point to = place(2);
  if (oneIn(5)) to.y = from.y;
  if (oneIn(6)) (oneIn(2) ? to.x : to.y) = oneIn(2) ? -300 : 3000;
  return fmt::format("mouse {} {} {} {} {}", control.number, from.x, from.y, to.x, to.y);
}

/// A fresh name, a file saved earlier, or a damaged copy of one.
std::string Monkey::answerFileDialog() {
  const platform::Lines files = platform::filesBelow(folder_);
  const std::string fresh = platform::joinPath(folder_, std::to_string(++fileCount_));
  if (files.empty() || oneIn(3)) return "file " + inQuotes(fresh);
  const std::string earlier = platform::joinPath(folder_, anyOf(files));
  if (oneIn(3)) return "file " + inQuotes(earlier);

  const std::string bytes = platform::readFile(earlier);
  const std::optional<std::string> content = platform::decompress(bytes);
  const std::string copy = fresh + platform::fileExtension(earlier);
  platform::writeFile(copy, content && !oneIn(3) ? platform::compress(damaged(*content)) : damaged(bytes));
  return "file " + inQuotes(copy);
}

std::string Monkey::damaged(std::string bytes) {
  const auto anywhere = [&] { return static_cast<std::size_t>(random_.below64(std::ssize(bytes))); };
  if (oneIn(3)) return bytes.substr(0, anywhere());
  for (int i = random_.between(1, 4); i > 0; --i) {
    const std::size_t at = anywhere();
    bytes.replace(at, 1, oneIn(2) ? std::string(1, static_cast<char>(random_.below(256))) : anyText());
  }
  return bytes;
}

std::string Monkey::anyText() {
  if (oneIn(15)) return platform::repeated(oneIn(2) ? "9" : "(X+", 1000);
  return std::string(anyOf(kTexts));
}

std::string Monkey::anyValue(const ui::ControlInfo& control) {
  switch (control.kind) {
    case Kind::Edit:
    case Kind::Memo: return anyText();
    case Kind::SpinButton: return oneIn(2) ? "up" : "down";
    case Kind::ColorButton: return "#ffffff";
    case Kind::DatePicker:
    case Kind::Calendar: return std::string(anyOf(kDates));
    case Kind::SpinEdit:
    case Kind::RealSpinEdit:
    case Kind::TrackBar: {
      const double values[] = {control.min, control.max, std::clamp(0.0, control.min, control.max),
                               std::floor(random_.real(control.min, control.max))};
      const double value = anyOf(values);
      return control.kind == Kind::RealSpinEdit ? fmt::format("{}", value) : fmt::format("{:.0f}", value);
    }
    default:
      if (control.items.empty() || (control.kind == Kind::ComboBox && oneIn(4))) return anyText();
      return fmt::format("item:{}", random_.below64(std::ssize(control.items)));
  }
}

ui::Point Monkey::anyPoint(const ui::ControlInfo& control) {
  if (oneIn(8)) return {control.size.width / 2, control.size.height / 2};
  return {random_.below(control.size.width), random_.below(control.size.height)};
}

}  // namespace probe

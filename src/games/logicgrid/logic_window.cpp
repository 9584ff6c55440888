#include "games/logicgrid/logic_window.h"

#include <algorithm>
#include <cstdio>

#include "base/output.h"
#include "base/resources.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"

namespace games {
namespace {

constexpr int kHelpContext = 389;
constexpr int kPenaltyPerPass = 30;
constexpr int kHeadingWidth = 110;   ///< Room for the row headings left of the grid.
constexpr int kHeadingHeight = 120;  ///< Room for the turned column headings above it.
constexpr ui::Color kCover{226, 232, 240};
constexpr ui::Color kCoverLines{190, 200, 214};
constexpr ui::Color kWrong{220, 0, 0};

std::string clockText(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

/// The term shown beside row y and above column x of the grid (0 to 22 in the list's order).
int rowTerm(int y) { return y < 5 ? y : y < 10 ? 15 + y - 5 : 10 + y - 10; }
int columnTerm(int x) { return 5 + x; }

}  // namespace

Tlogiktrainer::Tlogiktrainer()
    : ToolWindow({.title = "Logiktrainer", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  // The signs and the texts typed into the table are the user's work until the table shows the solution.
  holdsUnsavedWork.add([this] { return (played_ || tableTyped()) && !tableSolved(); });
  pauseWhileAsking = [this](bool asking) { Timer1.setEnabled(!asking); };  // the question costs no playing time
  static constexpr std::array<std::string_view, 4> kTitles{"Person", "Gruppe I", "Gruppe II", "Gruppe III"};
  for (int column = 0; column < 4; ++column) {
    columns_.push_back(std::make_unique<ui::Column>(table_));
    headings_.push_back(
        std::make_unique<ui::Label>(*columns_.back(), kTitles[static_cast<std::size_t>(column)], ui::bold()));
    for (int row = 0; row < 5; ++row) {
      const int number = column * 5 + row + 1;
      // The assistant writes what it concludes into the empty fields of the table, and asks before it writes over a
      // text typed there.
      edits_.push_back(std::make_unique<ui::Edit>(
          *columns_.back(), "", "", [this] { E1C(); },
          ui::width(76) | ui::name("Edit" + std::to_string(number)) | ui::takesText() | ui::filledWhenEmpty()));
    }
  }
  // The grid of fifteen cells of at least 15 pixels with its headings between the two panels.
  setMinimumSize({980, 520});
  setOutput(base::outputOf(PB1));
  PB1.onMouseDown = [this](const ui::MouseEvent& mouse) { PB1MD(mouse); };
  replaceOnChange(rx1, [this] { Se1c(); });
  list_ = base::textlisteladen("alogik");
  if (!list_.empty()) rx1.setRange(1, std::max(1, platform::toInt(list_.front())));
  Se1c();
}

ui::Box Tlogiktrainer::cellBox(int x, int y) const {
  const double size = cellSize();
  const ui::Vec2 origin = gridOrigin();
  return {origin.x + x * size, origin.y + y * size, origin.x + (x + 1) * size, origin.y + (y + 1) * size};
}

double Tlogiktrainer::cellSize() const {
  const double room = std::min(PB1.width() - kHeadingWidth - 16, PB1.height() - kHeadingHeight - 16);
  return std::clamp(room / LogicGrid::kSize, 15.0, 30.0);
}

ui::Vec2 Tlogiktrainer::gridOrigin() const {
  const double grid = cellSize() * LogicGrid::kSize;
  const double left = std::max(kHeadingWidth + 4.0, (PB1.width() - grid + kHeadingWidth) / 2);
  return {left, kHeadingHeight + 8.0};
}

void Tlogiktrainer::Se1c() {
  played_ = false;
  D3C();
  for (auto& field : edits_) field->clear();
  written_ = {};
  puzzle_ = readLogicPuzzle(list_, rx1.value());
  if (!puzzle_) {
    Me1.clear();
    PB1.invalidate();
    return;
  }
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < puzzle_->clues.size(); ++k) {
    if (k > 0) lines.emplace_back();
    lines.push_back(std::to_string(k + 1) + ": " + puzzle_->clues[k]);
  }
  Me1.setLines(lines);
  for (int group = 0; group < 3; ++group) {
    headings_[static_cast<std::size_t>(group + 1)]->setCaption(puzzle_->terms[static_cast<std::size_t>(20 + group)]);
  }
  schlussfolgern();
}

void Tlogiktrainer::PB1MD(const ui::MouseEvent& mouse) {
  played_ = true;
  const ui::Vec2 origin = gridOrigin();
  const double size = cellSize();
  if (mouse.x < origin.x || mouse.y < origin.y) return;
  const int x = static_cast<int>((mouse.x - origin.x) / size), y = static_cast<int>((mouse.y - origin.y) / size);
  if (x >= LogicGrid::kSize || y >= LogicGrid::kSize || !LogicGrid::used(x, y)) return;
  if (!Timer1.running()) Timer1.start(1000);
  logikfeld_.cycle(x, y);
  PB1.invalidate();
}

void Tlogiktrainer::Timer1Timer() {
  ++spielzeit_;
  if (spielzeit_ % 10 == 0) Label32.setCaption(clockText(spielzeit_));
  PB1.invalidate();
}

void Tlogiktrainer::B2C() {
  // The conclusions are drawn on a copy first: where they would write over a text that the user typed into the table,
  // the user is asked before anything changes.
  LogicGrid concluded = logikfeld_;
  const int passes = concluded.conclude();
  const std::vector<Entry> entries = entriesOf(concluded);
  const bool overwrites = std::ranges::any_of(
      entries, [this](const Entry& entry) { return typedByUser(entry.edit) && edit(entry.edit).text() != entry.text; });
  if (!mayReplaceWork(overwrites)) return;
  logikfeld_ = concluded;
  strafzeit_ += kPenaltyPerPass * passes;
  PB1.invalidate();
  writeEntries(entries);
  Label33.setCaption(clockText(strafzeit_));
}

void Tlogiktrainer::schlussfolgern() {
  strafzeit_ += kPenaltyPerPass * logikfeld_.conclude();
  PB1.invalidate();
  writeEntries(entriesOf(logikfeld_));
}

std::vector<Tlogiktrainer::Entry> Tlogiktrainer::entriesOf(const LogicGrid& grid) const {
  std::vector<Entry> entries;
  if (!puzzle_) return entries;
  for (int subject = 0; subject < 5; ++subject) {
    entries.push_back({subject + 1, puzzle_->term(0, subject)});
    for (int group = 1; group <= 3; ++group) {
      for (int item = 0; item < 5; ++item) {
        if (grid.at((group - 1) * 5 + item, subject) == LogicGrid::Plus) {
          entries.push_back({group * 5 + subject + 1, puzzle_->term(group, item)});
        }
      }
    }
  }
  return entries;
}

void Tlogiktrainer::writeEntries(const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    written_[static_cast<std::size_t>(entry.edit - 1)] = entry.text;
    edit(entry.edit).setText(entry.text);
  }
}

bool Tlogiktrainer::typedByUser(int number) {
  const std::string text = edit(number).text();
  return !text.empty() && text != written_[static_cast<std::size_t>(number - 1)];
}

bool Tlogiktrainer::tableTyped() {
  for (int number = 1; number <= 20; ++number) {
    if (typedByUser(number)) return true;
  }
  return false;
}

bool Tlogiktrainer::tableSolved() {
  if (!puzzle_) return false;
  for (int subject = 0; subject < 5; ++subject) {
    for (int column = 0; column < 4; ++column) {
      const auto& wanted = puzzle_->solution[static_cast<std::size_t>(subject)][static_cast<std::size_t>(column)];
      if (edit(column * 5 + subject + 1).text() != wanted) return false;
    }
  }
  return true;
}

void Tlogiktrainer::D3C() {
  played_ = false;
  CB1.setChecked(false);
  Timer1.stop();
  Label32.setCaption("00:00");
  Label33.setCaption("00:00");
  spielzeit_ = strafzeit_ = 0;
  logikfeld_.clear();
  PB1.invalidate();
}

void Tlogiktrainer::E1C() {
  for (int subject = 0; subject < 5; ++subject) {
    for (int column = 0; column < 4; ++column) {
      ui::Edit& field = edit(column * 5 + subject + 1);
      const std::string text = field.text();
      const bool wrong = CB1.checked() && puzzle_ && !text.empty() &&
                         text != puzzle_->solution[static_cast<std::size_t>(subject)][static_cast<std::size_t>(column)];
      field.setBackground(wrong ? kWrong : ui::kWhite);
      field.setTextColor(wrong ? ui::kWhite : ui::kBlack);
    }
  }
}

void Tlogiktrainer::paintGrid() {
  ui::Canvas& canvas = PB1.canvas();
  canvas.clear(ui::kWhite);
  const double size = cellSize();
  const ui::Box whole{cellBox(0, 0).left, cellBox(0, 0).top, cellBox(14, 14).right, cellBox(14, 14).bottom};
  for (int x = 0; x < LogicGrid::kSize; ++x) {
    for (int y = 0; y < LogicGrid::kSize; ++y) {
      if (LogicGrid::used(x, y)) continue;
      canvas.fillRect(cellBox(x, y), ui::Brush(kCover));
      canvas.fillRect(cellBox(x, y), ui::Brush(kCoverLines, ui::BrushStyle::DiagonalCross));
    }
  }
  canvas.pen = {{160, 168, 180}, 1};
  for (int k = 0; k <= LogicGrid::kSize; ++k) {
    if (k % 5 == 0) continue;
    canvas.line(whole.left + k * size, whole.top, whole.left + k * size, whole.bottom);
    canvas.line(whole.left, whole.top + k * size, whole.right, whole.top + k * size);
  }
  canvas.pen = {ui::kBlack, 2};
  for (int k = 0; k <= 15; k += 5) {
    canvas.line(whole.left + k * size, whole.top, whole.left + k * size, whole.bottom);
    canvas.line(whole.left, whole.top + k * size, whole.right, whole.top + k * size);
  }
  canvas.brush = ui::Brush::clear();
  canvas.font = {.name = "Verdana", .bold = true};
  canvas.font.setPixelSize(size * 0.75);
  for (int x = 0; x < LogicGrid::kSize; ++x) {
    for (int y = 0; y < LogicGrid::kSize; ++y) {
      const LogicGrid::Sign sign = logikfeld_.at(x, y);
      if (sign != LogicGrid::Blank) canvas.textRect(cellBox(x, y), sign == LogicGrid::Plus ? "+" : "−");
    }
  }
  if (!puzzle_) return;
  canvas.font = {.name = "Verdana", .size = 8};
  for (int y = 0; y < LogicGrid::kSize; ++y) {
    const ui::Box box = cellBox(y, y);
    canvas.textRect({4, box.top, whole.left - 4, box.bottom}, puzzle_->terms[static_cast<std::size_t>(rowTerm(y))],
                    ui::Anchor::Right);
  }
  canvas.font.angle = 90;
  for (int x = 0; x < LogicGrid::kSize; ++x) {
    const ui::Box box = cellBox(x, 0);
    canvas.textOut({box.center().x, whole.top - 4}, puzzle_->terms[static_cast<std::size_t>(columnTerm(x))],
                   ui::Anchor::Left);
  }
  canvas.font.angle = 0;
  canvas.font.bold = true;
  for (int group = 0; group < 3; ++group) {
    const ui::Box first = cellBox(group * 5, 0), last = cellBox(group * 5 + 4, 0);
    canvas.textRect({first.left, 0, last.right, 18}, puzzle_->terms[static_cast<std::size_t>(20 + group)]);
  }
}

}  // namespace games

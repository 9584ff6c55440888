#include "games/minesweeper/minesweeper_window.h"

#include <array>

#include "platform/format.h"

namespace games {
namespace {

constexpr int kHelpContext = 913;
constexpr int kClockWraps = 1000;
constexpr ui::Color kFieldColor{0, 255, 255};
constexpr ui::Color kSilver{192, 192, 192};
constexpr ui::Color kCoverLight{236, 236, 236};
constexpr ui::Color kCoverDark{128, 128, 128};

/// The colours of the numbers 1 to 8; the 6 is teal, since aqua would vanish on the field.
constexpr std::array<ui::Color, 8> kNumberColors{
    {{0, 0, 255}, {0, 128, 0}, {255, 0, 0}, {0, 0, 128}, {128, 0, 0}, {0, 128, 128}, {0, 0, 0}, {128, 128, 128}}};

/// A covered cell: a raised grey tile.
void drawCover(ui::Canvas& canvas, const ui::Box& box) {
  const double edge = std::max(2.0, box.width() / 10);
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(kCoverDark);
  canvas.rectangle(box);
  canvas.brush = ui::Brush(kCoverLight);
  canvas.polygon({box.topLeft(),
                  {box.right, box.top},
                  {box.right - edge, box.top + edge},
                  {box.left + edge, box.bottom - edge},
                  {box.left, box.bottom}});
  canvas.brush = ui::Brush(kSilver);
  canvas.rectangle(box.inflated(-edge));
}

/// A red flag on a black pole, on a covered cell.
void drawFlag(ui::Canvas& canvas, const ui::Box& box) {
  drawCover(canvas, box);
  const double unit = box.width() / 30;
  const double pole = box.left + 17 * unit;
  canvas.pen = {ui::kBlack, std::max(1.0, 2 * unit)};
  canvas.line(pole, box.top + 6 * unit, pole, box.top + 23 * unit);
  canvas.line(box.left + 10 * unit, box.top + 23 * unit, box.left + 22 * unit, box.top + 23 * unit);
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(ui::kRed);
  canvas.polygon({{pole, box.top + 6 * unit}, {pole, box.top + 16 * unit}, {box.left + 7 * unit, box.top + 11 * unit}});
}

/// A black mine with eight spikes and a white gleam.
void drawMine(ui::Canvas& canvas, const ui::Box& box, ui::Color background) {
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(background);
  canvas.rectangle(box);
  const double unit = box.width() / 30;
  const ui::Vec2 middle = box.center();
  canvas.pen = {ui::kBlack, std::max(1.0, 2 * unit)};
  for (const ui::Vec2 direction : {ui::Vec2{1, 0}, ui::Vec2{0, 1}, ui::Vec2{0.7, 0.7}, ui::Vec2{0.7, -0.7}})
    canvas.line(middle - direction * (11 * unit), middle + direction * (11 * unit));
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(ui::kBlack);
  canvas.circle(middle, 7.5 * unit);
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.circle(middle - ui::Vec2{3, 3} * unit, 2 * unit);
}

/// A mine struck through in red: a flag that stood on a safe cell.
void drawWrongFlag(ui::Canvas& canvas, const ui::Box& box) {
  drawMine(canvas, box, kSilver);
  const ui::Box cross = box.inflated(-box.width() / 6);
  canvas.pen = {ui::kRed, std::max(1.5, box.width() / 10)};
  canvas.line(cross.topLeft(), cross.bottomRight());
  canvas.line({cross.right, cross.top}, {cross.left, cross.bottom});
}

void drawNumber(ui::Canvas& canvas, const ui::Box& box, int number) {
  canvas.font.name = "Tahoma";
  canvas.font.bold = true;
  canvas.font.size = box.width() * 12 / 30;
  canvas.font.color = kNumberColors[number - 1];
  canvas.brush = ui::Brush::clear();
  canvas.textRect(box, std::to_string(number));
}

}  // namespace

TMinensucher::TMinensucher()
    : ToolWindow({.title = "Minensucher  -  Zorvanix", .helpContext = kHelpContext, .size = {536, 660}}) {
  holdsUnsavedWork.add([this] { return MFeld.played() && !field_.over(); });  // won or blown up, it is done
  MFeld.drawCell = [this](ui::Canvas& canvas, base::Cell cell, const ui::Box& box) {
    MFeldDrawCell(canvas, cell, box);
  };
  MFeld.onPick = [this](base::Cell cell, ui::MouseButton button) { MFeldMouseDown(cell, button); };
  MFeld.paintBox().setCursor(ui::Cursor::Hand);
  setEnterAction(replacing([this] { StartClick(); }));
  StartClick();
}

void TMinensucher::StartClick() {
  MFeld.keepPlay();
  Uhr.stop();
  field_ = MineField::random(platform::randomSource());
  seconds_ = 0;
  LabelInfo.setCaption("Die Minensuche beginnt!");
  MFeld.paintBox().setEnabled(true);
  showCounts();
  MFeld.invalidate();
}

void TMinensucher::UhrTimer() {
  seconds_ = (seconds_ + 1) % kClockWraps;
  showCounts();
}

void TMinensucher::showCounts() {
  Label1.setCaption(fmt::format("Minen {}", field_.minesLeft()));
  Label2.setCaption(fmt::format("Zeit {} s", seconds_));
}

void TMinensucher::MFeldMouseDown(base::Cell cell, ui::MouseButton button) {
  if (field_.over()) return;
  if (!Uhr.running()) Uhr.start(1000);
  if (button == ui::MouseButton::Right)
    field_.toggleFlag(cell.column, cell.row);
  else
    field_.uncover(cell.column, cell.row);
  showCounts();
  MFeld.invalidate();
  if (!field_.over()) return;
  Uhr.stop();
  MFeld.paintBox().setEnabled(false);
  LabelInfo.setCaption(field_.won() ? fmt::format("Gewonnen! Alle {} Minen gefunden in {} s.", field_.mines(), seconds_)
                                    : "Leider verloren!");
}

void TMinensucher::MFeldDrawCell(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const {
  const MineCell& mine = field_.at(cell.column, cell.row);
  if (!mine.uncovered) {
    mine.flagged ? drawFlag(canvas, box) : drawCover(canvas, box);
    return;
  }
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(mine.value == 0 ? kSilver : kFieldColor);
  canvas.rectangle(box);
  if (mine.value >= 1 && mine.value <= 8) drawNumber(canvas, box, mine.value);
  if (mine.value == MineCell::kMine) drawMine(canvas, box, kSilver);
  if (mine.value == MineCell::kExploded) drawMine(canvas, box, ui::kRed);
  if (mine.value == MineCell::kWrongFlag) drawWrongFlag(canvas, box);
}

}  // namespace games

#include "topics/explanations/numerals/numerals_window.h"

#include <algorithm>
#include <cmath>

#include "base/globals.h"
#include "base/julian_day.h"
#include "base/output.h"
#include "platform/clock.h"
#include "topics/explanations/numerals/numeral_pictures.h"

namespace topics::explanations {
namespace {

constexpr int kNameWidth = 100;
constexpr double kLargestRow = 38;
constexpr ui::Color kNameBackground{236, 240, 246};
constexpr ui::Color kRule{208, 214, 222};

/// Today as the count of days since 30 December 1899.
int todayAsDays() {
  const platform::DateTime today = platform::now();
  return static_cast<int>(std::lround(base::julianDayAtMidnight(today.year, today.month, today.day) -
                                      base::julianDayAtMidnight(1899, 12, 30)));
}

}  // namespace

Tzahlz::Tzahlz() : ToolWindow({.title = "Zahlzeichen", .helpContext = kHelpContext, .outputSubject = "Zahlzeichen"}) {
  ze1.setRange(0, largestNumeral(base::breitbild));
  setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { draw(canvas, PG1.index()); }));
  PG1.onChange = [this] { (PG1.index() == 0 ? PB1 : PB2).invalidate(); };
  ze1.setValue(todayAsDays());
}

void Tzahlz::draw(ui::Canvas& canvas, int page) {
  canvas.clear(ui::kWhite);
  const auto top = numeralRows(page, 2);
  const auto left = numeralRows(page, 0);
  const auto right = numeralRows(page, 1);
  const int rows = static_cast<int>(top.size() + std::max(left.size(), right.size()));
  const double rowHeight = std::clamp((canvas.height() - 4.0) / rows, 14.0, kLargestRow * 1.6);
  const double width = canvas.width();
  double y = 2;
  for (const auto& row : top) {
    drawRow(canvas, row, {0.0, y, width, y + rowHeight}, rowHeight);
    y += rowHeight;
  }
  for (int column = 0; column < 2; ++column) {
    const auto rowsOfColumn = column == 0 ? left : right;
    const double x = column * width / 2;
    for (size_t i = 0; i < rowsOfColumn.size(); ++i) {
      const double rowTop = y + static_cast<double>(i) * rowHeight;
      drawRow(canvas, rowsOfColumn[i], {x, rowTop, x + width / 2, rowTop + rowHeight}, rowHeight);
    }
  }
}

void Tzahlz::drawRow(ui::Canvas& canvas, const NumeralRow& row, const ui::Box& box, double rowHeight) {
  const auto saved = canvas.save();
  const int n = number();
  const ui::Box name{box.left, box.top, box.left + kNameWidth, box.bottom};
  const ui::Box value{name.right, box.top, box.right, box.bottom};
  canvas.fillRect(name, ui::Brush(kNameBackground));
  canvas.pen = {.color = kRule};
  canvas.line(box.left, box.bottom - 0.5, box.right, box.bottom - 0.5);
  canvas.line(name.right, box.top, name.right, box.bottom);
  canvas.font = {.name = "Verdana", .size = std::min(9.0, rowHeight / 3), .color = ui::theme::kHeading, .bold = true};
  canvas.brush = ui::Brush::clear();
  const int captionWidth = canvas.textWidth(row.caption);
  if (captionWidth > kNameWidth - 10) canvas.font.size *= (kNameWidth - 10.0) / captionWidth;
  canvas.textRect({name.left, name.top, name.right - 6, name.bottom}, row.caption, ui::Anchor::Right);
  canvas.clipTo({value.left + 1, value.top, value.right, value.bottom - 1});
  switch (row.kind) {
    case NumeralKind::Maya: drawMaya(canvas, value, n); return;
    case NumeralKind::Fingers: drawFingers(canvas, value, n); return;
    case NumeralKind::Postcode: drawPostcode(canvas, value, n); return;
    case NumeralKind::Semaphore: drawSemaphore(canvas, value, n); return;
    case NumeralKind::Hieratic: drawHieratic(canvas, value, n); return;
    case NumeralKind::Text: break;
  }
  const std::string text = row.text(n);
  // A long text gets a smaller font, so that it fits its row.
  double size = row.size * rowHeight / kLargestRow;
  canvas.font = {.name = "Noto Sans", .size = size, .color = ui::kBlack};
  const double room = value.right - value.left - 16;
  const int textWidth = canvas.textWidth(text);
  if (textWidth > room) canvas.font.size = std::max(6.0, size * room / textWidth * 0.95);
  canvas.brush = ui::Brush::clear();
  canvas.textRect({value.left + 8, value.top, value.right - 8, value.bottom}, text, ui::Anchor::Left);
}

void Tzahlz::S2C() { Timer1.setInterval(Timer1.interval() == 0 ? 1000 : 0); }

void Tzahlz::Timer1Timer() {
  if (number() < ze1.max())
    ze1.setValue(number() + 1);
  else
    Timer1.setInterval(0);
}

}  // namespace topics::explanations

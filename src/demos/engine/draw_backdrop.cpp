// The paint context's grids and axes.

#include "base/number_text.h"
#include "demos/engine/paint_context.h"

namespace demos {
namespace {

constexpr Color kGridColor = Color::fromRgb(0xE3E8EF);
constexpr Color kFineRule = Color::fromRgb(0xE4F6F8);
constexpr Color kBoldRule = Color::fromRgb(0xB5E3EA);
constexpr Color kAxisColor = Color::fromRgb(0x475263);

/// Crisp lines in both directions, `spacing` apart, one of each passing through `through`.
void rule(ui::Canvas& canvas, Vec2 through, double spacing, const Box& area, Color color) {
  const auto saved = canvas.save();
  canvas.smooth = false;
  canvas.pen = {color};
  for (double x = wrap(through.x, spacing); x <= area.right; x += spacing) canvas.line(x, area.top, x, area.bottom);
  for (double y = wrap(through.y, spacing); y <= area.bottom; y += spacing) {
    if (y > area.top) canvas.line(0, y, area.right, y);
  }
}

/// Calls `mark(position, index, numbered)` for the ticks between `low` and `high`, but not for the one at `zero`.
template <typename Mark>
void forEachTick(double zero, double spacing, double low, double high, double numberRoom, Mark mark) {
  constexpr double kClosestTicks = 5;
  if (!(spacing > 0) || !std::isfinite(zero)) return;
  // The least of 1, 2, 5, 10, 20 … that spreads the ticks so far
  const auto stride = [spacing](double room) {
    for (double decade = 1;; decade *= 10) {
      for (const double digit : {1, 2, 5}) {
        if (digit * decade * spacing > room) return digit * decade;
      }
    }
  };
  const double numberStride = stride(numberRoom);
  const double finest = stride(kClosestTicks);
  const double tickStride = std::fmod(numberStride, finest) == 0 ? finest : numberStride;
  const double first = std::ceil((low - zero) / spacing / tickStride);
  const int count = ui::toPixel(std::floor((high - zero) / spacing / tickStride) - first);
  for (int i = 0; i <= count; ++i) {
    const double index = (first + i) * tickStride;
    if (index != 0) mark(std::round(zero + index * spacing), index, std::fmod(index, numberStride) == 0);
  }
}

}  // namespace

void TZeichenkontext::grid(Vec2 through, double top) {
  rule(*canvas_, shifted(through), kUnit, {0, top, malbreite, malhoehe}, kGridColor);
}

void TZeichenkontext::millimetrePaper(Vec2 through, double top) {
  rule(*canvas_, shifted(through), kUnit / 5, {0, top, malbreite, malhoehe}, kFineRule);
  rule(*canvas_, shifted(through), kUnit, {0, top, malbreite, malhoehe}, kBoldRule);
}

void TZeichenkontext::axes(const AxisCross& cross) {
  const auto saved = canvas_->save();
  const Box room = bounds().inflated(-10);
  const Vec2 zero = cross.origin;
  pen(kAxisColor, kThin).font(kAxisColor);
  arrow({room.left, zero.y}, {room.right, zero.y});
  arrow({zero.x, room.bottom}, {zero.x, room.top});
  textschreiben({room.right, zero.y - 7}, cross.xName, Anchor::BottomRight);
  textschreiben({zero.x + 10, room.top - 2}, cross.yName);
  axisScales(cross);
}

void TZeichenkontext::axisScales(const AxisCross& cross) {
  constexpr double kTick = 3;
  constexpr double kNumberRoom = 20;
  const auto saved = canvas_->save();
  const Box room = bounds().inflated(-14);
  const Vec2 zero = cross.origin;
  pen(kAxisColor, kThin).font(kGray, 8.5);
  const auto markX = [&](double x, double index, bool numbered) {
    linieintversetzt({x, zero.y - kTick}, {x, zero.y + kTick});
    if (numbered) textschreiben({x, zero.y + kTick + 2}, base::zahlzutext2(index * cross.step.x), Anchor::Top);
  };
  const auto markY = [&](double y, double index, bool numbered) {
    linieintversetzt({zero.x - kTick, y}, {zero.x + kTick, y});
    if (numbered) textschreiben({zero.x - kTick - 3, y}, base::zahlzutext2(-index * cross.step.y), Anchor::Right);
  };
  if (cross.step.x != 0) forEachTick(zero.x, cross.spacing.x, room.left, room.right - 14, kNumberRoom, markX);
  if (cross.step.y != 0) forEachTick(zero.y, cross.spacing.y, room.top + 14, room.bottom, kNumberRoom, markY);
}

}  // namespace demos

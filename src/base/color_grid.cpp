#include "base/color_grid.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace base {
namespace {

constexpr int kColumns = 8;
constexpr int kRows = 2;
constexpr int kSwatch = 18;

}  // namespace

const std::array<ui::Color, 16> ColorGrid::kColors = {
    ui::kBlack, ui::kMaroon, ui::kGreen, ui::kOlive,  ui::kNavy, ui::kPurple,  ui::kTeal, ui::kSilver,
    ui::kGray,  ui::kRed,    ui::kLime,  ui::kYellow, ui::kBlue, ui::kFuchsia, ui::kAqua, ui::kWhite};

ColorGrid::ColorGrid(ui::Container& parent, std::string_view caption, int index, ui::Handler onChange,
                     const ui::Options& options)
    : Column(parent, options),
      onChange(std::move(onChange)),
      index_(std::clamp(index, 0, 15)),
      caption_(*this, caption),
      swatches_(
          *this, [this] { paint(); },
          ui::size(kColumns * kSwatch + 1, kRows * kSwatch + 1) | ui::grow(0) | ui::name(caption)) {
  swatches_.onMouseDown = [this](const ui::MouseEvent& mouse) { pick(mouse); };
  swatches_.setCursor(ui::Cursor::Hand);
}

void ColorGrid::setIndex(int index) {
  index = std::clamp(index, 0, 15);
  if (index == index_) return;
  index_ = index;
  swatches_.invalidate();
  if (onChange) onChange();
}

void ColorGrid::paint() {
  ui::Canvas& canvas = swatches_.canvas();
  for (int k = 0; k < kColumns * kRows; ++k) {
    const double x = (k % kColumns) * kSwatch, y = (k / kColumns) * kSwatch;
    canvas.pen = {ui::kGray, 1};
    canvas.brush = ui::Brush(kColors[k]);
    canvas.rectangle(x, y, x + kSwatch + 1, y + kSwatch + 1);
  }
  const double x = (index_ % kColumns) * kSwatch, y = (index_ / kColumns) * kSwatch;
  canvas.brush = ui::Brush::clear();
  canvas.pen = {ui::kBlack, 1};
  canvas.rectangle(x + 1, y + 1, x + kSwatch, y + kSwatch);
  canvas.pen = {ui::kWhite, 1};
  canvas.rectangle(x + 2, y + 2, x + kSwatch - 1, y + kSwatch - 1);
}

void ColorGrid::pick(const ui::MouseEvent& mouse) {
  const int column = mouse.x / kSwatch, row = mouse.y / kSwatch;
  if (mouse.x < 0 || mouse.y < 0 || column >= kColumns || row >= kRows) return;
  setIndex(row * kColumns + column);
}

}  // namespace base

#include "plot/captions.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "plot/options.h"

namespace plot {
namespace {

constexpr int kMargin = 10;
constexpr int kLeastLineHeight = 20;
constexpr int kFirstVisiblePlace = 2;  // the first belongs to the blank term that uses up the colour black
constexpr int kGrabDistance = 10;
constexpr int kClearance = 4;   // between a caption and the numbers of an axis
constexpr int kFrameRoom = 36;  // for the frame's scales, which run where the captions begin
constexpr ui::Color kBackdrop = ui::kWhite.withAlpha(225);

/// A curve may be yellow, but a text in yellow cannot be read.
ui::Color legible(ui::Color color) {
  constexpr double kBrightestText = 125;
  return mix(color, ui::kBlack, 1 - kBrightestText / std::max(color.luminance(), 1));
}

/// How far `block` has to go down to stand below each of the `texts` it meets on its way.
int downPast(const ui::Rect& block, std::vector<ui::Rect> texts) {
  std::ranges::sort(texts, {}, &ui::Rect::top);
  int down = 0;
  for (const ui::Rect& text : texts) {
    if (!block.translated({0, down}).intersected(text).empty()) down = text.bottom - block.top;
  }
  return down;
}

}  // namespace

ui::Point Captions::place(int index) const {
  if (const auto moved = textorte_.find(index); moved != textorte_.end()) return moved->second;
  const int inset = kMargin + (options.frame ? kFrameRoom : 0);
  return {inset, inset + (index - kFirstVisiblePlace) * lineHeight_};
}

std::optional<int> Captions::hit(ui::Point point) const {
  std::optional<int> found;
  for (const Caption& caption : captions_) {
    const ui::Point offset = point - caption.box.topLeft();
    const bool nearCorner = std::abs(offset.x) < kGrabDistance && std::abs(offset.y) < kGrabDistance;
    if (caption.index && (nearCorner || caption.box.contains(point))) found = caption.index;
  }
  return found;
}

void Captions::begin(const ui::Canvas& canvas) {
  captions_.clear();
  lineHeight_ = std::max(kLeastLineHeight, canvas.textHeight() + 2);
}

void Captions::add(const ui::Canvas& canvas, int index, std::string text) {
  if (text.empty()) return;
  while (std::ranges::count(captions_, index, &Caption::index) > 0) ++index;
  addFixed(canvas, place(index), std::move(text));
  captions_.back().index = index;
}

void Captions::addFixed(const ui::Canvas& canvas, ui::Point at, std::string text) {
  if (text.empty()) return;
  const auto box = ui::Rect::fromSize(at.x, at.y, canvas.textWidth(text), canvas.textHeight());
  captions_.push_back({std::nullopt, box, std::move(text), canvas.font.color});
}

void Captions::keepClearOf(const std::vector<ui::Rect>& bands, const std::vector<ui::Rect>& texts, ui::Size picture) {
  const auto placed = [this](const Caption& caption) { return !caption.index || !textorte_.contains(*caption.index); };
  std::optional<ui::Rect> block;
  for (const Caption& caption : captions_) {
    if (!placed(caption)) continue;
    const ui::Rect& box = caption.box.inflated(kClearance);
    block = block ? ui::Rect{std::min(block->left, box.left), std::min(block->top, box.top),
                             std::max(block->right, box.right), std::max(block->bottom, box.bottom)}
                  : box;
  }
  if (!block) return;
  const auto column = [](const ui::Rect& band) { return band.height() > band.width(); };
  ui::Point offset;
  for (const ui::Rect& band : bands) {
    if (block->translated(offset).intersected(band).empty()) continue;
    if (column(band))
      offset.x = band.right - block->left;
    else
      offset.y = band.bottom - block->top;
  }
  if (block->right + offset.x > picture.width) {
    std::vector<ui::Rect> inTheWay = texts;
    std::ranges::copy_if(bands, std::back_inserter(inTheWay), std::not_fn(column));
    offset = {0, downPast(*block, inTheWay)};
    if (block->bottom + offset.y > picture.height) offset = {};
  }
  for (Caption& caption : captions_) {
    if (placed(caption)) caption.box = caption.box.translated(offset);
  }
}

void Captions::draw(ui::Canvas& canvas) const {
  const auto saved = canvas.save();
  canvas.pen = ui::kNoPen;
  canvas.brush = kBackdrop;
  for (const Caption& caption : captions_) {
    const ui::Rect& box = caption.box;
    canvas.roundRect({box.left - 4, box.top - 1, box.right + 4, box.bottom + 1}, 8);
  }
  canvas.brush = ui::Brush::clear();
  for (const Caption& caption : captions_) {
    canvas.font.color = legible(caption.color);
    canvas.textOut(caption.box.topLeft(), caption.text);
  }
}

}  // namespace plot

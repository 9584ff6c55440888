#include "topics/analysis/workbench/frieze_page.h"

#include "base/output.h"
#include "platform/ui/canvas.h"

namespace topics::analysis {
namespace {

constexpr ui::Color kLightYellow{255, 255, 128}, kHandle{255, 0, 0};
constexpr int kSampleWidth = 120, kSampleHeight = 22;

/// The start motif, a quadrilateral without symmetry, around the middle of a page of the given height.
std::vector<ui::Point> startMotif(int height) {
  const int h = height / 2;
  return {{30, h - 50}, {70, h - 50}, {70, h + 50}, {20, h + 50}};
}

void drawCopies(ui::Canvas& canvas, const Frieze& frieze, bool colourful) {
  canvas.pen = ui::Pen{ui::kBlack};
  int c = colourful ? 1 : 0;
  for (const std::vector<ui::Point>& copy : frieze.copies) {
    canvas.brush = colourful ? friezeColour(c) : kLightYellow;
    canvas.polygon(copy);
    if (colourful) c = (c + 1) % 32;
  }
}

}  // namespace

FriezePage::FriezePage(base::PageWindow& window) : WorkbenchPage(window) {
  for (int i = 0; i < std::ssize(fg_); ++i) {
    const auto group = static_cast<FriezeGroup>(i);
    fg_[i] = std::make_unique<ui::RadioButton>(groups_, kFriezeGroupNames[i], i == 0, [this] { PB8.invalidate(); });
    samples_[i] = std::make_unique<ui::PaintBox>(
        groups_, ui::size(kSampleWidth, kSampleHeight) | ui::name(std::string("Beispiel ") += kFriezeGroupNames[i]));
    samples_[i]->onPaint = [this, i, group] { drawSample(samples_[i]->canvas(), group); };
  }
  PB8.onMouseDown = [this](const ui::MouseEvent& event) { PB8MD(event); };
  PB8.onMouseMove = [this](const ui::MouseEvent& event) { PB8MM(event); };
  PB8.onMouseUp = [this](const ui::MouseEvent& event) { PB8MU(event); };
  window.setOutput(base::vectorOutput(PB8, [this](ui::Canvas& canvas) { PB8Paintwmf(canvas); }));
}

FriezeGroup FriezePage::group() const {
  for (int i = 0; i < std::ssize(fg_); ++i) {
    if (fg_[i]->checked()) return static_cast<FriezeGroup>(i);
  }
  return FriezeGroup::p1;
}

Frieze FriezePage::currentFrieze() const {
  return frieze(motif_.points(), group(), PB8.width(),
                CB11.checked() ? std::nullopt : std::optional(ui::Point{Rx7.value(), rx8.value()}));
}

void FriezePage::PB8Paint() {
  if (!motifPlaced_) {
    motif_ = MotifEditor(startMotif(PB8.height()));
    motifPlaced_ = true;
  }
  PB8Paintwmf(PB8.canvas());
}

void FriezePage::PB8Paintwmf(ui::Canvas& canvas) const {
  canvas.clear();
  const Frieze strip = currentFrieze();
  drawCopies(canvas, strip, CB12.checked());
  if (!CB10.checked()) return;
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = kHandle;
  for (const ui::Point p : motif_.points()) canvas.ellipse(p.x - 4, p.y + strip.dy - 4, p.x + 5, p.y + strip.dy + 5);
}

void FriezePage::drawSample(ui::Canvas& canvas, FriezeGroup group) {
  canvas.clear();
  // A small flag, which shows every map that it undergoes. Where the group adds copies mirrored or turned above the
  // strip, which moves down by half a flag, the flag stands lower.
  const bool twoRows = group == FriezeGroup::p2 || group == FriezeGroup::p11m || group == FriezeGroup::p2mm;
  const int top = twoRows ? 8 : 7;
  std::vector<ui::Point> flag = {{2, 0}, {10, 0}, {7, 3}, {10, 6}, {4, 6}, {4, 8}, {2, 8}};
  for (ui::Point& p : flag) p.y += top;
  drawCopies(canvas, frieze(flag, group, canvas.width(), ui::Point{13, 10}), false);
}

void FriezePage::PB8MD(const ui::MouseEvent& event) {
  motif_.mouseDown(event.position(), event.button == ui::MouseButton::Right, currentFrieze().dy);
  PB8.invalidate();
}

void FriezePage::PB8MM(const ui::MouseEvent& event) {
  motif_.mouseMove(event.position(), currentFrieze().dy);
  PB8.invalidate();
}

void FriezePage::PB8MU(const ui::MouseEvent& event) {
  motif_.mouseUp(event.position(), currentFrieze().dy);
  PB8.invalidate();
}

const base::PageRegistration<FriezePage> registration(
    {.program = Tfphase::kProgram, .page = 10, .title = "Fries-Gruppen", .helpContext = 820});

}  // namespace topics::analysis

#include "topics/explanations/fourteen_topics/structures_page.h"

#include <algorithm>
#include <array>

#include "base/output.h"
#include "base/resources.h"
#include "platform/ui/canvas.h"

namespace topics::explanations {
namespace {

constexpr ui::Color kBondBlue{0, 0, 255};
/// The structures begin 30 pixels from the left edge; the texts end 20 pixels from the right edge.
constexpr int kLeft = 30, kRightMargin = 20;

/// The factor by which a structure drawn from `left` must shrink to end before `right`: 1 if it fits.
double fitFactor(const ui::Canvas& canvas, const StructureDrawing& drawing, double left, double right) {
  double end = left;
  for (const auto& [from, to] : drawing.strokes) end = std::max({end, from.x, to.x});
  for (const StructureDrawing::Ring& ring : drawing.rings)
    for (ui::Vec2 corner : ring.corners) end = std::max(end, corner.x);
  for (const StructureDrawing::Letter& letter : drawing.letters)
    end = std::max(end, letter.at.x + canvas.textWidth(letter.text));
  return end <= right ? 1 : std::max(right - left, 1.0) / (end - left);
}

/// Draws the structure shrunk by `factor` about `origin`, its letters in a font as much smaller.
void drawStructure(ui::Canvas& canvas, const StructureDrawing& drawing, ui::Vec2 origin, double factor) {
  const auto at = [&](ui::Vec2 p) { return origin + (p - origin) * factor; };
  for (const auto& [from, to] : drawing.strokes) canvas.line(at(from), at(to));
  for (const StructureDrawing::Ring& ring : drawing.rings) {
    std::array<ui::Vec2, 6> corners;
    std::transform(ring.corners.begin(), ring.corners.end(), corners.begin(), at);
    canvas.polygon(corners);
    canvas.ellipse(at(ring.centre), ring.radius * factor, ring.radius * factor);
  }
  const double points = canvas.font.size;
  canvas.font.size = points * factor;
  for (const StructureDrawing::Letter& letter : drawing.letters) canvas.textOut(at(letter.at), letter.text);
  canvas.font.size = points;
}

}  // namespace

StructuresPage::StructuresPage(base::PageWindow& window)
    : TopicPage(window), compounds_(compoundTable(base::textlisteladen("strukturformeln"))) {
  std::vector<std::string> names;
  for (const Compound& compound : compounds_) names.push_back(compound.name);
  sLb3.setItems(names);
  sListBox2.setItems(names);
  sLb3.onClick = [this] { PaintBox1.invalidate(); };
  sListBox2.onClick = [this] { PaintBox1.invalidate(); };
  window.setOutput(base::outputOf(PaintBox1));
  onRepaint = [this] { PaintBox1.invalidate(); };
  sLb3.setIndex(0);
  sListBox2.setIndex(1);
}

void StructuresPage::PaintBox1Paint() {
  ui::Canvas& canvas = PaintBox1.canvas();
  canvas.clear(ui::kWhite);
  canvas.font = ui::Font{.size = 10};
  canvas.brush = ui::Brush::clear();
  const int half = (canvas.height() - 100) / 2;
  drawCompound(canvas, sLb3, 50, 20);
  drawCompound(canvas, sListBox2, half + 50, half + 20);
}

void StructuresPage::drawCompound(ui::Canvas& canvas, const ui::ListBox& list, int y0, int textTop) const {
  const Compound* compound = list.index() < 0 ? nullptr : findCompound(compounds_, list.currentItem());
  if (!compound) return;
  canvas.pen = {kBondBlue, 2};
  const ui::Vec2 origin(kLeft, y0);
  const StructureDrawing drawing = structureOf(compound->formula, origin);
  // In a narrow window a long chain shrinks rather than run off the picture.
  drawStructure(canvas, drawing, origin, fitFactor(canvas, drawing, kLeft, canvas.width() - kRightMargin));
  const int right = canvas.width() - kRightMargin;
  canvas.textOut(right, textTop, shownFormula(compound->formula), ui::Anchor::TopRight);
  canvas.textOut(right, textTop + 20, compound->name, ui::Anchor::TopRight);
}

const base::PageRegistration<StructuresPage> registration(
    {.program = Tphyf2::kProgram, .page = 9, .title = "Strukturformeln", .helpContext = 263});

}  // namespace topics::explanations

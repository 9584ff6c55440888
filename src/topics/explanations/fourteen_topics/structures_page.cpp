#include "topics/explanations/fourteen_topics/structures_page.h"

#include "base/output.h"
#include "base/resources.h"
#include "platform/ui/canvas.h"

namespace topics::explanations {
namespace {

constexpr ui::Color kBondBlue{0, 0, 255};
/// The structures begin 30 pixels from the left edge; the texts end 20 pixels from the right edge.
constexpr int kLeft = 30, kRightMargin = 20;

void drawStructure(ui::Canvas& canvas, const StructureDrawing& drawing) {
  for (const auto& [from, to] : drawing.strokes) canvas.line(from, to);
  for (const StructureDrawing::Ring& ring : drawing.rings) {
    canvas.polygon(ring.corners);
    canvas.ellipse(ring.centre, ring.radius, ring.radius);
  }
  for (const StructureDrawing::Letter& letter : drawing.letters) canvas.textOut(letter.at, letter.text);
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
  drawStructure(canvas, structureOf(compound->formula, {kLeft, y0}));
  const int right = canvas.width() - kRightMargin;
  canvas.textOut(right, textTop, shownFormula(compound->formula), ui::Anchor::TopRight);
  canvas.textOut(right, textTop + 20, compound->name, ui::Anchor::TopRight);
}

const base::PageRegistration<StructuresPage> registration(
    {.program = Tphyf2::kProgram, .page = 9, .title = "Strukturformeln", .helpContext = 263});

}  // namespace topics::explanations

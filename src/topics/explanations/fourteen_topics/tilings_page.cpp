#include "topics/explanations/fourteen_topics/tilings_page.h"

#include <cmath>

#include "base/output.h"
#include "platform/ui/canvas.h"
#include "topics/explanations/fourteen_topics/tilings.h"

namespace topics::explanations {
namespace {

constexpr int kFirstEdge = 40, kEdgeStep = 10;
constexpr int kHexagonal = 2, kPentagonal = 16;

ui::Color colourOf(TilePaint paint) {
  switch (paint) {
    case TilePaint::Colour1: return farbe1;
    case TilePaint::Colour2: return farbe2;
    case TilePaint::Colour3: return farbe3;
    case TilePaint::Colour4: return farbe4;
    case TilePaint::Partner1: return partnerColour(farbe1);
    case TilePaint::Partner2: return partnerColour(farbe2);
    case TilePaint::Partner3: return partnerColour(farbe3);
  }
  return farbe1;
}

}  // namespace

TilingsPage::TilingsPage(base::PageWindow& window) : TopicPage(window) {
  std::vector<std::string> items;
  for (const TilingEntry& entry : tilingEntries())
    items.push_back(std::string(entry.configuration) + "\t" + std::string(entry.name));
  lip1.setItems(items);
  lip1.setTabWidth(80);
  lip1.setIndex(0);
  lip1.onClick = [this] { pa1.invalidate(); };
  pa1.apply(ui::dockClient());
  zoomIn = [] { kantenlaenge += kEdgeStep; };
  zoomOut = [] {
    kantenlaenge -= kEdgeStep;
    if (kantenlaenge <= 0) kantenlaenge = kEdgeStep;
  };
  zoomReset = [] { kantenlaenge = kFirstEdge; };
  onRepaint = [this] { pa1.invalidate(); };
  window.setOutput(base::vectorOutput(pa1, [this](ui::Canvas& canvas) { pazeichnen(canvas); }));
}

void TilingsPage::pazeichnen(ui::Canvas& canvas) const {
  const int item = std::max(lip1.index(), 0);
  canvas.pen = {ui::kBlack};
  if (item != kPentagonal) {
    canvas.brush = item == kHexagonal ? farbe2 : farbe1;
    canvas.rectangle(-1, -1, canvas.width() + 1, canvas.height() + 1);
  }
  for (const Tile& tile : tiling(item, kantenlaenge, canvas.size())) {
    std::vector<ui::Vec2> corners;
    for (const ui::Vec2& c : tile.corners) corners.push_back({std::round(c.x), std::round(c.y)});
    if (tile.line) {
      canvas.polyline(corners);
    } else {
      canvas.brush = colourOf(tile.paint);
      canvas.polygon(corners);
    }
  }
}

const base::PageRegistration<TilingsPage> registration(
    {.program = Tphyf2::kProgram, .page = 0, .title = "Parkettierung", .helpContext = 488});

}  // namespace topics::explanations

#include "pages/link_icons.h"

#include "platform/ui/panels.h"

namespace pages {
namespace {

void drawMotif(ui::Canvas& canvas, LinkKind kind) {
  switch (kind) {
    case LinkKind::Plot: canvas.bezier({3, 12}, {8, -7}, {9, 24}, {14, 5}); break;
    case LinkKind::Formula:
      for (const int y : {6, 11}) canvas.line(4, y, 13, y);
      break;
    case LinkKind::Table:
      for (const int y : {5, 9, 13}) canvas.line(3, y, 14, y);
      canvas.line(7, 3, 7, 14);
      break;
    case LinkKind::Picture:
      canvas.polygon({{3.5, 13}, {7, 7}, {10, 11}, {11.5, 9.5}, {13.5, 13}});
      canvas.circle({12, 5}, 0.8);
      break;
    case LinkKind::Animation: canvas.polygon({{6, 4.5}, {13, 8.5}, {6, 12.5}}); break;
    case LinkKind::NextPage: canvas.polyline({{7, 4}, {11.5, 8.5}, {7, 13}}); break;
    case LinkKind::PreviousPage: canvas.polyline({{10, 4}, {5.5, 8.5}, {10, 13}}); break;
    default: break;
  }
}

}  // namespace

void drawLinkIcon(ui::Canvas& canvas, LinkKind kind, ui::Vec2 topLeft) {
  const auto saved = canvas.save();
  canvas.translate(ui::toPoint(topLeft));
  canvas.smooth = true;
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::theme::kAccent;
  canvas.roundRect({0, 0, kLinkIconSize, kLinkIconSize}, 7);
  canvas.pen = {ui::kWhite, 1.4};
  canvas.brush = ui::kWhite;
  drawMotif(canvas, kind);
}

}  // namespace pages

#include "ants/landmarks.h"

#include "ants/ant.h"
#include "platform/ui/bitmap.h"

namespace ants {
namespace {

void drawDisc(ui::Canvas& canvas, Vec2 center, double radius, const ui::Brush& brush) {
  const auto saved = canvas.save();
  canvas.smooth = true;
  canvas.pen = ui::kNoPen;
  canvas.brush = brush;
  canvas.circle(center, radius);
}

}  // namespace

void TObstaculo::Draw(ui::Canvas& canvas) const { canvas.draw(position() - Vec2{radius, radius}, picture_); }
void TObstaculo::beSensedBy(THormiguita& ant) { ant.AvoidObstacle(*this); }

void TComida::Draw(ui::Canvas& canvas) const {
  drawDisc(canvas, position() + Vec2{1.5, 1.5}, radius, ui::kBlack.withAlpha(70));
  drawDisc(canvas, position(), radius, ui::kWhite);
}
void TComida::beSensedBy(THormiguita& ant) { ant.VisitFood(*this); }

void TCueva::Draw(ui::Canvas& canvas) const {
  drawDisc(canvas, position(), radius, ui::kGray);
  drawDisc(canvas, position() + Vec2{0.5, 0.5}, radius - 3, ui::kBlack);
}
void TCueva::beSensedBy(THormiguita& ant) { ant.VisitNest(*this); }

}  // namespace ants

#include "puzzles/rally/rally_window.h"

#include <cmath>

#include "base/output.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"

namespace puzzles {
namespace {

constexpr int kHelpContext = 461;
constexpr ui::Color kTrack{128, 128, 0};
constexpr int kFrameMilliseconds = 50;

ui::Color colourOf(RallyColour colour) {
  switch (colour) {
    case RallyColour::Yellow: return {255, 255, 0};
    case RallyColour::Blue: return {0, 0, 255};
    case RallyColour::Red: return {255, 0, 0};
  }
  return ui::kBlack;
}

ui::Box around(int x, int y, int radius) {
  return {static_cast<double>(x - radius), static_cast<double>(y - radius), static_cast<double>(x + radius),
          static_cast<double>(y + radius)};
}

ui::Vec2 at(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }

}  // namespace

Tfrally::Tfrally()
    : ToolWindow({.title = "Rally",
                  .helpContext = kHelpContext,
                  .outputMenu = "Abbildung",
                  .closeCaption = "Programm beenden"}) {
  setOutput(base::outputOf(Im1));
  // Moves that have neither been reset nor led to the blue square.
  holdsUnsavedWork.add([this] { return rings_ != RallyRings() && !rings_.squareIsBlue(); });
  farbenzuruecksetzen();
}

void Tfrally::farbenzuruecksetzen() {
  rings_ = RallyRings();
  zugzahl_ = 0;
  L1.setCaption("0");
}

void Tfrally::ResetBtnClick() {
  if (turning_) return;
  farbenzuruecksetzen();
  kugelnzeichnen(RallyRing::Vertical, 0);
  kugelnzeichnen(RallyRing::Horizontal, 0);
}

void Tfrally::move(RallyRing ring, bool clockwise) {
  if (turning_) return;
  turning_ = ring;
  for (int k = 0; k < rx1.value(); ++k) {
    if (!ringdrehen(ring, clockwise)) break;
  }
  rings_.matchCrossings(ring);
  turning_.reset();
  L1.setCaption(std::to_string(++zugzahl_));
}

bool Tfrally::ringdrehen(RallyRing ring, bool clockwise) {
  if (clockwise) {
    if (!frame(ring, 1, true) || !frame(ring, 2, true)) {
      rings_.shift(ring, true);
      return false;
    }
    rings_.shift(ring, true);
    return frame(ring, 0, false);
  }
  // Anticlockwise the colours move first and the balls slide back from their next places.
  rings_.shift(ring, false);
  return frame(ring, 2, true) && frame(ring, 1, true) && frame(ring, 0, true);
}

bool Tfrally::frame(RallyRing ring, int stage, bool pause) {
  kugelnzeichnen(ring, stage);
  if (!ui::processMessagesNow()) return false;
  return !pause || ui::wait(kFrameMilliseconds);
}

void Tfrally::kugelnzeichnen(RallyRing ring, int stage) {
  ui::Canvas& canvas = Im1.canvas();
  auto& drawn = drawn_[static_cast<std::size_t>(ring)];
  canvas.pen = {kTrack, 1};
  canvas.brush = ui::Brush(kTrack);
  for (const ui::Box& box : drawn) canvas.ellipse(box);
  canvas.pen = {ui::kBlack, 1};
  for (int place = 1; place <= kRallyPlaces; ++place) {
    const ui::Box& box = geometry_.box(ring, place, stage);
    canvas.brush = ui::Brush(colourOf(rings_.at(ring, place)));
    canvas.ellipse(box);
    drawn[static_cast<std::size_t>(place - 1)] = box;
  }
}

void Tfrally::rallyzeichnen() {
  ui::Canvas& canvas = Im1.canvas();
  const ui::Size size = Im1.size();
  geometry_ = rallyGeometry(size.width, size.height);
  const int cx = geometry_.cx, cy = geometry_.cy, u = geometry_.u;
  canvas.pen = {ui::kWhite, 1};
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.rectangle(-1, -1, size.width + 1, size.height + 1);
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush(ui::kBlack);
  canvas.rectangle(cx - 2 * u, cy - 2 * u, cx + 2 * u, cy + 2 * u);
  for (const RallyCurve& curve : kRallyCurves) bogenzeichnen(canvas, curve);
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush(ui::kBlack);
  canvas.floodFill({cx, cy - 9 * u - 2}, ui::kWhite, ui::FillMode::Surface);
  canvas.brush = ui::Brush(kTrack);
  canvas.floodFill({cx - 2 * u - 1, cy - 2 * u - 1}, ui::kWhite, ui::FillMode::Surface);
  for (const RallyRing ring : {RallyRing::Vertical, RallyRing::Horizontal}) {
    for (int place = 1; place <= kRallyPlaces; ++place) {
      drawn_[static_cast<std::size_t>(ring)][static_cast<std::size_t>(place - 1)] = geometry_.box(ring, place, 0);
    }
  }
  // A track that is turning is drawn last, since its balls on the crossings are the ones that count.
  const RallyRing last = turning_.value_or(RallyRing::Horizontal);
  kugelnzeichnen(last == RallyRing::Horizontal ? RallyRing::Vertical : RallyRing::Horizontal, 0);
  kugelnzeichnen(last, 0);
}

void Tfrally::bogenzeichnen(ui::Canvas& canvas, const RallyCurve& curve) const {
  const int u = geometry_.u;
  const int x = geometry_.cx + curve.dx * u, y = geometry_.cy + curve.dy * u;
  const double a = curve.startAngle;
  const int c = static_cast<int>(std::nearbyint(u * std::cos(a))),
            s = static_cast<int>(std::nearbyint(u * std::sin(a)));
  canvas.pen = {ui::kBlack, 2};
  // The half of each circle on the balls' side, counter-clockwise on the screen.
  const auto halfCircle = [&](int radius) {
    const int k = radius / u;
    canvas.arc(around(x, y, radius), at(x - k * c, y - k * s), at(x + k * c, y + k * s));
  };
  halfCircle(2 * u);
  canvas.brush = ui::Brush(ui::kBlack);
  // A bar across the open side of the half circle closes it, so that the fill stays inside.
  canvas.rectangle(x - 2 * c, y - 2 * s, x + 2 * c + s, y + 2 * s - c);
  canvas.floodFill(
      {x - static_cast<int>(std::nearbyint(2 * std::sin(a))), y + static_cast<int>(std::nearbyint(2 * std::cos(a)))},
      ui::kWhite, ui::FillMode::Surface);
  halfCircle(4 * u);
  canvas.line(at(x - 4 * c, y - 4 * s), at(x - 4 * c + s, y - 4 * s - c));
  canvas.line(at(x + 4 * c, y + 4 * s), at(x + 4 * c + s, y + 4 * s - c));
  halfCircle(5 * u);
}

}  // namespace puzzles

#include "topics/simulations/ripples/ripple_window.h"

#include <algorithm>

#include "base/pictures.h"

namespace topics::simulations {
namespace {

constexpr int kDropHeight = 16;
constexpr int kMargin = 8;

}  // namespace

TFRipple::TFRipple() : ToolWindow({.title = "Wasserwellen", .helpContext = kHelpContext, .size = {880, 600}}) {
  I2.onMouseDown = [this](const ui::MouseEvent& event) {
    mausgedrueckt = true;
    tropfen(event.position());
  };
  I2.onMouseMove = [this](const ui::MouseEvent& event) {
    if (mausgedrueckt) tropfen(event.position());
  };
  I2.onMouseUp = [this](const ui::MouseEvent&) { mausgedrueckt = false; };
  setOutput(base::outputOf(I2));
  setEnterAction([this] { B1Click(); });
  grundbildladen();
  // The water is not calm at first: two drops whose rings meet.
  tank_.drop(90, 110, Rx1.value(), kDropHeight);
  tank_.drop(170, 150, Rx1.value(), kDropHeight);
  for (int i = 0; i < 30; ++i) tank_.step(float(Rx2.value()) / 1000, obstacle());
  tank_.render(grundbild, frame_, obstacle());
}

void TFRipple::grundbildladen() {
  ui::Bitmap picture = base::nivratjpegladen(CB1.checked() ? "s04" : "s03");
  if (picture.width() != RippleTank::kSide || picture.height() != RippleTank::kSide)
    picture = picture.scaled(RippleTank::kSide, RippleTank::kSide);
  grundbild = std::move(picture);
}

void TFRipple::B1Click() {
  tank_.clear();
  tank_.render(grundbild, frame_, obstacle());
  I2.invalidate();
}

void TFRipple::TimerTimer() {
  tank_.step(float(Rx2.value()) / 1000, obstacle());
  tank_.render(grundbild, frame_, obstacle());
  I2.invalidate();
}

RippleObstacle TFRipple::obstacle() const {
  if (R2.checked()) return RippleObstacle::Square;
  if (R3.checked()) return RippleObstacle::Slit;
  return RippleObstacle::None;
}

ui::Rect TFRipple::pictureArea() const {
  const int room = std::min(I2.width(), I2.height()) - 2 * kMargin;
  // Whole multiples of the cells where there is room for two or more, so that every cell is a square of pixels.
  const int side = room >= 2 * RippleTank::kSide ? room / RippleTank::kSide * RippleTank::kSide : std::max(room, 1);
  return ui::Rect::fromSize((I2.width() - side) / 2, (I2.height() - side) / 2, side, side);
}

void TFRipple::paint() {
  ui::Canvas& canvas = I2.canvas();
  const ui::Rect area = pictureArea();
  canvas.stretchDraw({area.left, area.top, area.right, area.bottom}, frame_);
}

void TFRipple::tropfen(ui::Point at) {
  const ui::Rect area = pictureArea();
  if (at.x < area.left || at.y < area.top || at.x >= area.right || at.y >= area.bottom) return;
  tank_.drop((at.x - area.left) * RippleTank::kSide / area.width(),
             (at.y - area.top) * RippleTank::kSide / area.height(), Rx1.value(), kDropHeight);
}

}  // namespace topics::simulations

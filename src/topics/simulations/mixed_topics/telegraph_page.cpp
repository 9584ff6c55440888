#include "topics/simulations/mixed_topics/telegraph_page.h"

#include <cmath>
#include <numbers>

#include "base/list_loaders.h"
#include "base/output.h"
#include "base/resources.h"
#include "base/wait.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

namespace {

constexpr ui::Color kJoint{128, 0, 0};
constexpr int kStepMilliseconds = 3;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Dark wood with grain, the texture of the bars.
ui::Bitmap barTexture() {
  ui::Bitmap picture(32, 32, ui::Color{70, 45, 25});
  ui::Canvas& canvas = picture.canvas();
  for (int y = 0; y < 32; y += 4) {
    canvas.pen = ui::Pen{ui::Color{95, 62, 35}};
    canvas.line(0, y + (y / 4) % 2, 32, y + 1 - (y / 4) % 2);
  }
  return picture;
}

// Light weathered planks, the texture of mast and platform.
ui::Bitmap mastTexture() {
  ui::Bitmap picture(24, 24, ui::Color{160, 120, 80});
  ui::Canvas& canvas = picture.canvas();
  canvas.pen = ui::Pen{ui::Color{120, 85, 50}};
  canvas.line(0, 0, 0, 24);
  canvas.line(12, 0, 12, 24);
  canvas.pen = ui::Pen{ui::Color{185, 145, 100}};
  canvas.line(5, 0, 5, 24);
  canvas.line(18, 0, 18, 24);
  return picture;
}

// The tower, 240 by 320 pixels: a stone tower with a door and a window on a hill, on white.
ui::Bitmap towerPicture() {
  ui::Bitmap picture(240, 320, ui::kWhite);
  ui::Canvas& canvas = picture.canvas();
  canvas.pen = ui::Pen{ui::Color{90, 140, 60}};
  canvas.brush = ui::Brush(ui::Color{120, 180, 80});
  canvas.ellipse(-60, 280, 300, 400);
  canvas.pen = ui::Pen{ui::Color::gray(90)};
  canvas.brush = ui::Brush(ui::Color::gray(175));
  canvas.rectangle(70, 90, 170, 300);
  canvas.pen = ui::Pen{ui::Color::gray(130)};
  for (int y = 100; y < 300; y += 14) {
    canvas.line(71, y, 169, y);
    for (int x = 70 + (y / 14 % 2) * 12; x < 170; x += 24) canvas.line(x, y, x, y + 14);
  }
  canvas.pen = ui::Pen{ui::Color{80, 50, 30}};
  canvas.brush = ui::Brush(ui::Color{110, 70, 40});
  canvas.roundRect({105, 245, 135, 300}, 14);
  canvas.brush = ui::Brush(ui::Color{60, 80, 110});
  canvas.rectangle(108, 150, 132, 180);
  canvas.brush = ui::Brush(ui::Color{150, 60, 40});
  canvas.polygon({{60, 92}, {120, 60}, {180, 92}});
  return picture;
}

}  // namespace

TelegraphPage::TelegraphPage(base::PageWindow& window)
    : Page(window), bars_(barTexture()), mast_(mastTexture()), tower_(towerPicture()) {
  table_ = base::textlisteladen("telegr");
  base::textlisteinmemo(Me8, "toeten");
  Timer1.setInterval(1500);
  Timer1.setEnabled(false);
  window.setOutput(base::outputOf(PB13));
  PBz.onMouseDown = [this](const ui::MouseEvent& event) { PBzMD(event); };
  PBz.setCursor(ui::Cursor::Hand);
  onEnter = [this] { B13C(); };
  // The window opens with the first character of the alphabet set.
  zeichen_ = 'A';
  shown_ = previous_ = winkelholen(table_, 'A');
}

void TelegraphPage::PB13P() {
  ui::Canvas& canvas = PB13.canvas();
  const int w = PB13.width(), h = PB13.height();
  const int iw = tower_.width(), ih = tower_.height();
  const ui::Vec2 pivot{static_cast<double>((w - iw) / 2 + iw), static_cast<double>(h / 3 + 20)};
  canvas.draw(0, h * 11 / 12 - ih, tower_);
  canvas.pen = ui::Pen{ui::Color{80, 50, 30}};
  canvas.brush = ui::Brush::tiled(mast_);
  canvas.rectangle(pivot.x / 2, h * 11 / 12 - 20, pivot.x / 2 + pivot.x, h * 11 / 12);
  canvas.rectangle(pivot.x - 10, h / 3, pivot.x + 11, h * 11 / 12 - 19);
  armezeichnen(canvas, pivot, h / 4, h / 7);
  canvas.brush = ui::Brush(kJoint);
  canvas.ellipse(pivot.x - 4, pivot.y + 4, pivot.x + 5, pivot.y - 5);
  canvas.brush = ui::Brush::clear();
  canvas.font = ui::Font{.name = "Verdana", .size = 64};
  canvas.textOut(pivot.x + 25, h * 10 / 12 - 60, std::string(1, zeichen_));
}

// The regulator turns about the pivot; each indicator hangs at one of its ends.
void TelegraphPage::armezeichnen(ui::Canvas& canvas, ui::Vec2 pivot, double half, double arm) const {
  const ui::Vec2 end{std::cos(radians(shown_.regler)) * half, std::sin(radians(shown_.regler)) * half};
  armzeichnen(canvas, pivot, end, -end);
  armzeichnen(canvas, pivot, end,
              {end.x + std::cos(radians(shown_.links)) * arm, end.y - std::sin(radians(shown_.links)) * arm});
  armzeichnen(canvas, pivot, -end,
              {-end.x + std::cos(radians(shown_.rechts)) * arm, -end.y - std::sin(radians(shown_.rechts)) * arm});
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = ui::Brush(kJoint);
  for (const ui::Vec2 joint : {end, -end}) {
    const double x = std::nearbyint(pivot.x + joint.x), y = std::nearbyint(pivot.y - joint.y);
    canvas.ellipse(x - 4, y + 4, x + 5, y - 5);
  }
}

// A bar 20 pixels wide that reaches 20 pixels beyond both its ends; points relative to the pivot, y up.
void TelegraphPage::armzeichnen(ui::Canvas& canvas, ui::Vec2 pivot, ui::Vec2 from, ui::Vec2 to) const {
  const double theta = std::atan2(from.y - to.y, to.x - from.x);
  const double length = std::hypot(to.x - from.x, from.y - to.y);
  std::vector<ui::Vec2> corners;
  for (const ui::Vec2 c :
       {ui::Vec2{-20, -10}, ui::Vec2{-20, 10}, ui::Vec2{length + 20, 10}, ui::Vec2{length + 20, -10}})
    corners.push_back({std::nearbyint(pivot.x + from.x + c.x * std::cos(theta) + c.y * std::sin(theta)),
                       std::nearbyint(pivot.y - from.y + c.x * std::sin(theta) - c.y * std::cos(theta))});
  canvas.pen = ui::Pen{ui::Color{40, 25, 10}};
  canvas.brush = ui::Brush::tiled(bars_);
  canvas.polygon(corners);
}

void TelegraphPage::PBzP() {
  ui::Canvas& canvas = PBz.canvas();
  canvas.font = ui::Font{.name = "Verdana", .size = 12};
  canvas.pen = ui::Pen{ui::Color::gray(128)};
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      const ui::Box cell{30.0 * c, 30.0 * r, 30.0 * c + 31, 30.0 * r + 31};
      canvas.brush = ui::Brush(ui::Color::gray(240));
      canvas.rectangle(cell);
      canvas.brush = ui::Brush::clear();
      canvas.textRect(cell, std::string(1, kTelegraphCharacters[6 * r + c]));
    }
  }
}

void TelegraphPage::PBzMD(const ui::MouseEvent& event) {
  Timer1.setEnabled(false);
  B13.setCaption("Nachricht anzeigen");
  if (event.x < 0 || event.y < 0) return;
  const int n = event.x / 30 + 6 * (event.y / 30);
  show(n < static_cast<int>(kTelegraphCharacters.size()) ? kTelegraphCharacters[n] : ' ');
}

void TelegraphPage::T1Timer() {
  if (turning_) return;  // the next tick sends on
  const std::string message = telegraphMessage(Me8.text());
  if (message.empty()) {
    B13C();
    return;
  }
  ++position_;
  if (position_ > static_cast<int>(message.size())) position_ = 1;
  show(message[position_ - 1]);
}

void TelegraphPage::B13C() {
  position_ = 0;
  const bool sending = !Timer1.enabled();
  Timer1.setEnabled(sending);
  B13.setCaption(sending ? "Abbruch" : "Nachricht anzeigen");
}

void TelegraphPage::show(char c) {
  if (turning_) {
    pending_ = c;
    return;
  }
  zeichen_ = c;
  const TelegraphAngles target = winkelholen(table_, c);
  turning_ = true;
  shown_ = previous_;
  bool alive =
      turn(shown_.regler, target.regler) && turn(shown_.links, target.links) && turn(shown_.rechts, target.rechts);
  turning_ = false;
  if (!alive) return;
  shown_ = target;
  previous_ = shown_;
  PB13.invalidate();
  if (pending_) {
    const char next = *pending_;
    pending_.reset();
    show(next);
  }
}

bool TelegraphPage::turn(int& angle, int target) {
  for (const int step : turnSteps(angle, target)) {
    angle = step;
    PB13.repaint();
    if (!base::warten(kStepMilliseconds)) return false;
  }
  angle = target;
  return true;
}

const base::PageRegistration<TelegraphPage> registration(
    {.program = Tpformx11::kProgram, .page = Tpformx11::kTelegraph, .title = "Chappe-Telegraph", .helpContext = 883});

}  // namespace topics::simulations

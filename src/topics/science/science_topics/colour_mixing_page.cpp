#include "topics/science/science_topics/colour_mixing_page.h"

#include <cmath>
#include <numbers>

#include "base/output.h"
#include "platform/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/science/science_topics/colour_mixing.h"
#include "topics/science/science_topics/science_window.h"

namespace topics::science {
namespace {

/// The two diagrams are drawn at this size and made smaller for a small window.
constexpr ui::Size kDiagrams{680, 310};
/// The ring's inner and outer radius, and the room that the ring picture needs.
constexpr int kInner = 90, kOuter = 124, kRingRoom = 252;

struct Circle {
  int left, top;
  ui::Point label;
};
constexpr Circle kCircles[] = {{90, 70, {70, 80}}, {180, 70, {330, 80}}, {135, 150, {145, 285}}};

/// Where each region is filled: the colour number and the seed, for the additive and the subtractive diagram.
struct Region {
  int colour;
  ui::Point seed;
};
constexpr Region kAdditive[] = {{1, {165, 145}}, {2, {255, 145}}, {3, {210, 225}}, {4, {210, 145}},
                                {6, {235, 185}}, {5, {185, 185}}, {7, {210, 195}}};
constexpr Region kSubtractive[] = {{1, {495, 145}},  {2, {585, 145}}, {3, {540, 225}}, {8, {540, 145}},
                                   {10, {565, 185}}, {9, {515, 185}}, {11, {540, 195}}};

}  // namespace

ColourMixingPage::ColourMixingPage(base::PageWindow& window) : Page(window) {
  PB17.onMouseDown = [this](const ui::MouseEvent& mouse) { square(mouse); };
  PB17.onMouseMove = [this](const ui::MouseEvent& mouse) { PB17MM(mouse); };
  xP2.onResize = [this] { xP2R(); };
  window.setOutput(base::outputOf(px6));
}

ui::Color ColourMixingPage::colour(int i) const {
  return {channels_[3 * (i - 1)]->value(), channels_[3 * (i - 1) + 1]->value(), channels_[3 * (i - 1) + 2]->value()};
}

void ColourMixingPage::xP2R() {
  // Half for each, but the ring keeps the room it needs while the diagrams can be made smaller.
  const int h = xP2.height();
  xP3.setHeight(std::max(60, std::min(h / 2, h - kRingRoom)));
}

ui::Bitmap ColourMixingPage::mixingDiagrams() const {
  ui::Bitmap picture(kDiagrams);
  ui::Canvas& canvas = picture.canvas();
  canvas.font = ui::Font{.size = 16, .bold = true};
  canvas.brush = ui::Brush::clear();
  canvas.textOut(160, 10, "additiv");
  canvas.textOut(465, 10, "subtraktiv");
  canvas.pen = ui::Pen{ui::kBlack};
  for (const int o : {0, 330}) {
    for (int i = 0; i < 3; ++i) {
      const Circle& circle = kCircles[i];
      canvas.ellipse(o + circle.left, circle.top, o + circle.left + 151, circle.top + 151);
      canvas.textOut(o + circle.label.x, circle.label.y, std::to_string(i + 1));
    }
  }
  const std::array<ui::Color, 12> colours = mixedColours(colour(1), colour(2), colour(3));
  for (const auto* regions : {&kAdditive, &kSubtractive}) {
    for (const Region& region : *regions) {
      canvas.brush = colours[region.colour];
      canvas.floodFill(region.seed, ui::kBlack, ui::FillMode::Border);
    }
  }
  return picture;
}

void ColourMixingPage::px6Paint() {
  const ui::Bitmap picture = mixingDiagrams();
  ui::Canvas& canvas = px6.canvas();
  const double scale = std::min({1.0, double(px6.width()) / kDiagrams.width, double(px6.height()) / kDiagrams.height});
  const double w = kDiagrams.width * scale, h = kDiagrams.height * scale, left = std::max(0.0, (px6.width() - w) / 2);
  canvas.stretchDraw({left, 0, left + w, h}, picture);
}

void ColourMixingPage::D9C(int i) {
  const std::optional<ui::Color> chosen = ui::colorDialog(ui::kBlack);
  if (!chosen) return;
  channels_[3 * (i - 1)]->setValue(chosen->red());
  channels_[3 * (i - 1) + 1]->setValue(chosen->green());
  channels_[3 * (i - 1) + 2]->setValue(chosen->blue());
}

void ColourMixingPage::ring() {
  const ui::Color picked = ringfarbe_;
  const int cx = PB17.width() / 2, cy = PB17.height() / 2;
  ui::Bitmap picture(PB17.bitmap().size());
  ui::Canvas& canvas = picture.canvas();
  for (int r = kInner; r <= kOuter; ++r) {
    for (int step = 0; step * 0.004 <= 2 * std::numbers::pi; ++step) {
      const double a = step * 0.004;
      canvas.setPixel(cx + int(std::lround(r * std::sin(a))), cy - int(std::lround(r * std::cos(a))), ringHue(a));
    }
  }
  const double dx = ringklick_.x - cx, dy = ringklick_.y - cy, distance = std::hypot(dx, dy);
  if (ringgeklickt_ && distance >= kInner && distance <= 120) {
    double theta = std::atan2(dx, -dy);
    if (theta < 0) theta += 2 * std::numbers::pi;
    canvas.pen = ui::Pen{ui::Color::fromRgb(0xFFFFFF - picked.rgb())};
    canvas.brush = ui::Brush::clear();
    canvas.circle({cx + std::round(105 * std::sin(theta)), cy - std::round(105 * std::cos(theta))}, 5);
    for (int y = cy - 62; y <= cy + 62; ++y) {
      for (int x = cx - 62; x <= cx + 62; ++x)
        canvas.setPixel(x, y, shade(picked, (x - cx + 62) / 124.0, 1 - (y - cy + 62) / 124.0));
    }
  }
  PB17.canvas().draw(0, 0, picture);
}

void ColourMixingPage::square(const ui::MouseEvent& mouse) {
  ringgeklickt_ = true;
  ringklick_ = mouse.position();
  ringfarbe_ = PB17.canvas().pixel(ringklick_);
  PB17.repaint();
}

void ColourMixingPage::PB17MM(const ui::MouseEvent& mouse) {
  if (mouse.x < 0 || mouse.y < 0 || mouse.x >= PB17.width() || mouse.y >= PB17.height()) return;
  const ui::Color c = PB17.canvas().pixel(mouse.position());
  const Hsv hsv = hsvOf(c);
  L74.setCaption(fmt::format("(R,G,B) = ({}, {}, {})", c.red(), c.green(), c.blue()));
  L104.setCaption(fmt::format("(H,S,V) = ({}°, {}, {})", hsv.h, hsv.s, hsv.v));
}

const base::PageRegistration<ColourMixingPage> registration(
    {.program = TpForm10::kProgram, .page = 2, .title = "Farbmischung", .helpContext = 247});

}  // namespace topics::science

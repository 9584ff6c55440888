// "s46": what the columns of the motion simulation's table mean. A body lies at its distance from the centre in
// the direction of its angle, counted from straight below the centre towards the right (the picture's y grows
// downwards), and moves with its two speed components.

#include <cmath>
#include <numbers>

#include "base/drawing.h"
#include "generators/generator.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

constexpr int kWidth = 330, kHeight = 190;
constexpr ui::Vec2 kCentre{70, 40};
constexpr double kDistance = 110, kAngle = 50;  // degrees
const ui::Color kGrey{128, 128, 128}, kBlue{0, 0, 160}, kRed{192, 0, 0};

ui::Vec2 inDirection(double degrees, double length) {
  const double a = degrees * std::numbers::pi / 180;
  return kCentre + ui::Vec2{std::sin(a), std::cos(a)} * length;
}

void axes(ui::Canvas& canvas) {
  canvas.pen = {kGrey, 1, ui::PenStyle::Dot};
  canvas.line(kCentre, inDirection(0, kDistance + 20));
  canvas.line(kCentre - ui::Vec2{50, 0}, kCentre + ui::Vec2{kWidth - kCentre.x - 10, 0});
  canvas.font = {.size = 8, .color = kGrey};
  canvas.textOut(inDirection(0, kDistance + 22), "0°", ui::Anchor::Top);
}

void centreAndBody(ui::Canvas& canvas, ui::Vec2 body) {
  canvas.pen = {ui::kBlack, 1.5};
  canvas.line(kCentre, body);
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Color{255, 255, 0};
  canvas.circle(kCentre, 9);
  canvas.brush = ui::Color{0, 160, 255};
  canvas.circle(body, 6);
  canvas.brush = ui::Brush::clear();
  canvas.font = {.size = 8};
  canvas.textOut(kCentre + ui::Vec2{-12, -10}, "Zentrum", ui::Anchor::BottomRight);
  canvas.textOut(inDirection(kAngle, kDistance / 2) + ui::Vec2{6, -6}, "Abstand", ui::Anchor::BottomLeft);
}

void angle(ui::Canvas& canvas) {
  canvas.pen = {kRed, 1.5};
  canvas.brush = ui::Brush::clear();
  // From straight below (270° counted counter-clockwise on the screen) towards the body.
  canvas.arc(kCentre, 45, 1.5 * std::numbers::pi, kAngle * std::numbers::pi / 180);
  canvas.font = {.size = 8, .color = kRed};
  canvas.textOut(inDirection(kAngle / 2, 50), "Winkel", ui::Anchor::TopLeft);
}

void speeds(ui::Canvas& canvas, ui::Vec2 body) {
  canvas.pen = {kBlue, 1.5};
  base::pfeilzeichnen(canvas, body, body + ui::Vec2{70, 0});
  base::pfeilzeichnen(canvas, body, body + ui::Vec2{0, 45});
  canvas.font = {.size = 8, .color = kBlue};
  canvas.textOut(body + ui::Vec2{74, 0}, "Geschw. x", ui::Anchor::Left);
  canvas.textOut(body + ui::Vec2{5, 47}, "Geschw. y", ui::Anchor::TopLeft);
}

ui::Bitmap sketch() {
  ui::Bitmap picture(kWidth, kHeight);
  ui::Canvas& canvas = picture.canvas();
  canvas.clear(ui::kWhite);
  canvas.smooth = true;
  const ui::Vec2 body = inDirection(kAngle, kDistance);
  axes(canvas);
  angle(canvas);
  centreAndBody(canvas, body);
  speeds(canvas, body);
  return picture;
}

}  // namespace

void generate(const Output& output) {
  output.writeFile("bmp/nivrat/s46.png", encodeImage(sketch(), ui::ImageFormat::Png));
}

}  // namespace tools

// The main window's computed data: the title picture, the emblem, the lexicon's pictures and the usage counters.

#include <cmath>
#include <numbers>

#include "generators/generator.h"
#include "platform/ui/image_file.h"
#include "platform/ui/panels.h"

namespace tools {
namespace {

using std::numbers::pi;
using ui::Bitmap;
using ui::Canvas;
using ui::Color;
using ui::ImageFormat;
using ui::Vec2;

constexpr Color kNight{7, 16, 42};
constexpr Color kDusk{26, 58, 128};
constexpr Color kInk = ui::theme::kHeading;
constexpr Color kBlue = ui::theme::kAccent;
constexpr Color kSky{96, 200, 255};
constexpr Color kGold{255, 200, 110};
constexpr Color kRose{255, 110, 160};
constexpr Color kGrid{170, 178, 190};

/// Joins each of `count` points on a circle to the one at `factor` times its angle. The chords envelop an epicycloid.
void drawChords(Canvas& canvas, Vec2 centre, double radius, int count, int factor, int alpha, double width) {
  canvas.smooth = true;
  for (int i = 0; i < count; ++i) {
    const double angle = 2 * pi * i / count;
    const double shade = 1 - std::cos(angle);
    const Color color = shade < 1 ? ui::mix(kGold, kRose, shade) : ui::mix(kRose, kSky, 1.6 * (shade - 1));
    canvas.pen = {color.withAlpha(alpha), width};
    canvas.line(centre + ui::polar(radius, angle), centre + ui::polar(radius, factor * angle));
  }
  canvas.brush = ui::Brush::clear();
  canvas.pen = {kSky.withAlpha(150), width};
  canvas.circle(centre, radius);
}

Bitmap titlePicture() {
  constexpr Vec2 kCentre{1205, 520};
  constexpr double kRadius = 380;
  Bitmap picture(1680, 1120, kNight);
  Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  canvas.fillRect(picture.bounds(), ui::Brush::radialGradient(kCentre, 1150, kDusk, kNight));
  canvas.brush = ui::Brush::clear();
  for (int ring = 1; ring <= 9; ++ring) {
    canvas.pen = {kSky.withAlpha(34 - 3 * ring), 1.2};
    canvas.circle(kCentre, kRadius * std::pow(1.13, ring));
  }
  drawChords(canvas, kCentre, kRadius, 360, 2, 120, 1.2);
  return picture;
}

Bitmap emblem(int size, Color background) {
  Bitmap picture(size, size, background);
  Canvas& canvas = picture.canvas();
  const Vec2 centre{(size - 1) / 2.0, (size - 1) / 2.0};
  canvas.smooth = true;
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush::radialGradient(centre, 0.7 * size, kDusk, kNight);
  canvas.roundRect(picture.bounds(), size / 4.0);
  drawChords(canvas, centre, 0.42 * size, 72, 2, 200, 1);
  return picture;
}

/// The seeds of a sunflower: each turns by the golden angle against the one before.
Bitmap sunflower() {
  constexpr int kSeeds = 330;
  Bitmap picture(190, 190);
  Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  canvas.pen = ui::kNoPen;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const double share = std::sqrt(1.0 * seed / kSeeds);
    canvas.brush =
        share < 0.55 ? ui::mix({250, 170, 50}, kRose, share / 0.55) : ui::mix(kRose, kBlue, (share - 0.55) / 0.4);
    canvas.circle(Vec2{94.5, 94.5} + ui::polar(89 * share, 2 * pi * seed / std::numbers::phi), 1.4 + 2 * share);
  }
  return picture;
}

void drawSquareOn(Canvas& canvas, Vec2 from, Vec2 to, Color color, std::string_view label) {
  const Vec2 side = ui::perpendicular(to - from);
  canvas.brush = ui::mix(color, ui::kWhite, 0.72);
  canvas.polygon({from, to, to + side, from + side});
  canvas.brush = ui::Brush::clear();
  canvas.textOut(ui::midpoint(from, to + side), label, ui::Anchor::Center);
}

Bitmap pythagoras() {
  constexpr Vec2 kA{48, 115};
  constexpr Vec2 kB{143, 115};
  constexpr Vec2 kC = kA + Vec2{0.36, -0.48} * 95;
  Bitmap picture(194, 214);
  Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  canvas.pen = {kInk, 1.2};
  canvas.font = {.name = "DejaVu Serif", .size = 12, .color = kInk, .italic = true};
  drawSquareOn(canvas, kA, kB, kBlue, "c²");
  drawSquareOn(canvas, kB, kC, ui::theme::kAlert, "a²");
  drawSquareOn(canvas, kC, kA, {240, 160, 20}, "b²");
  return picture;
}

/// The natural numbers on a square spiral, with a dot for each prime.
Bitmap primeSpiral() {
  constexpr int kSide = 141;
  constexpr int kCell = 4;
  Bitmap picture(kSide * kCell, kSide * kCell, kNight);
  std::vector<bool> composite(kSide * kSide + 1);
  ui::Point at{kSide / 2, kSide / 2};
  ui::Point direction{1, 0};
  for (int n = 2; n <= kSide * kSide; ++n) {
    at += direction;
    const int root = static_cast<int>(std::sqrt(n - 1));
    if (n - 1 == root * root || n - 1 == root * (root + 1)) direction = {direction.y, -direction.x};
    if (composite[n]) continue;
    for (int multiple = 2 * n; multiple <= kSide * kSide; multiple += n) composite[multiple] = true;
    picture.canvas().fillRect(ui::Rect::fromSize(at.x * kCell, at.y * kCell, kCell - 1, kCell - 1), kGold);
  }
  return picture;
}

Bitmap sineFrame(double angle) {
  constexpr Vec2 kCentre{90, 90};
  constexpr double kRadius = 60;
  constexpr double kGraphLeft = 180;
  Bitmap picture(580, 180);
  Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  canvas.brush = ui::Brush::clear();
  canvas.pen = {kGrid};
  canvas.line(14, kCentre.y, 570, kCentre.y);
  for (const double x : {kCentre.x, kGraphLeft}) canvas.line(x, 14, x, 166);
  canvas.circle(kCentre, kRadius);
  canvas.font.color = kInk;
  canvas.textOut(kGraphLeft + pi * kRadius + 2, 70, "π");
  canvas.textOut(kGraphLeft + 2 * pi * kRadius - 12, 70, "2π");

  std::vector<Vec2> graph;
  for (int i = 0; i <= 100; ++i) {
    graph.emplace_back(kGraphLeft + kRadius * angle * i / 100, kCentre.y - kRadius * std::sin(angle * i / 100));
  }
  const Vec2 point = kCentre + ui::polar(kRadius, -angle);
  canvas.polyline({kCentre, point, graph.back()});
  canvas.pen = {kBlue, 2};
  canvas.arc(kCentre, kRadius, 0, angle);
  canvas.polyline(graph);
  canvas.pen = {ui::theme::kAlert, 2};
  canvas.brush = ui::theme::kAlert;
  for (const Vec2 end : {point, graph.back()}) {
    canvas.line({end.x, kCentre.y}, end);
    canvas.circle(end, 2.5);
  }
  return picture;
}

std::vector<ui::AnimationFrame> sineAnimation() {
  constexpr int kFrames = 48;
  std::vector<ui::AnimationFrame> frames;
  for (int i = 1; i <= kFrames; ++i) frames.push_back({sineFrame(2 * pi * i / kFrames), 80});
  return frames;
}

}  // namespace

void generate(const Output& output) {
  constexpr std::size_t kUsageCounters = 820;
  output.writeList("000/plavine/mfavor", platform::Lines(kUsageCounters, "0"));
  output.writeFile("bmp/nivrat/aa.jpg", ui::encodeImage(titlePicture(), ImageFormat::Jpeg, 88));
  output.writeFile("bmp/qindor/icon.png", ui::encodeImage(emblem(128, ui::kTransparent), ImageFormat::Png));
  output.writeFile("bmp/ulvani/z000.png", ui::encodeImage(emblem(200, ui::kTransparent), ImageFormat::Png));
  output.writeFile("bmp/ulvani/z001.gif", ui::encodeImage(pythagoras(), ImageFormat::Gif));
  output.writeFile("bmp/osmeda/j001.jpg", ui::encodeImage(sunflower(), ImageFormat::Jpeg));
  output.writeFile("bmp/quenor/y001.gif", ui::encodeImage(primeSpiral(), ImageFormat::Gif));
  output.writeFile("bmp/ipsoga/g001.gif", ui::encodeAnimation(sineAnimation()));
}

}  // namespace tools

#include "astro/windows/minorplanets/calculating_disc.h"

#include <algorithm>
#include <span>

#include "astro/positional/astro_math.h"
#include "base/number_text.h"

namespace astro {
namespace {

using ui::Color;
using ui::Vec2;

constexpr Color kInk{30, 38, 58};
constexpr Color kIndex{196, 40, 40};  ///< The marks of 1 and the hairline of the runner.
constexpr Color kShadow{20, 24, 40, 16};

/// The marks at k / `per` for k from `first` to `last`, except where k is a multiple of `except`.
struct Marks {
  int first, last, per, except;
  int length;
  bool labelled = false;
};
constexpr int kNone = 1000;
constexpr Marks kLogarithmicScale[] = {{101, 149, 100, 10, 15},   {76, 149, 50, 5, 15}, {61, 199, 20, 2, 15},
                                       {11, 19, 10, 5, 25, true}, {21, 99, 10, 5, 25},  {1, 9, 1, kNone, 50, true},
                                       {3, 19, 2, 2, 35, true}};
constexpr Marks kLinearScale[] = {
    {1, 199, 20, 2, 15}, {1, 99, 10, 5, 25}, {1, 10, 1, kNone, 50, true}, {1, 19, 2, 2, 35, true}};

/// The instrument is drawn in these units about its axis, and scaled to the picture.
constexpr double kOuterRadius = 315, kScaleRadius = 210, kRoom = 2 * kOuterRadius + 80;
constexpr ui::Box kRunnerFrame{-24, -24, kOuterRadius + 32, 24}, kRunnerWindow{28, -15, kOuterRadius + 6, 15};

Vec2 middleOf(ui::Size picture) { return Vec2{picture.width, picture.height} / 2; }
double scaleFor(ui::Size picture) { return std::max(1, std::min(picture.width, picture.height)) / kRoom; }
/// From an angle that counts clockwise from the top to one of the canvas.
double onCanvas(double angle) { return angle - std::numbers::pi / 2; }

void drawDisc(ui::Canvas& canvas, double radius, Color inner, Color rim) {
  canvas.pen = ui::kNoPen;
  canvas.brush = kShadow;
  for (int spread = 1; spread <= 7; spread += 2) canvas.circle({0, 2}, radius + spread);
  canvas.pen = {ui::mix(rim, kInk, 0.55), 1.2};
  canvas.brush = ui::Brush::radialGradient({}, radius, inner, rim);
  canvas.circle({}, radius);
}

/// `side` is +1 for marks that point outwards from the common edge and -1 for those that point inwards.
void drawScale(ui::Canvas& canvas, bool linear, double turn, int side) {
  canvas.brush = ui::Brush::clear();
  for (const Marks& marks : linear ? std::span<const Marks>(kLinearScale) : kLogarithmicScale) {
    for (int k = marks.first; k <= marks.last; ++k) {
      if (k % marks.except == 0) continue;
      const double value = wrap(1.0 * k / marks.per, 10), share = linear ? value / 10 : std::log10(value);
      const bool whole = marks.per == 1;
      const Vec2 ray = ui::polar(1, onCanvas(turn + kTwoPi * share));
      const double length = 0.8 * marks.length;
      canvas.pen = {share == 0 ? kIndex : kInk, whole ? 1.6 : 0.9};
      canvas.line(kScaleRadius * ray, (kScaleRadius + side * length) * ray);
      if (!marks.labelled) continue;
      canvas.font = {.size = whole ? 15.0 : 8.5, .color = canvas.pen.color, .bold = whole};
      canvas.textOut((kScaleRadius + side * (length + (whole ? 17 : 13))) * ray, base::zahlzutext(value, 1, 1),
                     ui::Anchor::Center);
    }
  }
}

void drawRunner(ui::Canvas& canvas, double angle) {
  const auto outline = [angle](const ui::Box& box) {
    std::vector<Vec2> corners{
        box.topLeft(), {box.right, box.top}, box.bottomRight(), {box.left, box.bottom}, box.topLeft()};
    for (Vec2& corner : corners) corner = ui::rotated(corner, angle);
    return corners;
  };
  const std::vector<Vec2> frame = outline(kRunnerFrame), window = outline(kRunnerWindow);
  std::vector<Vec2> brass = frame;
  brass.insert(brass.end(), window.begin(), window.end());
  canvas.pen = ui::kNoPen;
  canvas.brush = Color{255, 255, 255, 70};
  canvas.polygon(window);
  canvas.brush = ui::Brush::linearGradient(frame[0], {250, 222, 130, 225}, frame[3], {214, 166, 58, 225});
  canvas.polygon(brass);
  canvas.pen = {{140, 102, 28}};
  canvas.polyline(frame);
  canvas.polyline(window);
  canvas.pen = {kIndex, 1.2};
  canvas.line(ui::polar(kRunnerWindow.left, angle), ui::polar(kRunnerWindow.right, angle));
  canvas.pen = {{84, 92, 108}};
  canvas.brush = ui::Brush::radialGradient({-4, -4}, 17, ui::kWhite, {132, 142, 160});
  canvas.circle({}, 12);
}

/// "2.5" gives "2-5".
std::string digitsOf(std::string number, std::size_t most) {
  std::erase(number, '.');
  std::string digits;
  for (const char digit : number.substr(0, most)) digits += {'-', digit};
  return digits.substr(1);
}

}  // namespace

CalculatingDisc::Part CalculatingDisc::partAt(Vec2 point, ui::Size picture) const {
  const Vec2 at = (point - middleOf(picture)) / scaleFor(picture);
  const Vec2 onRunner = ui::rotated(at, -onCanvas(angles_[kRunner]));
  if (kRunnerFrame.contains(onRunner) && !kRunnerWindow.contains(onRunner)) return kRunner;
  if (ui::length(at) < kScaleRadius) return kInnerDisc;
  return ui::length(at) <= kOuterRadius ? kOuterDisc : kNothing;
}

double CalculatingDisc::reading(Part marker, Part disc) const {
  constexpr double kRoundingError = 1e-12;  // a full turn must not fall short of itself
  const double share = wrap((angles_[marker] - angles_[disc]) / kTwoPi + kRoundingError, 1);
  return adds ? 10 * share : std::pow(10, share);
}

std::string CalculatingDisc::task() const {
  const auto operand = [](double value) { return digitsOf(base::zahlzutextp2(value), std::string::npos); };
  return operand(reading(kOuterDisc, kInnerDisc)) + (adds ? " + " : " · ") + operand(reading(kRunner, kOuterDisc));
}

std::string CalculatingDisc::result() const {
  const double first = reading(kOuterDisc, kInnerDisc), second = reading(kRunner, kOuterDisc);
  return "= " + digitsOf(base::zahlzutextp(adds ? first + second : first * second, 1, 4), 3);
}

void CalculatingDisc::draw(ui::Canvas& canvas) const {
  const auto saved = canvas.save();
  canvas.translate(middleOf(canvas.size()));
  canvas.scale(scaleFor(canvas.size()));
  drawDisc(canvas, kOuterRadius, ui::kWhite, {212, 230, 246});
  drawScale(canvas, adds, angles_[kOuterDisc], 1);
  drawDisc(canvas, kScaleRadius, {255, 254, 246}, {252, 242, 206});
  drawScale(canvas, adds, angles_[kInnerDisc], -1);
  drawRunner(canvas, onCanvas(angles_[kRunner]));
}

}  // namespace astro

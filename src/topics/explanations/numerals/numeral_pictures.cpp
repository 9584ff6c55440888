#include "topics/explanations/numerals/numeral_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "topics/explanations/numerals/numeral_rows.h"

namespace topics::explanations {
namespace {

constexpr ui::Color kInk{40, 40, 40};
constexpr ui::Color kSkin{240, 200, 160};
constexpr ui::Color kSkinLine{150, 100, 60};

/// One Maya digit in a square of side `side` at `left`, `top`: dots above bars, or the shell of 0.
void drawMayaDigit(ui::Canvas& canvas, double left, double top, double side, int digit) {
  canvas.pen = {.color = kInk, .width = 1};
  if (digit == 0) {
    const ui::Box shell{left + side * 0.1, top + side * 0.3, left + side * 0.9, top + side * 0.75};
    canvas.brush = ui::Brush(ui::Color{235, 235, 235});
    canvas.ellipse(shell);
    for (int i = 1; i <= 3; ++i) {
      const double x = left + side * (0.1 + 0.2 * i);
      canvas.line(x, shell.top + side * 0.06, x, shell.bottom - side * 0.06);
    }
    return;
  }
  canvas.brush = ui::Brush(kInk);
  // Dots above bars, the whole group in the middle of the square.
  const int bars = digit / 5;
  const int dots = digit % 5;
  const double bar = side / 7;
  const double r = side * 0.09;
  const double height =
      (dots > 0 ? 2 * r + (bars > 0 ? bar * 0.6 : 0) : 0) + bars * bar * 1.5 - (bars > 0 ? bar * 0.5 : 0);
  double y = top + (side - height) / 2;
  if (dots > 0) {
    for (int i = 0; i < dots; ++i) canvas.circle({left + side / 2 + (i - (dots - 1) / 2.0) * r * 2.6, y + r}, r);
    y += 2 * r + bar * 0.6;
  }
  for (int i = 0; i < bars; ++i, y += bar * 1.5) canvas.rectangle(left + side * 0.08, y, left + side * 0.92, y + bar);
}

/// A hand with `raised` fingers up, the thumb first, in the box.
void drawHand(ui::Canvas& canvas, const ui::Box& box, int raised) {
  const double w = box.right - box.left;
  const double h = box.bottom - box.top;
  canvas.pen = {.color = kSkinLine, .width = 1};
  canvas.brush = ui::Brush(kSkin);
  const double palmTop = box.top + h * 0.5;
  canvas.roundRect({box.left + w * 0.12, palmTop, box.right - w * 0.05, box.bottom}, w * 0.2);
  // The thumb sticks out to the left, the four fingers stand on the palm.
  if (raised >= 1) canvas.roundRect({box.left, palmTop + h * 0.05, box.left + w * 0.3, palmTop + h * 0.2}, w * 0.12);
  const double finger = (w * 0.83) / 4;
  for (int i = 0; i < 4; ++i) {
    const double x = box.left + w * 0.12 + i * finger;
    const double top = raised >= i + 2 ? box.top + (i == 1 ? 0 : h * 0.06) : palmTop - h * 0.08;
    canvas.roundRect({x + 1, top, x + finger - 1, palmTop + h * 0.1}, finger * 0.8);
  }
}

/// A signaller seen from the front, the arms at two positions of `semaphoreArms`, in a box of height `h`.
void drawSignaller(ui::Canvas& canvas, double left, double top, double h, std::pair<int, int> arms) {
  const double centre = left + h * 0.5;
  const double shoulder = top + h * 0.36;
  const double arm = h * 0.34;
  canvas.pen = {.color = kInk, .width = std::max(1.0, h / 22)};
  canvas.brush = ui::Brush(kSkin);
  canvas.circle({centre, top + h * 0.16}, h * 0.11);
  canvas.line(centre, shoulder - h * 0.08, centre, top + h * 0.72);
  canvas.line(centre, top + h * 0.72, centre - h * 0.12, top + h);
  canvas.line(centre, top + h * 0.72, centre + h * 0.12, top + h);
  for (const int position : {arms.first, arms.second}) {
    const double angle = position * std::numbers::pi / 4;
    const ui::Vec2 direction{-std::sin(angle), std::cos(angle)};
    const ui::Vec2 hand{centre + direction.x * arm, shoulder + direction.y * arm};
    canvas.pen = {.color = kInk, .width = std::max(1.0, h / 22)};
    canvas.line({centre, shoulder}, hand);
    // The flag, red and yellow divided along its diagonal, carried on beyond the hand.
    const ui::Vec2 side{-direction.y, direction.x};
    const double flag = h * 0.2;
    const ui::Vec2 tip{hand.x + direction.x * flag, hand.y + direction.y * flag};
    const ui::Vec2 outer{tip.x + side.x * flag, tip.y + side.y * flag};
    const ui::Vec2 inner{hand.x + side.x * flag, hand.y + side.y * flag};
    canvas.pen = {.color = kInk, .width = 1};
    canvas.brush = ui::Brush(ui::Color{220, 30, 30});
    canvas.polygon({hand, tip, outer});
    canvas.brush = ui::Brush(ui::Color{250, 210, 0});
    canvas.polygon({hand, outer, inner});
  }
}

/// One cursive mark of a power of ten (0 to 3), or the finger (4), in the box from `left`, `top` of height `h`.
void drawHieraticMark(ui::Canvas& canvas, double left, double top, double w, double h, int power) {
  const double bottom = top + h;
  switch (power) {
    case 0: canvas.line(left + w * 0.6, top, left + w * 0.35, bottom); break;
    case 1:
      canvas.bezier({left, bottom}, {left + w * 0.1, top - h * 0.2}, {left + w * 0.9, top - h * 0.2},
                    {left + w, bottom});
      break;
    case 2:
      canvas.line(left + w * 0.3, bottom, left + w * 0.3, top + h * 0.25);
      canvas.bezier({left + w * 0.3, top + h * 0.25}, {left + w * 0.3, top - h * 0.1}, {left + w, top},
                    {left + w * 0.8, top + h * 0.35});
      break;
    case 3:
      canvas.line(left + w * 0.55, top + h * 0.2, left + w * 0.5, bottom);
      canvas.line(left + w * 0.5, bottom, left, bottom - h * 0.1);
      canvas.ellipse({left + w * 0.3, top, left + w * 0.8, top + h * 0.25});
      break;
    default:
      canvas.line(left + w * 0.2, bottom, left + w * 0.7, top + h * 0.1);
      canvas.bezier({left + w * 0.7, top + h * 0.1}, {left + w * 0.8, top - h * 0.1}, {left + w * 1.1, top + h * 0.1},
                    {left + w * 0.9, top + h * 0.3});
  }
}

/// `count` marks of a power, in one row up to four and in two rows above, joined by a stroke along their tops;
/// the width taken.
double drawHieraticGroup(ui::Canvas& canvas, double left, double top, double h, int count, int power) {
  const int upper = count <= 4 ? count : (count + 1) / 2;
  const int lower = count - upper;
  const double markHeight = lower > 0 ? h * 0.42 : h;
  const double markWidth = power == 0 ? h * 0.18 : h * 0.32;
  for (int row = 0; row < (lower > 0 ? 2 : 1); ++row) {
    const int marks = row == 0 ? upper : lower;
    const double rowTop = top + row * h * 0.58;
    for (int i = 0; i < marks; ++i)
      drawHieraticMark(canvas, left + i * markWidth * 1.1, rowTop, markWidth, markHeight, power);
    if (marks > 1 && power != 1)
      canvas.line(left + markWidth * 0.5, rowTop + markHeight * 0.05, left + (marks - 0.5) * markWidth * 1.1, rowTop);
  }
  return upper * markWidth * 1.1 + h * 0.25;
}

}  // namespace

void drawHieratic(ui::Canvas& canvas, const ui::Box& box, int n) {
  const double h = std::max(6.0, (box.bottom - box.top) * 0.6);
  const double top = box.top + (box.bottom - box.top - h) / 2;
  canvas.pen = {.color = ui::Color{60, 30, 20}, .width = std::max(1.5, h / 12)};
  canvas.brush = ui::Brush::clear();
  double x = box.left + 8;
  if (n >= 10000) {
    x += drawHieraticGroup(canvas, x, top, h, n / 10000, 0);
    x += drawHieraticGroup(canvas, x, top, h, 1, 4);
  }
  for (int power = 3; power >= 0; --power) {
    const int digit = n / static_cast<int>(std::pow(10, power)) % 10;
    if (digit > 0) x += drawHieraticGroup(canvas, x, top, h, digit, power);
  }
}

void drawSemaphore(ui::Canvas& canvas, const ui::Box& box, int n) {
  const double h = box.bottom - box.top - 4;
  double x = box.left + 4;
  for (const char digit : std::to_string(n)) {
    drawSignaller(canvas, x, box.top + 2, h, semaphoreArms(digit - '0'));
    x += h * 1.25;
  }
}

void drawMaya(ui::Canvas& canvas, const ui::Box& box, int n) {
  const double side = std::max(8.0, box.bottom - box.top - 6);
  double x = box.left + 6;
  for (const int digit : mayaPlaces(n)) {
    drawMayaDigit(canvas, x, box.top + 3, side, digit);
    x += side * 1.25;
  }
}

void drawFingers(ui::Canvas& canvas, const ui::Box& box, int n) {
  const double h = box.bottom - box.top - 6;
  const double handWidth = h * 0.7;
  double x = box.left + 6;
  for (const char digit : std::to_string(n)) {
    const int value = digit - '0';
    drawHand(canvas, {x, box.top + 3, x + handWidth, box.top + 3 + h}, std::min(value, 5));
    x += handWidth + 2;
    if (value > 5) {
      drawHand(canvas, {x, box.top + 3, x + handWidth, box.top + 3 + h}, value - 5);
      x += handWidth + 2;
    }
    x += handWidth * 0.45;
  }
}

void drawPostcode(ui::Canvas& canvas, const ui::Box& box, int n) {
  const double h = box.bottom - box.top - 8;
  const double bar = std::max(2.0, h / 9);
  double x = box.left + 8;
  canvas.brush = ui::Brush(kInk);
  for (const char digit : std::to_string(n)) {
    for (const char bit : postcodeBars(digit - '0')) {
      const double top = bit == '1' ? box.top + 4 : box.top + 4 + h / 2;
      canvas.fillRect({x, top, x + bar, box.bottom - 4});
      x += bar * 2;
    }
    x += bar * 2;
  }
}

}  // namespace topics::explanations

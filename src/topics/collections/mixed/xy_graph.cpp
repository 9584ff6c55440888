#include "topics/collections/mixed/xy_graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "platform/checked.h"

namespace topics::collections {
namespace {

constexpr int kMostAreas = 8;
constexpr double kDegree = std::numbers::pi / 180;
// Options of the library, which nothing here changes.
constexpr double kRadialLabelSpacing = 2.0;  ///< text heights between radius labels
constexpr double kAngularGridFactor = 1.0;
constexpr double kAngularTick = 1.0;  ///< character widths
constexpr double kShortTick = 0.6;    ///< of a tick

/// Pixels are held within the range that any drawing routine takes.
double held(double pixel) { return std::clamp(pixel, -32768.0, 32767.0); }

/// The point where the segment from inside the circle to outside it crosses the circle.
ui::Vec2 onCircle(ui::Vec2 inside, ui::Vec2 outside, ui::Vec2 centre, double radius) {
  const ui::Vec2 d = outside - inside, f = inside - centre;
  const double a = d.x * d.x + d.y * d.y, b = 2 * (f.x * d.x + f.y * d.y), c = f.x * f.x + f.y * f.y - radius * radius;
  const double t = (-b + std::sqrt(std::max(b * b - 4 * a * c, 0.0))) / (2 * a);
  return inside + d * std::clamp(t, 0.0, 1.0);
}

}  // namespace

AxisSteps xyschritte(double lo, double hi, int spacing, int length) {
  if (lo > hi) std::swap(lo, hi);
  const int labels = std::max(length / std::max(spacing, 1), 1);
  AxisSteps steps;
  if (!(hi > lo) || !std::isfinite(hi - lo)) return steps;
  double f = 1;
  for (int attempt = 0; attempt < 60; ++attempt, f *= 0.8) {
    double d = (hi - lo) / (labels + 0.000001) * f, power = 1;
    int decimals = 0;
    for (; d >= 5; d /= 10, power *= 10) --decimals;
    for (; d < 0.5; d *= 10, power /= 10) ++decimals;
    steps = d < 1   ? AxisSteps{power, power / 5, decimals}
            : d < 2 ? AxisSteps{2 * power, power / 2, decimals}
                    : AxisSteps{5 * power, power, decimals};
    int ticks = 0;
    for (double tick = std::trunc(lo / steps.major) * steps.major;; tick += steps.major) {
      const double pixel = (tick - lo) / (hi - lo) * length;
      if (pixel > length) break;
      if (pixel >= 0) ++ticks;
    }
    if (ticks >= 2) break;
  }
  const double ratio = steps.major / steps.minor;
  if (ratio > 2.4 && ratio < 2.6) steps.major *= 2;
  steps.decimals = std::max(steps.decimals, 0);
  return steps;
}

std::string xyzahltext(double value, int decimals) { return base::zahlzutext(value, 1, std::max(decimals, 0)); }

ui::Color xymischen(ui::Color a, int weightA, ui::Color b, int weightB) {
  if (weightA < 0 || weightB < 0 || weightA + weightB == 0) return ui::kBlack;
  const auto channel = [&](int x, int y) { return (x * weightA + y * weightB) / (weightA + weightB); };
  return ui::Color(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

XyGraph::XyGraph(ui::Canvas& canvas, int width, int height, ui::Color background, ui::Color pen, double textScale)
    : canvas_(canvas),
      saved_(canvas),
      width_(width),
      height_(height),
      background_(background),
      pen_(pen),
      penColour_(pen) {
  canvas_.brush = ui::Brush(background_);
  canvas_.pen = ui::Pen(pen_);
  canvas_.fillRect({0, 0, static_cast<double>(width), static_cast<double>(height)}, ui::Brush(background_));
  canvas_.font.name = "Verdana";
  canvas_.font.size = 8 * (textScale > 0 ? textScale : 1);
  canvas_.font.color = pen_;
  charWidth_ = canvas_.textWidth("0");
  charHeight_ = canvas_.textHeight("0");
}

XyGraph::~XyGraph() { flushPendingPixel(); }

void XyGraph::flushPendingPixel() {
  if (pending_) canvas_.setPixel(*pending_, penColour_);
  pending_.reset();
}

void XyGraph::xybereich(double x1, double x2, double y1, double y2, int left, int right, int top, int bottom) {
  flushPendingPixel();
  polar_ = false;
  valid_ = drawing_ = false;
  penWidth_ = 1;
  penColour_ = pen_;
  if (++areas_ > kMostAreas) return;
  const auto percent = [](double p) { return std::clamp(p, 0.0, 100.0) / 100; };
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const double areaLeft = percent(x1) * width_, areaRight = percent(x2) * width_;
  const double areaTop = height_ - percent(y2) * height_, areaBottom = height_ - percent(y1) * height_;
  left_ = areaLeft + left;
  areaWidth_ = areaRight - right - left_;
  bottom_ = areaBottom - bottom;
  areaHeight_ = bottom_ - (areaTop + top);
  valid_ = drawing_ = areaWidth_ > 0 && areaHeight_ > 0;
}

void XyGraph::xystiftbreite(double width) {
  if (width > 0) penWidth_ = width;
}

ui::Vec2 XyGraph::pixelOf(double a, double b) const {
  if (!polar_) return {held(a), held(b)};
  const double r = std::max((b - rStart_) / (rEnd_ - rStart_) * radius_, 0.0), phi = (a + offset_) * kDegree;
  return {cx_ + std::nearbyint(held(r * std::cos(phi))), cy_ - std::nearbyint(held(r * std::sin(phi)))};
}

void XyGraph::xysetzen(double a, double b) {
  flushPendingPixel();
  last_ = pixelOf(a, b);
}

void XyGraph::xyziehen(double a, double b) {
  const ui::Vec2 from = last_, to = pixelOf(a, b);
  last_ = to;
  if (!drawing_) return;
  ui::Vec2 start = from, end = to;
  if (polar_) {
    const ui::Vec2 centre(cx_, cy_);
    const bool fromInside = std::hypot(from.x - cx_, from.y - cy_) <= radius_;
    const bool toInside = std::hypot(to.x - cx_, to.y - cy_) <= radius_;
    if (!fromInside && !toInside) return;
    if (!toInside) end = onCircle(from, to, centre, radius_);
    if (!fromInside) start = onCircle(to, from, centre, radius_);
  }
  flushPendingPixel();
  canvas_.pen = ui::Pen(penColour_, penWidth_);
  canvas_.line(start, end);
  if (penWidth_ == 1 && end == to) pending_ = ui::Point(static_cast<int>(end.x), static_cast<int>(end.y));
}

void XyGraph::text(ui::Color colour, std::string_view label, ui::Vec2 at, XyAlign horizontal, XyAlign vertical,
                   bool boxed) {
  const double gap = boxed ? 3 : 0;
  const double width = canvas_.textWidth(label) + 2 * gap, height = charHeight_;
  const double x = horizontal == XyAlign::After    ? at.x + (boxed ? 0 : 3)
                   : horizontal == XyAlign::Before ? at.x - width - (boxed ? 0 : 3)
                                                   : at.x - width / 2;
  const double y = vertical == XyAlign::After ? at.y : vertical == XyAlign::Before ? at.y - height : at.y - height / 2;
  if (boxed) {
    canvas_.pen = ui::Pen(background_);
    canvas_.brush = ui::Brush(background_);
    canvas_.rectangle(x, y, x + width + 1, y + height + 1);
  }
  canvas_.brush = ui::Brush::clear();
  canvas_.font.color = colour;
  canvas_.textOut(x + gap, y, label);
}

void XyGraph::angleLine(double angle, double from, double to, ui::Color colour, bool label) {
  const double turned = std::fmod(std::fmod(angle + offset_, 360) + 360, 360), phi = turned * kDegree;
  const ui::Vec2 direction(std::cos(phi), -std::sin(phi)), centre(cx_, cy_);
  canvas_.pen = ui::Pen(colour);
  canvas_.line(centre + direction * from, centre + direction * to);
  if (!label) return;
  const ui::Vec2 at = centre + direction * (radius_ + charWidth_);
  const std::string degrees = base::zahlzutext(angle, 1, 0);
  if (turned < 85 || turned > 275) {
    text(colour, degrees, at, XyAlign::After, XyAlign::Centre, false);
  } else if (turned <= 95) {
    text(colour, degrees, at, XyAlign::Centre, XyAlign::Before, false);
  } else if (turned >= 265) {
    text(colour, degrees, at, XyAlign::Centre, XyAlign::After, false);
  } else {
    text(colour, degrees, at, XyAlign::Before, XyAlign::Centre, false);
  }
}

void XyGraph::ring(double pixels, ui::Color colour, bool circle, double tickHalfWidth) {
  canvas_.pen = ui::Pen(colour);
  if (circle) {
    canvas_.brush = ui::Brush::clear();
    canvas_.ellipse(cx_ - pixels, cy_ - pixels, cx_ + pixels + 1, cy_ + pixels + 1);
  } else {
    canvas_.line(cx_ - tickHalfWidth, cy_ - pixels, cx_ + tickHalfWidth + 1, cy_ - pixels);
  }
}

void XyGraph::xypolarachsen(ui::Color axis, XyAlign labels, bool grid, double rStart, double rEnd, double angleOffset) {
  flushPendingPixel();
  cx_ = left_ + std::trunc(areaWidth_ / 2);
  cy_ = bottom_ - std::trunc(areaHeight_ / 2);
  radius_ = std::min(std::trunc(areaWidth_ / 2), std::trunc(areaHeight_ / 2));
  offset_ = angleOffset;
  rStart_ = rStart;
  rEnd_ = rEnd;
  drawing_ = false;
  if (!valid_ || radius_ <= 0 || rEnd == rStart || !std::isfinite(rEnd - rStart)) return;
  polar_ = true;
  if (axis == background_) axis = pen_;
  const AxisSteps steps =
      xyschritte(rStart, rEnd, platform::roundToInt(kRadialLabelSpacing * charHeight_), static_cast<int>(radius_));
  const int k = std::max(platform::roundToInt(steps.major / steps.minor), 1);
  const ui::Color half = xymischen(axis, 1, background_, 1), quarter = xymischen(axis, 1, background_, 3);
  const auto pixelsOf = [&](double r) { return std::nearbyint((r - rStart) / (rEnd - rStart) * radius_); };
  const double tick = std::nearbyint(kAngularTick * charWidth_);

  canvas_.brush = ui::Brush::clear();
  if (!grid) angleLine(90 - offset_, 0, radius_ + 1, half, false);
  bool fifteenDone = false, fiveDone = false;
  const double first = (std::trunc(std::min(rStart, rEnd) / steps.major) - 1) * steps.major;
  // A falling range puts the rings the other way; the bound keeps such a loop finite.
  const double most = radius_ + 2;
  int ringsLeft = static_cast<int>(most);
  for (double r = first; pixelsOf(r) <= radius_ && ringsLeft-- > 0; r += steps.major) {
    const double rp = pixelsOf(r);
    if (rp > 0) ring(rp, axis, grid, charWidth_);
    if (!fifteenDone && rp > 15 * kAngularGridFactor) {
      fifteenDone = true;
      for (int angle = 15; angle < 360; angle += 15) {
        if (angle % 45 == 0) continue;
        if (grid) {
          angleLine(angle, rp, radius_ + 1, half, 12 * charWidth_ < radius_);
        } else {
          angleLine(angle, radius_ - tick - 1, radius_ + 1, axis, 12 * charWidth_ < radius_);
        }
      }
    }
    if (!fiveDone && rp > 40 * kAngularGridFactor) {
      fiveDone = true;
      for (int angle = 5; angle < 360; angle += 5) {
        if (angle % 15 == 0) continue;
        if (grid) {
          angleLine(angle, rp, radius_ + 1, quarter, false);
        } else {
          angleLine(angle, radius_ - std::nearbyint(kShortTick * tick) - 1, radius_ + 1, half, false);
        }
      }
    }
    for (int j = 1; j < k; ++j) {
      const double minor = pixelsOf(r + j * steps.minor);
      if (minor > 0 && minor < radius_) ring(minor, grid ? quarter : half, grid, charWidth_ / 2);
    }
  }
  ring(radius_, axis, true, 0);
  for (int angle = 0; angle < 360; angle += 45) angleLine(angle, 1, radius_ + 1, axis, true);
  ringsLeft = static_cast<int>(most);
  for (double r = first; pixelsOf(r) <= radius_ && ringsLeft-- > 0; r += steps.major) {
    if (pixelsOf(r) >= 0) {
      text(axis, xyzahltext(r, steps.decimals), {cx_ + 1, cy_ - pixelsOf(r)}, labels, XyAlign::Centre, true);
    }
  }
  drawing_ = true;
  penColour_ = axis;
}

}  // namespace topics::collections

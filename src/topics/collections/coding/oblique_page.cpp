#include "topics/collections/coding/oblique_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/output.h"
#include "platform/checked.h"
#include "platform/ui/canvas.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

constexpr int kTopic = 15;
constexpr int kUnit = 25;  // pixels per unit of radius and height
constexpr int kWholeSolid = 11;
constexpr int kNoAuxiliaries = 12;
constexpr int kHeight = 13;
constexpr int kBaseFilled = 14;
const ui::Color kDone = ui::Color::fromBgr(0xD0D0D0);
const ui::Color kCurrent = ui::Color::fromBgr(0x808080);
const ui::Color kNavy = ui::Color::fromBgr(0x800000);
const ui::Color kFill = ui::Color::fromBgr(0xF2F2F2);

void disc(ui::Canvas& canvas, ui::Point at, ui::Color fill) {
  canvas.pen = {kNavy};
  canvas.brush = ui::Brush(fill);
  canvas.ellipse(at.x - 2, at.y - 2, at.x + 3, at.y + 3);
}

}  // namespace

ObliquePage::ObliquePage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(pb7));
  onRepaint = [this] { pb7.invalidate(); };
  LB10.setIndex(kWholeSolid);  // the whole construction at a glance
  pb7.onResize = [this] { fitSolid(); };
}

void ObliquePage::fitSolid() {
  // The circle in plan reaches r below the base line at two thirds of the height, the solid h above it: as large as
  // the standard solid, or as large as fits.
  const int radius = std::clamp((pb7.height() / 3 - 10) / kUnit, 2, 8);
  Rx9.setValue(radius);
  Rx10.setValue(std::clamp((2 * pb7.height() / 3 - radius * kUnit / 2 - 10) / kUnit, 1, 14));
}

ObliqueSolid ObliquePage::solid() const {
  return {static_cast<double>(pb7.width() / 2),
          static_cast<double>(2 * pb7.height() / 3),
          static_cast<double>(Rx9.value() * kUnit),
          static_cast<double>(Rx10.value() * kUnit),
          Rx11.value(),
          rkegel.checked()};
}

void ObliquePage::schrittfarbe(ui::Canvas& canvas, int step) const {
  canvas.pen = {step == LB10.index() ? kCurrent : kDone};
}

void ObliquePage::pb7Paint() {
  if (LB10.index() < 0) return;
  ui::Canvas& canvas = pb7.canvas();
  const ObliqueSolid body = solid();
  if (LB10.index() < kNoAuxiliaries) drawAuxiliaries(canvas, body);
  drawSolid(canvas, body);
}

void ObliquePage::drawAuxiliaries(ui::Canvas& canvas, const ObliqueSolid& body) const {
  const int k = LB10.index();
  const std::vector<AuxiliaryPoint> points = auxiliaryPoints(body);
  schrittfarbe(canvas, 0);
  canvas.line(40, body.cy, pb7.width() - 40, body.cy);
  if (k >= 1) {
    schrittfarbe(canvas, 1);
    canvas.brush = ui::Brush::clear();
    canvas.circle({body.cx, body.cy}, body.r);
    canvas.brush = ui::Brush(canvas.pen.color);
    canvas.circle({body.cx, body.cy}, 2.5);
  }
  if (k >= 3) {
    schrittfarbe(canvas, 3);
    for (const AuxiliaryPoint& point : points) {
      canvas.line(point.circleTop().x, point.circleTop().y, point.x, body.cy);
      canvas.line(point.circleBottom().x, point.circleBottom().y, point.x, body.cy);
    }
  }
  if (k >= 4) {
    schrittfarbe(canvas, 4);
    const int w = platform::roundClamped(body.r / std::numbers::sqrt2);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      canvas.line(points[i].x - w, body.cy + w, points[i].x + w, body.cy - w);
    }
  }
  if (k >= 2) {
    for (const AuxiliaryPoint& point : points) {
      disc(canvas, point.circleTop(), ui::Color::fromBgr(0x00FFFF));
      disc(canvas, point.circleBottom(), ui::Color::fromBgr(0x00FFFF));
    }
  }
  if (k >= 5) {
    canvas.pen = {ui::Color::fromBgr(0x0000FF)};
    for (const AuxiliaryPoint& point : points) {
      for (const ui::Point half : {point.halfTop(), point.halfBottom()})
        canvas.line(half.x - 2, half.y, half.x + 3, half.y);
    }
  }
  if (k >= 8) {
    schrittfarbe(canvas, 8);
    if (body.cone) {
      canvas.line(body.cx, body.cy, body.cx, body.cy - body.h);
    } else {
      for (const AuxiliaryPoint& point : points) {
        for (const ui::Point end : {point.ellipseBack(), point.ellipseFront()}) {
          canvas.line(end.x, end.y, end.x, end.y - body.h);
        }
      }
    }
  }
  if (k >= 6) {
    for (const AuxiliaryPoint& point : points) {
      disc(canvas, point.ellipseBack(), ui::Color::fromBgr(0x008000));
      disc(canvas, point.ellipseFront(), ui::Color::fromBgr(0x008000));
    }
  }
}

void ObliquePage::drawSolid(ui::Canvas& canvas, const ObliqueSolid& body) const {
  const int k = LB10.index();
  const auto solidPen = [&](int step) {
    if (k >= kWholeSolid) {
      canvas.pen = {kNavy};
    } else {
      schrittfarbe(canvas, step);
    }
  };
  const auto [back, front] = baseEllipse(body);
  if (k >= 7) {
    if (k == kBaseFilled) {
      std::vector<ui::Vec2> outline = back;
      outline.insert(outline.end(), front.rbegin(), front.rend());
      canvas.pen = {kFill};
      canvas.brush = ui::Brush(kFill);
      canvas.polygon(outline);
    }
    solidPen(7);
    canvas.polyline(back);
    canvas.polyline(front);
  }
  if (k >= kHeight) {
    canvas.pen = {ui::Color::fromBgr(0xFF0000), 1, ui::PenStyle::Dot};
    canvas.brush = ui::Brush(ui::kWhite);
    canvas.line(body.cx, body.cy, body.cx, body.cy - body.h);
  }
  if (k >= 9 && !body.cone) {
    solidPen(9);
    for (const std::vector<ui::Vec2>* half : {&back, &front}) {
      std::vector<ui::Vec2> top = *half;
      for (ui::Vec2& point : top) point.y -= body.h;
      canvas.polyline(top);
    }
  }
  if (k >= 10) {
    solidPen(10);
    const auto ends = sideLinePoints(body);
    const ui::Vec2 apex{body.cx, body.cy - body.h};
    if (!body.cone && ends) {
      canvas.line(ends->first, {ends->first.x, ends->first.y - body.h});
      canvas.line(ends->second, {ends->second.x, ends->second.y - body.h});
    } else if (body.cone && ends) {
      canvas.polyline({ends->first, apex, ends->second});
    } else {
      canvas.brush = ui::Brush(canvas.pen.color);
      canvas.circle(apex, 2.5);
    }
  }
}

const base::PageRegistration<ObliquePage> registration(
    {.program = Tfnform::kProgram, .page = kTopic, .title = kTopicTitles[kTopic], .helpContext = 879});

}  // namespace topics::collections

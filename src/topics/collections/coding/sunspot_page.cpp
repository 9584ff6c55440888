#include "topics/collections/coding/sunspot_page.h"

#include <algorithm>

#include "base/drawing.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/ui/canvas.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

constexpr int kTopic = 12;
const ui::Color kGrid = ui::Color::fromBgr(0x808080);
const ui::Color kAbsolute = ui::Color::fromBgr(0x0000FF);
const ui::Color kMean = ui::Color::fromBgr(0xFF0000);

}  // namespace

SunspotPage::SunspotPage(base::PageWindow& window)
    : Page(window), months_(sunspotMonths(base::textlisteladen("sfleck"))) {
  window.setOutput(base::outputOf(pb5));
  onRepaint = [this] { pb5.invalidate(); };
  pb5.onMouseDown = [this](const ui::MouseEvent& e) {
    dragging_ = true;
    grab_ = e.x - Rz2.value();
  };
  pb5.onMouseMove = [this](const ui::MouseEvent& e) {
    if (dragging_) Rz2.setValue(e.x - grab_);
  };
  pb5.onMouseUp = [this](const ui::MouseEvent&) { dragging_ = false; };
}

void SunspotPage::pb5Paint() {
  ui::Canvas& canvas = pb5.canvas();
  const int w = pb5.width(), h = pb5.height();
  const int n = static_cast<int>(months_.size()) - 1;
  Rz2.setRange(0, std::max((n + 50 - w) / 12, 0));
  const int m = Rz2.value() * 12;
  canvas.font = {.name = "Verdana", .size = 9};
  canvas.brush = ui::Brush::clear();
  canvas.pen = {ui::kBlack};
  base::pfeilzeichnen(canvas, 40, h - 40, w - 20, h - 40);
  base::pfeilzeichnen(canvas, 40, h - 40, 40, 20);
  drawScale(canvas, w, h);
  if (m >= n || months_.empty()) return;
  drawYears(canvas, w, h, m);
  if (Ch2.checked()) drawCurve(canvas, w, h, m, false);
  if (Ch1.checked()) drawCurve(canvas, w, h, m, true);
}

void SunspotPage::drawScale(ui::Canvas& canvas, int w, int h) const {
  for (int v = 20; v <= 360; v += 20) {
    const int y = sunspotY(v, h);
    canvas.pen = {kGrid, 1, ui::PenStyle::Dot};
    canvas.line(45, y, w - 10, y);
    canvas.pen = {ui::kBlack};
    canvas.line(35, y, 45, y);
    canvas.textOut(5, y - 16, std::to_string(v));
  }
}

void SunspotPage::drawYears(ui::Canvas& canvas, int w, int h, int m) const {
  const int n = static_cast<int>(months_.size()) - 1;
  int labelled = months_[static_cast<std::size_t>(m)].year;
  for (int i = m; i < n && w - 10 - (i - m) >= 40; ++i) {
    const SunspotMonth& month = months_[static_cast<std::size_t>(i)];
    if (month.year == labelled || month.year % 10 != 0) continue;
    labelled = month.year;
    const int x = w - 10 - (i - m);
    canvas.pen = {kGrid, 1, ui::PenStyle::Dot};
    canvas.line(x, h - 35, x, 20);
    canvas.pen = {ui::kBlack};
    canvas.line(x, h - 35, x, h - 45);
    canvas.font = {.name = "Verdana", .size = 9};
    canvas.textOut(x, h - 32, std::to_string(month.year), ui::Anchor::Top);
    if (month.year == 1810) {
      canvas.font = {.name = "Verdana", .size = 16, .color = kMean, .italic = true};
      canvas.textOut(x, h - 300, "Dalton-Minimum", ui::Anchor::Top);
    }
  }
  canvas.font = {.name = "Verdana", .size = 9};
}

void SunspotPage::drawCurve(ui::Canvas& canvas, int w, int h, int m, bool mean) const {
  const int n = static_cast<int>(months_.size()) - 1;
  std::vector<ui::Vec2> points;
  canvas.pen = {mean ? kMean : kAbsolute};
  for (int i = m; i < n && w - 10 - (i - m) >= 40; ++i) {
    const SunspotMonth& month = months_[static_cast<std::size_t>(i)];
    const double value = mean ? month.mean : month.number;
    // The newest months have no smoothed mean yet: the curve begins at the first month that has one.
    if (mean && value < 0) {
      if (points.size() > 1) canvas.polyline(points);
      points.clear();
      continue;
    }
    points.push_back({static_cast<double>(w - 10 - (i - m)), static_cast<double>(sunspotY(value, h))});
  }
  if (points.size() > 1) canvas.polyline(points);
}

const base::PageRegistration<SunspotPage> registration(
    {.program = Tfnform::kProgram, .page = kTopic, .title = kTopicTitles[kTopic], .helpContext = 859});

}  // namespace topics::collections

#include "plot/window/plot_view.h"

#include <algorithm>
#include <utility>

#include "base/dialogs.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "base/wheel_zoom.h"
#include "platform/ui/panels.h"
#include "plot/captions.h"
#include "plot/commands.h"
#include "plot/navigation.h"
#include "plot/options.h"
#include "terms/term_state.h"

namespace plot {
namespace {

constexpr double kArrowheadShare = 0.1;

// In pixels.
constexpr double kPixelsPerParameterUnit = 20;
constexpr int kArrowheadInset = 10;
constexpr int kArrowheadReach = 8;
constexpr int kSmallestZoomBox = 11;

std::string coordinates(ui::Vec2 point, const char* separator) {
  return base::zahlzutext2(point.x) + separator + base::zahlzutext2(point.y);
}

}  // namespace

PlotView::PlotView(ui::Container& parent)
    : PaintBox(
          parent, [this] { paint(); }, ui::dockClient() | ui::smooth() | ui::name("Zeichenfläche")) {
  onMouseDown = [this](const ui::MouseEvent& mouse) { press(mouse); };
  onMouseMove = [this](const ui::MouseEvent& mouse) { move(mouse); };
  onMouseUp = [this](const ui::MouseEvent&) { release(); };
  onDoubleClick = [this] { moveOriginToPointer(); };
  onMouseWheel = [this](const ui::MouseEvent& mouse) { zoomAbout(mouse.position(), base::wheelMagnification(mouse)); };
}

void PlotView::draw(ui::Canvas& canvas) const {
  farbig = options.colored;
  zeichenbereich.fitTo(width() + 1, height() + 1);
  canvas.smooth = true;
  canvas.font = {.size = static_cast<double>(grafikschriftgroesse)};
  komplett(canvas);
}

void PlotView::paint() {
  draw(canvas());
  if (drag_ == Drag::ZoomBox) {
    canvas().pen = {ui::theme::kAccent, 1, ui::PenStyle::Dot};
    canvas().brush = ui::theme::kAccent.withAlpha(30);
    canvas().rectangle({start_, last_});
  }
  if (onPainted) onPainted();
}

void PlotView::show(const Interval& interval) {
  zeichenbereich.interval() = interval;
  invalidate();
}

bool PlotView::widen(double xShare, double yShare) {
  if (!canWiden(zeichenbereich, xShare, yShare)) return false;
  show(widened(zeichenbereich, xShare, yShare));
  return true;
}

void PlotView::zoomAbout(ui::Point pixel, double magnification) {
  const Interval& shown = zeichenbereich;
  if (!canZoom(shown, magnification)) return;
  // The interval spans the picture, so the pixel's share of the width and height finds its point.
  const ui::Vec2 fixed{shown.xmin + shown.weltbreite() * pixel.x / std::max(1, width()),
                       shown.ymax - shown.welthoehe() * pixel.y / std::max(1, height())};
  show(zoomedAbout(shown, fixed, magnification));
}

void PlotView::press(const ui::MouseEvent& mouse) {
  start_ = last_ = mouse.position();
  if (const auto caption = captions.hit(start_)) {
    drag_ = Drag::Caption;
    ziehindex_ = *caption;
  } else if (freiparameter) {
    drag_ = Drag::Parameters;
    parametertext = true;
  } else if (mouse.button == ui::MouseButton::Left) {
    pressLeft(mouse);
  } else if (mouse.button == ui::MouseButton::Right) {
    pressRight(mouse);
  }
  showHover();
}

void PlotView::pressLeft(const ui::MouseEvent& mouse) {
  if (!mouse.shift) {
    drag_ = Drag::Pan;
    panStart_ = zeichenbereich.interval();
  } else if (const Arrowhead axis = arrowheadAt(start_); axis != Arrowhead::None) {
    widenAlong(axis, kArrowheadShare);
  } else {
    drag_ = Drag::ZoomBox;
  }
}

void PlotView::pressRight(const ui::MouseEvent& mouse) {
  const ui::Vec2 point = worldAt(start_);
  if (mouse.shift) {
    base::zeichenlistetext("#ü");
    base::zeichenlistezahl(point.x);
    base::zeichenlistezahl(point.y);
    invalidate();
  } else if (const Arrowhead axis = arrowheadAt(start_); axis != Arrowhead::None) {
    widenAlong(axis, -kArrowheadShare);
  } else {
    // A note that lasts until the next repaint.
    canvas().pen = {};
    canvas().brush = ui::kYellow;
    canvas().circle(start_, 2);
    canvas().brush = ui::Brush::clear();
    canvas().textOut(start_ + ui::Point{4, 2}, coordinates(point, " | "));
  }
}

void PlotView::move(const ui::MouseEvent& mouse) {
  const ui::Point step = mouse.position() - std::exchange(last_, mouse.position());
  const ui::Vec2 way = last_ - start_;
  switch (drag_) {
    case Drag::Caption: captions.move(ziehindex_, captions.place(ziehindex_) + step); break;
    case Drag::Pan: show(shifted(panStart_, -way.x / std::max(width(), 1), way.y / std::max(height(), 1))); break;
    case Drag::Parameters:
      terms::termspeicher.P += step.x / kPixelsPerParameterUnit;
      terms::termspeicher.Q += step.y / kPixelsPerParameterUnit;
      break;
    default: break;
  }
  if (drag_ != Drag::None) invalidate();
  showHover();
}

void PlotView::release() {
  const Drag ended = std::exchange(drag_, Drag::None);
  parametertext = false;
  showHover();
  if (ended != Drag::None) invalidate();
  if (ended == Drag::ZoomBox) zoomToBox();
}

void PlotView::zoomToBox() {
  const ui::Point size = last_ - start_;
  if (std::abs(size.x) < kSmallestZoomBox || std::abs(size.y) < kSmallestZoomBox) return;
  const auto [left, bottom, right, top] = ui::Box(worldAt(start_), worldAt(last_)).normalized();
  show({left, std::max(right, left + kNarrowestSpan), bottom, std::max(top, bottom + kNarrowestSpan)});
  if (std::min(right - left, top - bottom) < kNarrowestSpan) base::fehlermeldung(kIntervalTooSmall);
}

void PlotView::moveOriginToPointer() {
  drag_ = Drag::None;
  const ui::Vec2 point = worldAt(last_);
  show(shifted(zeichenbereich, -point.x / zeichenbereich.weltbreite(), -point.y / zeichenbereich.welthoehe()));
}

void PlotView::showHover() {
  const bool overHandle = captions.hit(last_) || arrowheadAt(last_) != Arrowhead::None;
  setCursor(drag_ == Drag::Parameters ? ui::Cursor::Move : overHandle ? ui::Cursor::Hand : ui::Cursor::Default);
  if (onPointerText && !freiparameter) onPointerText(base::achsenmodus == 0 ? coordinates(worldAt(last_), " ; ") : "");
}

ui::Vec2 PlotView::worldAt(ui::Point pixel) const {
  const Interval& shown = zeichenbereich;
  return {std::lerp(shown.xmin, shown.xmax, 1.0 * pixel.x / std::max(width(), 1)),
          std::lerp(shown.ymax, shown.ymin, 1.0 * pixel.y / std::max(height(), 1))};
}

PlotView::Arrowhead PlotView::arrowheadAt(ui::Point pixel) const {
  const auto near = [pixel](ui::Vec2 tip) {
    return std::abs(pixel.x - tip.x) < kArrowheadReach && std::abs(pixel.y - tip.y) < kArrowheadReach;
  };
  if (near({zeichenbereich.x0, kArrowheadInset})) return Arrowhead::Y;
  return near({width() - kArrowheadInset, zeichenbereich.y0}) ? Arrowhead::X : Arrowhead::None;
}

void PlotView::widenAlong(Arrowhead axis, double share) {
  widen(axis == Arrowhead::X ? share : 0, axis == Arrowhead::Y ? share : 0);
}

}  // namespace plot

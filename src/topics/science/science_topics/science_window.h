#pragma once

#include "base/page_window.h"
#include "base/tool_button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/menu.h"

namespace topics::science {

/// The scale of the world interval of the plots, kept from one window to the next.
inline double zoomfaktor = 1;
/// The horizontal shift of the plot of the function drill.
inline double xverschiebung = 0;

/// A page whose picture is a plot: the window offers the grids and the interval of it, and calls `onRepaint` when
/// they change.
class PlotPage : public base::Page {
 public:
  /// With `shift` the window also offers to move the plot to the left and right.
  explicit PlotPage(base::PageWindow& window, bool shift = false) : Page(window), shift(shift) {}

  const bool shift;
};

/// The plot command list on the canvas, the x axis from -halfWidth to halfWidth (wideHalfWidth on a wide screen)
/// times the zoom, y to scale, without the terms written beside the graphs.
void drawSciencePlot(ui::Canvas& canvas, double halfWidth, double wideHalfWidth);

/// The science topics window: fractals, simulations, fits, calendars and stars, one topic for its whole life.
class TpForm10 : public base::PageWindow {
 public:
  static constexpr int kProgram = 32;

  TpForm10();

 private:
  void offerPlotTools();
  void zoomBy(double factor);  ///< 0 returns to the plain interval, unshifted.
  void shiftBy(double units);
  void S51C();  ///< Grid on and off.
  void S17C();  ///< Millimetre grid on and off.

  ui::Menu M7{*this, "Einstellungen"};
  base::Command S51{*this, M7, base::Glyph::Grid, "Gitter", [this] { S51C(); }};
  base::Command S17{*this, M7, base::Glyph::FineGrid, "Millimetergitter", [this] { S17C(); }};
  ui::MenuSeparator N4{M7};
  base::Command S47{*this, M7, base::Glyph::Reset, "Grundeinstellung", [this] { zoomBy(0); }};
  base::Command S46{*this, M7, base::Glyph::ZoomIn, "Intervall verkleinern", [this] { zoomBy(1 / 1.1); }};
  base::Command S48{*this, M7, base::Glyph::ZoomOut, "Intervall vergrößern", [this] { zoomBy(1.1); }};
  base::Command S21{*this, M7, base::Glyph::Right, "Nach rechts verschieben", [this] { shiftBy(1); }};
  base::Command S22{*this, M7, base::Glyph::Left, "Nach links verschieben", [this] { shiftBy(-1); }};
};

}  // namespace topics::science

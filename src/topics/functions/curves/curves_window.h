#pragma once

#include "base/page_window.h"
#include "platform/ui/canvas.h"

namespace topics::functions {

/// The scale of the pictures of the curve, conic, Kepler and contour pages: a larger factor shows more of the plane.
/// It is kept from one window to the next.
inline double zoomfaktor = 1;
/// False while a level picture is computed; true asks it to stop.
inline bool rechenstopp = true;

/// A page of `TForm20`. Its `onRepaint` runs when the zoom or a grid has changed.
class CurvesPage : public base::Page {
 public:
  /// What the window's tool bar offers for the page's picture.
  struct Tools {
    bool zoom = true;
    bool axes = false;         ///< the axes of a level picture
    bool millimetre = false;   ///< the millimetre grid of the plot window
    bool wheelRedraws = true;  ///< false: the mouse wheel only changes `zoomfaktor`, for the next drawing
  };

  CurvesPage(base::PageWindow& window, Tools tools) : Page(window), tools(tools) {}

  const Tools tools;
  /// What the zoom buttons do in place of changing `zoomfaktor` and repainting; a level picture rescales its ranges.
  std::function<void(double factor)> zoom;
  /// What "Koordinatenachsen" turns on and off.
  ui::Handler toggleAxes;
};

/// The curves window: plane curves, conics, functions of two variables, complex functions, quadrics, a family of lines
/// in space, level pictures, a fixed-point equation and contour lines, one page for its whole life.
class TForm20 : public base::PageWindow {
 public:
  static constexpr int kProgram = 20;

  TForm20();

 private:
  void zoomBy(double factor);  ///< Divides `zoomfaktor` by the factor; 0 goes back to 1.
  void S17C();                 ///< Millimetre grid on and off.
  void offerTools();

  base::ToolButton S6{toolBar, base::Glyph::ZoomIn, "Vergrößern", [this] { zoomBy(1.1); }};
  base::ToolButton S14{toolBar, base::Glyph::ZoomOut, "Verkleinern", [this] { zoomBy(1 / 1.1); }};
  base::ToolButton S9{toolBar, base::Glyph::Reset, "Grundeinstellung", [this] { zoomBy(0); }};
  base::Command S11{*this, base::Glyph::Axes, "Koordinatenachsen", [this] { toggleAxes(); }};
  base::Command S17{*this, base::Glyph::FineGrid, "Millimeternetz", [this] { S17C(); }};

  void toggleAxes();
};

/// Draws the plot command list on the canvas with axes, x from -halfWidth to halfWidth times `zoomfaktor`.
void drawCurvePreview(ui::Canvas& canvas, double halfWidth);

}  // namespace topics::functions

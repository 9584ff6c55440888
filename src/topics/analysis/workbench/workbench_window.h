#pragma once

#include "base/page_window.h"

namespace topics::analysis {

/// The scale of the plotted interval of the pages with a graph, kept from one window to the next.
inline double grafikzoom = 0;

/// A page of `Tfphase`. A page with a graph names the zoom at which it starts; the window then offers the grids and
/// the zoom, and runs the page's `onRepaint` when they change.
class WorkbenchPage : public base::Page {
 public:
  explicit WorkbenchPage(base::PageWindow& window, double startZoom = 0);

  /// 0 for a page without a graph.
  const double startZoom;
};

/// The mixed workbench: differential equations, Fourier sums and further unrelated pages, one for its whole life.
class Tfphase : public base::PageWindow {
 public:
  static constexpr int kProgram = 19;

  Tfphase();

 private:
  void zoomBy(double factor);  ///< Narrows the plotted interval by the factor, or widens it below 1.
  void S1C();                  ///< Back to the page's own interval.
  void S36C();                 ///< Grid on and off.
  void S16C();                 ///< Millimetre grid on and off.
  void offerGraphTools();

  base::Command S36{*this, base::Glyph::Grid, "Gitternetz", [this] { S36C(); }};
  base::Command S16{*this, base::Glyph::FineGrid, "Millimeternetz", [this] { S16C(); }};
  base::ToolButton S8{toolBar, base::Glyph::ZoomIn, "Vergrößern", [this] { zoomBy(1.1); }};
  base::ToolButton S1{toolBar, base::Glyph::Reset, "Grundeinstellung", [this] { S1C(); }};
  base::ToolButton S9{toolBar, base::Glyph::ZoomOut, "Verkleinern", [this] { zoomBy(1 / 1.1); }};
};

}  // namespace topics::analysis

#pragma once

#include "base/page_window.h"
#include "topics/constructions/plane_figures/sheet.h"

namespace topics::constructions {

/// The grids and axes of the plane figures, kept from one opening of the window to the next.
inline SheetOptions sheetOptions;

/// "Flächen" and the triangle, conic, trilinear, polygon and lattice topics: one topic for the window's whole life,
/// drawn on a sheet with grids and axes that the tool bar switches and zooms.
class TForm16 : public base::PageWindow {
 public:
  static constexpr int kProgram = 16;

  TForm16();

  /// The zoom of the sheet: 1 is 50 pixels to a unit.
  double vergroesserung() const { return vergroesserung_; }
  void setVergroesserung(double zoom);
  /// What the reset button goes back to; the lattice starts smaller.
  void setStartZoom(double zoom);

 private:
  void zoomBy(double factor);
  void S10C();  ///< The dotted grid.
  void S1C();   ///< The millimetre grid.
  void S34C();  ///< The axes.
  void showOptions();

  double vergroesserung_ = 1;
  double startZoom_ = 1;

  base::Command S10{*this, base::Glyph::Grid, "Gitter", [this] { S10C(); }};
  base::Command S25{*this, base::Glyph::FineGrid, "Millimetergitter", [this] { S1C(); }};
  base::Command S34{*this, base::Glyph::Axes, "Koordinatenachsen", [this] { S34C(); }};
  base::ToolButton S27{toolBar, base::Glyph::ZoomIn, "Vergrößern", [this] { zoomBy(1.1); }};
  base::ToolButton S29{toolBar, base::Glyph::Reset, "Grundeinstellung", [this] { setVergroesserung(startZoom_); }};
  base::ToolButton S30{toolBar, base::Glyph::ZoomOut, "Verkleinern", [this] { zoomBy(1 / 1.1); }};
};

}  // namespace topics::constructions

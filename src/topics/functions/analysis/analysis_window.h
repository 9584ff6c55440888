#pragma once

#include "base/page_window.h"

namespace topics::functions {

/// The zoom of the pictures of the function-analysis window: the factor of their world interval, kept from one window
/// to the next.
inline double vergroesserung = 1;

/// The function-analysis window: functions, sequences, numerical methods and data, one page for its whole life.
/// Besides the frame's commands it offers the grids of the plot window and the zoom of the page's picture.
class TForm13 : public base::PageWindow {
 public:
  static constexpr int kProgram = 13;

  TForm13();

 private:
  void zoomBy(double factor);  ///< Shrinks the world interval of the picture by the factor, or widens it below 1.
  void S49C();                 ///< The zoom back to 1.
  void S12C();                 ///< Grid on and off.
  void S17C();                 ///< Millimetre grid on and off.
  void offerTools();

  base::Command S12{*this, base::Glyph::Grid, "Gitter", [this] { S12C(); }};
  base::Command S17{*this, base::Glyph::FineGrid, "Millimetergitter", [this] { S17C(); }};
  base::ToolButton S30{toolBar, base::Glyph::ZoomIn, "Vergrößern", [this] { zoomBy(1.1); }};
  base::ToolButton S49{toolBar, base::Glyph::Reset, "Grundeinstellung", [this] { S49C(); }};
  base::ToolButton S52{toolBar, base::Glyph::ZoomOut, "Verkleinern", [this] { zoomBy(1 / 1.1); }};
};

}  // namespace topics::functions

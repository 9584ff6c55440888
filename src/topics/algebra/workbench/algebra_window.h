#pragma once

#include "base/page_window.h"

namespace topics::algebra {

/// The scale of the coordinate range of the algebra pages' pictures: above 1 they show a larger range. It is kept
/// from one window to the next; the pages of equations, polynomials, Cramer's rule and inequalities start at 1.
inline double bereichsfaktor = 1;

/// The algebra workbench: equation systems, matrices, equations, polynomials, vectors, fractions, logic, sets,
/// interest and operation tables, one page for its whole life. Besides the frame's commands it offers the zoom and
/// the grids of the page's picture where the page has one.
///
/// A page is an `AlgebraPage` in a file of its own, registered with `kProgram` and its page number, with a row in
/// data/topics/topics-algebra.tsv; a page with tasks chosen from the menu reads its task from `base::unterwahl`.
class TFalgebra : public base::PageWindow {
 public:
  static constexpr int kProgram = 8;

  TFalgebra();

 private:
  void zoomBy(double factor);  ///< Multiplies the range by the factor: below 1 the picture is enlarged.
  void S34C();                 ///< The range back to its default.
  void S19C();                 ///< Grid on and off.
  void S20C();                 ///< Millimetre grid on and off.
  void offerTools();

  base::ToolButton S33{toolBar, base::Glyph::ZoomIn, "Vergrößern", [this] { zoomBy(1 / 1.1); }};
  base::ToolButton S34{toolBar, base::Glyph::Reset, "Grundeinstellung", [this] { S34C(); }};
  base::ToolButton S35{toolBar, base::Glyph::ZoomOut, "Verkleinern", [this] { zoomBy(1.1); }};
  base::ToolButton S19{toolBar, base::Glyph::Grid, "Gitternetz", [this] { S19C(); }};
  base::ToolButton S20{toolBar, base::Glyph::FineGrid, "Millimeternetz", [this] { S20C(); }};
};

}  // namespace topics::algebra

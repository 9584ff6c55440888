#pragma once

#include "base/page_window.h"
#include "platform/ui/color.h"

namespace topics::collections {

/// The magnification that the zoom buttons of the mixed-topics window set for its pictures; 1 when a topic opens.
inline double zoomfaktor = 1;
/// The colours of the polygon ornaments and of the cellular automaton (live and empty cells, the first two), which a
/// topic takes from its colour buttons when it opens.
inline ui::Color farbe1 = ui::kBlue, farbe2 = ui::Color(255, 255, 160), farbe3 = ui::Color(0, 145, 255),
                 farbe4 = ui::Color(255, 128, 32);

/// The window of unrelated small topics: the Inca knot cords and others, one topic for the window's whole life.
/// Besides the frame's commands it offers the zoom of the topic's picture and the grids of the plot window, where the
/// topic asks for them.
class Tfsortier : public base::PageWindow {
 public:
  static constexpr int kProgram = 69;
  enum Pages : int {
    kQuipu = 0,
    kSurface = 1,
    kPolygonDivision = 2,
    kPairAutomaton = 3,
    kArrowDiagram = 4,
    kDrawingCurves = 5,
    kWasan = 6,
    kDrawingLines = 7,
    kDayNight = 8,
    kKaleidocycle = 13,
    kTaylor = 9,
    kPolarCurves = 10,
    kConformal = 11,
    kFourier = 12,
  };

  Tfsortier();

 private:
  void zoomBy(double factor);  ///< Divides the magnification by the factor.
  void S47C();                 ///< Back to the magnification 1.
  void S51C();                 ///< Grid on and off.
  void S17C();                 ///< Millimetre grid on and off.
  void offerTools();

  base::Command S51{*this, base::Glyph::Grid, "Gitternetz", [this] { S51C(); }};
  base::Command S17{*this, base::Glyph::FineGrid, "Millimeternetz", [this] { S17C(); }};
  base::ToolButton S46{toolBar, base::Glyph::ZoomIn, "Vergrößern", [this] { zoomBy(1.1); }};
  base::ToolButton S47{toolBar, base::Glyph::Reset, "Grundeinstellung", [this] { S47C(); }};
  base::ToolButton S48{toolBar, base::Glyph::ZoomOut, "Verkleinern", [this] { zoomBy(1 / 1.1); }};
};

}  // namespace topics::collections

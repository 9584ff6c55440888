#pragma once

#include <functional>

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/canvas.h"
#include "platform/ui/timer.h"

namespace topics::functions {

/// What the pages of `Tphy1` share, kept for the whole run.
struct ukurve2 {
  /// The zoom of the function pictures: the world interval grows with it. It is 1 whenever a page opens.
  static inline double vergroesserung = 1;
  /// +1 or -1: the direction of the animations of the function course, the rotating body and the parameters.
  static inline int richtung = 1;
};

class Tphy1;

/// A page of `Tphy1`. The window's timer runs `animationStep` while one of the page's "Animation" buttons is down.
class TopicPage : public base::Page {
 public:
  /// What the window's tool bar offers for the page.
  struct Tools {
    bool zoom = true;   ///< zoom and grid buttons, which redraw through `onRepaint`
    bool wheel = true;  ///< the mouse wheel zooms too
  };

  TopicPage(base::PageWindow& window, Tools tools) : Page(window), tools(tools) {}

  const Tools tools;
  ui::Handler animationStep;

 protected:
  /// Starts or stops the window's animation and captions the buttons "Abbruch" or "Animation".
  void toggleAnimation(std::initializer_list<ui::Button*> buttons);
  bool animating() const;
};

/// The curves and topics window: climate diagrams, points on graphs and curves, lotto statistics, circle inversion,
/// complex maps, a body turned in space, functional series, affine maps and parameters of functions, one topic for
/// its whole life.
class Tphy1 : public base::PageWindow {
 public:
  static constexpr int kProgram = 37;

  Tphy1();
  ~Tphy1() override;

  ui::Timer Timer1{*this, [this] { Timer1Timer(); }};

 private:
  const TopicPage& topic() const { return static_cast<const TopicPage&>(page()); }
  void zoomBy(double factor);  ///< Divides `vergroesserung` by the factor; 0 goes back to 1.
  void S36C();                 ///< "Gitter"
  void S16Cx();                ///< "Millimetergitter"
  void Timer1Timer();

  base::ToolButton S8{toolBar, base::Glyph::ZoomIn, "Vergrößern", [this] { zoomBy(1.1); }};
  base::ToolButton S14{toolBar, base::Glyph::ZoomOut, "Verkleinern", [this] { zoomBy(1 / 1.1); }};
  base::ToolButton S5{toolBar, base::Glyph::Reset, "Grundeinstellung", [this] { zoomBy(0); }};
  ui::Menu M11{*this, "Einstellung"};
  base::Command S36{*this, M11, base::Glyph::Grid, "Gitter", [this] { S36C(); }};
  base::Command S16{*this, M11, base::Glyph::FineGrid, "Millimetergitter", [this] { S16Cx(); }};
};

/// Draws axes, grids and the plot command list on the canvas, x from -k to k times the zoom (from -wide to
/// wide on wide screens), and then `own` with that mapping in force.
void drawFunctionPicture(ui::Canvas& canvas, double k, double wide, int fontSize,
                         const std::function<void()>& own = {});

/// The yellow dot of a point with its letter beside it: the circle through (X − r, Y − r)–(X + r + 1, Y + r + 1).
void drawPointDot(ui::Canvas& canvas, ui::Point at, int r, std::string_view letter, ui::Point labelOffset);

}  // namespace topics::functions

#pragma once

#include "base/page_window.h"
#include "platform/ui/color.h"

namespace topics::explanations {

// What the fourteen-topic window keeps from one opening to the next.
/// The scale of the pictures of the pages that zoom by it: a size factor on one, the shown range on others.
inline double massstab = 1;
/// The edge of a tile of the tilings page, in pixels.
inline int kantenlaenge = 40;
/// The four tile colours of the tilings page.
inline ui::Color farbe1{255, 255, 127}, farbe2{0, 128, 255}, farbe3{255, 128, 0}, farbe4{255, 255, 0};
/// The scale of the physics diagrams.
inline double diagrammfaktor = 1000;
/// False while the chord experiment runs; it ends when this turns true.
inline bool bertrandgestoppt = true;

/// A page of `Tphyf2`. What it sets below decides which of the window's picture tools it shows.
class TopicPage : public base::Page {
 public:
  explicit TopicPage(base::PageWindow& window) : Page(window) {}

  /// "Vergrößern", "Verkleinern" and "Grundeinstellung"; left empty, the page offers no zoom. The frame sets
  /// `massstab` to 1 before `zoomReset`, and runs `onRepaint` after each of them.
  ui::Handler zoomIn, zoomOut, zoomReset;
  /// Whether the grid and the millimetre grid of the plot window can be switched on the page's picture.
  bool offersGrid = false;
};

/// Fourteen unrelated topics, one page for the window's whole life: tilings, roots of equations, sine sums,
/// polynomials through given points, solids, moving averages, diagrams of chemistry and physics, drills, a calculating
/// machine, Newton's method, a pouring puzzle and a chord experiment.
class Tphyf2 : public base::PageWindow {
 public:
  static constexpr int kProgram = 67;

  Tphyf2();

 private:
  TopicPage& topicPage() const { return static_cast<TopicPage&>(page()); }
  void offerTools();
  void zoom(const ui::Handler& step);
  void S34C();  ///< Back to the first scale.
  void S22C();  ///< Grid on and off.
  void S23C();  ///< Millimetre grid on and off.

  base::Command S22{*this, base::Glyph::Grid, "Gitternetz", [this] { S22C(); }};
  base::Command S23{*this, base::Glyph::FineGrid, "Millimeternetz", [this] { S23C(); }};
  base::ToolButton S53{toolBar, base::Glyph::ZoomIn, "Vergrößern", [this] { zoom(topicPage().zoomIn); }};
  base::ToolButton S34{toolBar, base::Glyph::Reset, "Grundeinstellung", [this] { S34C(); }};
  base::ToolButton S54{toolBar, base::Glyph::ZoomOut, "Verkleinern", [this] { zoom(topicPage().zoomOut); }};
  ui::MenuItem M12{outputMenu(), "Vergrößern", [this] { zoom(topicPage().zoomIn); }};
  ui::MenuItem M13{outputMenu(), "Verkleinern", [this] { zoom(topicPage().zoomOut); }};
  ui::MenuSeparator N4{outputMenu()};
};

}  // namespace topics::explanations

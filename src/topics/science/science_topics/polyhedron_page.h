#pragma once

#include "base/output.h"
#include "base/page_window.h"
#include "base/tool_button.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"
#include "topics/science/science_topics/polyhedron_builder.h"

namespace topics::science {

/// A solid built from points in space and edges between them, seen at once in a two-plane projection and in an
/// oblique view of six kinds; points are dragged and edges drawn with the mouse, and the solid turns about the
/// vertical axis.
class PolyhedronPage : public base::Page {
 public:
  explicit PolyhedronPage(base::PageWindow& window);

 private:
  /// What the mouse does on the two-plane projection.
  enum class Drag { None, MoveInTop, MoveInFront, EdgeFromTop, EdgeFromFront };

  double angle() const;  ///< φ in radians
  TwoPlaneProjection projection() const;
  void xkp1Paint(ui::Canvas& canvas, int W, int H) const;  ///< the two-plane projection
  void xkp2Paint(ui::Canvas& canvas, int W, int H) const;  ///< the oblique view
  void kp1Paint();
  void kp1MD(const ui::MouseEvent& mouse);
  void kp1MM(const ui::MouseEvent& mouse);
  void kp1MU(const ui::MouseEvent& mouse);
  /// The last point within 5 pixels of `at` in the top or the front view, as the last paint placed them.
  std::optional<int> pointAt(ui::Point at, bool topView) const;
  /// The dragged point to the mouse, in the view where the drag began.
  void movePoint(ui::Point at, Drag drag);
  void D31C();      ///< "Punkt hinzufügen"
  void D35C();      ///< "Ändern"
  void D32C();      ///< "Löschen"
  void D33C();      ///< "Kante hinzufügen"
  void D34C();      ///< "Kante löschen"
  void S29Click();  ///< Clears the solid.
  void CB9C();      ///< An example.
  void LB7DblClick();
  void zoom(double& factor, double by);
  void setModel(PointModel model);
  void showLists();
  void repaint();
  base::Vec3 typedPoint() const;

  PointModel model_;
  platform::Lines examples_;
  double zoomriss_ = 1, zoomschraeg_ = 1;
  /// Where the last paint of the two-plane projection put the points, for the mouse.
  mutable std::vector<ui::Point> grundrisspixel_, aufrisspixel_;
  Drag drag_ = Drag::None;
  int gezogenerpunkt_ = -1;
  ui::Point maus_{};

  ui::ScrollBox P31{*this, ui::dockLeft(250) | ui::background(ui::theme::kPanel)};
  ui::Row pointsHeading_{P31};
  ui::Heading L1{pointsHeading_, "Punktliste"};
  base::ToolButton S29{pointsHeading_, base::Glyph::Delete, "Alle Punkte und Kanten löschen", [this] { S29Click(); }};
  ui::ListBox LB7{P31, "", ui::height(130) | ui::name("Punktliste")};
  ui::Row coordinates_{P31};
  ui::Edit E24{coordinates_, "X =", "0", ui::width(38) | ui::takesNumber(-kLargestCoordinate, kLargestCoordinate)};
  ui::Edit E25{coordinates_, "Y =", "0", ui::width(38) | ui::takesNumber(-kLargestCoordinate, kLargestCoordinate)};
  ui::Edit E26{coordinates_, "Z =", "0", ui::width(38) | ui::takesNumber(-kLargestCoordinate, kLargestCoordinate)};
  ui::Button D31{P31, "Punkt hinzufügen", [this] { D31C(); }};
  ui::Row pointButtons_{P31};
  ui::Button D32{pointButtons_, "Löschen", [this] { D32C(); }};
  ui::Button D35{pointButtons_, "Ändern", [this] { D35C(); }};
  ui::Heading L2{P31, "Kantenliste"};
  ui::ListBox LB13{P31, "", ui::height(110) | ui::name("Kantenliste")};
  ui::Row edgeFields_{P31};
  ui::Edit E27{edgeFields_, "Kante von", "", ui::width(44) | ui::upperCase() | ui::takesText()};
  ui::Edit E28{edgeFields_, "bis", "", ui::width(44) | ui::upperCase() | ui::takesText()};
  ui::Row edgeButtons_{P31};
  ui::Button D33{edgeButtons_, "Kante hinzufügen", [this] { D33C(); }};
  ui::Button D34{edgeButtons_, "Kante löschen", [this] { D34C(); }};
  ui::Row turn_{P31};
  ui::SpinEdit rx3{
      turn_, "Winkel in °", {.min = 0, .max = 360, .value = 25}, [this] { repaint(); }, ui::readOnly() | ui::width(64)};
  base::ToolButton S65{turn_, base::Glyph::Animation, "Drehen", [this] { Timer3.setInterval(S65.down() ? 10 : 0); }};
  ui::CheckBox CB4{P31, "Punkte beschriften", true, [this] { repaint(); }};
  ui::CheckBox CB5{P31, "Hilfslinien", false, [this] { repaint(); }};
  ui::ComboBox CB9{P31, "Beispiele", {}, 0, [this] { CB9C(); }, ui::sorted()};

  ui::Panel P30{*this, ui::dockRight(400)};
  ui::ToolBar P30bar{P30, ui::name("Schrägbild")};
  ui::Row obliqueTools_{P30, ui::dockTop()};
  base::ToolButton S55{obliqueTools_, base::Glyph::ZoomIn, [this] { zoom(zoomschraeg_, 1.1); }};
  base::ToolButton S56{obliqueTools_, base::Glyph::ZoomOut, [this] { zoom(zoomschraeg_, 1 / 1.1); }};
  base::ToolButton S61{obliqueTools_, base::Glyph::Print, [this] { obliqueOutput_.print(); }};
  base::ToolButton S62{obliqueTools_, base::Glyph::Copy, [this] { obliqueOutput_.copy(); }};
  base::ToolButton S64{obliqueTools_, base::Glyph::Save, [this] { obliqueOutput_.save(); }};
  ui::ComboBox CB2{obliqueTools_, "", {}, 5, [this] { repaint(); }, ui::width(170) | ui::name("Darstellung")};
  ui::PaintBox kp2{P30, [this] { xkp2Paint(kp2.canvas(), kp2.width(), kp2.height()); },
                   ui::dockClient() | ui::name("Schrägbild")};

  ui::Panel P29{*this, ui::dockClient()};
  ui::ToolBar P29bar{P29, ui::name("Zweitafelprojektion")};
  ui::Row projectionTools_{P29, ui::dockTop()};
  base::ToolButton S53{projectionTools_, base::Glyph::ZoomIn, [this] { zoom(zoomriss_, 1.1); }};
  base::ToolButton S54{projectionTools_, base::Glyph::ZoomOut, [this] { zoom(zoomriss_, 1 / 1.1); }};
  base::ToolButton S57{projectionTools_, base::Glyph::Print, [this] { projectionOutput_.print(); }};
  base::ToolButton S58{projectionTools_, base::Glyph::Copy, [this] { projectionOutput_.copy(); }};
  base::ToolButton S59{projectionTools_, base::Glyph::Save, [this] { projectionOutput_.save(); }};
  ui::PaintBox kp1{P29, [this] { kp1Paint(); }, ui::dockClient() | ui::name("Zweitafelprojektion")};

  base::Output projectionOutput_, obliqueOutput_;
  ui::Timer Timer3{window(), [this] { rx3.setValue(rx3.value() + 1 >= 360 ? 0 : rx3.value() + 1); }};
};

}  // namespace topics::science

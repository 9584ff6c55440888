#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "base/field_reading.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid.h"
#include "platform/ui/menu.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panels.h"
#include "topics/explanations/fourteen_topics/polynomial_construction.h"
#include "topics/explanations/fourteen_topics/topic_window.h"

namespace topics::explanations {

/// The polynomial of least degree through up to five points placed with the mouse, each a point of the graph, a root,
/// an extremum, an inflection point or a combination of these.
class ConstructionPage : public TopicPage {
 public:
  explicit ConstructionPage(base::PageWindow& window);

 private:
  /// A point and its place in pixels, which dragging moves.
  struct Point : ConstructionPoint {
    std::string name;
  };

  double pixelsPerUnit() const;
  ui::Vec2 toPixel(double x, double y) const;
  std::optional<int> pointAt(ui::Point pixel) const;
  int conditionCount() const;
  void showPoint(int index);  ///< Its row of the grid.
  void PB4MD(const ui::MouseEvent& event);
  void PB4MM(const ui::MouseEvent& event);
  void addPoint(ui::Point pixel);
  void dragTo(ui::Point pixel);
  void openKinds(int index);
  void setKind(int kind);  ///< Of the chosen point.
  void M15C();             ///< Deletes the chosen point.
  void D12C();             ///< Takes the typed coordinates over.
  /// The coordinate in column 1 (x) or 2 (y) of a point's row, as typed; a root's y is 0.
  base::FieldReading typedCoordinate(int point, int column) const;
  /// The message for the first coordinate cell that holds no number.
  std::optional<std::string> coordinateRefusal() const;
  void ganzrational();  ///< Builds the polynomial from the grid's texts.
  void PB4Paintx(ui::Canvas& canvas);
  void fillPlotList() const;

  std::vector<Point> points_;
  int aktpunkt = 0;
  bool punktziehen = false;
  std::optional<std::vector<double>> coefficients_;

  ui::SidePanel P19{*this, ui::dockLeft(241)};
  ui::Heading heading_{P19, "Konstruktion eines Polynoms"};
  ui::Grid SG1{P19, {3, kMaxPoints + 1}, ui::editable() | ui::name("Punkte") | ui::height(6 * 20 + 4)};
  ui::Button D12{P19, "Koordinaten übernehmen", [this] { D12C(); }};
  ui::Row degreeRow_{P19};
  ui::Label degreeCaption_{degreeRow_, "Grad des Polynoms"};
  ui::Label L59{degreeRow_, "0", ui::bold() | ui::name("Grad")};
  ui::Label polynomCaption_{P19, "Polynom"};
  ui::Memo Me1{P19, ui::readOnly() | ui::height(46) | ui::name("Polynom")};
  ui::CheckBox CB3{P19, "1.Ableitung zeichnen", false, [this] { PB4.invalidate(); }};
  ui::CheckBox CB2{P19, "2.Ableitung zeichnen", false, [this] { PB4.invalidate(); }};
  ui::CheckBox CB13{P19, "Wendetangenten zeichnen", false, [this] { PB4.invalidate(); }};
  ui::CheckBox CB14{P19, "Koeffizienten als Bruch", false, [this] { PB4.invalidate(); }};
  ui::Label hint_{P19,
                  "Maximal 5 Punkte mit der Maus\nlinks anklicken.\nRechter Klick ermöglicht\nPunktartfestlegung.\n"
                  "Linker Klick und Mausbewegung\nverschiebt den Punkt.",
                  ui::textColor(ui::theme::kMutedText)};
  ui::PaintBox PB4{*this, [this] { PB4Paintx(PB4.canvas()); },
                   ui::dockClient() | ui::smooth() | ui::name("Koordinatensystem")};
  ui::PopupMenu PoP1;
  std::array<std::unique_ptr<ui::MenuItem>, kPointKinds> kindItems_;
  ui::MenuSeparator separator_{PoP1};
  ui::MenuItem M15{PoP1, "Punkt löschen", [this] { M15C(); }};
};

}  // namespace topics::explanations

#pragma once

#include "base/bracket.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "topics/triangle/coordinate_grid.h"
#include "topics/triangle/plane_geometry/plane_objects.h"

namespace topics::triangle {

/// "Geometrie in der Ebene": points, lines, triangles and circles typed as coordinates or equations; the ticked ones
/// are drawn, and "Berechnung" lists the data of every object and how each pair lies to each other.
class TForm21a : public base::ToolWindow {
 public:
  static constexpr int kProgram = 40;
  /// What its number fields take: a number within ±10^6, where an empty field counts as 0.
  static ui::Options typedNumber();
  static constexpr int kHelpContext = 213;

  TForm21a();

 private:
  static constexpr int kVectorHeight = 64;  // two fields below each other
  void LB1C();                              ///< Shows the fields of the chosen kind of object.
  void B1C();                               ///< Adds an object of that kind from the fields.
  void D2C();                               ///< Deletes the chosen object.
  void B2C();                               ///< "Berechnung": the result list.
  void B4C();                               ///< "Darstellung": the picture again.
  void CL1C();                              ///< A tick changed: reports a circle that cannot be drawn, then repaints.
  void CB2C();                              ///< Loads an example.
  void S3C();                               ///< Loads a file of objects.
  void S21C();                              ///< Saves the objects.
  void S23C(double factor);                 ///< Prints at a fixed scale: a unit 10 mm wide for factor 1.6.
  void zoom(double groesse);
  void shift(double dx, double dy);
  void gridButton(bool unitLines);
  void paint();
  void draw(ui::Canvas& canvas);
  void endDrag(ui::Point at);
  void replaceObjects(PlaneObjects objects);
  void showPicture(bool picture);
  PlaneMapping mapping() const;
  std::vector<bool> ticks() const;
  /// The values of the fields of the chosen kind, in the order in which they are stored.
  std::vector<double> fieldValues();

  PlaneObjects objects_;
  platform::Lines storedLines_;  ///< the objects as last loaded, saved or taken from an example
  platform::Lines beispielliste_;
  std::optional<ui::Point> pressedAt_;  ///< where a zoom rectangle began
  ui::Point mouseAt_;

  base::Command S3{*this, base::Glyph::LoadData, "Daten laden", replacing([this] { S3C(); })};
  base::Command S21{*this, base::Glyph::SaveData, "Daten speichern", [this] { S21C(); }};
  ui::MenuItem scale1_{fileMenu, "Druck Maßstab 1:1", [this] { S23C(1.6); }};
  ui::MenuItem scale2_{fileMenu, "Druck Maßstab 1:2", [this] { S23C(3.2); }};
  ui::Menu resultsMenu_{*this, "Ergebnisse"};
  ui::MenuItem printResults_{resultsMenu_, "Drucken", [this] { S6C(); }};
  ui::MenuItem printTwoColumns_{resultsMenu_, "zweispaltig Drucken", [this] { S16C(); }};
  ui::MenuItem copyResults_{resultsMenu_, "Kopieren", [this] { S30C(); }};
  base::Command S28{*this, base::Glyph::Grid, "Gitternetz", [this] { gridButton(true); }};
  base::Command S29{*this, base::Glyph::FineGrid, "Millimeternetz", [this] { gridButton(false); }};
  base::ToolButton S24{toolBar, base::Glyph::Left, "nach links", [this] { shift(-0.5, 0); }};
  base::ToolButton S25{toolBar, base::Glyph::Right, "nach rechts", [this] { shift(0.5, 0); }};
  base::ToolButton S26{toolBar, base::Glyph::Up, "nach oben", [this] { shift(0, 0.5); }};
  base::ToolButton S17{toolBar, base::Glyph::Down, "nach unten", [this] { shift(0, -0.5); }};
  base::PanelButton S11{toolBar, P3, "Objektauswahl"};

  void S6C();
  void S16C();
  void S30C();

  // Left: the objects and what to do with them.
  ui::SidePanel P1{*this, ui::dockLeft(217)};
  ui::CheckListBox CL1{P1, "Objekte", {}, [this] { CL1C(); }, ui::grow()};
  ui::Label L2{P1, "Darzustellende Objekte markieren!", ui::textColor(ui::theme::kMutedText)};
  ui::Button D2{P1, "Löschen", [this] { D2C(); }};
  ui::Button D3{P1, "Darstellung", [this] { B4C(); }};
  ui::Button D4{P1, "Berechnung", [this] { B2C(); }};
  ui::CheckBox C1{P1, "Kreistangenten eintragen"};
  ui::Row zoomRow_{P1};
  ui::Label L32{zoomRow_, "Größe 2", ui::name("Größe")};
  base::ToolButton S7{zoomRow_, base::Glyph::ZoomIn, "Vergrößern", [this] { zoom(groesseNow() - 0.2); }};
  base::ToolButton S9{zoomRow_, base::Glyph::Reset, "Grundeinstellung", [this] { resetView(); }};
  base::ToolButton S10{zoomRow_, base::Glyph::ZoomOut, "Verkleinern", [this] { zoom(groesseNow() + 0.2); }};
  ui::ComboBox CB2{P1, "Beispiele", {"-", "Beispiel 1", "Beispiel 2", "Beispiel 3"}, 0, [this] { CB2C(); }};

  // Right: the kinds of object and their fields.
  ui::SidePanel P3{*this, ui::dockRight(205)};
  ui::Column kinds_{P3, ui::dockTop() | ui::padding(8)};
  ui::ListBox LB1{kinds_, "Objektauswahl", {}, [this] { LB1C(); }, ui::height(196)};
  ui::Column punkt{P3, ui::dockTop()};
  ui::Heading objectHeading_{punkt, "Objektfestlegung"};
  ui::Label L1{punkt, "", ui::bold()};
  ui::Button D1{punkt, "Objekt übernehmen", [this] { B1C(); }};
  ui::Column firstPoint_{punkt};
  ui::Label firstCaption_{firstPoint_, "1.Punkt"};
  ui::Row firstRow_{firstPoint_};
  ui::Edit E1{firstRow_, "x =", "1", {}, ui::width(60) | typedNumber()};
  ui::Edit E2{firstRow_, "y =", "2", {}, ui::width(60) | typedNumber()};
  ui::Column secondPoint_{punkt};
  ui::Label secondCaption_{secondPoint_, "2.Punkt"};
  ui::Row secondRow_{secondPoint_};
  ui::Edit E3{secondRow_, "x =", "4", {}, ui::width(60) | typedNumber()};
  ui::Edit E4{secondRow_, "y =", "-1", {}, ui::width(60) | typedNumber()};
  ui::Column thirdPoint_{punkt};
  ui::Label thirdCaption_{thirdPoint_, "3.Punkt"};
  ui::Row thirdRow_{thirdPoint_};
  ui::Edit E5{thirdRow_, "x =", "-2", {}, ui::width(60) | typedNumber()};
  ui::Edit E6{thirdRow_, "y =", "3", {}, ui::width(60) | typedNumber()};
  ui::Column P16{P3, ui::dockTop()};
  ui::Label L13{P16, "Radius"};
  ui::Edit E29{P16, "r =", "2", {}, ui::width(80) | typedNumber()};
  ui::Column nform{P3, ui::dockTop()};
  ui::Edit E7{nform, "n =", "1", {}, ui::width(80) | typedNumber()};
  ui::Column vektor{P3, ui::dockTop()};
  ui::Label vectorCaption_{vektor, "Vektor 1"};
  ui::Row vectorRow_{vektor};
  base::Bracket vectorOpen_{vectorRow_, base::Bracket::kOpen, kVectorHeight};
  ui::Column vectorFields_{vectorRow_};
  ui::Edit E13{vectorFields_, "x =", "2", {}, ui::width(60) | typedNumber()};
  ui::Edit E14{vectorFields_, "y =", "1", {}, ui::width(60) | typedNumber()};
  base::Bracket vectorClose_{vectorRow_, base::Bracket::kClose, kVectorHeight};
  ui::Column P15{P3, ui::dockTop()};
  ui::Label equationCaption_{P15, "Koordinatenform\nX² + Y² + a·X + b·Y + c = 0"};
  ui::Edit E19{P15, "a =", "-2", {}, ui::width(80) | typedNumber()};
  ui::Edit E20{P15, "b =", "-4", {}, ui::width(80) | typedNumber()};
  ui::Edit E21{P15, "c =", "-4", {}, ui::width(80) | typedNumber()};
  ui::Column noform{P3, ui::dockTop()};
  ui::Label positionCaption_{noform, "Ortsvektor"};
  ui::Row positionRow_{noform};
  base::Bracket positionOpen_{positionRow_, base::Bracket::kOpen, kVectorHeight};
  ui::Column positionFields_{positionRow_};
  ui::Edit E23{positionFields_, "x =", "0", {}, ui::width(60) | typedNumber()};
  ui::Edit E24{positionFields_, "y =", "1", {}, ui::width(60) | typedNumber()};
  base::Bracket positionClose_{positionRow_, base::Bracket::kClose, kVectorHeight};
  ui::Label normalCaption_{noform, "Normalenvektor"};
  ui::Row normalRow_{noform};
  base::Bracket normalOpen_{normalRow_, base::Bracket::kOpen, kVectorHeight};
  ui::Column normalFields_{normalRow_};
  ui::Edit E25{normalFields_, "a =", "1", {}, ui::width(60) | typedNumber()};
  ui::Edit E26{normalFields_, "b =", "2", {}, ui::width(60) | typedNumber()};
  base::Bracket normalClose_{normalRow_, base::Bracket::kClose, kVectorHeight};

  // Middle: the picture, or the results in its place.
  ui::Panel ergeb{*this, ui::dockClient() | ui::hidden()};
  ui::Row resultsBar_{ergeb, ui::dockTop()};
  ui::Heading resultsHeading_{resultsBar_, "   Ergebnisse"};
  base::ToolButton S6{resultsBar_, base::Glyph::Print, "Drucken", [this] { S6C(); }};
  base::ToolButton S16{resultsBar_, base::Glyph::TwoPages, "zwei Seiten je Blatt drucken", [this] { S16C(); }};
  base::ToolButton S30{resultsBar_, base::Glyph::Copy, "Kopieren", [this] { S30C(); }};
  ui::ListBox LB2{ergeb, ui::dockClient() | ui::borderless() | ui::name("Ergebnisse")};
  ui::PaintBox PB1{*this, [this] { paint(); }, ui::dockClient() | ui::name("Abbildung")};

  double groesseNow() const;
  void resetView();
};

}  // namespace topics::triangle

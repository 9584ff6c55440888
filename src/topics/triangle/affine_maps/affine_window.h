#pragma once

#include "base/bracket.h"
#include "base/number_text.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/triangle/affine_maps/motions.h"
#include "topics/triangle/coordinate_grid.h"

namespace topics::triangle {

/// "Affine Abbildungen von Polygonen": a polygon of up to ten vertices, typed or clicked, and the images that the
/// ticked motions of a list make of it one after the other.
class TForm21b : public base::ToolWindow {
 public:
  static constexpr int kProgram = 41;
  /// What its number fields take: a number within ±10^6, where an empty field counts as 0.
  static ui::Options typedNumber();
  static constexpr int kHelpContext = 313;

  TForm21b();

 private:
  static constexpr int kMatrixHeight = 64;  // two rows of fields
  void LB1C();                              ///< Shows the fields of the chosen kind of motion.
  void B1C();                               ///< Adds a motion of that kind from the fields.
  void D2C();                               ///< Deletes the chosen motion.
  void B2C();                               ///< "Berechnung": the listing.
  void B4C();                               ///< "Darstellung": the picture again.
  void LB3C();                              ///< Puts a preset matrix into the fields.
  void CB2C();                              ///< Loads an example.
  void S3C();                               ///< Loads a file of polygon and motions.
  void S21C();                              ///< Saves them.
  void S6C();
  void S12C();
  void S16C();
  void zoom(double groesse, int decimals);
  void gridButton(bool unitLines);
  void paint();
  void draw(ui::Canvas& canvas);
  void mouseDown(ui::Point at);
  void mouseMove(ui::Point at);
  void showPicture(bool picture);
  void setFile(const MotionFile& file);
  MotionFile file() const;
  std::vector<Vec2> vertices() const;
  /// The message for the first cell of the vertex grid that holds no coordinate.
  std::optional<std::string> vertexRefusal() const;
  std::vector<bool> ticks() const;
  PlaneMapping mapping() const;
  void setVertex(int row, ui::Point at, int decimals);

  Motions motions_;
  platform::Lines storedLines_;  ///< the polygon and maps as last loaded, saved or taken from an example
  platform::Lines beispielliste_;

  base::Command S3{*this, base::Glyph::LoadData, "Daten laden", replacing([this] { S3C(); })};
  base::Command S21{*this, base::Glyph::SaveData, "Daten speichern", [this] { S21C(); }};
  ui::Menu resultsMenu_{*this, "Ergebnisse"};
  ui::MenuItem copyResults_{resultsMenu_, "Kopieren", [this] { S16C(); }};
  ui::MenuItem printResults_{resultsMenu_, "Drucken", [this] { S6C(); }};
  ui::MenuItem printTwoColumns_{resultsMenu_, "zweispaltig Drucken", [this] { S12C(); }};
  base::Command S29{*this, base::Glyph::FineGrid, "Millimeternetz", [this] { gridButton(false); }};
  base::Command S28{*this, base::Glyph::Grid, "Gitternetz", [this] { gridButton(true); }};
  base::PanelButton S11{toolBar, P3, "Objektauswahl"};

  // Left: the motions, the view and the polygon.
  ui::SidePanel P1{*this, ui::dockLeft(217)};
  ui::CheckListBox CL1{P1, "Bewegungsliste", {}, [this] { PB1.invalidate(); }, ui::grow()};
  ui::Row listButtons_{P1};
  ui::Button D2{listButtons_, "Löschen", [this] { D2C(); }};
  ui::Button D3{listButtons_, "Darstellung", [this] { B4C(); }};
  ui::Button D4{P1, "Berechnung", [this] { B2C(); }};
  ui::Row zoomRow_{P1};
  ui::Label L32{zoomRow_, "Größe 2", ui::name("Größe")};
  base::ToolButton S7{zoomRow_, base::Glyph::ZoomIn, "Vergrößern", [this] { zoom(groesseNow() - 0.2, 1); }};
  base::ToolButton S9{zoomRow_, base::Glyph::Reset, "Grundeinstellung", [this] { zoom(2, 1); }};
  base::ToolButton S10{zoomRow_, base::Glyph::ZoomOut, "Verkleinern", [this] { zoom(groesseNow() + 0.2, 1); }};
  ui::Row options_{P1};
  ui::CheckBox C1{options_, "Hilfslinien", false, [this] { PB1.invalidate(); }};
  ui::CheckBox C3{options_, "farbige Polygone", false, [this] { PB1.invalidate(); }};
  ui::Heading gridHeading_{P1, "Punktkoordinaten"};
  ui::Grid SG1{P1,
               {.columns = 3, .rows = kMostVertices, .fixedColumns = 1, .fixedRows = 0},
               ui::editable() | ui::grow(2) | ui::name("Punktkoordinaten")};
  ui::Label note_{P1, "Die Ausgangspunkte A, B, ... können mit der Maus verschoben werden.",
                  ui::textColor(ui::theme::kMutedText)};
  ui::Label examplesCaption_{P1, "Beispiele"};
  ui::ComboBox CB2{P1,
                   "",
                   {"-", "Grundbewegungen", "Beispiel 1", "Beispiel 2", "Beispiel 3", "Beispiel 4", "Beispiel 5"},
                   0,
                   [this] { CB2C(); },
                   ui::name("Beispiele")};

  // Right: the kinds of motion and their fields.
  ui::SidePanel P3{*this, ui::dockRight(200)};
  ui::Column kinds_{P3, ui::dockTop() | ui::padding(8)};
  ui::ListBox LB1{kinds_, "Bewegungsauswahl", {}, [this] { LB1C(); }, ui::height(176)};
  ui::Column punkt{P3, ui::dockTop()};
  ui::Heading motionHeading_{punkt, "Bewegungsfestlegung"};
  ui::Label L1{punkt, "", ui::bold()};
  ui::Button D1{punkt, "Bewegung übernehmen", [this] { B1C(); }};
  ui::Column shiftFields_{punkt};
  ui::Edit E1{shiftFields_, "in x-Richtung", "2", {}, ui::width(70) | typedNumber()};
  ui::Edit E2{shiftFields_, "in y-Richtung", "1", {}, ui::width(70) | typedNumber()};
  ui::Column affin{P3, ui::dockTop()};
  ui::Label matrixCaption_{affin, "Affine Abbildung"};
  ui::Row matrixRow_{affin};
  base::Bracket matrixOpen_{matrixRow_, base::Bracket::kOpen, kMatrixHeight};
  ui::Table matrix_{matrixRow_, 2};
  ui::Edit E8{matrix_, "", "1", {}, ui::width(70) | ui::name("a11") | typedNumber()};
  ui::Edit E10{matrix_, "", base::zahlzutext2(0.5), {}, ui::width(70) | ui::name("a12") | typedNumber()};
  ui::Edit E9{matrix_, "", "0", {}, ui::width(70) | ui::name("a21") | typedNumber()};
  ui::Edit E11{matrix_, "", "1", {}, ui::width(70) | ui::name("a22") | typedNumber()};
  base::Bracket matrixClose_{matrixRow_, base::Bracket::kClose, kMatrixHeight};
  ui::ListBox LB3{affin, "", {}, [this] { LB3C(); }, ui::height(120) | ui::name("Vorgaben")};
  ui::Column vektor{P3, ui::dockTop()};
  ui::Label pCaption_{vektor, "Punkt P"};
  ui::Row pRow_{vektor};
  ui::Edit E3{pRow_, "x =", "0", {}, ui::width(55) | typedNumber()};
  ui::Edit E4{pRow_, "y =", "0", {}, ui::width(55) | typedNumber()};
  ui::Column qPoint_{vektor};
  ui::Label qCaption_{qPoint_, "Punkt Q"};
  ui::Row qRow_{qPoint_};
  ui::Edit E5{qRow_, "x =", "1", {}, ui::width(55) | typedNumber()};
  ui::Edit E6{qRow_, "y =", "1", {}, ui::width(55) | typedNumber()};
  ui::Column kuform{P3, ui::dockTop()};
  ui::Edit E29{kuform, "Faktor", "2", {}, ui::width(70) | typedNumber()};
  ui::Column nform{P3, ui::dockTop()};
  ui::Edit E7{nform, "Winkel in °", "90", {}, ui::width(70) | typedNumber()};

  // Middle: the picture, or the listing in its place.
  ui::Panel ergeb{*this, ui::dockClient() | ui::hidden()};
  ui::Row resultsBar_{ergeb, ui::dockTop()};
  ui::Heading resultsHeading_{resultsBar_, "   Ergebnisse"};
  base::ToolButton S16{resultsBar_, base::Glyph::Copy, "Kopieren", [this] { S16C(); }};
  base::ToolButton S6{resultsBar_, base::Glyph::Print, "Drucken", [this] { S6C(); }};
  base::ToolButton S12{resultsBar_, base::Glyph::TwoPages, "zwei Seiten je Blatt drucken", [this] { S12C(); }};
  ui::ListBox LB2{ergeb, ui::dockClient() | ui::borderless() | ui::name("Ergebnisse")};
  ui::PaintBox PB1{*this, [this] { paint(); }, ui::dockClient() | ui::name("Abbildung")};

  double groesseNow() const;
};

}  // namespace topics::triangle

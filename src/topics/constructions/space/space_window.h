#pragma once

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/constructions/space/space_listing.h"
#include "topics/constructions/space/space_objects.h"
#include "topics/constructions/space/space_picture.h"

namespace topics::constructions {

/// "Geometrie im Raum": points, lines, planes, triangles, spheres and pyramids typed as coordinates or equations;
/// the ticked ones are drawn in an oblique view that turns with the mouse, the spin edits or a timer. Objects are
/// kept in .geo files, and the text list "rex" holds seven examples.
class TForm21 : public base::ToolWindow {
 public:
  static constexpr int kProgram = 21;
  /// What its number fields take: a number within ±10^6, where an empty field counts as 0.
  static ui::Options typedNumber();
  static constexpr int kHelpContext = 113;

  TForm21();

 private:
  void LB1C();  ///< Shows the fields of the chosen kind of object.
  void B1C();   ///< "Objekt übernehmen"
  void B3C();   ///< Draws the view anew.
  void B2C();   ///< "Berechnung": lists the objects and their relations in place of the view.
  void B4C();   ///< "Darstellung": back to the view.
  void S6C();   ///< Prints the results.
  void S16C();  ///< Prints the results in two columns.
  void S25C();  ///< Copies the results.
  void T2C();   ///< One of the three angles changed.
  void Loeschen();
  void B5C();  ///< "Alles wählen"
  void B6C();  ///< Starts or stops the rotation.
  void Timer1Timer();
  void stopRotation();
  void zoom(double d);
  void CB2C();  ///< Loads an example.
  void S3C();   ///< "Daten laden"
  void S21C();  ///< "Daten speichern"
  /// The objects as an example or a file gave them, or as they were last saved.
  std::vector<std::string> keptLines_;
  void replaceObjects(std::vector<std::string> lines);
  void draw(ui::Canvas& canvas);
  void mouseUp(ui::Point at);
  std::vector<double> fieldValues();

  SpaceStore store_;
  SpaceViewState view_;
  std::vector<std::string> beispielliste_;
  PyramidLabels pyramidLabels_;
  bool calculating_ = false;
  bool stopRequested_ = false;
  struct Drag {
    ui::Point from;
    double gamma, alpha;
  };
  std::optional<Drag> drag_;

  base::Command S3{*this, base::Glyph::LoadData, "Daten laden", replacing([this] { S3C(); })};
  base::Command S21{*this, base::Glyph::SaveData, "Daten speichern", [this] { S21C(); }};
  base::PanelButton S11{toolBar, P3};  // "Objektauswahl": the panel of the kinds
  ui::Menu calculationMenu_{*this, "Berechnung"};
  ui::MenuItem M3{calculationMenu_, "Berechnung", [this] { B2C(); }};
  ui::MenuItem M4{calculationMenu_, "Darstellung", [this] { B4C(); }};
  ui::MenuSeparator calculationGap_{calculationMenu_};
  ui::MenuItem M5{calculationMenu_, "Drucken", [this] { S6C(); }};
  ui::MenuItem M6{calculationMenu_, "zweispaltig Drucken", [this] { S16C(); }};
  ui::MenuItem M7{calculationMenu_, "Kopieren", [this] { S25C(); }};

  // Left: the objects and the view.
  ui::SidePanel P1{*this, ui::dockLeft(240)};
  ui::CheckListBox CL1{P1, "Objekte", {}, [this] { B3C(); }, ui::grow()};
  ui::Label L2{P1, "Darzustellende Objekte markieren!", ui::textColor(ui::theme::kMutedText)};
  ui::Row listButtons_{P1};
  ui::Button D2{listButtons_, "Löschen", [this] { Loeschen(); }};
  ui::Button B5{listButtons_, "Alles wählen", [this] { B5C(); }};
  ui::ComboBox CB2{P1,
                   "Beispiele",
                   {"-", "Beispiel 1", "Beispiel 2", "Beispiel 3", "Beispiel 4", "Dreieck im Raum", "Thomson-Heptaeder",
                    "Thomson-Nonaeder"},
                   0,
                   [this] { CB2C(); }};
  ui::Row switches_{P1};
  ui::Column switchesLeft_{switches_};
  ui::CheckBox C1{switchesLeft_, "Hilfslinien", false, [this] { B3C(); }};
  ui::CheckBox C2{switchesLeft_, "Würfel", true, [this] { B3C(); }};
  ui::Column switchesRight_{switches_};
  ui::CheckBox C3{switchesRight_, "Vektoren", false, [this] { B3C(); }};
  ui::CheckBox C4{switchesRight_, "Achsen", true, [this] { B3C(); }};
  ui::TrackBar tb2{P1, "Würfelgröße", {1, 10}, [this] { B3C(); }};
  ui::Column angles_{P1};
  ui::SpinEdit t2{angles_, "z-Drehwinkel in °", {0, 360}, [this] { T2C(); }};
  ui::SpinEdit T3{angles_, "y-Drehwinkel in °", {0, 360}, [this] { T2C(); }};
  ui::SpinEdit t4{angles_, "x-Drehwinkel in °", {0, 360}, [this] { T2C(); }};
  ui::Row runRow_{P1};
  ui::Button B6{runRow_, "Drehung", [this] { B6C(); }, ui::name("Drehung") | ui::grow()};
  ui::Button D4{runRow_, "Berechnung", [this] { B2C(); }, ui::grow()};
  ui::Row zoomRow_{P1};
  ui::Label L32{zoomRow_, "Größe 5", ui::name("Größe")};
  base::ToolButton S7{zoomRow_, base::Glyph::ZoomIn, "Vergrößern", [this] { zoom(view_.zoom / 1.05); }};
  base::ToolButton S9{zoomRow_, base::Glyph::Reset, "Grundeinstellung", [this] { zoom(5); }};
  base::ToolButton S10{zoomRow_, base::Glyph::ZoomOut, "Verkleinern", [this] { zoom(view_.zoom * 1.05); }};

  // Right: the kinds of object and their fields.
  ui::ScrollBox P3{*this, ui::dockRight(250) | ui::background(ui::theme::kPanel)};
  ui::Column kinds_{P3, ui::dockTop() | ui::padding(8)};
  ui::ListBox LB1{kinds_, "Objektauswahl", {}, [this] { LB1C(); }, ui::height(214)};
  ui::Column punkt{P3, ui::dockTop()};
  ui::Heading objectHeading_{punkt, "Objektfestlegung"};
  ui::Label L1{punkt, "", ui::bold()};
  ui::Button D1{punkt, "Objekt übernehmen", [this] { B1C(); }};
  ui::Column point1_{punkt};
  ui::Label point1Caption_{point1_, "1.Punkt"};
  ui::Row point1Row_{point1_};
  ui::Edit E1{point1Row_, "x =", "1", {}, ui::width(38) | typedNumber()};
  ui::Edit E2{point1Row_, "y =", "2", {}, ui::width(38) | typedNumber()};
  ui::Edit E3{point1Row_, "z =", "3", {}, ui::width(38) | typedNumber()};
  ui::Column point2_{punkt};
  ui::Label point2Caption_{point2_, "2.Punkt"};
  ui::Row point2Row_{point2_};
  ui::Edit E4{point2Row_, "x =", "4", {}, ui::width(38) | typedNumber()};
  ui::Edit E5{point2Row_, "y =", "0", {}, ui::width(38) | typedNumber()};
  ui::Edit E6{point2Row_, "z =", "1", {}, ui::width(38) | typedNumber()};
  ui::Column point3_{punkt};
  ui::Label point3Caption_{point3_, "3.Punkt"};
  ui::Row point3Row_{point3_};
  ui::Edit E7{point3Row_, "x =", "0", {}, ui::width(38) | typedNumber()};
  ui::Edit E8{point3Row_, "y =", "4", {}, ui::width(38) | typedNumber()};
  ui::Edit E9{point3Row_, "z =", "0", {}, ui::width(38) | typedNumber()};
  ui::Column point4_{punkt};
  ui::Label point4Caption_{point4_, "4.Punkt"};
  ui::Row point4Row_{point4_};
  ui::Edit E10{point4Row_, "x =", "1", {}, ui::width(38) | typedNumber()};
  ui::Edit E11{point4Row_, "y =", "1", {}, ui::width(38) | typedNumber()};
  ui::Edit E12{point4Row_, "z =", "4", {}, ui::width(38) | typedNumber()};
  ui::Column vektor{P3, ui::dockTop()};
  ui::Column vector1_{vektor};
  ui::Label vector1Caption_{vector1_, "Vektor 1"};
  ui::Row vector1Row_{vector1_};
  ui::Edit E13{vector1Row_, "x =", "1", {}, ui::width(38) | typedNumber()};
  ui::Edit E14{vector1Row_, "y =", "1", {}, ui::width(38) | typedNumber()};
  ui::Edit E15{vector1Row_, "z =", "0", {}, ui::width(38) | typedNumber()};
  ui::Column vector2_{vektor};
  ui::Label vector2Caption_{vector2_, "Vektor 2"};
  ui::Row vector2Row_{vector2_};
  ui::Edit E16{vector2Row_, "x =", "0", {}, ui::width(38) | typedNumber()};
  ui::Edit E17{vector2Row_, "y =", "1", {}, ui::width(38) | typedNumber()};
  ui::Edit E18{vector2Row_, "z =", "1", {}, ui::width(38) | typedNumber()};
  ui::Column koform{P3, ui::dockTop()};
  ui::Label formCaption_{koform, "Koordinatenform"};
  ui::Table formTable_{koform, 2};
  ui::Edit E19{formTable_, "", "1", {}, ui::width(60) | ui::name("a") | typedNumber()};
  ui::Label L19{formTable_, "* X +"};
  ui::Edit E20{formTable_, "", "2", {}, ui::width(60) | ui::name("b") | typedNumber()};
  ui::Label L20{formTable_, "* Y +"};
  ui::Edit E21{formTable_, "", "2", {}, ui::width(60) | ui::name("c") | typedNumber()};
  ui::Label L21{formTable_, "* Z +"};
  ui::Edit E22{formTable_, "", "-6", {}, ui::width(60) | ui::name("d") | typedNumber()};
  ui::Label L22{formTable_, "= 0"};
  ui::Column noform{P3, ui::dockTop()};
  ui::Label positionCaption_{noform, "Ortsvektor"};
  ui::Row positionRow_{noform};
  ui::Edit E23{positionRow_, "x =", "0", {}, ui::width(38) | typedNumber()};
  ui::Edit E24{positionRow_, "y =", "0", {}, ui::width(38) | typedNumber()};
  ui::Edit E25{positionRow_, "z =", "2", {}, ui::width(38) | typedNumber()};
  ui::Label normalCaption_{noform, "Normalenvektor"};
  ui::Row normalRow_{noform};
  ui::Edit E26{normalRow_, "x =", "0", {}, ui::width(38) | typedNumber()};
  ui::Edit E27{normalRow_, "y =", "1", {}, ui::width(38) | typedNumber()};
  ui::Edit E28{normalRow_, "z =", "1", {}, ui::width(38) | typedNumber()};
  ui::Column kuform{P3, ui::dockTop()};
  ui::Label L13{kuform, "Radius"};
  ui::Edit E29{kuform, "R =", "2", {}, ui::width(80) | typedNumber()};

  // The results, in place of the view.
  ui::Panel ergeb{*this, ui::dockClient() | ui::hidden()};
  ui::Row ergebHeader_{ergeb, ui::dockTop() | ui::background(ui::theme::kPanel) | ui::padding(6)};
  ui::Button D3{ergebHeader_, "Darstellung", [this] { B4C(); }};
  ui::Spacer ergebGap_{ergebHeader_, 4};
  base::ToolButton S6{ergebHeader_, base::Glyph::Print, "Drucken", [this] { S6C(); }};
  base::ToolButton S16{ergebHeader_, base::Glyph::TwoPages, "2 Seiten je Blatt drucken", [this] { S16C(); }};
  base::ToolButton S25{ergebHeader_, base::Glyph::Copy, "Kopieren", [this] { S25C(); }};
  ui::Spacer ergebGap2_{ergebHeader_, 8};
  ui::Heading ergebHeading_{ergebHeader_, "Ergebnisse"};  // or the progress of a long calculation
  ui::ListBox LB2{ergeb, ui::dockClient() | ui::borderless() | ui::name("Ergebnisliste")};

  ui::PaintBox PB1{*this, [this] { B3C(); }, ui::dockClient() | ui::name("Abbildung")};
  ui::Timer Timer1{*this, [this] { Timer1Timer(); }};
};

}  // namespace topics::constructions

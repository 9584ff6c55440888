#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/solid_request.h"
#include "base/text_output.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/constructions/polyhedra/polyhedron_model.h"

namespace topics::constructions {

/// "Polyeder": Platonic and other polyhedra, curved solids, Archimedean and Johnson solids, truncations and star
/// bodies as a turning picture with edges, hidden edges or coloured faces, in one, two or three views, with their
/// measures and the table of their vertices.
class TFpoly : public base::ToolWindow {
 public:
  static constexpr int kProgram = 11;
  /// What a size field takes: a length above 0 up to 10000.
  static ui::Options dimension();
  static constexpr int kHelpContext = 109;
  static constexpr int kTruncationHelp = 601;
  static constexpr int kStarHelp = 602;

  TFpoly();

 private:
  void R1C();             ///< A kind of solid was chosen: the names of that kind.
  void applyKindRange();  ///< The range of the truncation or of the apex height, for the kind chosen.
  void LB1C();            ///< A solid was chosen: its panel, then the solid.
  void neuwert();         ///< Applies the chosen solid's entry of the catalogue to the panels.
  /// Puts the measures that the solids calculator asks for into the dimension fields.
  void showMeasures(const base::SolidMeasures& solid);
  void B1C();  ///< "Darstellung": builds the chosen solid and draws it.
  void zeichnen();
  void zeichnenx(ui::Canvas& canvas);
  /// Shows the solid after its vertices moved: in the picture, and in the table of vertices when that is open.
  void showMovedSolid();
  void B2C();  ///< Starts or stops the rotation.
  void stopTimers();
  void T3C();          ///< A turning increment changed.
  void Rx2Change();    ///< The truncation or the apex height changed.
  void D3C();          ///< Starts or stops the continuous deformation.
  void Timer2Timer();  ///< One step of the continuous deformation.
  void Pkus1C();       ///< Shows the table of vertices and faces, or the picture.
  void zoom(double factor);
  void chooseColour(int corners);
  void toggleList();
  void toggleParameters();

  void buildListSolid(int section, double scale, int faceSection);
  /// The dimensions typed into the visible fields; a message names the first that is no positive number up to 10000.
  /// The sizes a to d; a shown field that holds no size is refused by its name.
  std::array<double, 4> dimensions() const;
  /// The same for the results under the picture: nothing where a shown field holds no size.
  std::optional<std::array<double, 4>> shownDimensions() const;
  void buildCodeSolid(int position);
  void buildCurvedSolid(int position);
  std::vector<std::string> listLines(int kind) const;
  void drawFaces(ui::Canvas& canvas, const std::vector<int>& faces, const std::function<ui::Vec2(int)>& at);
  ui::Color faceColour(int corners, int index) const;

  std::vector<std::string> koerperz_;
  SolidLists lists_;
  PolyhedronModel model_;
  int koerperart = 0;
  int koerpernummer = 0;
  bool aufbau = false;
  /// The last "Darstellung" refused a size: the picture stays empty until a solid is built again.
  bool refused_ = false;
  bool ready_ = false;
  bool verformungabwaerts = false;
  std::string letztesteuerzeile;
  std::array<double, 3> increments_{0.25, 0, 0};  ///< degrees a tick in the x-y, y-z and x-z plane
  std::optional<ui::Point> dragFrom_;
  std::array<ui::Color, 7> colours_;  ///< triangles, quadrilaterals, pentagons, hexagons, octagons, decagons, 12-gons

  ui::Menu view_{*this, "Darstellung"};

  base::Command S2{*this, view_, base::Glyph::Animation, "stetige Verformung", [this] { D3C(); }};
  ui::MenuItem M7{view_, "Darstellung", [this] { B1C(); }};
  ui::MenuItem M2{view_, "Rotation", [this] { B2C(); }, "F2"};
  ui::MenuSeparator viewGap_{view_};
  ui::MenuItem M16{view_, "Polyederliste", [this] { toggleList(); }};
  ui::MenuItem M17{view_, "Parameterfenster", [this] { toggleParameters(); }};
  base::ToolButton S8{toolBar, base::Glyph::ZoomIn, "Vergrößern", [this] { zoom(1.1); }};
  base::ToolButton S9{toolBar, base::Glyph::ZoomOut, "Verkleinern", [this] { zoom(1 / 1.1); }};
  base::ToolButton S1{toolBar, base::Glyph::Reset, "Grundgröße", [this] { zoom(150 / model_.bildmassstab); }};
  base::PanelButton S26{toolBar, P8, "Erklärung"};
  base::PanelButton S11{toolBar, P5, "Polyederliste"};

  // Left: dimensions and options.
  ui::ScrollBox P8{*this, ui::dockLeft(210) | ui::background(ui::theme::kPanel)};
  ui::Column P25{P8, ui::dockTop() | ui::padding(6)};  // dimensions
  ui::Table dimensions_{P25, 1};
  ui::Edit E1{dimensions_, "a", "1", {}, ui::width(70) | dimension()};
  ui::Edit E2{dimensions_, "b", "1", {}, ui::width(70) | dimension()};
  ui::Edit E3{dimensions_, "c", "1", {}, ui::width(70) | dimension()};
  ui::Edit E4{dimensions_, "d", "1", {}, ui::width(70) | dimension()};
  ui::Column options_{P8, ui::dockTop() | ui::padding(6)};
  ui::DefaultButton D1{options_, "Darstellung", [this] { B1C(); }};
  ui::CheckBox CB3{options_, "Ergebnisse", true, [this] { zeichnen(); }};
  ui::Heading renderingHeading_{options_, "Flächen"};
  ui::RadioButton R5{options_, "Kantenmodell", false, [this] { renderingChanged(); }};
  ui::RadioButton R2{options_, "verdeckte Kanten", false, [this] { renderingChanged(); }};
  ui::RadioButton R3{options_, "farbige Flächen", false, [this] { renderingChanged(); }};
  ui::RadioButton R4{options_, "bunte Flächen", true, [this] { renderingChanged(); }};
  ui::Table colourButtons_{options_, 4, ui::hidden()};
  ui::Button V1{colourButtons_, "3", [this] { chooseColour(3); }, ui::width(34) | ui::name("Farbe der Dreiecke")};
  ui::Button S25{colourButtons_, "4", [this] { chooseColour(4); }, ui::width(34) | ui::name("Farbe der Vierecke")};
  ui::Button S3{colourButtons_, "5", [this] { chooseColour(5); }, ui::width(34) | ui::name("Farbe der Fünfecke")};
  ui::Button S4{colourButtons_, "6", [this] { chooseColour(6); }, ui::width(34) | ui::name("Farbe der Sechsecke")};
  ui::Button S5{colourButtons_, "8", [this] { chooseColour(8); }, ui::width(34) | ui::name("Farbe der Achtecke")};
  ui::Button S6{colourButtons_, "10", [this] { chooseColour(10); }, ui::width(34) | ui::name("Farbe der Zehnecke")};
  ui::Button S7{colourButtons_, "12", [this] { chooseColour(12); }, ui::width(34) | ui::name("Farbe der Zwölfecke")};
  ui::CheckBox CB2{options_, "Punkte hervorheben", false, [this] { zeichnen(); }};
  ui::CheckBox C1{options_, "Zweitafel-Projektion", false, [this] { zeichnen(); }};
  ui::CheckBox CB1{options_, "Dreitafel-Projektion", false, [this] {
                     if (CB1.checked()) C1.setChecked(true);
                     zeichnen();
                   }};
  ui::CheckBox C5{options_, "Koordinatentabelle", false, [this] { Pkus1C(); }};
  ui::Table P20{options_, 2};
  ui::Label rx1Caption_{P20, "Seitenflächen"};
  ui::SpinEdit Rx1{P20,
                   "",
                   {0, kMostFaces, 0},
                   [this] {
                     if (ready_ && !aufbau) zeichnen();
                   },
                   ui::width(80) | ui::name("Seitenflächen")};
  ui::Label L12{P20, "Abstumpfung", ui::hidden()};
  ui::RealSpinEdit Rx2{P20,
                       "",
                       {0, 0.5, 0.33, 0.01, 2},
                       [this] { Rx2Change(); },
                       ui::width(80) | ui::hidden() | ui::name("Abstumpfung")};
  ui::Label t3Caption_{P20, "x-Drehwinkel"};
  ui::SpinEdit t3{P20, "", {-15, 15, 1}, [this] { T3C(); }, ui::width(80) | ui::name("x-Drehwinkel")};
  ui::Label t4Caption_{P20, "y-Drehwinkel"};
  ui::SpinEdit t4{P20, "", {-15, 15, 0}, [this] { T3C(); }, ui::width(80) | ui::name("y-Drehwinkel")};
  ui::Label t5Caption_{P20, "z-Drehwinkel"};
  ui::SpinEdit t5{P20, "", {-15, 15, 0}, [this] { T3C(); }, ui::width(80) | ui::name("z-Drehwinkel")};
  ui::Button D2{options_, "Rotation", [this] { B2C(); }};

  // Right: the kinds and the names.
  ui::SidePanel P5{*this, ui::dockRight(270)};
  ui::RadioGroup R1{P5,
                    "Polyederart",
                    {"Polyeder", "Krummlinige Körper", "Archimedische Körper", "Johnson-Polyeder", "Abstumpfungen",
                     "Sternkörperbildung"},
                    0,
                    [this] { R1C(); }};
  ui::Label P11{P5, "", ui::bold()};
  ui::ListBox LB1{P5, "", {}, [this] { LB1C(); }, ui::grow() | ui::name("Körper")};

  // The picture, or the table of vertices and faces.
  ui::Panel P15{*this, ui::dockClient() | ui::hidden()};
  ui::Row P15Header_{P15, ui::dockTop() | ui::background(ui::theme::kPanel) | ui::padding(6)};
  ui::Heading P15Title_{P15Header_, "Punktkoordinaten"};
  ui::Spacer P15Gap_{P15Header_, 8};
  base::ToolButton S14{P15Header_, base::Glyph::Save, "Speichern", [this] { base::saveLines(LB3.items()); }};
  base::ToolButton S16{P15Header_, base::Glyph::Print, "Drucken", [this] { base::listboxdrucken(LB3); }};
  base::ToolButton S23{P15Header_, base::Glyph::TwoPages, "zwei Seiten auf ein Blatt drucken",
                       [this] { base::textlistequerdrucken(LB3.items(), base::tabLayoutOf(LB3)); }};
  base::ToolButton S24{P15Header_, base::Glyph::Copy, "Kopieren", [this] { base::listekopieren(LB3); }};
  ui::ListBox LB3{P15, ui::dockClient() | ui::borderless() | ui::name("Punktkoordinaten")};
  ui::PaintBox PB1{*this, [this] { zeichnen(); }, ui::dockClient() | ui::name("Körper im Bild")};

  ui::Timer Timer1{*this, [this] {
                     model_.drehen(increments_[0], increments_[1], increments_[2]);
                     showMovedSolid();
                   }};
  ui::Timer Timer2{*this, [this] { Timer2Timer(); }};

  void renderingChanged();
};

}  // namespace topics::constructions

#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/triangle/workbench/object_list.h"
#include "topics/triangle/workbench/triangle_file.h"
#include "topics/triangle/workbench/triangle_paint.h"

namespace topics::triangle {

/// A vertex coordinate in units, named in messages as `name` ("x von A"). Within ±100 units the vertices stay
/// within the pixels that the picture can hold, even when it is much enlarged.
ui::Options coordinate(std::string_view name);

/// The triangle workbench: a triangle whose vertices the user drags, with any of the named points, lines, circles
/// and derived triangles ticked in the four lists of the side panel, and on request the list of their data.
class TxDreieck : public base::ToolWindow {
 public:
  static constexpr int kProgram = 25;

  TxDreieck();

  /// Opens a topic of the menu "Themen" by its caption; false if there is none.
  bool openTopic(std::string_view caption);
  /// Loads a triangle and its ticks, as from a triangle file.
  void applySetup(const TriangleSetup& setup);
  TriangleSetup currentSetup() const;
  /// The triangle and its chosen objects as a topic, a file or the start gave them, or as they were last saved.
  std::vector<std::string> keptLines_;
  const ObjectList& objects() const { return objects_; }
  /// Ticks or unticks an object in its page's list too.
  void setObjectChecked(std::string_view name, bool checked);
  /// Draws the picture on any canvas of the paint box's size; returns the result lines if `listing`.
  std::vector<std::string> drawPicture(ui::Canvas& canvas, bool listing);

 private:
  void PB1Paint();
  void D1C();  ///< The vertices from the fields, then a new picture.
  /// The same without a message for a field that holds no coordinate, while the mouse pans the picture.
  void redrawFromFields();
  /// The message for the first coordinate field that holds no coordinate.
  std::optional<std::string> coordinateRefusal() const;
  /// False, with the vertices left as they are, where a field holds no coordinate.
  bool verticesFromFields();
  /// A new picture, and a new result list while it is shown; a message for a field that holds no coordinate.
  void redraw();
  void showPicture();  ///< The same without the message.
  void writeFields();
  Point drawingOrigin() const;
  double scale() const { return 100 * stretch_; }
  void zoom(double step);
  void pan(int dx, int dy);
  void home();
  void toggleGrid(bool fine);
  void toggleResults();
  void PB1D(const ui::MouseEvent& event);
  void PB1M(const ui::MouseEvent& event);
  void PB1U(const ui::MouseEvent& event);
  int vertexAt(Point p) const;  ///< 0 for none, else 1 to 3
  std::string positionText(Point p) const;
  void S15C();  ///< simulation on and off
  void Timer1Timer();
  void stopSimulation();
  void S12C();  ///< saves a triangle file
  void S17C();  ///< loads one
  /// Refuses the coordinates of a file that the fields would refuse, or that make no triangle, naming the line.
  void checkCoordinates(const TriangleSetup& setup) const;
  void CL1xC(ui::CheckListBox& list);
  void selectAll();          ///< ticks the page shown
  void C1C();                ///< all objects but the first seven on or off
  void S5C();                ///< all those off
  void S8C();                ///< the object panel open and closed
  void RG1C();               ///< the menu ticks the simulation vertex of the side panel
  void C1Click(int vertex);  ///< the side panel takes the simulation vertex chosen in the menu
  void fillLists();
  void offerOutput();                ///< the picture, or the result list while it is shown
  void printToScale(double factor);  ///< a unit `factor` centimetres long at the stretch factor 1
  void printTwoColumns();
  void showList();  ///< the list of the page chosen

  ObjectList objects_ = ObjectList::standard();
  std::array<Vec2, 3> vertices_{Vec2{290, 190}, Vec2{220, 420}, Vec2{560, 420}};  ///< exact, in pixels
  Point offset_{};
  double stretch_ = 1;
  ViewSettings view_;
  bool selectAll_ = false;
  bool resultsShown_ = false;
  bool degenerate_ = false;
  int dragged_ = 0;
  bool panning_ = false;
  Point panStart_{};
  Point panOffsetAtStart_{};
  bool reversing_ = false;
  Vec2 direction_{};

  base::Command load_{*this, base::Glyph::LoadData, "Daten laden", replacing([this] { S17C(); })};
  base::Command saveData_{*this, base::Glyph::SaveData, "Daten speichern", [this] { S12C(); }};
  ui::Menu view{*this, "Abbildung"};
  base::Command S15{*this, view, base::Glyph::Animation, "Simulation", [this] { S15C(); }, "F2"};
  base::Command D2{*this, view, base::Glyph::List, "Berechnung", [this] { toggleResults(); }};
  base::Command S16{*this, view, base::Glyph::Axes, "Koordinatenachsen", [this] {
                      view_.axes = S16.toggle();
                      D1C();
                    }};
  base::Command S42{*this, view, base::Glyph::Grid, "Gitter", [this] { toggleGrid(false); }};
  base::Command S41{*this, view, base::Glyph::FineGrid, "Millimetergitter", [this] { toggleGrid(true); }};
  base::Command S6{*this, view, base::Glyph::ZoomIn, "Intervall vergrößern", [this] { zoom(0.1); }};
  base::Command S9{*this, view, base::Glyph::ZoomOut, "Intervall verkleinern", [this] { zoom(-0.1); }};
  base::Command S10{*this, view, base::Glyph::Reset, "Grundeinstellung", [this] { home(); }};
  ui::MenuItem S32{view, "nach links", [this] { pan(-50, 0); }};
  ui::MenuItem S33{view, "nach rechts", [this] { pan(50, 0); }};
  ui::MenuItem S35{view, "nach oben", [this] { pan(0, -50); }};
  ui::MenuItem S34{view, "nach unten", [this] { pan(0, 50); }};
  base::Command S23{*this, view, base::Glyph::PanelOpen, "Auswahlliste", [this] { S8C(); }};
  ui::MenuItem S5m_{view, "Auswahl löschen", [this] { S5C(); }};
  ui::MenuItem M27{view, "trilineare Koordinaten", [this] {
                     view_.trilinear = !view_.trilinear;
                     M27.setChecked(view_.trilinear);
                     redraw();
                   }};
  ui::MenuItem C1{view, "alle Objekte an oder aus", [this] { C1C(); }, "Ctrl+F12"};
  ui::Menu simulationVertex_{view, "Simulationspunkt"};
  ui::MenuItem A1{simulationVertex_, "A", [this] { C1Click(0); }};
  ui::MenuItem B1{simulationVertex_, "B", [this] { C1Click(1); }};
  // "C1" already names the command that ticks every object.
  ui::MenuItem C1v{simulationVertex_, "C", [this] { C1Click(2); }};
  ui::MenuItem S13{fileMenu, "Drucken Maßstab 1:1", [this] { printToScale(1); }};
  ui::MenuItem S14{fileMenu, "Drucken Maßstab 1:2", [this] { printToScale(2); }};
  ui::MenuItem S7{fileMenu, "zweispaltig Drucken", [this] { printTwoColumns(); }};
  ui::Menu themes_{*this, "Themen"};
  std::vector<std::unique_ptr<ui::MenuItem>> topicItems_;

  /// Wide enough for the longest name of a topic, "Antikomplementärdreieck", in bold.
  ui::SidePanel P1{*this, ui::dockLeft(210)};
  ui::Label topic_{P1, "Eigenes Dreieck", ui::bold()};
  ui::Heading coordinates_{P1, "Dreieckskoordinaten "};
  ui::Table fields_{P1, 2};
  ui::Edit E1{fields_, "A x", base::zahlzutext2(-0.3), ui::width(60) | coordinate("x von A")};
  ui::Edit E2{fields_, "y", base::zahlzutext2(1.2), ui::width(60) | coordinate("y von A")};
  /// The start triangle lies about the middle, so that it and its labels fit the picture of the smallest window.
  ui::Edit E3{fields_, "B x", base::zahlzutext2(-1.2), ui::width(60) | coordinate("x von B")};
  ui::Edit E4{fields_, "y", base::zahlzutext2(-0.8), ui::width(60) | coordinate("y von B")};
  ui::Edit E5{fields_, "C x", base::zahlzutext2(1.2), ui::width(60) | coordinate("x von C")};
  ui::Edit E6{fields_, "y", base::zahlzutext2(-0.8), ui::width(60) | coordinate("y von C")};
  ui::Button draw_{P1, "Zeichnen", [this] { D1C(); }};
  ui::Heading simulation_{P1, "Simulation"};
  ui::RadioGroup RG1{P1, "Simulationspunkt", {"A", "B", "C"}, 0, [this] { RG1C(); }};
  ui::ComboBox cb1{
      P1, "Richtung", {"waagerecht", "senkrecht", "um Ursprung", "Richtung AB"}, 0, [this] { direction_ = {}; }};
  ui::SpinEdit Rx1{P1, "Geschwindigkeit", {1, 80, 70, 1}, [this] {
                     if (timer_.running()) timer_.start(81 - Rx1.value());
                   }};
  ui::Label P2{P1, "Streckungsfaktor 1", ui::textColor(ui::theme::kMutedText)};
  ui::Label P16{P1, " ", ui::textColor(ui::theme::kMutedText)};
  ui::Label hint_{P1,
                  "Ziehen Sie die Ecken mit der Maus; mit gedrückter Maustaste neben dem Dreieck verschieben Sie "
                  "das Bild.",
                  ui::textColor(ui::theme::kMutedText)};

  ui::SidePanel P6{*this, ui::dockRight(250)};
  ui::ComboBox PC1{P6, "Objekte", {"Allgemein", "A-M", "N-Z", "Dreiecke / Lote"}, 0, [this] { showList(); }};
  ui::CheckListBox CL1x{P6, {}, {}, {}, ui::grow() | ui::name("Allgemein")};
  ui::CheckListBox CL3x{P6, {}, {}, {}, ui::grow() | ui::name("A-M") | ui::hidden()};
  ui::CheckListBox CL4x{P6, {}, {}, {}, ui::grow() | ui::name("N-Z") | ui::hidden()};
  ui::CheckListBox CL2x{P6, {}, {}, {}, ui::grow() | ui::name("Dreiecke / Lote") | ui::hidden()};
  ui::Row P6buttons_{P6};
  ui::Button SpeedButton1{P6buttons_, "Alles auswählen", [this] { selectAll(); }};
  ui::Button S5{P6buttons_, "Auswahl löschen", [this] { S5C(); }};

  ui::Panel P10{*this, ui::dockClient() | ui::hidden()};
  ui::Label L12{P10, "0 Einträge", ui::alignRight()};
  ui::ListBox LB1{P10, ui::grow() | ui::name("Ergebnisse")};
  ui::PaintBox PB1{*this, [this] { PB1Paint(); }, ui::dockClient() | ui::name("Dreieck")};
  ui::Timer timer_{*this, [this] { Timer1Timer(); }};
};

}  // namespace topics::triangle

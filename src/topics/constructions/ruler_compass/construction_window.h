#pragma once

#include <memory>
#include <optional>

#include "base/color_grid.h"
#include "base/confirmed_entry.h"
#include "base/text_output.h"
#include "base/tool_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/constructions/ruler_compass/construction.h"
#include "topics/constructions/ruler_compass/construction_editor.h"
#include "topics/constructions/ruler_compass/construction_picture.h"

namespace topics::constructions {

/// "Konstruktionen mit Zirkel und Lineal": a construction kept as its list of steps, computed anew in list order and
/// drawn at every repaint; examples from the text list "konstru".
class Tikonstru : public base::ToolWindow {
 public:
  static constexpr int kProgram = 47;
  static constexpr int kHelpContext = 114;

  Tikonstru();

 private:
  void paint();                 ///< Evaluates, draws, and refreshes lists and measured values.
  void C2C();                   ///< Loads the example chosen under "Beispiele".
  void loadExample(int index);  ///< by its place in the text list, 1 for the first
  /// A new construction: every step shown, counters recounted, length and angle as at the start.
  void replaceLines(const std::vector<std::string>& lines);
  /// The same construction with other lines, each keeping the check of the line it came from (−1: a new line).
  void setLines(const std::vector<std::string>& lines, const std::vector<int>& from);
  void fillPointTable();
  void showLengthAndAngle();
  void zoom(double factor);  ///< the scale times `factor`, within bounds
  void resetZoom();
  void toggle(base::Command& command, bool& flag);
  void printToScale(double factor);  ///< 0.1 mm for each pixel times `factor`
  void S2C();                        ///< Loads a construction file.
  void S3C();                        ///< Saves the construction.
  /// The rules by which the numbers of a step are read, those of the fields where they are typed.
  StepNumberRules numberRules() const;
  void D4C();  ///< Takes the typed coordinates of the point table into the step lines.
  std::vector<std::string> tableLines() const;
  void D6C();      ///< Starts or stops the animation of the chosen point.
  void animate();  ///< moves it by 0.02 units and turns it near the edge
  void timerstop();
  /// The step lines as files hold them; the list shows each as `shownLine` writes it.
  const std::vector<std::string>& lines() const;
  void showSteps(std::vector<std::string> steps);
  void setStep(int index, std::string line);
  void insertStep(int index, std::string line);
  std::vector<bool> visibility() const;

  // The mouse
  void makeTools();
  void togglePanel();  ///< shows or hides the panel of the step list
  void chooseTool(Tool tool);
  void S38C();  ///< "Zurücknehmen": forgets the tool in progress.
  void releaseTools();
  void mouseDown(ui::Point at);
  void mouseMove(ui::Point at);
  void startDrag(ui::Point at);
  void drag(ui::Point at);
  /// Names the object under the mouse and draws it wider.
  void hover(ui::Point at);
  /// "Schnittpunkt festlegen" at the click: the hovered object and the next other one.
  void fixIntersection(ui::Point at);
  const ui::Canvas& identification();
  bool appendLines(const std::vector<std::string>& lines);
  EditorScene scene() const;
  /// The number in a cell of the point list, within ±10^6; nothing for a cell that holds none.
  std::optional<double> typedCoordinate(int column, int row) const;

  // The step list
  void C1C();             ///< sets up the fields for the chosen kind of step
  void zeilenauswahl();   ///< proposes the name of the next object
  void D1C(bool insert);  ///< "Hinzufügen", "Einfügen"
  void D2C();             ///< deletes the chosen step and all that depends on it
  void M01C();            ///< opens the panel that renames the chosen object
  void D7C();
  void S5C();  ///< clears the construction
  void singleStep(int by);
  void D5C();  ///< takes the typed length and angle
  /// Each as it is confirmed by Enter or taken by a tool, so that the tools never work with another value than the
  /// field shows.
  void takeLength();
  void takeAngle();

  struct Example {
    std::string name;
    std::vector<std::string> lines;
  };
  std::vector<Example> examples_;
  std::vector<std::string> stepLines_;    ///< beside the list, which shows them
  std::vector<std::string> storedLines_;  ///< as last loaded, saved or cleared: what closing would not lose
  Evaluation evaluation_;
  ConstructionEditor editor_;
  Vec2 mouse_;                          ///< where the preview of the waiting tool ends, in pixels
  int hovered_ = -1;                    ///< the step under the mouse, drawn wider
  std::optional<std::size_t> dragged_;  ///< into the movable points
  std::vector<int> editedRows_;         ///< of the point table, since it was last filled
  bool movingUp_ = false;               ///< the direction of the animation; it runs down first
  int singleStepAt_ = 0;
  ui::Bitmap identification_;
  bool identificationStale_ = true;
  std::optional<double> lastMeasuredAngle_;
  /// The length and angle last taken from the fields as typed, which the fields then go on showing as typed.
  std::optional<double> typedLength_, typedAngle_;
  int renamedLine_ = -1;

  base::Command S2{*this, base::Glyph::LoadData, "Daten laden", replacing([this] { S2C(); })};
  base::Command S3{*this, base::Glyph::SaveData, "Daten speichern", [this] { S3C(); }};

  base::Command S10{*this, base::Glyph::Grid, "Gitter", [this] { toggle(S10, view().grid); }};
  base::Command S54{*this, base::Glyph::FineGrid, "Millimetergitter", [this] { toggle(S54, view().millimetreGrid); }};
  base::Command S4{*this, base::Glyph::Axes, "Koordinatenachsen", [this] { toggle(S4, view().axes); }};
  base::Command S40{*this, base::Glyph::ZoomIn, "Darstellung vergrößern", [this] { zoom(1.1); }};
  base::Command S41{*this, base::Glyph::ZoomOut, "Darstellung verkleinern", [this] { zoom(1 / 1.1); }};
  base::Command S42{*this, base::Glyph::Reset, "Grundeinstellung", [this] { resetZoom(); }};
  base::Command S5{*this, base::Glyph::Delete, "Konstruktion löschen", [this] { S5C(); }};
  base::PanelButton S20{toolBar, P2, "Eingabebereich"};
  ui::MenuItem S52{fileMenu, "Drucken Maßstab 1:1", [this] { printToScale(2); }};
  ui::MenuItem S51{fileMenu, "Drucken Maßstab 1:2", [this] { printToScale(4); }};
  ui::Menu toolMenu_{*this, "Zeichenaktion"};
  ui::Menu listMenu_{*this, "Konstruktion"};
  ui::MenuItem M58{listMenu_, "Farbe und Strichstärke setzen", [this] { C1.setIndex(2), C1C(); }};
  ui::MenuItem M20{listMenu_, "Konstruktionsliste", [this] { togglePanel(); }};
  static ConstructionView& view();

  // Bottom: the length and angle that the tools use, the object under the mouse and what to do next.
  ui::Panel bottom_{*this, ui::dockBottom()};
  ui::Row values_{bottom_};
  ui::Button S38{values_, "Zurücknehmen", [this] { S38C(); }};
  ui::CheckBox CB3{values_, "Fangfunktion", false, [this] { hover(ui::Point{-1, -1}); }};
  ui::Edit E6{values_, "Aktuelle Länge", "1", {}, ui::width(60) | ui::takesNumberAbove(0, 1e6)};
  ui::Label L1{values_, "-", ui::width(40) | ui::textColor(ui::theme::kMutedText) | ui::hint("Gemessene Strecke")};
  ui::Edit E5{values_, "Aktueller Winkel", "90", {}, ui::width(60) | ui::takesNumber(-360000, 360000)};
  ui::Label L13{values_, "-", ui::width(60) | ui::textColor(ui::theme::kMutedText) | ui::hint("Gemessener Winkel")};
  ui::Button D5{values_, "Ok",
                [this] {
                  D5C();
                  lengthEntry_.taken(), angleEntry_.taken();
                },
                ui::hint("Werte übernehmen")};
  // A tool that draws into the picture takes them when it is used.
  base::ConfirmedEntry lengthEntry_{{&E6}, [this] { takeLength(); }, &PB1};
  base::ConfirmedEntry angleEntry_{{&E5}, [this] { takeAngle(); }, &PB1};
  ui::Row status_{bottom_};
  ui::Label P15{status_, " ", ui::width(220) | ui::name("Objekt")};
  ui::Label P16{status_, " ", ui::grow() | ui::name("Hinweis")};

  // Left: the mouse tools.
  ui::SidePanel P3{*this, ui::dockLeft(116)};
  ui::Table tools_{P3, 3};
  std::vector<std::unique_ptr<ui::SpeedButton>> toolButtons_;
  std::vector<std::unique_ptr<ui::MenuItem>> toolItems_;

  // Right: the steps, and what the construction yields.
  ui::SidePanel P2{*this, ui::dockRight(372)};
  ui::ComboBox C2{P2, "Beispiele", {"-"}, 0, [this] { C2C(); }, ui::sorted()};
  ui::Tabs PC1{P2, ui::grow()};
  ui::TabPage T1{PC1, "Konstruktionsliste"};
  ui::CheckListBox LB1{T1, "", {}, [this] { PB1.invalidate(); }, ui::grow() | ui::name("Konstruktionsliste")};
  ui::PopupMenu listPopup_{*this};
  ui::MenuItem M01{listPopup_, "Objekt umbenennen", [this] { M01C(); }};
  ui::Row steps_{T1};
  ui::CheckBox CB1{steps_, "Einzelschritt", false, [this] {
                     singleStepAt_ = 0;
                     if (CB1.checked() && LB1.count() > 0) LB1.setIndex(0);
                     PB1.invalidate();
                   }};
  base::ToolButton S6{steps_, base::Glyph::Left, "Schritt zurück", [this] { singleStep(-1); }};
  base::ToolButton S9{steps_, base::Glyph::Right, "Schritt vorwärts", [this] { singleStep(1); }};
  ui::Panel P6{T1, ui::hidden()};  // renaming
  ui::Label L19{P6, ""};
  ui::Edit Edit1{P6, "Neuer Name"};
  ui::Row renameButtons_{P6};
  ui::Button D7{renameButtons_, "Übernehmen", [this] { D7C(); }};
  ui::Button D8{renameButtons_, "Abbrechen", [this] { P6.setVisible(false); }};
  ui::ComboBox C1{T1, "Konstruktionsschritt", {}, 0, [this] { C1C(); }};
  ui::Edit E1{T1, "Bezeichnung"};
  ui::Edit E2{T1, "x-Koordinate"};
  ui::Edit E3{T1, "y-Koordinate"};
  ui::Edit E4{T1, "", "", {}, ui::hidden()};
  ui::Row P9{T1, ui::hidden()};  // the pen
  ui::Column penColor_{P9};
  base::ColorGrid Co1{penColor_, "Farbe", 0};
  ui::SpinEdit B1{penColor_, "Stiftstärke", {.min = 1, .max = 5, .value = 1}};
  ui::RadioGroup R1{P9, "Linie", {"durchgezogen", "gepunktet", "Strich-Punkt"}};
  ui::Row listButtons_{T1};
  ui::Button D1{listButtons_, "Hinzufügen", [this] { D1C(false); }};
  ui::Button D3{listButtons_, "Einfügen", [this] { D1C(true); }};
  ui::Button D2{listButtons_, "Löschen", [this] { D2C(); }};
  ui::TabPage T2{PC1, "Messergebnisse"};
  ui::ListBox LB3{T2, ui::grow() | ui::name("Messergebnisse")};
  ui::TabPage T3{PC1, "Punktliste"};
  ui::Grid SG1{T3, {.columns = 3, .rows = 2}, ui::grow() | ui::name("Punktliste") | ui::editable()};
  ui::Button D4{T3, "Übernehmen", [this] { D4C(); }};
  ui::Row animation_{T3};
  ui::RadioGroup RG2{animation_, "Richtung", {"waagerecht", "senkrecht"}};
  ui::Column speed_{animation_};
  ui::SpinEdit Rx1{speed_,
                   "Geschwindigkeit",
                   {.min = 1, .max = 50, .value = 10},
                   [this] { Timer2.setInterval(Timer2.running() ? Rx1.value() : 0); },
                   ui::readOnly()};
  ui::Button D6{speed_, "Start", [this] { D6C(); }};
  ui::Timer Timer2{*this, [this] { animate(); }};
  ui::Row tableOutput_{T3};
  ui::Label tableCaption_{tableOutput_, "Tabelle"};
  base::ToolButton S61{tableOutput_, base::Glyph::Save, "Tabelle speichern", [this] { base::saveLines(tableLines()); }};
  base::ToolButton s64{tableOutput_, base::Glyph::Print, "Tabelle drucken",
                       [this] { base::textlistedrucken(tableLines()); }};
  base::ToolButton s63{tableOutput_, base::Glyph::Copy, "Tabelle kopieren", [this] { base::copyLines(tableLines()); }};

  ui::PaintBox PB1{*this, [this] { paint(); }, ui::dockClient() | ui::name("Konstruktion")};
};

}  // namespace topics::constructions

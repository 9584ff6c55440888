#pragma once

#include "base/text_output.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "topics/constructions/ruler_compass/construction.h"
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
  void replaceLines(const std::vector<std::string>& lines);
  void fillPointTable();
  void zoom(double factor);  ///< the scale times `factor`, within bounds
  void resetZoom();
  void toggle(base::Command& command, bool& flag);
  void printToScale(double factor);  ///< 0.1 mm for each pixel times `factor`
  void startDrag(ui::Point at);
  void drag(ui::Point at);
  void S2C();  ///< Loads a construction file.
  void S3C();  ///< Saves the construction.
  void D4C();  ///< Takes the typed coordinates of the point table into the step lines.
  std::vector<std::string> tableLines() const;
  void D6C();      ///< Starts or stops the animation of the chosen point.
  void animate();  ///< moves it by 0.02 units and turns it near the edge
  void timerstop();
  std::vector<std::string> lines() const;
  std::vector<bool> visibility() const;

  struct Example {
    std::string name;
    std::vector<std::string> lines;
  };
  std::vector<Example> examples_;
  Evaluation evaluation_;
  std::optional<std::size_t> dragged_;  ///< into the movable points
  std::vector<int> editedRows_;         ///< of the point table, since it was last filled
  bool movingUp_ = false;               ///< the direction of the animation; it runs down first

  base::Command S2{*this, base::Glyph::LoadData, "Daten laden", [this] { S2C(); }};
  base::Command S3{*this, base::Glyph::SaveData, "Daten speichern", [this] { S3C(); }};

  base::Command S10{*this, base::Glyph::Grid, "Gitter", [this] { toggle(S10, view().grid); }};
  base::Command S54{*this, base::Glyph::FineGrid, "Millimetergitter", [this] { toggle(S54, view().millimetreGrid); }};
  base::Command S4{*this, base::Glyph::Axes, "Koordinatenachsen", [this] { toggle(S4, view().axes); }};
  base::Command S40{*this, base::Glyph::ZoomIn, "Darstellung vergrößern", [this] { zoom(1.1); }};
  base::Command S41{*this, base::Glyph::ZoomOut, "Darstellung verkleinern", [this] { zoom(1 / 1.1); }};
  base::Command S42{*this, base::Glyph::Reset, "Grundeinstellung", [this] { resetZoom(); }};
  base::PanelButton S20{toolBar, P2};  // "Eingabebereich": the panel of measurements and points
  ui::MenuItem S52{fileMenu, "Drucken Maßstab 1:1", [this] { printToScale(2); }};
  ui::MenuItem S51{fileMenu, "Drucken Maßstab 1:2", [this] { printToScale(4); }};
  static ConstructionView& view();

  // Left: the steps, each ticked while it is drawn.
  ui::SidePanel P1{*this, ui::dockLeft(250)};
  ui::ComboBox C2{P1, "Beispiele", {"-"}, 0, [this] { C2C(); }};
  ui::CheckListBox LB1{P1, "Konstruktionsliste", {}, [this] { PB1.invalidate(); }, ui::grow()};
  ui::Row measured_{P1};
  ui::Edit E6{measured_, "Länge", "", {}, ui::width(70) | ui::readOnly()};
  ui::Edit E5{measured_, "Winkel", "", {}, ui::width(60) | ui::readOnly()};
  ui::Label L13{P1, "-", ui::textColor(ui::theme::kMutedText)};

  // Right: what the construction yields.
  ui::SidePanel P2{*this, ui::dockRight(280)};
  ui::Tabs PC1{P2, ui::grow()};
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

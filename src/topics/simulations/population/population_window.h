#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "topics/simulations/population/life.h"
#include "topics/simulations/population/voters.h"
#include "topics/simulations/population/wator.h"

namespace topics::simulations {

/// "Populationssimulationen": the Game of Life, Donnelly's voters and the Wa-Tor sea on one square field, with a
/// diagram of the populations and field files.
class TForm14 : public base::ToolWindow {
 public:
  static constexpr int kProgram = 14;
  static constexpr int kHelpContext = 1768;

  TForm14();

 private:
  /// While a run is going, a guarded command only stops it and returns true.
  bool stopRun();
  /// What changes the field: a running simulation only stops, and a field drawn by hand goes only if the user lets it.
  void replaceField(const std::function<void()>& action, bool replacesLife = true);
  void S10C();  ///< Starts or stops the run.
  void S4C();   ///< One step.
  void runStep();
  void readRunFields();  ///< Names a field of the shown simulation that holds no whole number, before a step.
  void S8C();            ///< Clears the field.
  void S14C();           ///< A random start of the current simulation.
  void S9C();            ///< Game of Life.
  void S15C();           ///< Donnelly's voters.
  void S16C();           ///< Wa-Tor.
  void resize(int change);
  void S5C();                ///< Loads a field file.
  void S6C();                ///< Saves one.
  void LB1C();               ///< Loads a standard situation.
  void T1C();                ///< The number of groups.
  void E10C();               ///< Reads the Wa-Tor panel as it is typed.
  void readWaTorSettings();  ///< Reads the Wa-Tor panel, or names the field that holds no whole number.
  /// The whole number in a panel field; text that is no whole number stops the run and is named.
  int countIn(const ui::Edit& field);
  /// Writes the values that a new sea was made with into the Wa-Tor fields, so that a text that is no valid value
  /// shows what was used in its place.
  void showWaTorSettings();
  static void writeBack(ui::Edit& field, int used);
  /// A count of a settings panel; values below the least are replaced by the simulation, and the field shows that.
  static ui::Options panelCount(std::string_view name) {
    return ui::takesWholeNumber(-999999, 999999) | ui::messageName(name);
  }
  void B2Click();
  void showSimulation(Simulation simulation);
  void clearDiagram();
  void recordDiagram();
  void updateTexts();

  int fieldSize() const;
  int cellWidth() const;
  ui::Point fieldOrigin() const;
  void PB1P();  ///< The field.
  void PB3P();  ///< Diagram, bars and counts.
  void P13Paint();
  void PB1D(const ui::MouseEvent& event);
  void P13MD(const ui::MouseEvent& event);

  Simulation modus = Simulation::Life;
  LifeWorld life_;
  VoterWorld voters_;
  WaTor sea_;
  int feldgroesse = 72;
  bool hilfslinien = true;
  bool laeuft = false;
  /// Cells have been set by hand since the field was last loaded, saved or made anew.
  bool drawnByHand_ = false;
  /// The counts since the diagram was last cleared: living cells, or fish and sharks.
  std::vector<int> curve1_, curve2_;
  std::vector<std::string> situationen;

  ui::Menu simulations_{*this, "Simulationen"};
  ui::Menu control_{*this, "Steuerung"};
  base::Command S5{*this, control_, base::Glyph::LoadData, "Spielfeld laden",
                   [this] { replaceField([this] { S5C(); }); }};
  base::Command S6{*this, control_, base::Glyph::SaveData, "Spielfeld speichern", [this] { S6C(); }};
  base::Command S8{*this, control_, base::Glyph::Delete, "Spielfeld löschen",
                   [this] { replaceField([this] { S8C(); }); }};
  base::Command S14{*this, control_, base::Glyph::Random, "zufällige Ausgangsposition",
                    [this] { replaceField([this] { S14C(); }, modus == Simulation::Life); }};
  base::Command S10{*this, control_, base::Glyph::Animation, "Simulation", [this] { S10C(); }, "F2"};
  base::Command S4{*this, control_, base::Glyph::Step, "Einzelschritt", [this] { S4C(); }, "Space"};
  base::Command S18{*this, control_, base::Glyph::ZoomOut, "Feld verkleinern",
                    [this] { replaceField([this] { resize(-2); }); }};
  base::Command S17{*this, control_, base::Glyph::ZoomIn, "Feld vergrößern",
                    [this] { replaceField([this] { resize(2); }); }};
  base::Command S2{*this, control_, base::Glyph::Grid, "Hilfslinien", [this] {
                     hilfslinien = S2.toggle();
                     PB1.invalidate();
                   }};
  base::Command S9{*this, simulations_, base::Glyph::Picture, "Game of Life",
                   [this] { replaceField([this] { S9C(); }); }};
  base::Command S15{*this, simulations_, base::Glyph::Table, "Donnelly-Simulation", [this] { S15C(); }};
  base::Command S16{*this, simulations_, base::Glyph::Globe, "Wa-Tor", [this] { S16C(); }};

  ui::SidePanel P5{*this, ui::dockRight(334) | ui::background(ui::kWhite)};
  ui::Row top_{P5, ui::dockTop()};
  ui::SpinEdit t2{top_, "Verzögerung", {0, 20, 0}, {}, ui::readOnly() | ui::name("Verzögerung")};
  ui::Label L1{P5, "", ui::dockTop() | ui::bold() | ui::name("Stand")};
  ui::PaintBox PB3{P5, [this] { PB3P(); }, ui::dockTop(290) | ui::name("Diagramm")};

  // Game of Life
  ui::Panel sta{P5, "", ui::dockClient() | ui::background(ui::kWhite)};
  ui::Heading P12{sta, "Game of Life - Standardsituationen"};
  ui::ListBox LB1{sta, "Standardsituationen", ui::grow()};
  ui::Heading L2{sta, "Parameter"};
  ui::Label L4{sta, "Zahl der Nachbarn: Geburt (oben) und Tod (unten)"};
  /// The rule table under a row of neighbour counts.
  ui::PaintBox P13{sta, [this] { P13Paint(); }, ui::size(232, 58) | ui::name("Regeln")};
  ui::CheckBox C1{sta, "Torus als Spielfeld", true, [this] { life_.torus = C1.checked(); }};
  ui::CheckBox C4{sta, "Diagramm zeichnen", true};
  ui::Button B2{sta, "Grundeinstellung", [this] { B2Click(); }};

  // Donnelly's voters
  ui::Panel csim{P5, "", ui::dockClient() | ui::background(ui::kWhite) | ui::hidden()};
  ui::Heading L6{csim, "Donnelly-Simulation"};
  ui::SpinEdit t1{
      csim, "Anzahl der Gruppen", {kLeastGroups, kMostGroups, 5}, [this] { T1C(); }, ui::name("Anzahl der Gruppen")};
  ui::Row shown_{csim};
  ui::Edit E11{shown_, "Anzeige aller", "2000",
               ui::width(70) | ui::name("Anzeige aller") | panelCount("Anzeige aller")};
  ui::Label L17{shown_, "Änderungen"};

  // Wa-Tor
  ui::Panel wator{P5, "", ui::dockClient() | ui::background(ui::kWhite) | ui::hidden()};
  ui::Heading L8{wator, "Wa-Tor (Anfangseinstellungen)"};
  ui::Table shares_{wator, 3};
  ui::Label corner_{shares_, ""};
  ui::Label fishHead_{shares_, "Fische", ui::bold()};
  ui::Label sharkHead_{shares_, "Haie", ui::bold()};
  ui::Label L10{shares_, "% Anteil"};
  ui::Edit E5{shares_, "", "50", [this] { E10C(); },
              ui::width(60) | ui::name("Anteil Fische") | panelCount("Anteil Fische")};
  ui::Edit E6{shares_, "", "3", [this] { E10C(); },
              ui::width(60) | ui::name("Anteil Haie") | panelCount("Anteil Haie")};
  ui::Label L11{shares_, "Brutzeit"};
  ui::Edit E7{shares_, "", "6", [this] { E10C(); },
              ui::width(60) | ui::name("Brutzeit Fische") | panelCount("Brutzeit Fische")};
  ui::Edit E8{shares_, "", "12", [this] { E10C(); },
              ui::width(60) | ui::name("Brutzeit Haie") | panelCount("Brutzeit Haie")};
  ui::Label L12{shares_, "Fastenzeit"};
  ui::Label noFasting_{shares_, ""};
  ui::Edit E9{shares_, "", "3", [this] { E10C(); }, ui::width(60) | ui::name("Fastenzeit") | panelCount("Fastenzeit")};
  ui::CheckBox C2{wator, "Variante 2", false, [this] { E10C(); }};
  ui::CheckBox C3{wator, "Stop bei Aussterben", true};
  ui::Row interval_{wator};
  ui::Edit E10{interval_, "Spielstandanzeige je", "1", [this] { E10C(); },
               ui::width(50) | ui::name("Anzeige je") | panelCount("Spielstandanzeige je")};
  ui::Label L14{interval_, "Chrononen"};

  ui::Label P9{*this, "", ui::dockBottom() | ui::name("Spielfeld")};
  ui::PaintBox PB1{*this, [this] { PB1P(); }, ui::dockClient() | ui::name("Feld")};
  ui::Timer runTimer_{*this, [this] { runStep(); }};
};

}  // namespace topics::simulations

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "puzzles/equations/brute_force.h"

namespace puzzles {

/// Solves puzzles stated as integer equations over variables, such as letter sums, by trying assignments of values
/// from a list: all of them at once, or equation by equation.
class TFbrute : public base::ToolWindow {
 public:
  TFbrute();

 private:
  void D1C();   ///< The exhaustive search.
  void D2C();   ///< The search equation by equation.
  void D3C();   ///< Stops a search.
  void E1C();   ///< "Beenden": stops a search and clears the summary, or, pressed again, closes.
  void E2c();   ///< Leaving the equations: they are translated at once, so that errors show.
  void M5c();   ///< Loads a problem file.
  void M6c();   ///< Saves the problem.
  void M8c();   ///< A new, empty problem.
  void CB3C();  ///< Loads the chosen example.

  /// Translates the equations and reads the values; false, after the messages, if either fails.
  bool prepare();
  void runSearch(bool stepwise);
  bool loesungeintragen(const std::vector<std::int64_t>& values);
  void showProblem(const BruteProblem& problem);
  BruteProblem problem() const;
  std::vector<std::string> outputLines() const;
  std::vector<std::string> examples_;  ///< the list "brute"

  EquationSet set_;
  std::vector<std::int64_t> values_;
  bool stop_ = false;
  bool searching_ = false;
  std::int64_t startTicks_ = 0;
  double elapsed_ = 0;

  base::Command S23{*this, base::Glyph::LoadData, "Problem laden", replacing([this] { M5c(); })};
  base::Command S24{*this, base::Glyph::SaveData, "Problem speichern", [this] { M6c(); }};
  base::Command S6{*this, base::Glyph::New, "Neues Problem", replacing([this] { M8c(); })};

  ui::SidePanel P1{*this, ui::dockLeft(380)};  ///< the problem
  ui::ComboBox CB3{P1, "Beispiele", {}, -1, [this] { CB3C(); }, ui::sorted()};
  ui::Heading L5{P1, "Problemstellung, Gleichungen"};
  /// The equations and the list of values follow the puzzle's own language, which the translator checks.
  std::vector<std::string> keptLines_;  ///< The problem as an example or a file gave it, or as it was last saved.
  ui::Memo Me2{P1, ui::grow() | ui::monospace() | ui::name("Gleichungen") | ui::takesTerm()};
  ui::Edit E1{P1, "Mögliche Lösungswerte", "", ui::name("Werte") | ui::takesText()};
  ui::CheckBox CB1{P1, "mehrere Variable haben gleichen Wert"};
  ui::CheckBox CB2{P1, "Variable sind Einzelbuchstaben", true};
  ui::Row buttons_{P1};
  ui::DefaultButton D1{buttons_, "Ausschöpfungsverfahren", [this] { D1C(); }};
  ui::Button D2{buttons_, "Schrittweises Verfahren", [this] { D2C(); }};
  ui::Button D3{buttons_, "Stopp", [this] { D3C(); }, ui::hidden()};
  ui::Row progress_{P1};
  ui::Label L3{progress_, "Berechnungsstand", ui::name("Berechnungsstand")};
  ui::Label L7{progress_, "0 %", ui::bold() | ui::name("Prozent")};
  ui::Label L4{P1, "", ui::textColor({255, 0, 0}) | ui::bold() | ui::name("Ergebnis")};
  ui::Heading L0{*this, "  Lösungen", ui::dockTop()};
  ui::SidePanel rules_{*this, ui::dockBottom()};
  ui::Heading L2{rules_, "Regeln"};
  ui::Table Memo1{rules_, 2};
  ui::Label variables_{Memo1, "Variable: "}, letters_{Memo1, "Buchstaben A bis Z"};
  ui::Label numbers_{Memo1, "Zahlen: "}, range_{Memo1, "-10000 bis 10000"};
  ui::Label operators_{Memo1, "Operatoren:"};
  ui::Label operatorList_{Memo1,
                          "+ Addition    * Multiplikation    ( ) Klammern\n> Relationszeichen    = Gleichheitszeichen"};
  ui::ListBox LB1{*this, ui::dockClient() | ui::monospace() | ui::name("Lösungen")};
};

}  // namespace puzzles

#pragma once

#include <array>
#include <climits>
#include <vector>

#include "base/page_window.h"
#include "base/stoppable_run.h"
#include "platform/ui/controls.h"
#include "topics/simulations/playful/numbers_game.h"

namespace topics::simulations {

/// The numbers game of a French TV show: four to eight numbers are to be combined step by step into a target. The
/// user types the steps and sees each checked, or lets the page find one solution, every solution, or the first
/// expression for every target of a range.
class NumbersGamePage : public base::Page {
 public:
  explicit NumbersGamePage(base::PageWindow& window);

 private:
  /// One step: first operand, operator, second operand and the result.
  struct StepFields {
    StepFields(ui::Container& parent, int number);
    ui::Row row;
    ui::Label label;
    ui::Edit first, op, second, result;
  };

  static ui::Options numberField() {
    return ui::width(70) | ui::fontSize(14) | ui::bold() | ui::takesWholeNumber(INT_MIN, INT_MAX);
  }
  /// The n-th given number, as a message names it.
  static ui::Options givenField(int n) { return numberField() | ui::messageName(std::to_string(n) + ". Ausgangszahl"); }
  int anzahl() const { return t4.value(); }
  void T4C();        ///< Shows as many numbers and steps as `t4` says, and deals a new problem.
  void D5C();        ///< A new problem: numbers 1 to 20, a target from 40 to 279.
  void E46Change();  ///< Checks the steps typed so far.
  void clearSteps();
  void D6C();   ///< Searches one solution, or stops the search.
  void D8C();   ///< Lists an expression for every target from "von" to "bis", or stops.
  void D23C();  ///< Lists every solution, or stops.
  /// Whether one of the three searches runs; the others wait until it has ended.
  bool searching() const;
  void solve();
  void searchTargets();
  void searchAllSolutions();
  /// The given numbers and, with `withTarget`, the target; a field that holds no whole number is refused.
  void readProblem(std::vector<int>& numbers, int& target, bool withTarget);
  Operations allowed() const;
  void showSolution(const std::vector<Step>& steps);
  void showSearching(ui::Button& running, bool searching);
  void showTime(double seconds);
  void guardOutput(ui::Handler& handler);

  base::StoppableRun* running_ = nullptr;
  bool filling_ = false;  ///< the solver is writing the steps, which are checked once at the end

  ui::Panel P9{*this, ui::dockTop()};
  ui::Heading L17{P9, "Aufgabe des französischen TV-Zahlenrätsels"};
  ui::Label L19{P9,
                "Aus den gegebenen Zahlen ist durch schrittweise Addition, Subtraktion, Multiplikation und Division "
                "die Zielzahl zu ermitteln."};
  ui::Label L20{P9, "Jede gegebene Zahl und jedes Zwischenergebnis darf und muss genau einmal verwendet werden!",
                ui::bold()};
  ui::Row R1{P9};
  ui::Label L21{R1, "Ausgangszahlen"};
  std::array<ui::Edit, 8> E19{ui::Edit{R1, "", "", givenField(1)}, ui::Edit{R1, "", "", givenField(2)},
                              ui::Edit{R1, "", "", givenField(3)}, ui::Edit{R1, "", "", givenField(4)},
                              ui::Edit{R1, "", "", givenField(5)}, ui::Edit{R1, "", "", givenField(6)},
                              ui::Edit{R1, "", "", givenField(7)}, ui::Edit{R1, "", "", givenField(8)}};
  ui::Row R2{P9};
  ui::Edit E27{R2, "Zielzahl", "", numberField() | ui::textColor(ui::kRed) | ui::name("Zielzahl")};
  ui::SpinEdit t4{R2, "Ausgangszahlen", {.min = 4, .max = 8, .value = 6}, [this] { T4C(); }, ui::readOnly()};
  ui::CheckListBox CL1{R2,
                       "",
                       {"Addition", "Multiplikation", "Subtraktion", "Division"},
                       {},
                       ui::size(300, 44) | ui::name("Rechenarten")};

  ui::Panel P23{*this, ui::dockLeft(470)};
  ui::Label L22{P23, "Lösung", ui::textColor(ui::kRed) | ui::bold()};
  ui::Column P2{P23};
  std::array<StepFields, 7> steps_{StepFields{P2, 1}, StepFields{P2, 2}, StepFields{P2, 3}, StepFields{P2, 4},
                                   StepFields{P2, 5}, StepFields{P2, 6}, StepFields{P2, 7}};
  ui::Row R3{P23};
  ui::Button D6{R3, "Problem lösen", [this] { D6C(); }};
  ui::Button D23{R3, "Alle Lösungen", [this] { D23C(); }};
  ui::Button D8{R3, "Ziele suchen", [this] { D8C(); }};
  ui::Button D5{R3, "Neues Problem", [this] { D5C(); }};
  ui::Row R4{P23};
  ui::Label L13{R4, "0 %", ui::width(50) | ui::name("Fortschritt")};
  ui::Label L11{R4, "Zeit", ui::width(120) | ui::name("Zeit")};
  ui::Label L12{R4, "-", ui::width(120) | ui::name("Tests")};
  ui::Label L18{R4, "-", ui::width(120) | ui::name("Ohne Lösung")};
  ui::Row R5{P23};
  ui::Edit E5{R5, "von", "1", ui::width(80) | ui::takesWholeNumber(INT_MIN, INT_MAX) | ui::messageName("Ziele von")};
  ui::Edit E6{R5, "bis ", "1800",
              ui::width(80) | ui::takesWholeNumber(INT_MIN, INT_MAX) | ui::messageName("Ziele bis")};

  ui::Panel P27{*this, ui::dockClient()};
  ui::Label P26{P27, "  Alle Lösungen", ui::textColor(ui::kRed) | ui::bold() | ui::alignLeft() | ui::name("Anzahl")};
  ui::ListBox LB6{P27, ui::grow() | ui::monospace() | ui::name("Lösungen")};

  base::StoppableRun solveRun_{D6};
  base::StoppableRun targetRun_{D8};
  base::StoppableRun allRun_{D23};
};

}  // namespace topics::simulations

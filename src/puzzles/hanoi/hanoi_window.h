#pragma once

#include <cstdint>
#include <optional>

#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "puzzles/hanoi/towers.h"

namespace puzzles {

/// The tower of Hanoi with three or four pegs, and the three-colour towers: the user moves discs by clicking a source
/// and a target peg, and the computer plays the solution, animated or at full speed.
class Tfhano : public base::ToolWindow {
 public:
  Tfhano();

  const Towers& towers() const { return towers_; }
  const ui::PaintBox& picture() const { return PB1; }

 private:
  bool played_ = false;  ///< The user has played since the game or task began.
  /// A disc in the air during an animated move, already the top of its target peg: where its middle is and how high
  /// its bottom is above the base.
  struct Flight {
    int disc = 0;
    int peg = 0;
    double x = 0;
    double height = 0;
  };
  /// Where things stand in the picture, for the size of the paint box and the towers.
  struct Layout {
    double spacing = 0;     ///< Between the pegs, and from the edge to the first.
    double base = 0;        ///< The top of the base plate.
    double discHeight = 0;  ///< As many discs as one peg may carry fit above the base.
    double widest = 0;      ///< Half the width of the largest disc; also half the width of the zone that picks a peg.

    double pegX(int peg) const { return (peg + 1) * spacing; }
  };

  void R1Click();  ///< Another kind of towers: stops a run and starts afresh.
  void D1C();      ///< "Zurücksetzen", and a change of either spin edit: starts afresh, or stops the run.
  void D2C();      ///< "Lösung": plays the solution, or stops it.
  void PB1MD(const ui::MouseEvent& mouse);  ///< A click on a peg: first the source, then the target of a move.

  void reset();
  void runSolution();
  std::vector<TowerMove> colouredMovesShowingProgress();
  /// One move of the run, drawn, listed and counted; false once the run should stop.
  bool playMove(TowerMove move);
  void animate(TowerMove move);
  void showCounts(int decimals);
  void addListLine(TowerMove move);

  TowerKind kind() const;
  Layout layout() const;
  std::optional<int> pegAt(double x) const;
  void paint();
  void drawDisc(ui::Canvas& canvas, const Layout& at, int disc, double x, double bottom) const;
  ui::Color discColour(int disc) const;
  double halfWidth(const Layout& at, int disc) const;

  ui::SidePanel P5{*this, ui::dockLeft(240)};
  ui::RadioGroup R1{P5, "Art der Türme", {"3 Stangen", "4 Stangen", "Dreifarben-Türme"}, 0, [this] { R1Click(); }};
  ui::Heading L8{P5, "Einstellung"};
  ui::SpinEdit rx1{P5, "Scheiben", {.min = 3, .max = 36, .value = 5}, [this] { D1C(); }, ui::readOnly()};
  ui::Table counts_{P5, 2};
  ui::Label L2{counts_, "Gesamtzüge"};
  ui::Label L7{counts_, "...", ui::name("Wert Gesamtzüge")};
  ui::Label L5{counts_, "Züge"};
  ui::Label P6{counts_, "0", ui::name("Wert Züge")};
  ui::Label L6{counts_, "Zeit in s"};
  ui::Label L4{counts_, "", ui::name("Wert Zeit")};
  ui::Label L13{counts_, "Anteil in %"};
  ui::Label L9{counts_, "", ui::name("Wert Anteil")};
  ui::Label L11{P5, "Zum Umlegen einer Scheibe Ausgangssäule und Zielsäule anklicken",
                ui::textColor(ui::theme::kMutedText)};
  ui::Row buttons_{P5};
  ui::Button D1{buttons_, "Zurücksetzen", replacing([this] { D1C(); })};
  ui::Button D2{buttons_, "Lösung", [this] { D2C(); }};
  ui::SpinEdit rx2{P5, "Verzögerung", {.min = 0, .max = 20, .value = 1}, [this] { D1C(); }, ui::readOnly()};
  ui::CheckBox CB1{P5, "Umlegen animieren", true};
  ui::CheckBox c12{P5, "Zugliste anzeigen", true};
  ui::Heading L3{P5, "Zugliste"};
  ui::ListBox lb2{P5, ui::name("Zugliste")};
  ui::PaintBox PB1{*this, [this] { paint(); }, ui::dockClient() | ui::smooth() | ui::name("Turm")};

  Towers towers_{TowerKind::ThreePegs, 5};
  std::optional<int> source_;  ///< The peg chosen by the first click of a hand move.
  std::optional<Flight> flight_;
  int moves_ = 0;  ///< Made in this game or run, illegal attempts by hand included.
  double fewest_ = 0;
  bool running_ = false;
  bool stop_ = false;  ///< Asked of the run.
  bool resetAfterRun_ = false;
  std::int64_t startedAt_ = 0;
};

}  // namespace puzzles

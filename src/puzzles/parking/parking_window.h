#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/tool_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "puzzles/parking/parking_case.h"
#include "puzzles/parking/parking_solver.h"

namespace puzzles {

/// The parking puzzle: cars slide along their rows and columns until the red one reaches the exit. The player picks
/// a case from a level, drags cars with the mouse, takes moves back, asks for a hint or lets the solver play; the
/// points of each case go to a high-score list of its own.
class TFparken : public base::ToolWindow {
 public:
  TFparken();
  /// With the lines of another case list, for tests.
  explicit TFparken(const std::vector<std::string>& caseLines);

  const ParkingCase& workCase() const { return workCase_; }
  const BoardGeometry& geometry() const { return geometry_; }
  /// Where a car stands in the paint box.
  ui::Rect vehicleBox(int index) const;
  int score() const { return score_; }
  int steps() const { return steps_; }
  int carMoves() const { return carMoves_; }
  const std::vector<std::string>& moveList() const { return moveList_; }

 private:
  bool played_ = false;  ///< The user has played since the game or task began.
  /// A level and the numbers of its cases.
  struct Group {
    std::string name;
    std::vector<int> cases;
  };

  void setUpGroups();
  void C1C();   ///< Another level: its first case.
  void LB1C();  ///< Another case, with a fresh score.
  void loadCase(int number);
  void selectCase(int number);
  void fitBoard();
  void showCounters();

  void PB1MD(const ui::MouseEvent& mouse);  ///< Picks up a car.
  void PB1MM(const ui::MouseEvent& mouse);  ///< Slides it cell by cell towards the pointer.
  void PB1MU();                             ///< Sets it down; at the exit another car drives out.
  /// One cell of the held car; false if the cell ahead is not free.
  bool dragStep(Drive direction);
  void recordStep(const ParkingMove& move);

  void UBtnC();   ///< "Zug zurücknehmen".
  void HBtnC();   ///< "Zug vorschlagen".
  void SClick();  ///< "Aufgabe lösen!".
  void D4C();     ///< "Bestenliste": only a look, the running score stays.
  void Timer1Timer();
  SearchEnd search(std::vector<std::string>& result);
  /// Shows a move cell by cell with pauses; false once the window has been closed.
  bool performMove(const ParkingMove& move);
  bool stepVehicle(int index, Drive direction, bool playback);
  void stopPlayback();
  void caseSolved(bool automatic);
  void listMoves();
  void setBusy(bool busy);
  bool playing() const { return Timer1.running(); }

  void paint();
  void drawVehicle(ui::Canvas& canvas, int index) const;
  void drawExit(ui::Canvas& canvas) const;

  ui::SidePanel P1{*this, ui::dockLeft(236)};  ///< the choice of case, the buttons and the moves
  ui::ComboBox C1{P1, "Spielstufe", {}, 0, [this] { C1C(); }, ui::name("Spielstufe")};
  ui::ListBox LB1{P1, "Spiel", {}, replacing([this] { LB1C(); }), ui::grow() | ui::name("Spiel")};
  ui::Button d1{P1, "Zug zurücknehmen", [this] { UBtnC(); }};
  ui::Button d2{P1, "Zug vorschlagen", [this] { HBtnC(); }};
  ui::Button d3{P1, "Aufgabe lösen!", [this] { SClick(); }};
  ui::Label Me1{P1,
                "Das rote Auto soll zur Ausfahrt. Die Autos können mit der Maus längs ihrer Ausrichtung "
                "verschoben werden.",
                ui::textColor(ui::theme::kMutedText)};
  ui::Edit E1{P1, "Name", "", [this] { base::spielername = E1.text(); }, ui::takesText()};
  ui::Button D4{P1, "Bestenliste", [this] { D4C(); }};
  ui::ListBox LB2{P1, "Spielzüge", {}, {}, ui::grow() | ui::name("Spielzüge")};
  ui::SidePanel P2{*this, ui::dockTop()};
  ui::Label L5{P2, "", ui::bold() | ui::italic() | ui::textColor({128, 0, 0}) | ui::alignCenter() | ui::name("Zähler")};
  ui::PaintBox PB1{*this, [this] { paint(); }, ui::dockClient() | ui::name("Parkplatz")};
  ui::Timer Timer1{*this, [this] { Timer1Timer(); }};

  std::vector<ParkingCase> caseList_;
  std::vector<Group> groups_;
  ParkingCase workCase_;
  int caseNumber_ = 0;
  BoardGeometry geometry_;
  ui::Point origin_;  ///< The board's top left corner in the paint box.

  std::vector<std::string> moveList_;
  int steps_ = 0;
  int carMoves_ = -1;
  int score_ = 0;

  bool dragging_ = false;
  int held_ = 0;       ///< The car being dragged or played.
  ui::Point grab_;     ///< The pointer within the held car.
  ui::Point last_;     ///< The last pointer position handled.
  int dragSteps_ = 0;  ///< The counters when the drag began.
  int dragCarMoves_ = 0;

  std::size_t playIndex_ = 0;
  std::optional<ParkingMove> playing_;
  int cellsLeft_ = 0;
  int pause_ = 400;  ///< Between the cells of a hint or take-back; shorter once the solver has played.
  bool busy_ = false;
  bool stopFlag_ = false;
};

}  // namespace puzzles

#pragma once

#include <string>

#include "base/board_view.h"
#include "base/page_window.h"
#include "base/stoppable_run.h"
#include "platform/ui/controls.h"
#include "topics/simulations/playful/knights_tour.h"

namespace topics::simulations {

/// A knight's tour on boards of 4 to 18 by 4 to 18 fields: found by the fewest-exits rule within a second or by a
/// complete search that skips hopeless moves, or built by clicking in a game mode.
class KnightsTourPage : public base::Page {
 public:
  explicit KnightsTourPage(base::PageWindow& window);

 private:
  int feldbreite() const { return T2.value(); }
  int feldhoehe() const { return T3.value(); }
  void B1C();  ///< Searches a tour, or stops the search.
  void search();
  /// Why there is no tour from the start field, known without a search.
  static std::string whyNoTourText(MissingTour why);
  /// What a search that found no tour has shown.
  static std::string notFoundText(bool complete);
  void C1C();  ///< Game mode on or off.
  void T2C();
  /// The start field from the edits, from 0; a field off the board becomes the first, and the edits show it.
  std::pair<int, int> startField();
  void drawField(ui::Canvas& canvas, base::Cell cell, const ui::Box& box) const;
  void drawLabels(ui::Canvas& canvas) const;
  void PB1D(base::Cell cell);

  KnightBoard brett_;  ///< the game: -1 reachable, 0 free, k the field of move k
  KnightBoard zuege_;  ///< the move numbers of the tour shown
  bool spielmodus_ = false;
  bool failed_ = false;  ///< no tour found: every field shows "-X-"
  int zugnummer_ = 0;

  ui::SidePanel P10{*this, ui::dockRight(170)};
  ui::Heading P12{P10, "Einstellungen"};
  ui::SpinEdit T2{P10, "Breite", {.min = 4, .max = 18, .value = 8}, [this] { T2C(); }};
  ui::SpinEdit T3{P10, "Höhe", {.min = 4, .max = 18, .value = 8}, [this] { T2C(); }};
  ui::Label L5{P10, "Startfeld"};
  ui::Edit E1{P10, "X =", "1", ui::takesWholeNumber() | ui::messageName("Startfeld X")};
  ui::Edit E2{P10, "Y =", "1", ui::takesWholeNumber() | ui::messageName("Startfeld Y")};
  ui::Button D2{P10, "Berechnung", [this] { B1C(); }};
  ui::CheckBox C4{P10, "Spielmodus", false, [this] { C1C(); }};
  ui::CheckBox C5{P10, "Heuristik", false, [this] { PB1.invalidate(); }};
  ui::CheckBox C6{P10, "Lückensuche", false};
  ui::CheckBox C7{P10, "ohne Animation", false};
  ui::Label L6{P10, "", ui::name("Stand")};
  ui::Memo M1{P10, ui::readOnly() | ui::grow() | ui::name("Erklärung")};
  base::BoardView PB1{*this, {.margin = 30, .cursor = false}, ui::dockClient() | ui::name("Brett")};
  base::StoppableRun run_{D2};
};

}  // namespace topics::simulations

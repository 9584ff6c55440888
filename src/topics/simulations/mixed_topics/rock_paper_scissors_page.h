#pragma once

#include "base/page_window.h"
#include "base/stoppable_run.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "topics/simulations/mixed_topics/rock_paper_scissors.h"

namespace topics::simulations {

/// Rock, paper, scissors between two random players, with three symbols or five: a table of how often each pair
/// occurred, and the wins of each symbol.
class RockPaperScissorsPage : public base::Page {
 public:
  explicit RockPaperScissorsPage(base::PageWindow& window);

  const RockPaperScissors& games() const { return games_; }

 private:
  /// One game of two random symbols.
  void B2C();
  void playOnce();
  void showWins();
  /// Plays without pause until it is stopped.
  void B3C();
  void B1C();
  void pb9P();
  void drawTitle();

  RockPaperScissors games_;

  ui::SidePanel P41{*this, ui::dockRight(250) | ui::background(ui::Color::gray(240))};
  ui::PaintBox Image2{P41, [this] { drawTitle(); }, ui::height(60) | ui::name("Titelbild")};
  ui::Row row_{P41};
  ui::Button B1{row_, "Zurücksetzen", [this] { B1C(); }};
  ui::DefaultButton B2{row_, "Spiel", [this] { B2C(); }};
  ui::Label L110{P41, "",
                 ui::alignCenter() | ui::fontSize(16) | ui::textColor(ui::Color{128, 0, 128}) | ui::height(90) |
                     ui::name("Ausgang")};
  ui::Button B3{P41, "Simulation", [this] { B3C(); }};
  ui::Label L1{P41, "Siege für", ui::bold()};
  ui::Label Memo1{P41, "", ui::fontSize(12) | ui::name("Siege")};
  ui::RadioButton RB1{P41, "Stein, Papier, Schere", false, [this] { games_.setSymbols(3); }};
  ui::RadioButton RB2{P41, "..., Echse, Pelko", true, [this] { games_.setSymbols(5); }};
  ui::PaintBox pb9{*this, [this] { pb9P(); }, ui::dockClient() | ui::name("Ergebnistabelle")};
  base::StoppableRun run_{B3};
};

}  // namespace topics::simulations

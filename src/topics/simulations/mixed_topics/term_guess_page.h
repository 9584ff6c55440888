#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/page_window.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "topics/simulations/mixed_topics/term_guess.h"

namespace topics::simulations {

/// Guessing mathematical terms letter by letter, ten terms a series, the points of a series into the high scores.
class TermGuessPage : public base::Page {
 public:
  explicit TermGuessPage(base::PageWindow& window);

  const TermGuess& game() const { return game_; }
  int played() const { return gespielt_; }

 private:
  void B7C();
  void LB3Click(int index);
  /// The term is over: counts it, shows it and, after the tenth, enters the points.
  void termOver(bool guessed);
  void showLetters();
  void drawTerm();
  void drawAttempts();

  std::vector<std::string> begriffsliste_;
  TermGuess game_;
  int gespielt_ = 0;
  int erraten_ = 0;
  ui::Bitmap ball_;

  ui::SidePanel P18{*this, ui::dockLeft(230)};
  ui::Button B7{P18, "Neuer Begriff", [this] { B7C(); }};
  ui::Button B8{P18, "Bestenliste", {}, ui::disabled()};
  ui::Row points_{P18};
  ui::Label punkte_{points_, "Punkte:", ui::fontSize(16)};
  ui::Label L70{points_, "0",
                ui::fontSize(16) | ui::bold() | ui::textColor(ui::Color{255, 0, 0}) | ui::name("Punktzahl")};
  ui::Label L69{P18, "Gratulation!", ui::bold() | ui::name("Ergebnis")};
  ui::Label L56{P18, "0 von 0 erraten !", ui::name("Serie")};
  ui::Row attempts_{P18};
  ui::Label noch_{attempts_, "Noch"};
  ui::PaintBox I2{attempts_, [this] { drawAttempts(); }, ui::size(67, 67) | ui::name("Versuche")};
  ui::Label versuche_{attempts_, "Versuche"};
  ui::Edit E1{P18, "Spielername", "", ui::name("Spielername")};
  ui::Label L40{P18,
                "Die Begriffe sind durch Klicken auf die roten Buchstaben zusammenzusetzen.\nNach 10 Begriffen "
                "erfolgt der Eintrag in die Bestenliste.",
                ui::textColor(ui::theme::kMutedText)};
  ui::Panel P19{*this, ui::dockClient()};
  ui::Label begriff_{P19, "Begriff", ui::bold()};
  ui::PaintBox Q1{P19, [this] { drawTerm(); }, ui::height(80) | ui::name("Begriff")};
  ui::Label buchstaben_{P19, "Buchstaben", ui::bold()};
  ui::Table LB3{P19, 6};
  std::vector<std::unique_ptr<ui::Button>> letters_;
};

}  // namespace topics::simulations

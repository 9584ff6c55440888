#pragma once

#include "base/page_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/fields.h"
#include "platform/ui/timer.h"
#include "topics/simulations/mixed_topics/mental_arithmetic.h"

namespace topics::simulations {

/// A one-minute test of mental arithmetic, entered in the high-score list as right less wrong answers.
class MentalArithmeticPage : public base::Page {
 public:
  explicit MentalArithmeticPage(base::PageWindow& window);

  bool testing() const { return kTimer1.running(); }
  const ArithmeticTask& task() const { return task_; }
  int seconds() const { return sekunden_; }

 private:
  void kD1C();
  void kD2C();
  void kTimer1Timer();
  void kRx1C();
  void aufgabestellen();
  void antwortpruefen();
  /// Keeps only digits in the answer; anything else is refused with a message.
  void kE1Change();
  /// Shows a message with the clock stopped, so that reading it costs no time.
  void pausedMessage(const std::string& text);
  void lockRange(bool locked);
  std::string gameName() const;

  int sekunden_ = 60;
  int richtige_ = 0;
  int falsche_ = 0;
  ArithmeticTask task_;
  bool filtering_ = false;

  ui::SidePanel P17{*this, ui::dockLeft(217)};
  ui::RadioGroup kRG1{
      P17, "Operationsauswahl", {"Addition", "Subtraktion", "Multiplikation", "Division", "Zufallsoperator"}, 0};
  ui::Label groesse_{P17, "Größe der Zahlen", ui::bold()};
  ui::SpinEdit kRx1{P17, "untere Grenze", {0, 99, 0}, [this] { kRx1C(); }};
  ui::SpinEdit kRx2{P17, "obere Grenze", {1, 100, 50}};
  ui::Button kD1{P17, "Start", [this] { kD1C(); }};
  ui::Button kD2{P17, "Abbruch", [this] { kD2C(); }};
  ui::Button kD3{P17, "Bestenliste"};
  ui::Edit kE6{P17, "verbleibende Zeit", "60", ui::readOnly()};
  ui::Edit kE3{P17, "richtige Antworten", "0", ui::readOnly()};
  ui::Edit kE5{P17, "falsche Antworten", "0", ui::readOnly()};
  ui::Edit kE4{P17, "Spielername", "", ui::name("Spielername")};
  ui::Column area_{*this, ui::centered()};
  ui::Label kL2{area_, "Wie viele Aufgaben\nkannst Du in\neiner Minute lösen?",
                ui::fontSize(24) | ui::textColor(ui::Color{0, 0, 128}) | ui::alignCenter()};
  ui::Edit kE2{area_, "", " ", ui::readOnly() | ui::fontSize(48) | ui::width(520) | ui::name("Aufgabe")};
  ui::Row answer_{area_};
  ui::Label kL1{answer_, "=", ui::fontSize(48)};
  ui::Edit kE1{answer_, "", "", ui::fontSize(48) | ui::width(220) | ui::name("Antwort")};
  ui::Label L85{area_, "Eingabe des Ergebnisses\nmit der RETURN-Taste\nbestätigen",
                ui::textColor(ui::theme::kMutedText)};
  ui::Timer kTimer1;
};

}  // namespace topics::simulations

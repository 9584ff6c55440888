#pragma once

#include <array>
#include <memory>

#include "base/tool_window.h"
#include "games/quiz/quiz.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/panels.h"
#include "platform/ui/timer.h"

namespace games {

/// The mathematics quiz: questions with four answers against a clock of 60 seconds, fifteen right ones in a row make
/// a series, three jokers help at a price, and the grade reached so far stands on a ladder from 6 to 1+.
class TQuiz1 : public base::ToolWindow {
 public:
  TQuiz1();

 private:
  struct AnswerRow {
    AnswerRow(ui::Container& parent, std::string_view letter, ui::Handler onClick);
    ui::Row row;
    ui::Button button;
    ui::Label text;
  };
  struct JokerRow {
    JokerRow(ui::Container& parent, std::string_view key, std::string_view caption, ui::Handler onClick);
    ui::Row row;
    ui::Button button;
    ui::Label text;
  };

  void S6c();  ///< The next question.
  void S2C(int slot);
  void x1();  ///< The first joker: one wrong answer less.
  void x();   ///< The second joker: two wrong answers less.
  void y();   ///< The third joker: the right answer.
  void Timer1Timer();
  void S10C();  ///< The high-score list, only shown.
  void auswertung(const QuizSeries::Outcome& outcome);
  void ber();  ///< The ladder of grades.
  void showQuestion();
  void showSlots();
  void showJokers();

  QuizCatalogue catalogue_;
  std::unique_ptr<QuizSeries> series_;
  int secondsLeft_ = QuizSeries::kSeconds + 1;

  ui::SidePanel P2{*this, ui::dockLeft(170)};
  ui::ComboBox CB1{
      P2, "Schwierigkeit", {"bis Klasse 6", "bis Klasse 8", "bis Klasse 10", "bis Klasse 12", "unbegrenzt"}, 4};
  ui::Button D1{P2, "Bestenliste", [this] { S10C(); }};
  ui::Heading P34{P2, "Note"};
  ui::Panel ladderPanel_{P2, ui::spacing(0)};
  std::array<std::unique_ptr<ui::Label>, 16> ladder_;  ///< "1 +" at the top to "6" at the bottom

  ui::Panel P21{*this, ui::dockClient() | ui::padding(12) | ui::spacing(8)};
  ui::Heading title_{P21, "Mathematik-Quiz", ui::fontSize(16)};
  ui::Memo M1{P21, ui::readOnly() | ui::grow() | ui::fontSize(13) | ui::name("Frage")};
  ui::Panel answersPanel_{P21, ui::spacing(6)};
  std::array<std::unique_ptr<AnswerRow>, 4> answers_;
  ui::Row jokers_{P21};
  std::array<std::unique_ptr<JokerRow>, 3> jokerRows_;
  ui::Label P26{P21, {}, ui::bold() | ui::fontSize(16) | ui::alignCenter() | ui::name("Meldung")};
  ui::DefaultButton S6{P21, "Los geht's", replacing([this] { S6c(); }), ui::width(160)};
  ui::Timer Timer1{*this, [this] { Timer1Timer(); }};
};

}  // namespace games

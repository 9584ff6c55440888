#include "games/quiz/quiz_window.h"

#include "base/high_scores.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"

namespace games {
namespace {

constexpr int kHelpContext = 786;
constexpr std::string_view kGame = "Quiz";
constexpr std::array<std::string_view, 16> kGrades{"1 +", "1",   "1 -", "2 +", "2",   "2 -", "3 +", "3",
                                                   "3 -", "4 +", "4",   "4 -", "5 +", "5",   "5 -", "6"};
constexpr ui::Color kHiddenGrade{214, 214, 214};
constexpr std::string_view kLetters = "ABCD";

constexpr std::string_view kIntroduction =
    "Beantworten Sie fünfzehn Fragen nacheinander richtig! Je schneller eine richtige Antwort kommt, desto mehr "
    "Punkte bringt sie; nach 60 Sekunden oder mit einer falschen Antwort endet die Serie. Drei Joker streichen "
    "falsche Antworten oder nennen die richtige, gegen Punkte.\n\nWählen Sie die Schwierigkeit und klicken Sie auf "
    "„Los geht's“.";

std::string clockText(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

}  // namespace

TQuiz1::AnswerRow::AnswerRow(ui::Container& parent, std::string_view letter, ui::Handler onClick)
    : row(parent),
      button(row, letter, std::move(onClick), ui::width(48) | ui::bold()),
      text(row, {}, ui::grow() | ui::fontSize(16) | ui::name(fmt::format("Antwort {}", letter))) {}

TQuiz1::JokerRow::JokerRow(ui::Container& parent, std::string_view key, std::string_view caption, ui::Handler onClick)
    : row(parent),
      button(row, key, std::move(onClick), ui::width(40) | ui::bold() | ui::name(caption)),
      text(row, caption, ui::fontSize(12)) {}

TQuiz1::TQuiz1() : ToolWindow({.title = "Zorvanix", .helpContext = kHelpContext}) {
  for (int i = 0; i < 16; ++i)
    ladder_[i] = std::make_unique<ui::Label>(ladderPanel_, kGrades[i], ui::bold() | ui::fontSize(11));
  for (int i = 0; i < 4; ++i) {
    answers_[i] = std::make_unique<AnswerRow>(answersPanel_, kLetters.substr(i, 1), [this, i] { S2C(i); });
    addShortcut(kLetters.substr(i, 1), [this, i] { S2C(i); });
  }
  jokerRows_[0] = std::make_unique<JokerRow>(jokers_, "1", "1.Joker", [this] { x1(); });
  jokerRows_[1] = std::make_unique<JokerRow>(jokers_, "2", "2.Joker", [this] { x(); });
  jokerRows_[2] = std::make_unique<JokerRow>(jokers_, "3", "3.Joker", [this] { y(); });
  addShortcut("1", [this] { x1(); });
  addShortcut("2", [this] { x(); });
  addShortcut("3", [this] { y(); });
  setEnterAction([this] { S6c(); });
  // A question open, or points of a series that no wrong answer has ended and that are not yet in the list.
  holdsUnsavedWork.add([this] { return series_->open() || series_->points() > 0; });
  pauseWhileAsking = [this](bool asking) { Timer1.setEnabled(!asking); };  // the question's seconds wait
  try {
    catalogue_ = QuizCatalogue::parse(base::textlisteladen("quiz"));
    M1.setText(kIntroduction);
  } catch (const platform::Error& error) {
    M1.setText(error.what());
    S6.setEnabled(false);
  }
  series_ = std::make_unique<QuizSeries>(catalogue_);
  showSlots();
  showJokers();
  ber();
}

void TQuiz1::S6c() {
  if (series_->open() || !series_->ask(quizHighestClass(CB1.index()), platform::randomSource())) return;
  S6.setVisible(false);
  showQuestion();
  secondsLeft_ = QuizSeries::kSeconds + 1;
  P26.setCaption(clockText(QuizSeries::kSeconds));
  Timer1.start(1000);
}

void TQuiz1::showQuestion() {
  M1.setText(fmt::format("{}:\n{}", catalogue_.heading, series_->question().text));
  showSlots();
  showJokers();
}

void TQuiz1::showSlots() {
  for (int i = 0; i < 4; ++i) answers_[i]->text.setCaption(series_->open() ? series_->slot(i) : "");
}

void TQuiz1::showJokers() {
  jokerRows_[0]->row.setVisible(series_->firstJokerAvailable());
  jokerRows_[1]->row.setVisible(series_->secondJokerAvailable());
  jokerRows_[2]->row.setVisible(series_->thirdJokerAvailable());
}

void TQuiz1::Timer1Timer() {
  --secondsLeft_;
  if (secondsLeft_ < 1) {
    Timer1.stop();
    auswertung(series_->answer(-1, 0));
    return;
  }
  P26.setCaption(clockText(secondsLeft_));
}

void TQuiz1::S2C(int slot) {
  if (!series_->open()) return;
  Timer1.stop();
  auswertung(series_->answer(slot, secondsLeft_));
}

void TQuiz1::x1() {
  if (!series_->firstJoker(platform::randomSource())) return;
  showSlots();
  showJokers();
  ber();
}

void TQuiz1::x() {
  if (!series_->secondJoker(platform::randomSource())) return;
  showSlots();
  showJokers();
  ber();
}

void TQuiz1::y() {
  if (!series_->thirdJokerAvailable()) return;
  Timer1.stop();
  auswertung(series_->thirdJoker(secondsLeft_));
}

void TQuiz1::auswertung(const QuizSeries::Outcome& outcome) {
  Timer1.stop();
  S6.setVisible(true);
  showJokers();
  const int right = series_->rightSlot();
  if (!outcome.right) {
    P26.setCaption(
        fmt::format("Antwort ist falsch! Richtig ist {} ! {} Punkte", kLetters[right], outcome.scoreToEnter));
  } else if (!outcome.seriesEnded) {
    P26.setCaption(fmt::format("Antwort ist richtig! {} Punkte", series_->points()));
  } else {
    P26.setCaption(fmt::format("  Sehr gut! Alles richtig! {} Punkte!", outcome.scoreToEnter));
  }
  S6.setCaption(outcome.seriesEnded ? "Neustart" : "Weiter!");
  ber();
  if (outcome.scoreToEnter > 0) base::showHighScores(kGame, outcome.scoreToEnter);
}

void TQuiz1::ber() {
  const int lit = 15 - series_->level();
  for (int i = 0; i < 16; ++i) ladder_[i]->setTextColor(i == lit ? ui::kBlack : kHiddenGrade);
}

void TQuiz1::S10C() { base::showHighScores(kGame); }

}  // namespace games

#include "topics/simulations/mixed_topics/term_guess_page.h"

#include <algorithm>
#include <string>

#include "base/globals.h"
#include "base/high_scores.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

namespace {

constexpr int kBox = 50;
constexpr int kBoxPitch = 56;
constexpr char kGame[] = "Begriffe raten";

}  // namespace

TermGuessPage::TermGuessPage(base::PageWindow& window)
    : Page(window), begriffsliste_(base::textlisteladen("v008")), ball_(base::nivratgifladen("s9")) {
  std::erase_if(begriffsliste_, [](const std::string& line) { return platform::trim(line).empty(); });
  E1.setText(base::spielername);
  E1.onChange = [this] { base::spielername = E1.text(); };
  B8.onClick = [] { base::showHighScores(kGame); };
  for (int i = 0; i < static_cast<int>(TermGuess::kLetters.size()); ++i) {
    const std::string letter = platform::toUtf8(TermGuess::kLetters.substr(i, 1));
    letters_.push_back(std::make_unique<ui::Button>(
        LB3, letter, [this, i] { LB3Click(i); },
        ui::size(44, 40) | ui::fontSize(16) | ui::bold() | ui::textColor(ui::Color{220, 0, 0}) |
            ui::name("Buchstabe " + letter)));
  }
  onEnter = [this] { B7C(); };
  // The points of a series of ten terms, which go into the list only at its end.
  window.holdsUnsavedWork.add([this] { return gespielt_ > 0 || game_.points() != 0; });
  B7C();
}

void TermGuessPage::B7C() {
  if (!B7.enabled() || begriffsliste_.empty()) return;
  B7.setEnabled(false);
  B8.setEnabled(false);
  L69.setCaption("");
  const std::string term =
      platform::toUpper(platform::trim(begriffsliste_[platform::randomBelow(static_cast<int>(begriffsliste_.size()))]));
  game_.start(term);
  showLetters();
  Q1.invalidate();
  I2.invalidate();
}

void TermGuessPage::LB3Click(int index) {
  if (game_.choose(TermGuess::kLetters[index]) < 0) return;
  L70.setCaption(std::to_string(game_.points()));
  showLetters();
  Q1.invalidate();
  I2.invalidate();
  if (game_.lost())
    termOver(false);
  else if (game_.guessed())
    termOver(true);
}

void TermGuessPage::termOver(bool guessed) {
  L69.setCaption(guessed ? "Gratulation!" : "Leider nicht erraten!");
  erraten_ += guessed;
  ++gespielt_;
  L56.setCaption(std::to_string(erraten_) + " von " + std::to_string(gespielt_) + " erraten !");
  showLetters();
  if (gespielt_ >= 10) {
    base::showHighScores(kGame, game_.points());
    B8.setEnabled(true);
    gespielt_ = erraten_ = 0;
    game_.setPoints(0);
    L56.setCaption("0 von 0 erraten !");
    L70.setCaption("0");
  }
  B7.setEnabled(true);
}

void TermGuessPage::showLetters() {
  for (int i = 0; i < static_cast<int>(letters_.size()); ++i) {
    const bool available = game_.available(TermGuess::kLetters[i]);
    letters_[i]->setCaption(available ? platform::toUtf8(TermGuess::kLetters.substr(i, 1)) : "");
    letters_[i]->setEnabled(available && game_.running());
  }
}

void TermGuessPage::drawTerm() {
  ui::Canvas& canvas = Q1.canvas();
  canvas.clear(ui::kWhite);
  const std::u32string& term = game_.term();
  const bool reveal = !game_.running();
  canvas.font = ui::Font{.name = "Verdana", .size = 26, .color = ui::Color{0, 0, 128}, .bold = true};
  for (int i = 0; i < static_cast<int>(term.size()); ++i) {
    const ui::Box box{4.0 + i * kBoxPitch, 10, 4.0 + i * kBoxPitch + kBox, 10.0 + kBox + 6};
    canvas.pen = ui::Pen{ui::Color{0, 0, 128}};
    canvas.brush = ui::Brush(ui::Color{235, 240, 255});
    canvas.rectangle(box);
    if (game_.found(i) || reveal) {
      canvas.font.color = game_.found(i) ? ui::Color{0, 0, 128} : ui::Color{200, 0, 0};
      canvas.brush = ui::Brush::clear();
      canvas.textRect(box, platform::toUtf8(term.substr(i, 1)));
    }
  }
}

void TermGuessPage::drawAttempts() {
  ui::Canvas& canvas = I2.canvas();
  canvas.clear(ui::theme::kPanel);
  canvas.stretchDraw({0, 0, 67, 67}, ball_);
  canvas.font = ui::Font{.name = "Verdana", .size = 28, .color = ui::kBlack, .bold = true};
  canvas.brush = ui::Brush::clear();
  canvas.textRect({0, 0, 67, 67}, std::to_string(TermGuess::kAttempts - game_.misses()));
}

const base::PageRegistration<TermGuessPage> registration(
    {.program = Tpformx11::kProgram, .page = Tpformx11::kTerms, .title = "Mathematische Begriffe", .helpContext = 350});

}  // namespace topics::simulations

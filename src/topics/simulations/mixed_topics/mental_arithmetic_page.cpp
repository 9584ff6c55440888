#include "topics/simulations/mixed_topics/mental_arithmetic_page.h"

#include <algorithm>
#include <string>

#include "base/globals.h"
#include "base/high_scores.h"
#include "platform/random.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

MentalArithmeticPage::MentalArithmeticPage(base::PageWindow& window)
    : Page(window), kTimer1(window, [this] { kTimer1Timer(); }) {
  kTimer1.stop();
  kE4.setText(base::spielername);
  kE4.onChange = [this] { base::spielername = kE4.text(); };
  kD3.onClick = [this] { base::showHighScores(gameName()); };
  kE1.setReadOnly(true);
  kE1.onChange = [this] { kE1Change(); };
  kE1.onEnter = [this] {
    if (!testing()) return;  // outside a test Enter does nothing
    antwortpruefen();
    aufgabestellen();
  };
  onEnter = kE1.onEnter;
  window.holdsUnsavedWork.add([this] { return testing() && sekunden_ > 1; });      // "Abbruch" has ended it
  window.pauseWhileAsking = [this](bool asking) { kTimer1.setEnabled(!asking); };  // the minute waits
}

std::string MentalArithmeticPage::gameName() const {
  return "Kopfrechnen " + std::to_string(kRG1.index()) + "/" + std::to_string(std::max(kRx1.value(), kRx2.value()));
}

void MentalArithmeticPage::lockRange(bool locked) {
  for (ui::Control* control : std::initializer_list<ui::Control*>{&kRx2, &kRx1, &kRG1, &kD1}) {
    control->setEnabled(!locked);
  }
  kE1.setReadOnly(!locked);
}

void MentalArithmeticPage::kRx1C() {
  if (kRx2.value() == kRx1.value()) {
    kRx2.setValue(kRx1.value() + 1);
  } else if (kRx2.value() < kRx1.value()) {
    const int low = kRx2.value();
    kRx2.setValue(kRx1.value());
    kRx1.setValue(low);
  }
}

void MentalArithmeticPage::kD1C() {
  if (testing()) return;
  if (kRx2.value() < kRx1.value()) kRx1C();  // an upper bound lowered below the lower one: the two change places
  sekunden_ = 60;
  richtige_ = falsche_ = 0;
  kE6.setText("60");
  kE3.setText("0");
  kE5.setText("0");
  lockRange(true);
  kTimer1.start(1000);
  aufgabestellen();
}

void MentalArithmeticPage::kD2C() {
  if (!testing()) return;
  sekunden_ = 1;  // the next tick ends the test as usual
  for (ui::Control* control : std::initializer_list<ui::Control*>{&kRx2, &kRx1, &kRG1}) control->setEnabled(true);
}

void MentalArithmeticPage::aufgabestellen() {
  kE1.setFocus();
  task_ = arithmeticTask(static_cast<Operation>(kRG1.index()), kRx1.value(), kRx2.value(),
                         [](int n) { return platform::randomBelow(n); });
  kE2.setText(task_.text);
  kE1.clear();
}

void MentalArithmeticPage::pausedMessage(const std::string& text) {
  kTimer1.setEnabled(false);
  ui::showMessage(text);
  kTimer1.setEnabled(true);
}

void MentalArithmeticPage::antwortpruefen() {
  const std::string answer = kE1.text();
  if (answer.empty()) {
    pausedMessage("Zahl eingeben");
    kE5.setText(std::to_string(++falsche_));
  } else if (answer.size() <= 9 && std::stoi(answer) == task_.result) {
    kE3.setText(std::to_string(++richtige_));
  } else {
    kE5.setText(std::to_string(++falsche_));
    pausedMessage("Leider falsch, die richtige Antwort ist " + task_.text + " = " + std::to_string(task_.result));
  }
  kE1.clear();
}

void MentalArithmeticPage::kE1Change() {
  if (filtering_) return;
  const std::string text = kE1.text();
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
  if (digits == text) return;
  filtering_ = true;
  kE1.setText(digits);
  filtering_ = false;
  if (testing()) pausedMessage("Es sind nur Ziffern 0,1,2,3,4,5,6,7,8,9 erlaubt!");
}

void MentalArithmeticPage::kTimer1Timer() {
  kE6.setText(std::to_string(--sekunden_));
  if (sekunden_ >= 1) return;
  kTimer1.stop();
  ui::showMessage(std::to_string(richtige_) + " richtige Antworten und " + std::to_string(falsche_) +
                  " falsche Antworten");
  lockRange(false);
  kE2.setText("");
  kE1.clear();
  base::showHighScores(gameName(), richtige_ - falsche_);
}

const base::PageRegistration<MentalArithmeticPage> registration({.program = Tpformx11::kProgram,
                                                                 .page = Tpformx11::kMentalArithmetic,
                                                                 .title = "Kopfrechentest",
                                                                 .helpContext = 519});

}  // namespace topics::simulations

#include "topics/simulations/mixed_topics/arithmomachia.h"

#include <algorithm>

namespace topics::simulations {

namespace {

std::string remaining(int n) { return "Noch " + std::to_string(n) + " Hölzer"; }

}  // namespace

void Arithmomachia::start(int matches, Variant variant, bool computerBegins, const Below& below) {
  hoelzer_ = anfangshoelzer_ = std::max(matches, 1);
  variant_ = variant;
  erlaubt_ = 3;
  over_ = false;
  if (computerBegins) hoelzer_ -= computerChoice(hoelzer_, variant_, below);
  message_ = remaining(hoelzer_);
}

int Arithmomachia::computerChoice(int n, Variant variant, const Below& below) {
  int k = 0;
  if (variant == kLastLoses) {
    k = n % 4 != 1 ? (n - 1) % 4 : 1 + below(3);
  } else {
    k = n >= 4 ? (n % 4 != 0 ? n % 4 : 1 + below(3)) : n;
  }
  return std::clamp(k, 1, std::max(n, 1));
}

bool Arithmomachia::takeOne() {
  if (over_ || erlaubt_ == 0 || hoelzer_ == 0) return false;
  --hoelzer_;
  --erlaubt_;
  message_ = remaining(hoelzer_);
  return true;
}

void Arithmomachia::playerTookLast() {
  over_ = true;
  message_ = variant_ == kLastWins ? "Du hast das letzte Holz genommen. Du hast gewonnen!"
                                   : "Du hast das letzte Holz genommen. Du hast verloren.";
}

bool Arithmomachia::click() {
  if (!takeOne()) return false;
  if (hoelzer_ == 0) {
    playerTookLast();
  } else if (hoelzer_ == 1) {
    message_ = variant_ == kLastWins ? "Der Computer nimmt das letzte Holz. Du hast verloren." : "Du hast gewonnen!";
  }
  return true;
}

void Arithmomachia::take(int count, const Below& below) {
  if (over_) return;
  for (int i = 0; i < count; ++i) takeOne();
  done(below);
}

void Arithmomachia::done(const Below& below) {
  if (over_) return;
  if (erlaubt_ == 3) {
    message_ = "Nimm zuerst mindestens ein Holz.";
    return;
  }
  if (hoelzer_ == 0) {
    playerTookLast();
  } else if (hoelzer_ == 1) {
    over_ = true;
    if (variant_ == kLastWins) {
      hoelzer_ = 0;
      message_ = "Der Computer nimmt das Letzte. Du hast verloren.";
    } else {
      message_ = "Nur noch ein Streichholz. Du hast gewonnen!";
    }
  } else {
    computerMove(below);
  }
}

void Arithmomachia::computerMove(const Below& below) {
  hoelzer_ -= computerChoice(hoelzer_, variant_, below);
  erlaubt_ = 3;
  message_ = remaining(hoelzer_);
  if (variant_ == kLastLoses && hoelzer_ == 1) {
    over_ = true;
    message_ = "Nur noch ein Streichholz übrig. Du hast verloren.";
  } else if (variant_ == kLastWins && hoelzer_ == 0) {
    over_ = true;
    message_ = "Der Computer nimmt das letzte Holz. Du hast verloren.";
  } else if (variant_ == kLastWins && hoelzer_ <= 3) {
    message_ = "Du hast gewonnen.";
  }
}

}  // namespace topics::simulations

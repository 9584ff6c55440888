// Depreciation, grading tables and a game show.

#include <algorithm>

#include "calculators/frame/calculator.h"
#include "platform/random.h"

namespace calculators {
namespace {

using base::zahlzutext2;

/// The double-declining balance, which never falls below the salvage value.
void depreciation(TRechenkontext& k) {
  double bookValue = k.eingabezahlueber(1, 0, base::kLargestShown);  // no year writes off more than it
  const double salvage = k.eingabezahl(2, 0, bookValue);
  const int life = k.eingabeganz(3, 1, 1000);
  k.ausgabezeile("Jahr\tAbschreibungsbetrag");
  for (int year = 1; year <= life; ++year) {
    const double remaining = platform::finite(bookValue - salvage);
    const double amount = std::max(life <= 2 ? remaining : std::min(bookValue / life * 2, remaining), 0.0);
    k.ausgabezeile("{}\t{}", year, base::moneyText(amount));
    bookValue -= amount;
  }
}

/// 15 points need 95 % of the units, and each point less 5 % less.
void pointTable(TRechenkontext& k) {
  const int maximum = k.eingabe1begrenzt(10, 200);
  k.ausgabezeile("maximale BE = {}", maximum);
  k.ausgabezeile("Punkte\terreichte BE");
  for (int points = 15; points >= 1; --points) k.ausgabezeile("{}\t{}", points, (maximum * (points + 4) + 19) / 20);
}

/// The linear scale on which 6 is the best grade.
void gradeTable(TRechenkontext& k) {
  const int typed = k.eingabe1ganz();
  const int maximum = k.eingabeverwendet(1, typed < 6 ? 30 : typed);
  k.ausgabezeile("maximale Punktzahl {}", maximum);
  k.ausgabezeile("Note\tab Punktzahl ...");
  for (int grade = 6; grade >= 2; --grade) {
    k.ausgabezeile("{}\t{}", grade, base::zahlzutextp0((grade - 1.49) * maximum / 5));
  }
  k.ausgabezeile("1\t0");
}

/// The host opens some empty doors, and the player switches to one of the other closed ones.
void switchingDoors(TRechenkontext& k) {
  constexpr int kGames = 10'000'000;
  constexpr int kGamesPerRound = 10'000;
  const int doors = k.eingabe1begrenzt(3, 25);
  platform::Random random(platform::randomSource().bits());
  std::vector<int> wins(doors - 1);  // by the number of opened doors
  int games = 0;
  do {
    for (int game = 0; game < kGamesPerRound; ++game) {
      const int car = random.below(doors);
      if (random.below(doors) == car) continue;
      for (int opened = 1; opened <= doors - 2; ++opened) wins[opened] += random.below(doors - 1 - opened) == 0;
    }
    games += kGamesPerRound;
    k.progress = std::to_string(games);
  } while (games < kGames && k.rechnungaktiv());

  k.ausgabezeile("Wechsel\tGewinn\t   %");
  for (int opened = 1; opened <= doors - 2; ++opened) {
    k.ausgabezeile("{}\t{}\t   {} %", opened, wins[opened], zahlzutext2(100.0 * wins[opened] / games));
  }
}

const Registration registration{
    {79, depreciation, {.input3 = "Zeitraum"}},
    {397, pointTable},
    {503, gradeTable},
    {580, switchingDoors},
};

}  // namespace
}  // namespace calculators

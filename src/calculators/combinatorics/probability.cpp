// Lotteries, Bernoulli trials and games of dice.

#include <algorithm>
#include <cmath>

#include "calculators/frame/calculator.h"
#include "calculators/frame/long_runs.h"
#include "calculators/numerics/real_text.h"
#include "calculators/sequences/columns.h"
#include "numbers/mp/number_theory.h"
#include "platform/random.h"

namespace calculators {
namespace {

using numbers::binomial;
using numbers::mp_int;

/// Writes the heading of a lottery and returns the number of possible tickets.
extended announceLottery(TRechenkontext& k, int drawn, int balls) {
  const mp_int tickets = binomial(balls, drawn);
  k.ausgabezeile("Lotto {} aus {}", drawn, balls);
  k.ausgabezeile("Tippanzahl\t{}", tickets.toInt64() ? tickets.toString() : generalText(tickets.toReal()));
  return tickets.toReal();
}

void lottery(TRechenkontext& k) {
  const int drawn = k.eingabe1ganz();
  const int balls = k.eingabe2ganz();
  if (balls <= drawn || balls < 5 || drawn < 1) return k.ausgabezeile("Berechnung ab n>4 und k>0 möglich!");
  require(balls <= 10'000);
  const extended tickets = announceLottery(k, drawn, balls);
  for (int right = drawn; right >= 0; --right) {
    k.checkpoint();
    const mp_int ways = binomial(drawn, right) * binomial(balls - drawn, drawn - right);
    k.ausgabezeile("Chance für {} Richtige", right);
    k.ausgabetab(realText(ways.toReal() / tickets, 10));
  }
}

void lotteryWithBonusNumber(TRechenkontext& k) {
  const int balls = k.eingabe2begrenzt(5, 80);
  const int drawn = k.eingabe1begrenzt(1, balls - 1);
  const extended tickets = announceLottery(k, drawn, balls);
  const auto showClass = [&](int right, bool bonus) {
    const mp_int ways = binomial(drawn, right) * binomial(balls - drawn - 1, drawn - right - bonus);
    k.ausgabezeile("{} Richtige {} Zusatzzahl", right, bonus ? "mit" : "ohne");
    k.ausgabetab(ways.toString());
    k.ausgabetab("P =" + realText(ways.toReal() / tickets, 10));
  };
  for (int right = drawn; right >= 0; --right) {
    if (right < drawn) showClass(right, true);
    showClass(right, false);
  }
}

std::string percentText(extended probability) {
  return probability > 1e-10 ? realText(100 * probability, 5) + " %" : "praktisch Null";
}

void binomialDistribution(TRechenkontext& k) {
  const int trials = k.eingabe1begrenzt(2, 500);
  const int outcomes = k.eingabe2begrenzt(2, 10);
  k.ausgabezeile("Richtige\tWahrscheinlichkeit");
  extended exactly = std::pow(1 - 1.0L / outcomes, trials);
  extended fewer = 0;
  for (int hits = 0; hits <= trials; ++hits) {
    k.ausgabezeile("genau {}\t{}", hits, percentText(exactly));
    k.ausgabezeile("höchstens {}\t{}", hits, percentText(fewer + exactly));
    k.ausgabezeile("mindestens {}\t{}", hits, percentText(1 - fewer));
    k.ausgabeleerzeile();
    fewer += exactly;
    exactly = exactly * (trials - hits) / ((hits + 1) * (outcomes - 1));
  }
}

/// Repeats `trial`, and calls `report(trials, successes)` after every `spacing` trials, so many times.
void simulate(TRechenkontext& k, int64_t spacing, int reports, auto trial, auto report) {
  int64_t successes = 0;
  for (int64_t trials = 1; trials <= reports * spacing && activeAt(k, trials); ++trials) {
    successes += trial();
    if (trials % spacing == 0) report(trials, successes);
  }
}

void bernoulliTrials(TRechenkontext& k) {
  const int spacing = k.eingabe1begrenzt(1, 1'000'000);
  if (k.eingabe2zahl() <= 0 || k.eingabe2zahl() >= 1) k.eingabeverwendet(2, 0.5);
  const auto isHit = [p = k.eingabe2zahl()] { return platform::randomReal() < p; };
  k.ausgabezeile("Würfe/Treffer\t%-Anteil");
  simulate(k, spacing, 1000, isHit, [&](int64_t trials, int64_t hits) {
    k.ausgabezeile("{}/{}\t{}", trials, hits, fixedText(100.0L * hits / trials, 3));
  });
}

int throwDie() { return platform::randomSource().between(1, 6); }

constexpr int kThrowsOfTheBet = 24;

bool throwsDoubleSix() {
  for (int attempt = 0; attempt < kThrowsOfTheBet; ++attempt) {
    if (throwDie() == 6 && throwDie() == 6) return true;
  }
  return false;
}

void deMeresBet(TRechenkontext& k) {
  const extended expected = 1 - std::pow(35.0L / 36, kThrowsOfTheBet);
  simulate(k, k.eingabe1begrenzt(1, 1'000'000'000), 10'000, throwsDoubleSix, [&](int64_t trials, int64_t wins) {
    const extended share = 1.0L * wins / trials;
    k.ausgabezeile(base::anzahltext(trials, "Wurf", "Würfe"));
    k.ausgabezeile("  {}\t{} %", fixedText(share, 10), realText((share - expected) * 100 / expected, 4));
  });
}

constexpr int kDicePerLine = 8;

/// Counts along the chain, shows the dice that it lands on in brackets, and returns the position of the last of them.
int countAlong(TRechenkontext& k, const std::vector<int>& dice) {
  Columns lines(k, kDicePerLine);
  int at = 0;
  for (;; at += dice[at]) {
    lines.add(fmt::format("({}),\t", dice[at]));
    if (at + dice[at] >= std::ssize(dice)) break;
    for (int skipped = at + 1; skipped < at + dice[at]; ++skipped) lines.add(fmt::format("{},\t", dice[skipped]));
  }
  lines.finish();
  return at + 1;
}

void chainOfDice(TRechenkontext& k) {
  std::vector<int> dice(k.eingabe1begrenzt(8, 200));
  std::ranges::generate(dice, throwDie);
  k.ausgabezeile("Augenzahlen einer Kette von");
  k.ausgabezeile("{} Würfen", dice.size());
  Columns lines(k, kDicePerLine);
  for (const int die : dice) lines.add(fmt::format("{},\t", die));
  lines.finish();

  k.ausgabezeile("Abzählen ab 1. Würfel");
  const int end = countAlong(k, dice);
  k.ausgabezeile(end == 1 ? "Es verbleibt 1 Würfel" : fmt::format("Es verbleiben {} Würfel", end));
  k.ausgabeleerzeile();
  k.ausgabezeile("Erster Wurf wird verändert!");
  k.ausgabezeile("P(letzte Zahl erreichen) = {}", realText(1 - std::pow(2.0L / 7, dice.size() / 12.0L), 5));
  for (dice[0] = 1; dice[0] <= 6; ++dice[0]) {
    k.ausgabezeile("Erster Wurf = {}", dice[0]);
    const int otherEnd = countAlong(k, dice);
    k.ausgabezeile(otherEnd == 1 ? "1 Würfel verbleibt" : fmt::format("{} Würfel verbleiben", otherEnd));
    if (otherEnd != end) k.ausgabezeile("Abweichung!");
    k.ausgabeleerzeile();
  }
}

const Registration registration{
    {115, lottery},
    {224, lotteryWithBonusNumber},
    {355, binomialDistribution},
    {356, bernoulliTrials},
    {385, chainOfDice},
    {424, deMeresBet},
};

}  // namespace
}  // namespace calculators

// Generators of random numbers.

#include <cmath>
#include <numeric>

#include "calculators/frame/calculator.h"
#include "calculators/frame/long_runs.h"
#include "calculators/numerics/real_text.h"
#include "calculators/sequences/columns.h"
#include "platform/random.h"

namespace calculators {
namespace {

void randomOrder(TRechenkontext& k) {
  std::vector<int> order(k.eingabe1begrenzt(5, 10'000));
  std::iota(order.begin(), order.end(), 1);
  platform::randomSource().shuffle(order);
  k.ausgabezeile("zufällige Reihenfolge");
  Columns lines(k, 6);
  for (const int n : order) lines.add(fmt::format("{}, ", n));
  lines.finish();
}

void randomIntegers(TRechenkontext& k) {
  if (k.eingabe1begrenzt(0, 2 * kMostLines) == 0) k.eingabe1setzen(1000);
  if (k.eingabe2ganz() < 1) k.eingabe2setzen(10'000);
  const int count = k.eingabe1ganz();
  const int range = k.eingabe2ganz();
  Columns lines(k, 2);
  for (int i = 1; i <= count && activeAt(k, i); ++i) lines.add(fmt::format("{}\t", platform::randomBelow(range)));
  lines.finish();
}

void logarithmicGenerator(TRechenkontext& k) {
  extended z = k.eingabe1zahl();
  const int count = k.eingabe2begrenzt(1, 50'000);
  const int factor = k.eingabeverwendet(3, k.eingabe3ganz() < 1 ? 2 : k.eingabe3ganz());
  if (z <= 0 || z == 1) return k.ausgabezeile("z > 0 und verschieden 1 notwendig");
  k.ausgabezeile("Zufallszahlen");
  for (int i = 0; i <= count && z != 0 && z != 1 && k.rechnungaktiv(); ++i) {
    z = std::abs(std::fmod(std::log(z), 1)) * factor;
    k.ausgabezeile(realText(z, 8));
  }
}

void parkMillerGenerator(TRechenkontext& k) {
  constexpr int kModulus = 2'147'483'647;
  constexpr int kMultiplier = 16'807;
  int64_t x = k.eingabe1begrenzt(1, kModulus - 1);
  const int count = k.eingabe2begrenzt(100, 10'000);
  k.ausgabezeile("Zufallsfolge x0 = {}", x);
  for (int i = 0; i <= count; ++i) {
    x = x * kMultiplier % kModulus;
    k.ausgabetabganz(x);
  }
}

const Registration registration{
    {102, logarithmicGenerator, {.input3 = "Faktor f"}},
    {367, randomIntegers},
    {430, parkMillerGenerator},
    {534, randomOrder},
};

}  // namespace
}  // namespace calculators

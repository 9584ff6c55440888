// The sieve of Eratosthenes on a table of consecutive numbers.

#include "base/arithmetic.h"
#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kColumns = 10;
constexpr int kRowHeight = 30;
constexpr int kNumbersPerPosition = 200;  // of the first slider
constexpr int kAllPrimes = 0;             // on the second slider

/// The smallest prime that has crossed a number out, and its place among the primes.
struct Mark {
  int prime = 0;
  int rank = 0;
};

/// The marks of the numbers after `start`.
std::vector<Mark> sieve(int start, int count, int limit) {
  std::vector<Mark> marks(count);
  int rank = 0;
  for (int prime = 2; prime <= limit; ++prime) {
    if (!base::istprim(prime)) continue;
    for (int n = std::max(2, start / prime + 1) * prime; n <= start + count; n += prime) {
      if (Mark& mark = marks[n - start - 1]; mark.prime == 0) mark = {prime, rank};
    }
    ++rank;
  }
  return marks;
}

Color primeColor(int rank) {
  constexpr Color kColors[] = {kYellow, kMagenta, kTeal, kBlue,   kGreen, kRed,    kOlive,
                               kOrange, kGray,    kNavy, kPurple, kBrown, kMaroon, kSilver};
  return kColors[rank % std::size(kColors)];
}

void drawCrossedOut(TZeichenkontext& k, const Box& cell, int number, Mark mark) {
  const bool primteilerZeigen = k.cb1an;
  const bool farbig = k.cb2an;

  const Color color = farbig ? primeColor(mark.rank) : kSilver;
  k.leinwand().fillRect(cell, tint(color, 0.3));
  const Box cross = cell.inflated(-2);
  k.pen(tint(color, 0.7), kThin).linieint(cross.topLeft(), cross.bottomRight());
  k.linieint({cross.left, cross.bottom}, {cross.right, cross.top});
  if (k.r1an)
    k.font(farbig ? kInk : kGray, 9)
        .zahlschreiben(cell.center(), primteilerZeigen ? mark.prime : number, Anchor::Center);
}

void drawRemaining(TZeichenkontext& k, const Box& cell, int number) {
  k.pen(kInk, kThin).rectangle(cell.topLeft(), cell.bottomRight() - Vec2{1, 1});
  k.font(kInk, 9, true).zahlschreiben(cell.center(), number, Anchor::Center);
}

void eratosthenessiebzeichnen(TZeichenkontext& k) {
  const int start = kNumbersPerPosition * k.regler1;
  const int rows = std::max((k.malhoehe - 10) / kRowHeight, 0);
  const int count = rows * kColumns;
  const int limit = k.regler2 == kAllPrimes ? ui::toPixel(std::sqrt(start + count)) : k.regler2;
  const std::vector<Mark> marks = sieve(start, count, limit);

  const int width = (k.malbreite - 30) / kColumns;
  const ui::Point corner{(k.malbreite - kColumns * width) / 2, (k.malhoehe - rows * kRowHeight) / 2};
  for (int i = 0; i < count; ++i) {
    const ui::Rect place = ui::Rect::fromSize(i % kColumns * width, i / kColumns * kRowHeight, width, kRowHeight);
    const Box cell = place.translated(corner).inflated(-1);
    if (marks[i].prime == 0) {
      drawRemaining(k, cell, start + i + 1);
    } else if (!k.r2an) {
      drawCrossedOut(k, cell, start + i + 1, marks[i]);
    }
  }
}

/// The second slider reaches just beyond the root of the numbers shown.
void fitLimitRange(Scene& s) {
  s.setMax(2, ui::toPixel(std::sqrt(kNumbersPerPosition * s.regler1 + 210) + 1));
  s.slider(2).frequency = s.slider(2).max / 10 + 1;
}

/// Moves the second slider on to the next prime in the direction in which it has been pushed.
void snapToPrime(Scene& s, bool upwards) {
  int limit = s.regler2;
  while (limit > 2 && !base::istprim(limit) && !(upwards && limit == s.slider(2).max)) limit += upwards ? 1 : -1;
  s.placeSlider(2, limit);
}

const Registration registration({
    .number = 70,
    .paint = eratosthenessiebzeichnen,
    .centred = false,
    .labels = {{1, times(kNumbersPerPosition, 1)}, {2, named({"alle", "keine"})}},
    .start = fitLimitRange,
    .onSlider =
        [](Scene& s, int slider, int previous) {
          if (slider == 1) fitLimitRange(s);
          if (slider == 2) snapToPrime(s, s.regler2 > previous);
        },
});

}  // namespace
}  // namespace demos

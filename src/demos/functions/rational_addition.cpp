// Signed numbers are added and subtracted by laying their arrows end to end.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kReach = 10;
constexpr double kAxisRow = 0.7;

/// The picture is divided into rows, and into columns for the numbers from -10 to 10.
Vec2 place(const Scene& s, double value, double row) {
  constexpr double kRows = 17;
  constexpr double kMargin = 35;
  return {s.malbreite / 2.0 + value * (s.malbreite / 2.0 - kMargin) / kReach, row * s.malhoehe / kRows};
}

void drawNumberLine(TZeichenkontext& k) {
  const double bottom = k.malhoehe - 10;
  k.font(kInk);
  for (int number = -kReach; number <= kReach; ++number) {
    const Vec2 tick = place(k, number, kAxisRow);
    const Vec2 belowNumber = tick + Vec2{0, 26};
    if (number == 0) k.pen(kGray, kThin).linieint(belowNumber, {tick.x, bottom});
    if (number != 0 && (k.gitteran || k.millimetergitteran)) k.dotted(kSilver).linieint(belowNumber, {tick.x, bottom});
    k.pen(kInk).linieint(tick - Vec2{0, 5}, tick + Vec2{0, 5});
    k.zahlschreiben(tick + Vec2{0, 7}, number, Anchor::Top);
  }
  k.pen(kInk, kThick).arrow(place(k, -kReach - 0.5, kAxisRow), place(k, kReach + 0.65, kAxisRow));
}

void write(TZeichenkontext& k, double row, const std::string& text, Color color = kInk) {
  const Vec2 start{12, place(k, 0, row).y};
  const Vec2 half{0, 11};
  k.font(color, 11).noPen().fill(kWhite);
  k.rectangle(start - half, start + half + Vec2{k.leinwand().textWidth(text), 0});
  k.textschreiben(start, text, Anchor::Left);
}

void pfeilbeschriftetzeichnen(TZeichenkontext& k, double row, double from, double length, const char* name,
                              Color color) {
  if (length == 0) return;
  const Vec2 tip = place(k, from + length, row);
  k.pen(color, kThick).arrow(place(k, from, row), tip);
  k.font(color, 11).textschreiben(tip + Vec2{length > 0 ? 7 : -7, 0}, name, length > 0 ? Anchor::Left : Anchor::Right);
}

/// Three rows: a, the second summand from the tip of a, and the sum.
void drawSum(TZeichenkontext& k, double row, double a, double summand, const char* summandName, const char* sumName) {
  k.dashed(kOrange).linieint(place(k, a, row), place(k, a, row + 1));
  k.linieint(place(k, a + summand, row + 1), place(k, a + summand, row + 2));
  pfeilbeschriftetzeichnen(k, row, 0, a, "a", kRed);
  pfeilbeschriftetzeichnen(k, row + 1, a, summand, summandName, kBlue);
  pfeilbeschriftetzeichnen(k, row + 2, 0, a + summand, sumName, kGreen);
}

void rationalezahlenadditionzeichnen(TZeichenkontext& k) {
  const double a = k.regler1 / 100.0;
  const double b = k.regler2 / 100.0;
  k.leinwand().fillRect({0, 0, k.malbreite, k.malhoehe}, kWhite);  // the number line brings its own grid
  drawNumberLine(k);

  write(k, 2, "Ausgangszahlen");
  pfeilbeschriftetzeichnen(k, 3, 0, a, "a", kRed);
  pfeilbeschriftetzeichnen(k, 4, 0, b, "b", kBlue);

  write(k, 5.5, "Addition (Pfeile aneinanderlegen)");
  drawSum(k, 6.5, a, b, "b", "a+b");
  write(k, 9.2, "Additionsergebnis " + zahlzutext2(a + b), kGreen);

  write(k, 11, "Subtraktion: Addition der entgegengesetzten Zahl -b");
  pfeilbeschriftetzeichnen(k, 12, 0, -b, "-b", kBlue);
  drawSum(k, 13, a, -b, "-b", "a-b");
  write(k, 15.7, "Subtraktionsergebnis " + zahlzutext2(a - b), kGreen);
}

const Registration registration({
    .number = 43,
    .paint = rationalezahlenadditionzeichnen,
    .centred = false,
    .labels = {{1, dividedBy(100)}, {2, dividedBy(100)}},
});

}  // namespace
}  // namespace demos

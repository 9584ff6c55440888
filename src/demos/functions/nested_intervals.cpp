// The decimal digits of a root or a fraction: each number line magnifies one tenth of the line above.

#include "base/globals.h"
#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kLines = 5;
constexpr int kDigits = 30;
constexpr double kMargin = 30;

/// The first digits of a number below 10.
struct Expansion {
  std::string digits;
  bool ends = false;  ///< Whether only zeros follow.

  int digit(int index) const { return digits.at(index) - '0'; }
  /// The number that results if the comma is put behind the digit `index`, without the digits before it.
  double from(int index) const { return digit(index) + digit(index + 1) / 10.0 + digit(index + 2) / 100.0; }
};

Expansion longDivision(int numerator, int denominator) {
  Expansion quotient;
  for (int i = 0; i < kDigits; ++i) {
    quotient.digits += static_cast<char>('0' + numerator / denominator);
    numerator = numerator % denominator * 10;
  }
  quotient.ends = numerator == 0;
  return quotient;
}

/// The pencil-and-paper method: the next digit is the greatest d with (20 · root + d) · d within the remainder.
Expansion squareRoot(int radicand) {
  Expansion expansion;
  __int128 root = 0;
  __int128 remainder = radicand;
  for (int i = 0; i < kDigits; ++i) {
    int digit = 9;
    while ((20 * root + digit) * digit > remainder) --digit;
    remainder = (remainder - (20 * root + digit) * digit) * 100;
    root = 10 * root + digit;
    expansion.digits += static_cast<char>('0' + digit);
  }
  expansion.ends = remainder == 0;
  return expansion;
}

std::string valueText(const Expansion& number, int mostDecimals) {
  std::string decimals = number.digits.substr(1, mostDecimals);
  if (number.ends) decimals.erase(decimals.find_last_not_of('0') + 1);
  if (!decimals.empty()) decimals.insert(0, base::dezimalkomma ? "," : ".");
  return number.digits.front() + decimals + (number.ends ? "" : "…");
}

/// The point of a number line, counted from 0, that lies so many tenths from its left end.
Vec2 place(const Scene& s, int line, double tenths) {
  return {std::lerp(kMargin, s.malbreite - kMargin, tenths / 10), (line + 1.15) * s.malhoehe / (kLines + 0.7)};
}

void drawFunnel(TZeichenkontext& k, int line, int digit) {
  const std::array corners{place(k, line, digit), place(k, line + 1, 0), place(k, line + 1, 10),
                           place(k, line, digit + 1)};
  k.noPen().fill(glaze(kBlue, 0.08)).polygon(corners);
  k.pen(tint(kBlue, 0.6), kThin).polyline(corners);
}

void drawNumberLine(TZeichenkontext& k, int line, int digit) {
  k.pen(kYellow, 8).linieint(place(k, line, digit + 0.05), place(k, line, digit + 0.95));
  k.font(kGray);
  for (int tenth = 0; tenth <= 10; ++tenth) {
    const bool end = tenth % 10 == 0;
    const Vec2 tick{0, end ? 14 : 8};
    const Vec2 at = place(k, line, tenth);
    k.pen(end ? kInk : kGray, end ? kThick : kThin).linieint(at - tick, at + tick);
    if (!end) k.zahlschreiben(at - tick, tenth, Anchor::Bottom);
  }
  k.pen(kInk, kThick).linieint(place(k, line, 0), place(k, line, 10));
}

void wurzellupezeichnen(TZeichenkontext& k) {
  const bool root = k.r2an;
  k.title = root ? "Wurzellupe" : "Dezimalbruch";
  const int q = std::max(k.regler3, 1);
  const int p = std::clamp(k.regler2, 0, root ? 99 : 10 * q - 1);
  const Expansion number = root ? squareRoot(p) : longDivision(p, q);
  const std::string name = root ? "√" + std::to_string(p) : std::to_string(p) + "/" + std::to_string(q);
  const int skipped = std::clamp(k.regler1 - 1, 0, kDigits - kLines - 2);

  k.headline(name + " = " + valueText(number, root ? 20 : 16));
  for (int line = 0; line + 1 < kLines; ++line) drawFunnel(k, line, number.digit(skipped + line));
  for (int line = 0; line < kLines; ++line) {
    const int known = skipped + line;
    drawNumberLine(k, line, number.digit(known));
    const std::string leftEnd = known == 0 ? "0" : number.digits.substr(0, known).insert(1, ",");
    k.font(kInk, 14, true).textschreiben(place(k, line, 0) - Vec2{6, 26}, leftEnd, Anchor::BottomLeft);
    const Vec2 position = place(k, line, number.from(known));
    k.ball(position, 6, kBlue);
    k.font(kBlue, 11, true).textschreiben(position + Vec2{0, 13}, name, Anchor::Top);
  }
}

/// The number stays below 10, and only a fraction has a denominator.
void adaptControls(Scene& s) {
  s.slider(2).caption = s.r2an ? "Wurzel aus" : "Zähler";
  s.slider(3).visible = !s.r2an;
  s.setMax(2, s.r2an ? 99 : 10 * s.regler3 - 1);
}

const Action showFraction = inOrder({selectRadio(1), sliderAt(2, 22)});

const Registration registration({
    .number = 110,
    .paint = wurzellupezeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .variants = {{"Dezimalbruch", showFraction}, {"Intervallschachtelung", showFraction}},
    .start = adaptControls,
    .onSlider = [](Scene& s, int, int) { adaptControls(s); },
    .onRadio = adaptControls,
});

}  // namespace
}  // namespace demos

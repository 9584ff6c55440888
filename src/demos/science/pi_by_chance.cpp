// Two ways to estimate π by chance: random points in a square, and Buffon's needles.

#include "demos/engine/demo.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"

namespace demos {
namespace {

constexpr int kBatch = 1000;
constexpr int kPointRounds = 100;
constexpr int kNeedleRounds = 50;
constexpr int kStripes = 10;
/// Room around the square for the needles that stick out.
constexpr int kMargin = 40;
/// Room for the figures left of the square.
constexpr int kTallyWidth = 240;

struct Tally {
  ui::Bitmap field;  ///< The square with everything that has fallen on it.
  long long trefferzahl = 0;
  long long versuchszahl = 0;
  int roundsLeft = 0;
};

int sideOf(const Scene& s) {
  const int room = std::min(s.skalierenganz(320), s.malbreite - kTallyWidth - kMargin);
  return std::max(room / kStripes, 1) * kStripes;
}

void clearField(Scene& s) {
  const int side = sideOf(s);
  Tally& tally = s.state<Tally>();
  tally = {.field = ui::Bitmap(side + 2 * kMargin, side + 2 * kMargin, ui::kTransparent)};
  tally.field.canvas().smooth = true;
}

void begin(Scene& s) {
  const bool neuBeginnen = s.cb1an;

  if (neuBeginnen || s.state<Tally>().field.empty()) clearField(s);
  s.state<Tally>().roundsLeft = s.r1an ? kPointRounds : kNeedleRounds;
}

void montecarloexperiment(Tally& tally, int side, int points) {
  constexpr Color kInside = tint(kBlue, 0.75);
  ui::Canvas& canvas = tally.field.canvas();
  for (int i = 0; i < points; ++i) {
    const Vec2 point{platform::randomReal(), platform::randomReal()};
    const bool hit = lengthSquared(2 * point - Vec2{1, 1}) <= 1;
    const ui::Point pixel = toPoint(point * side + Vec2{kMargin, kMargin});
    canvas.setPixel(pixel, hit ? kInside : kOrange);
    tally.trefferzahl += hit;
  }
  tally.versuchszahl += points;
}

/// A needle half as long as the lines are apart crosses one with the probability 1/π.
void nadelexperiment(Tally& tally, int side, int needles) {
  const double gap = 1.0 * side / kStripes;
  ui::Canvas& canvas = tally.field.canvas();
  for (int i = 0; i < needles; ++i) {
    const Vec2 eye = Vec2{platform::randomReal(), platform::randomReal()} * side;
    const Vec2 tip = eye + heading(platform::randomReal() * kFullTurn) * gap / 2;
    const bool hit = std::floor(eye.y / gap) != std::floor(tip.y / gap);
    canvas.pen = {hit ? kRed : tint(kBlue, 0.6)};
    canvas.line(eye + Vec2{kMargin, kMargin}, tip + Vec2{kMargin, kMargin});
    tally.trefferzahl += hit;
  }
  tally.versuchszahl += needles;
}

/// What one round of a run throws: the slider counts the points of a round, but the needles of a whole run.
int trialsPerRound(const Scene& s) {
  const int batch = std::max(s.regler1, 1) * kBatch;
  return s.r1an ? batch : batch / kNeedleRounds;
}

/// The slider's label: the trials of a whole run, for both methods.
std::string trialsText(const Scene& s, int) {
  return std::to_string(trialsPerRound(s) * (s.r1an ? kPointRounds : kNeedleRounds));
}

bool advance(Scene& s) {
  Tally& tally = s.state<Tally>();
  if (s.r1an) {
    montecarloexperiment(tally, sideOf(s), trialsPerRound(s));
  } else {
    nadelexperiment(tally, sideOf(s), trialsPerRound(s));
  }
  return --tally.roundsLeft > 0;
}

void writeTally(TZeichenkontext& k, const Tally& tally, double top) {
  if (tally.trefferzahl == 0) return;
  const double rate = 1.0 * tally.trefferzahl / tally.versuchszahl;
  const double estimate = k.r1an ? 4 * rate : 1 / rate;
  const std::pair<const char*, std::string> rows[] = {
      {"Versuche", std::to_string(tally.versuchszahl)},
      {"Treffer", std::to_string(tally.trefferzahl)},
      {"Trefferquote", zahlzutext(rate, 1, 6)},
      {"Näherung", zahlzutext(estimate, 1, 6)},
      {"Abweichung", zahlzutext(100 * (estimate - kPi) / kPi, 1, 4) + " %"}};
  for (double y = top; const auto& [name, value] : rows) {
    k.font(kGray).textschreiben({20, y}, name);
    k.font(kInk, 10, true).textschreiben({120, y}, value);
    y += 22;
  }
}

void nadelexperimentzeichnen(TZeichenkontext& k) {
  k.slider(1).text = trialsText(k, k.regler1);
  k.headline(k.r1an ? "Monte-Carlo-Methode zur experimentellen Bestimmung von PI"
                    : "Buffonsches Nadelexperiment zur Bestimmung von PI");
  const int side = sideOf(k);
  const Vec2 corner{std::max((k.malbreite - side) / 2, kTallyWidth), (k.malhoehe - side) / 2 + 10};
  const Tally& tally = k.state<Tally>();
  k.leinwand().draw(corner - Vec2{kMargin, kMargin}, tally.field);

  k.pen(kInk).rectangle(corner, corner + Vec2{side, side});
  if (k.r1an) {
    k.pen(kNavy).kreisreal(corner + Vec2{side, side} / 2, side / 2.0);
  } else {
    for (int y = side / kStripes; y < side; y += side / kStripes)
      k.linieint(corner + Vec2{0, y}, corner + Vec2{side, y});
  }
  writeTally(k, tally, corner.y);
}

/// Starts afresh with a run of the other method, so that the picture does not wait for the button.
void changeMethod(Scene& s) {
  s.check(1).checked = true;
  s.resetState();
  begin(s);
  while (advance(s)) {
  }
}

const Registration registration({
    .number = 41,
    .paint = nadelexperimentzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{1, trialsText}},
    .variants = {{"Buffonsches Nadelexperiment", selectRadio(2)},
                 {"Nadelexperiment", selectRadio(2)},
                 {"Nadelexperiment, PI-Bestimmung", selectRadio(2)}},
    .onRadio = changeMethod,
    .experiment = {.begin = begin, .advance = advance, .outlastsChanges = true},
});

}  // namespace
}  // namespace demos

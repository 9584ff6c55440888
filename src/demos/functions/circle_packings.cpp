// Dense packings of equal or graded circles in a circle. `tools/offline` has the program that found them.

#include "demos/functions/circle_packings.h"

#include "demos/engine/demo.h"
#include "platform/text.h"

namespace demos {

Packing readPacking(const std::vector<std::string>& list, int count, bool graded) {
  if (count < 1 || list.empty() || platform::parseInt(list.front()).value_or(0) < count) return {};
  const auto header = std::ranges::find(list, '[' + std::to_string(count));
  const int needed = 2 * count + 1;
  if (list.end() - header <= needed) return {};

  std::vector<double> numbers;
  for (const std::string& line : std::span(header + 1, needed)) {
    const auto number = platform::parseReal(line);
    if (!number || std::abs(*number) > 1) return {};
    numbers.push_back(static_cast<double>(*number));
  }
  Packing packing;
  for (int i = 1; i <= count; ++i) {
    packing.push_back({{numbers[2 * i - 1], numbers[2 * i]}, graded ? numbers[0] * i / count : numbers[0]});
  }
  return packing;
}

namespace {

void kreiseimkreiszeichnen(TZeichenkontext& k) {
  const bool umkreis = k.cb1an;
  const bool farbig = k.cb2an;
  const bool beschriftung = k.cb3an;

  constexpr double kLeastNumberedRadius = 10;
  constexpr double kYellowHue = 48;
  constexpr double kHueSpan = 180;  // on to blue
  const Circle container{k.bounds().center(), std::min(k.malbreite, k.malhoehe) / 2.0 - 30};
  const Packing packing = readPacking(k.datenliste(k.r2an ? "kreise2" : "kreise"), k.regler1, k.r2an);

  if (umkreis) k.pen(kBlue, kThick).kreisreal(container.center, container.radius + kThick / 2);
  k.pen(kInk, kThin);
  int number = k.regler1;
  for (const Circle& circle : packing) {
    const Vec2 center = container.center - punktdrehen(circle.center, {}, toRadians(k.regler2)) * container.radius;
    const double radius = circle.radius * container.radius;
    if (farbig) k.fill(Color::fromHsv(kYellowHue + kHueSpan * (number - 1) / k.regler1, 0.5, 0.98));
    k.kreisreal(center, radius);
    if (beschriftung && radius > kLeastNumberedRadius) k.zahlschreiben(center, number, Anchor::Center);
    --number;
  }
  if (beschriftung && !packing.empty()) k.note("Radius des 1. Kreises = " + zahlzutext(packing.back().radius, 1, 6));
}

const Registration registration({
    .number = 116,
    .paint = kreiseimkreiszeichnen,
    .centred = false,
    .labels = {{2, inDegrees()}},
    .step = regler2kreisen,
    .onRadio = [](Scene& s) { s.r2an ? s.setRange(1, 5, 67) : s.setRange(1, 2, 64); },
});

}  // namespace
}  // namespace demos

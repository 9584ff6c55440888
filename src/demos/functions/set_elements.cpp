// Two overlapping sets, and which of the dragged elements lie in their intersection, union and complements.

#include "demos/engine/demo.h"
#include "platform/text.h"

namespace demos {
namespace {

constexpr double kHalfOverlap = 50;

std::array<Circle, 2> setsOf(const Scene& s) {
  const Vec2 middle{s.malbreite / 2, s.malhoehe / 2};
  const double radius = std::max(std::min(s.malbreite / 4 + 5.0, middle.y - 130), kHalfOverlap + 10);
  const Vec2 offset{radius - kHalfOverlap, 0};
  return {{{middle - offset, radius}, {middle + offset, radius}}};
}

bool holds(const Circle& set, Vec2 element) { return lengthSquared(element - set.center) <= square(set.radius); }

std::vector<Vec2> lensOf(const Circle& left, const Circle& right) {
  constexpr int kChords = 40;
  const double halfAngle = std::acos(1 - kHalfOverlap / left.radius);
  std::vector<Vec2> outline;
  for (int i = 0; i < kChords; ++i) outline.push_back(left.at(halfAngle * (2.0 * i / kChords - 1)));
  for (int i = 0; i < kChords; ++i) outline.push_back(right.at(kPi + halfAngle * (2.0 * i / kChords - 1)));
  return outline;
}

void drawSets(TZeichenkontext& k, const Circle& first, const Circle& second) {
  k.noPen().fill(tint(kBlue)).kreisrealversetzt(first);
  k.fill(tint(kYellow, 0.4)).kreisrealversetzt(second);
  k.fill(tint(kRed, 0.3)).polygon(lensOf(first, second));
  k.noFill().pen(kBlue).kreisrealversetzt(first);
  k.pen(kOlive).kreisrealversetzt(second);
  k.font(kBlue, 16, true).textschreiben(first.center + Vec2{0, first.radius + 10}, "Menge 1", Anchor::Top);
  k.font(kOlive, 16, true).textschreiben(second.center + Vec2{0, second.radius + 10}, "Menge 2", Anchor::Top);
}

void mengeschreiben(TZeichenkontext& k, const std::string& name, Color color,
                    const std::function<bool(Vec2)>& belongs) {
  std::vector<std::string> letters;
  for (int i = 1; i <= k.punktanzahl; ++i) {
    if (belongs(k.punktmenge[i])) letters.push_back(pointName(i));
  }
  k.note(name + " = " + (letters.empty() ? "∅" : "{" + platform::join(letters, ", ") + "}"), color);
}

void mengenelementezeichnen(TZeichenkontext& k) {
  const bool mengenAufzaehlen = k.cb1an;

  const std::array sets = setsOf(k);
  drawSets(k, sets[0], sets[1]);
  k.punktezeichnen();
  if (!mengenAufzaehlen) return;

  const auto inFirst = [&](Vec2 element) { return holds(sets[0], element); };
  const auto inSecond = [&](Vec2 element) { return holds(sets[1], element); };
  mengeschreiben(k, "Menge 1", kBlue, inFirst);
  mengeschreiben(k, "Menge 2", kOlive, inSecond);
  mengeschreiben(k, "Durchschnittsmenge", kRed, [&](Vec2 element) { return inFirst(element) && inSecond(element); });
  mengeschreiben(k, "Vereinigungsmenge", kInk, [&](Vec2 element) { return inFirst(element) || inSecond(element); });
  mengeschreiben(k, "Komplementmenge 1", kInk, std::not_fn(inFirst));
  mengeschreiben(k, "Komplementmenge 2", kInk, std::not_fn(inSecond));
}

/// Some elements in each of the four regions.
void placeElements(Scene& s) {
  const auto [first, second] = setsOf(s);
  const Vec2 middle = midpoint(first.center, second.center);
  const auto near = [&, radius = first.radius](Vec2 centre, Vec2 radii) { return centre + radii * radius; };
  s.setPoints({near(first.center, {-0.4, -0.4}), near(first.center, {0.2, 0.1}), near(first.center, {-0.3, 0.5}),
               near(middle, {0, -0.2}), near(middle, {-0.03, 0.2}), near(second.center, {0.1, -0.5}),
               near(second.center, {0.4, 0.3}), near(middle, {0.1, -1.15})});
}

const Registration registration({
    .number = 121,
    .paint = mengenelementezeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .start = placeElements,
    .points = {0, 16},
});

}  // namespace
}  // namespace demos

// The field lines of up to three point charges in the plane.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kChargeRadius = 10;
constexpr double kStepLength = 6;
constexpr int kMostSteps = 2000;
constexpr Color kLineColors[] = {kBlue, kRed, kGreen};

struct Charge {
  Vec2 position;
  int amount;  ///< 0 for a charge that is absent.
};
using Charges = std::array<Charge, 3>;

struct FieldLine {
  int source;
  std::vector<Vec2> points;
  std::optional<int> target;  ///< The charge at which it ends.
};

struct Drawing {
  std::vector<FieldLine> lines;
  int tried = 0;
};

Charges chargesOf(const Scene& s) {
  return {{{s.punktmenge[1], s.regler1}, {s.punktmenge[2], s.regler2}, {s.punktmenge[3], s.regler3}}};
}

/// The direction of the field; the zero vector where it vanishes.
Vec2 directionAt(const Charges& charges, Vec2 point) {
  Vec2 field;
  for (const auto& [position, amount] : charges) {
    if (amount != 0) field += (point - position) * (amount / lengthSquared(point - position));
  }
  return isFinite(field) ? normalized(field) : Vec2{};
}

std::optional<int> chargeAt(const Charges& charges, Vec2 point) {
  for (int i = 0; i < std::ssize(charges); ++i) {
    if (charges[i].amount != 0 && distance(point, charges[i].position) < kChargeRadius - 1) return i;
  }
  return std::nullopt;
}

/// Follows the field away from a charge by the midpoint rule, to another charge, a neutral point or the edge.
FieldLine follow(const Charges& charges, int source, double angle, const Box& room) {
  const double step = charges[source].amount > 0 ? kStepLength : -kStepLength;
  Vec2 point = Circle{charges[source].position, kChargeRadius}.at(angle);
  FieldLine line{source, {point}, {}};
  for (int i = 0; i < kMostSteps && room.contains(point) && !line.target; ++i) {
    const Vec2 first = directionAt(charges, point);
    const Vec2 middle = directionAt(charges, point + first * step / 2);
    if (dot(first, middle) <= 0) break;
    point += middle * step;
    line.points.push_back(point);
    line.target = chargeAt(charges, point);
  }
  return line;
}

/// Traces one more line from each charge. One that ends at an earlier charge has been drawn from there already.
bool feldlinienexperiment(Scene& s) {
  const Charges charges = chargesOf(s);
  const int linesPerCharge = ui::toPixel(kPi * std::max(s.regler4, 1));
  Drawing& drawing = s.state<Drawing>();
  for (int source = 0; source < std::ssize(charges); ++source) {
    if (charges[source].amount == 0) continue;
    FieldLine line = follow(charges, source, 0.01 + kFullTurn * drawing.tried / linesPerCharge, s.bounds());
    if (line.target.value_or(source) >= source) drawing.lines.push_back(std::move(line));
  }
  return ++drawing.tried < linesPerCharge;
}

void elektrischesfeldzeichnen(TZeichenkontext& k) {
  const Drawing& drawing = k.state<Drawing>();
  for (const FieldLine& line : drawing.lines) k.pen(kLineColors[line.source], kThin).polyline(line.points);
  if (drawing.tried == 0) k.note("„Darstellung“ zeichnet die Feldlinien.", kGray);

  for (int number = 1; const auto& [position, amount] : chargesOf(k)) {
    const Color color = kLineColors[number - 1];
    if (amount != 0) {
      k.pen(color).fill(tint(color)).kreisrealversetzt(position, kChargeRadius);
      k.font(kInk, 9, true).textschreiben(position, std::to_string(number), Anchor::Center);
    }
    ++number;
  }
}

const Registration registration({
    .number = 108,
    .paint = elektrischesfeldzeichnen,
    .grid = Grid::Corner,
    .start =
        [](Scene& s) {
          s.setPoints({s.design(90, 140), s.design(310, 100), s.design(200, 210)});
        },
    .experiment = {.advance = feldlinienexperiment},
});

}  // namespace
}  // namespace demos

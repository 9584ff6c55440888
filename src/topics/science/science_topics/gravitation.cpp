#include "topics/science/science_topics/gravitation.h"

#include <cmath>
#include <numbers>
#include <tuple>

#include "base/number_text.h"
#include "base/real_text.h"
#include "platform/error.h"
#include "platform/format.h"

namespace topics::science {
namespace {

constexpr int kLinesPerBody = 7;

double readReal(const std::string& line, std::size_t number) {
  const std::optional<long double> value = platform::parseReal(platform::trim(line));
  if (!value || !std::isfinite(static_cast<double>(*value))) {
    throw platform::Error(fmt::format("Zeile {} der Bewegungsdaten ist keine Zahl: „{}“.", number + 1, line));
  }
  return static_cast<double>(*value);
}

/// A value of a body, refused where the grid of the window would refuse it: the file changes nothing then.
double readWithin(const std::string& line, std::size_t number, std::string_view what, double scale,
                  bool mayBeNegative) {
  constexpr double kLargest = 1e9;  // the limit of the grid's columns
  const double value = readReal(line, number);
  if (!(value >= (mayBeNegative ? -kLargest * scale : 0) && value <= kLargest * scale)) {
    const std::string largest = base::zahlzutext(kLargest * scale, 1, 0);
    throw platform::Error(fmt::format("Zeile {} der Bewegungsdaten: {} muss zwischen {} und {} liegen, nicht „{}“.",
                                      number + 1, what, mayBeNegative ? "-" + largest : "0", largest,
                                      platform::trim(line)));
  }
  return value;
}

}  // namespace

std::vector<BodyState> deriveState(const std::vector<Body>& bodies) {
  std::vector<BodyState> states;
  for (const Body& body : bodies) {
    const double angle = body.winkel * std::numbers::pi / 180;
    states.push_back({.posx = body.abstand * std::sin(angle),
                      .posy = body.abstand * std::cos(angle),
                      .vx = body.geschwx,
                      .vy = body.geschwy,
                      .m = body.masse * std::pow(10.0, body.exponent - 26)});
  }
  return states;
}

void gravitationStep(std::vector<BodyState>& bodies, double dt, bool fixedCentre) {
  std::vector<BodyState> next = bodies;
  for (std::size_t k = fixedCentre ? 1 : 0; k < next.size(); ++k) {
    BodyState& body = next[k];
    for (std::size_t j = 0; j < next.size(); ++j) {
      if (j == k) continue;
      const double dx = body.posx - next[j].posx, dy = body.posy - next[j].posy;
      const double d = std::hypot(dx, dy);
      if (d == 0) throw platform::Error("Zwei Körper sind am selben Ort; die Simulation hält an.");
      const double g = kGravitation * next[j].m / (d * d * d);
      body.vx -= dx * g * dt;
      body.vy -= dy * g * dt;
    }
    body.posx += body.vx * dt;
    body.posy += body.vy * dt;
    if (!std::isfinite(body.posx) || !std::isfinite(body.posy)) {
      throw platform::Error("Die Bahnen laufen über alle Grenzen; die Simulation hält an.");
    }
  }
  bodies = std::move(next);
}

MotionSystem readMotionData(const platform::Lines& lines) {
  if (lines.size() < 3) throw platform::Error("Die Bewegungsdaten sind zu kurz: Es fehlen Zeitschritt und Maßstab.");
  const double fixedCentre = readReal(lines[2], 2);
  if (fixedCentre != 0 && fixedCentre != 1) {
    throw platform::Error(fmt::format("Zeile 3 der Bewegungsdaten: Ein festes Zentrum ist 1 oder 0, nicht „{}“.",
                                      platform::trim(lines[2])));
  }
  MotionSystem system{
      .zeiteinheit = readReal(lines[0], 0), .massstab = readReal(lines[1], 1), .festeszentrum = fixedCentre != 0};
  for (const auto& [value, index, what] :
       {std::tuple{system.zeiteinheit, 0, "Die Zeiteinheit"}, {system.massstab, 1, "Der Maßstab"}}) {
    if (!(value > 0) || (index == 1 && value > kLargestScale)) {
      throw platform::Error(fmt::format("Zeile {} der Bewegungsdaten: {} muss größer als 0 sein{}, nicht „{}“.",
                                        index + 1, what, index == 1 ? " und höchstens 10^9" : "",
                                        platform::trim(lines[index])));
    }
  }
  if (system.zeiteinheit > 1e9) {  // the largest step that the field of the time unit takes
    throw platform::Error(
        fmt::format("Zeile 1 der Bewegungsdaten: Die Zeiteinheit muss höchstens 1000000000 sein, "
                    "nicht „{}“.",
                    platform::trim(lines[0])));
  }
  std::size_t i = 3;
  while (i < lines.size() && !platform::trim(lines[i]).empty()) {
    if (i + kLinesPerBody > lines.size()) throw platform::Error("Die Angaben des letzten Körpers sind unvollständig.");
    if (system.bodies.size() == kMaxBodies) throw platform::Error("Die Bewegungsdaten enthalten mehr als 10 Körper.");
    Body body{.name = platform::trim(lines[i])};
    // The distance is stored in millions of kilometres; the grid shows and limits it in astronomical units.
    body.abstand = readWithin(lines[i + 1], i + 1, "Der Abstand", kAstronomicalUnit, false);
    body.geschwx = readWithin(lines[i + 2], i + 2, "Die Geschwindigkeit x", 1, true);
    body.masse = readWithin(lines[i + 3], i + 3, "Die Masse", 1, false);
    body.winkel = readWithin(lines[i + 4], i + 4, "Der Winkel", 1, true);
    body.geschwy = readWithin(lines[i + 5], i + 5, "Die Geschwindigkeit y", 1, true);
    const double exponent = readReal(lines[i + 6], i + 6);
    if (std::abs(exponent) > 100 || exponent != std::round(exponent)) {
      throw platform::Error(fmt::format(
          "Zeile {} der Bewegungsdaten: Der Exponent der Masse ist eine ganze Zahl von -100 bis 100, nicht „{}“.",
          i + 7, platform::trim(lines[i + 6])));
    }
    body.exponent = static_cast<int>(exponent);
    system.bodies.push_back(std::move(body));
    i += kLinesPerBody;
  }
  for (; i < lines.size(); ++i) {
    if (!platform::trim(lines[i]).empty()) {
      throw platform::Error(
          fmt::format("Zeile {} der Bewegungsdaten folgt auf eine leere Zeile nach dem letzten Körper.", i + 1));
    }
  }
  return system;
}

platform::Lines writeMotionData(const MotionSystem& system) {
  platform::Lines lines{base::scientificText23(system.zeiteinheit), base::scientificText23(system.massstab),
                        system.festeszentrum ? "1" : "0"};
  for (const Body& body : system.bodies) {
    lines.push_back(body.name);
    for (const double value : {body.abstand, body.geschwx, body.masse, body.winkel, body.geschwy}) {
      lines.push_back(base::scientificText23(value));
    }
    lines.push_back(std::to_string(body.exponent));
  }
  return lines;
}

MotionSystem exampleSystem(const platform::Lines& examples, std::string_view key) {
  for (std::size_t i = 0; i < examples.size(); ++i) {
    if (examples[i] != key) continue;
    std::size_t end = i + 1;
    while (end < examples.size() && !examples[end].starts_with("[")) ++end;
    return readMotionData(platform::Lines(examples.begin() + i + 1, examples.begin() + end));
  }
  throw platform::Error(fmt::format("Das Beispiel {} fehlt in der Beispielliste.", key));
}

}  // namespace topics::science

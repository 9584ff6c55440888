#include "demos/engine/scene.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "demos/engine/program.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "terms/term.h"

namespace demos {

int Scene::skalierenrund(double designUnits) const { return base::rundenbegrenzt(skalierenreal(designUnits)); }

void Scene::setPoints(std::span<const Vec2> points) {
  punktanzahl = static_cast<int>(std::min(points.size(), punktmenge.size() - 1));
  std::copy_n(points.begin(), punktanzahl, punktmenge.begin() + 1);
}

double Scene::fitting() const {
  constexpr ui::Size kLaidOutFor{800, 610};
  const double room = std::min({1.0, 1.0 * malbreite / kLaidOutFor.width, 1.0 * malhoehe / kLaidOutFor.height});
  return std::max(1.0, std::floor(10 * room)) / 10;
}

double Scene::roomAround(Vec2 centre, double margin) const {
  const Box picture = bounds();
  const double room =
      std::min({centre.x - picture.left, picture.right - centre.x, centre.y - picture.top, picture.bottom - centre.y});
  return std::max(0.0, room - margin);
}

double Scene::shrinkingFor(Vec2 centre, double reach, double margin) const {
  const double room = roomAround(centre, margin);
  return reach > room && room > 0 ? room / reach : 1;
}

double Scene::shrinkingFor(Vec2 centre, std::span<const Vec2> reach, double margin) const {
  if (roomAround(centre, margin) <= 0) return 1;
  const Box room = bounds().inflated(-margin);
  double scale = 1;
  const auto limit = [&scale](double space, double length) {
    if (length > space) scale = std::min(scale, space / length);
  };
  for (const Vec2 place : reach) {
    if (!isFinite(place)) continue;
    const Vec2 offset = place - centre;
    limit(offset.x < 0 ? centre.x - room.left : room.right - centre.x, std::abs(offset.x));
    limit(offset.y < 0 ? centre.y - room.top : room.bottom - centre.y, std::abs(offset.y));
  }
  return scale;
}

void Scene::setPointsInUnits(std::span<const Vec2> units, double factor) {
  std::vector<Vec2> points;
  for (const Vec2 place : units) points.push_back(fromUnits(factor * place));
  setPoints(points);
}

std::span<const Vec2> Scene::points() const {
  return std::span(punktmenge).subspan(1, std::clamp<int>(punktanzahl, 0, punktmenge.size() - 1));
}

std::string Scene::xwerttext(double x) const { return base::zahlzutext(toUnits({x, 0}).x, 1, 5); }
std::string Scene::ywerttext(double y) const { return base::zahlzutext(toUnits({0, y}).y, 1, 5); }
std::string Scene::xwerttextkurz(double x) const { return base::zahlzutext2(toUnits({x, 0}).x); }
std::string Scene::ywerttextkurz(double y) const { return base::zahlzutext2(toUnits({0, y}).y); }

int Scene::selectedRadio() const {
  for (int number = 1; number <= kRadioCount; ++number) {
    if (controls_.radios[number].checked) return number;
  }
  return 1;
}

void Scene::selectRadio(int number) {
  for (int other = 1; other <= kRadioCount; ++other) controls_.radios[other].checked = other == number;
}

namespace {

/// What a field's text stands for under its rule, or else the refusal thrown. A field that declared nothing takes
/// what is asked of it.
base::FieldReading readField(const Field& field, ui::FieldRule rule, ui::Takes asked) {
  if (rule.takes == ui::Takes::Unknown || (asked != ui::Takes::Term && !rule.takesNumber()))
    rule = {.takes = asked, .messageName = rule.messageName};
  if (asked == ui::Takes::WholeNumber) rule.takes = asked;
  const std::string& name = rule.messageName.empty() ? field.caption : rule.messageName;
  base::FieldReading reading = base::readFieldText(field.text, rule, name);
  if (!reading.taken()) throw FieldRefusal(reading.refusal);
  return reading;
}

}  // namespace

double Scene::fieldValue(int number) const {
  return readField(field(number), field(number).rule, ui::Takes::Number).value;
}

double Scene::fieldValueOr(int number, double fallback) {
  if (!platform::trim(field(number).text).empty()) return fieldValue(number);
  showValueUsed(number, base::zahlzutext(fallback, 1, 6));
  return fallback;
}

void Scene::showValueUsed(int number, std::string text) {
  field(number).text = std::move(text);
  field(number).valueUsed = true;
}

std::int64_t Scene::fieldWholeNumber(int number) const {
  return readField(field(number), field(number).rule, ui::Takes::WholeNumber).whole;
}

std::int64_t Scene::fieldWholeNumber(int number, std::int64_t min, std::int64_t max) const {
  ui::FieldRule rule = field(number).rule;
  rule.min = static_cast<double>(min);
  rule.max = static_cast<double>(max);
  return readField(field(number), rule, ui::Takes::WholeNumber).whole;
}

std::string Scene::fieldTerm(int number) const {
  return readField(field(number), {.takes = ui::Takes::Term, .messageName = field(number).rule.messageName},
                   ui::Takes::Term)
      .term;
}

std::function<double(double)> Scene::fieldFunction(int number) const {
  return [term = terms::Term(fieldTerm(number))](double x) {
    const terms::TermValue y = term.evaluate(x);
    return y.usable() ? y.value : std::nan("");
  };
}

void Scene::setSlider(int number, double position) {
  const int previous = slider(number).position;
  placeSlider(number, position);
  if (slider(number).position != previous && program_.onSlider) program_.onSlider(*this, number, previous);
}

void Scene::placeSlider(int number, double position) {
  Slider& bar = slider(number);
  const int allowed = platform::roundClamped(position, bar.min, bar.max);
  if (allowed == bar.position) return;
  bar.position = allowed;
  relabel(number);
}

void Scene::setRange(int number, int min, int max) {
  if (min > max) return;
  Slider& bar = slider(number);
  bar.min = min;
  bar.max = max;
  setSlider(number, bar.position);
}

void Scene::relabel(int number) {
  Slider& bar = slider(number);
  const auto label = std::ranges::find(program_.labels, number, &SliderFormat::slider);
  bar.text = label != program_.labels.end() ? label->format(*this, bar.position) : std::to_string(bar.position);
}

double Scene::secondsRunning() const { return static_cast<double>(platform::ticks() - simulationsstart) / 1000; }

double Scene::swing(double value, double low, double high, double speed) {
  const double next = value + (simulationsrichtung ? speed : -speed) * simulationsschritt;
  if (next >= high) simulationsrichtung = false;
  if (next <= low) simulationsrichtung = true;
  return limited(next, low, high);
}

void Scene::addTrace(Vec2 point, int limit) {
  spur.push_back(point);
  if (std::ssize(spur) > limit) spur.erase(spur.begin(), spur.end() - std::max(limit, 0));
}

const std::vector<std::string>& Scene::datenliste(std::string_view name) {
  if (name != listName_) {
    list_ = base::textlisteladen(name);
    listName_ = name;
  }
  return list_;
}

std::string punkttext(double x, double y) { return "(" + base::zahlzutext2(x) + " | " + base::zahlzutext2(y) + ")"; }

std::string pointName(int index) {
  constexpr int kLetters = 26;
  return {static_cast<char>(index <= kLetters ? 'A' + index - 1 : 'a' + (index - 1) % kLetters)};
}

}  // namespace demos

#include "demos/engine/shrinking.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <string>

namespace demos {

namespace {

/// The true places of the draggable points, and where they were drawn at which scale.
struct Placement {
  std::vector<Vec2> placed;
  std::vector<Vec2> drawn;
  double scale = 1;
};

}  // namespace

Shrinking::Shrinking(Scene& s, const Reach& reach, double margin, std::initializer_list<int> handles)
    : centre(s.origin()) {
  Placement& last = s.state<Placement>();
  std::vector<int> draggable(s.punktanzahl);
  std::iota(draggable.begin(), draggable.end(), 1);
  draggable.insert(draggable.end(), handles);
  std::vector<Vec2> stored;
  for (const int i : draggable) stored.push_back(s.punktmenge.at(i));
  // A point added or removed leaves the others where they were drawn, at the last scale.
  const bool fresh = last.placed.size() != stored.size();
  if (fresh) {
    last.placed.clear();
    for (const Vec2 drawn : stored) last.placed.push_back(centre + (drawn - centre) / last.scale);
  }
  const bool moved = !fresh && stored != last.drawn;
  for (std::size_t i = 0; moved && i < stored.size(); ++i) {
    if (stored[i] != last.drawn[i]) last.placed[i] = centre + (stored[i] - centre) / last.scale;
  }
  // A figure that reaches much farther, as a curve near an asymptote does, is not shrunk to a speck; it is cut off
  // at the edge instead.
  constexpr double kLeastScale = 0.2;
  scale = moved ? last.scale : std::max(kLeastScale, s.shrinkingFor(centre, reach(last.placed), margin));
  last.scale = scale;
  last.drawn.clear();
  for (std::size_t i = 0; i < stored.size(); ++i) {
    last.drawn.push_back(centre + (last.placed[i] - centre) * scale);
    s.punktmenge[draggable[i]] = last.drawn.back();
  }
}

void addCircle(std::vector<Vec2>& reach, const Circle& circle) {
  const double r = std::abs(circle.radius);
  for (const Vec2 offset : {Vec2{r, 0}, Vec2{-r, 0}, Vec2{0, r}, Vec2{0, -r}}) reach.push_back(circle.center + offset);
}

void fitStartFigure(Scene& s, std::span<const Vec2> reach, double margin) {
  const double f = s.shrinkingFor(s.origin(), reach, margin);
  for (int i = 1; i <= s.punktanzahl; ++i) {
    const Vec2 drawn = s.origin() + f * (s.punktmenge[i] - s.origin());
    s.punktmenge[i] = {std::round(drawn.x), std::round(drawn.y)};
  }
}

void axesAtScale(TZeichenkontext& k, Vec2 centre, double scale) {
  if (!k.achsenschalter) return;
  k.axes({.origin = centre + (k.origin() - centre) * scale, .spacing = scale * Vec2{kUnit, kUnit}});
}

void axesAtScale(TZeichenkontext& k, const Shrinking& shrinking) { axesAtScale(k, shrinking.centre, shrinking.scale); }

namespace {

void listHandles(TZeichenkontext& k, const Shrinking& shrinking, std::initializer_list<Input> inputs,
                 const std::function<std::string(int point)>& name) {
  const Vec2 centre = shrinking.centre;
  const double scale = shrinking.scale;
  for (int point = 1; const Input input : inputs) {
    const Vec2 place = shrinking.trueOf(k.punktmenge[point]);
    k.tabellenpunkt(0, point, name(point), place);
    // A typed place is a true one, and is drawn at the scale of this paint.
    const auto drawn = [=](const Scene& s, Vec2 units) { return centre + (s.fromUnits(units) - centre) * scale; };
    if (input == Input::X || input == Input::XY) {
      k.inputCell(1, point, k.xwerttext(place.x), [=](Scene& s, double x) {
        s.punktmenge[point].x = drawn(s, {x, 0}).x;
      });
    }
    if (input == Input::Y || input == Input::XY) {
      k.inputCell(2, point, k.ywerttext(place.y), [=](Scene& s, double y) {
        s.punktmenge[point].y = drawn(s, {0, y}).y;
      });
    }
    ++point;
  }
}

}  // namespace

void showHandles(TZeichenkontext& k, const Shrinking& shrinking, std::initializer_list<Input> inputs) {
  k.punktezeichnen();
  listHandles(k, shrinking, inputs, pointName);
}

void showHandles(TZeichenkontext& k, const Shrinking& shrinking, std::initializer_list<Input> inputs,
                 std::initializer_list<std::string_view> names) {
  k.punktezeichnen(names);
  listHandles(k, shrinking, inputs, [names](int point) {
    return point <= std::ssize(names) ? std::string(names.begin()[point - 1]) : pointName(point);
  });
}

}  // namespace demos

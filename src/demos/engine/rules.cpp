#include "demos/engine/rules.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "demos/engine/scene.h"

namespace demos {
namespace {

bool contains(const std::vector<int>& numbers, int number) { return std::ranges::count(numbers, number) > 0; }

/// A rule that moves the dragged point to `place(scene, drag)` if it is one of `points`.
template <typename Place>
DragRule placing(std::vector<int> points, Place place) {
  return [points = std::move(points), place](Scene& scene, const Drag& drag) {
    if (contains(points, drag.point)) scene.punktmenge.at(drag.point) = place(scene, drag);
  };
}

}  // namespace

Format dividedBy(double divisor, int decimals, std::string unit) {
  return [=](const Scene&, int position) { return base::zahlzutext(position / divisor, 1, decimals) + unit; };
}

Format times(int factor, int offset) {
  return [=](const Scene&, int position) { return std::to_string(1LL * factor * position + offset); };
}

Format withUnit(std::string unit) {
  return [=](const Scene&, int position) { return std::to_string(position) + unit; };
}

Format inZoomedUnits() {
  return [](const Scene& scene, int position) { return base::zahlzutext2(position / scene.zoomfaktor); };
}

Format named(std::vector<std::string> names) {
  return [=](const Scene&, int position) {
    return position >= 0 && position < std::ssize(names) ? names[position] : std::to_string(position);
  };
}

Action advanceTime(double rate) {
  return [=](Scene& scene) { scene.simulationszeit += rate * scene.simulationsschritt; };
}

Action swingSlider(int slider) {
  return [=](Scene& scene) {
    const Slider& bar = scene.slider(slider);
    scene.setSlider(slider, scene.swing(bar.position, bar.min, bar.max));
  };
}

Action cycleSlider(int slider) {
  return [=](Scene& scene) {
    const Slider& bar = scene.slider(slider);
    const int next = bar.position + scene.simulationsschritt;
    scene.setSlider(slider, next >= bar.max ? bar.min : next);
  };
}

Action turnSlider(int slider, int period) {
  return [=](Scene& scene) {
    const Slider& bar = scene.slider(slider);
    const int next = bar.position + scene.simulationsschritt;
    scene.setSlider(slider, next > bar.max || next >= bar.min + period ? next - period : next);
  };
}

Action swingX(int point, double margin) {
  return [=](Scene& scene) {
    const Box room = scene.bounds().inflated(-margin);
    double& x = scene.punktmenge.at(point).x;
    x = scene.swing(x, room.left, room.right);
  };
}

Action swingY(int point, double margin) {
  return [=](Scene& scene) {
    const Box room = scene.bounds().inflated(-margin);
    double& y = scene.punktmenge.at(point).y;
    y = scene.swing(y, room.top, room.bottom);
  };
}

Action swingBetween(int point, int left, int right, double gap) {
  return [=](Scene& scene) {
    TPunktmenge& p = scene.punktmenge;
    p.at(point).x = scene.swing(p.at(point).x, p.at(left).x + gap, p.at(right).x - gap);
  };
}

void regler1pendeln(Scene& scene) { swingSlider(1)(scene); }
void regler2pendeln(Scene& scene) { swingSlider(2)(scene); }
void regler3pendeln(Scene& scene) { swingSlider(3)(scene); }
void regler4pendeln(Scene& scene) { swingSlider(4)(scene); }
void regler2kreisen(Scene& scene) { cycleSlider(2)(scene); }
void punktwaagerechtpendeln(Scene& scene) { swingX(1)(scene); }
void punktsenkrechtpendeln(Scene& scene) { swingY(1)(scene); }

Action byRadio(std::vector<Action> actions) {
  return [=](Scene& scene) {
    const Action& action = actions.at(std::min<std::size_t>(scene.selectedRadio(), actions.size()) - 1);
    if (action) action(scene);
  };
}

Action ifChecked(int check, Action then, Action otherwise) {
  return [=](Scene& scene) {
    const Action& action = scene.check(check).checked ? then : otherwise;
    if (action) action(scene);
  };
}

Action inOrder(std::vector<Action> actions) {
  return [=](Scene& scene) {
    for (const Action& action : actions) {
      if (action) action(scene);
    }
  };
}

Action selectRadio(int radio) {
  return [=](Scene& scene) { scene.selectRadio(radio); };
}

Action checkOnly(std::vector<int> checks) {
  return [=](Scene& scene) {
    for (int number = 1; number <= kCheckCount; ++number) scene.check(number).checked = contains(checks, number);
  };
}

Action sliderAt(int slider, int position) {
  return [=](Scene& scene) { scene.placeSlider(slider, position); };
}

void resetTime(Scene& scene) { scene.simulationszeit = 0; }

std::function<void(Scene&, int check)> startAfreshOnTick(int check) {
  return [check](Scene& scene, int changed) {
    if (changed == check && scene.check(check).checked && !scene.simulationlaeuft) scene.resetState();
  };
}

Action spanPicture(std::vector<int> sliders) {
  return [=](Scene& scene) {
    // The origin need not lie in the middle of the picture: the range runs from its left edge to its right one, so
    // far inside that a dot there is still whole.
    constexpr double kInset = 6;
    const Box picture = scene.bounds();
    const double origin = scene.origin().x;
    const auto left = static_cast<int>(std::ceil(picture.left + kInset - origin));
    const auto right = static_cast<int>(std::floor(picture.right - kInset - origin));
    for (const int slider : sliders) scene.setRange(slider, left, right);
  };
}

Action keepInPicture(std::vector<int> sliders, Coordinate coordinate, double perUnit, int farthest) {
  return [=](Scene& scene) {
    constexpr double kInset = 6;
    const Box picture = scene.bounds();
    const Vec2 low = scene.toUnits({picture.left + kInset, picture.bottom - kInset});
    const Vec2 high = scene.toUnits({picture.right - kInset, picture.top + kInset});
    const bool alongX = coordinate == Coordinate::X;
    const int from = std::max(-farthest, static_cast<int>(std::ceil((alongX ? low.x : low.y) * perUnit)));
    const int to = std::min(farthest, static_cast<int>(std::floor((alongX ? high.x : high.y) * perUnit)));
    for (const int slider : sliders) scene.setRange(slider, from, to);
  };
}

DragRule pinned(std::vector<int> points) {
  return placing(std::move(points), [](const Scene&, const Drag& drag) { return drag.from; });
}

DragRule horizontal(std::vector<int> points) {
  return placing(std::move(points), [](const Scene& scene, const Drag& drag) {
    return Vec2{scene.punktmenge[drag.point].x, drag.from.y};
  });
}

DragRule vertical(std::vector<int> points) {
  return placing(std::move(points), [](const Scene& scene, const Drag& drag) {
    return Vec2{drag.from.x, scene.punktmenge[drag.point].y};
  });
}

DragRule onLine(std::vector<int> points, std::function<Line(const Scene&)> line) {
  return [=](Scene& scene, const Drag&) {
    const Line track = line(scene);
    for (const int point : points) scene.punktmenge.at(point) = foot(scene.punktmenge.at(point), track);
  };
}

DragRule onCircle(std::vector<int> points, std::function<Circle(const Scene&)> circle) {
  return [=](Scene& scene, const Drag&) {
    const Circle track = circle(scene);
    for (const int point : points) scene.punktmenge.at(point) = track.nearest(scene.punktmenge.at(point));
  };
}

DragRule inPicture(std::vector<int> points, double margin) {
  return placing(std::move(points), [margin](const Scene& scene, const Drag& drag) {
    const Box room = scene.bounds().inflated(-margin);
    const Vec2 point = scene.punktmenge[drag.point];
    return Vec2{limited(point.x, room.left, room.right), limited(point.y, room.top, room.bottom)};
  });
}

DragRule onBaseLine() {
  return [](Scene& scene, const Drag& drag) {
    constexpr double kLeastLength = 100;
    constexpr double kGap = 5;
    if (drag.point < 1 || drag.point > 3) return;
    TPunktmenge& p = scene.punktmenge;
    p[drag.point].y = drag.from.y;
    if (drag.point == 1) p[1].x = std::min(p[1].x, p[2].x - kLeastLength);
    if (drag.point == 2) p[2].x = std::max(p[2].x, p[1].x + kLeastLength);
    p[3].x = limited(p[3].x, p[1].x + kGap, p[2].x - kGap);
  };
}

DragRule drivesSliders(int point, int xSlider, int ySlider, double factor) {
  return [=](Scene& scene, const Drag& drag) {
    if (drag.point != point) return;
    scene.punktmenge.at(point) = drag.from;  // it is for the sliders to move it
    if (xSlider != 0) scene.setSlider(xSlider, factor * (drag.to.x - scene.mitte));
    if (ySlider != 0) scene.setSlider(ySlider, factor * (scene.mitte - drag.to.y));
  };
}

DragRule onlyIf(std::function<bool(const Scene&)> allowed) {
  return [=](Scene& scene, const Drag& drag) {
    if (!allowed(scene)) scene.punktmenge.at(drag.point) = drag.from;
  };
}

DragRule allOf(std::vector<DragRule> rules) {
  return [=](Scene& scene, const Drag& drag) {
    for (const DragRule& rule : rules) rule(scene, drag);
  };
}

}  // namespace demos

#pragma once

// Building blocks for a program's record: label formats, simulation steps, drag rules and presets.

#include <functional>
#include <string>
#include <vector>

#include "demos/engine/program.h"

namespace demos {

// Value labels

/// The position divided by `divisor`: `dividedBy(50)` for a length in units, `dividedBy(2, 1, "°")`.
Format dividedBy(double divisor, int decimals = 2, std::string unit = {});
/// `factor` · position + `offset`, a whole number.
Format times(int factor, int offset = 0);
/// The position followed by a unit.
Format withUnit(std::string unit);
inline Format inDegrees() { return withUnit("°"); }
/// The position divided by `zoomfaktor`.
Format inZoomedUnits();
/// The names for the positions 0, 1, …; beyond them the position itself.
Format named(std::vector<std::string> names);

// Simulation steps. Each moves by the user's step size.

/// Adds `rate` steps to `simulationszeit`.
Action advanceTime(double rate);
/// The slider runs from end to end and back.
Action swingSlider(int slider);
/// The slider runs upwards and starts again at its minimum instead of reaching its maximum.
Action cycleSlider(int slider);
/// The slider runs upwards modulo `period`, as an angle does.
Action turnSlider(int slider, int period = 360);
/// The point swings across the picture and turns `margin` pixels before its edges.
Action swingX(int point, double margin = 2);
Action swingY(int point, double margin = 2);
/// The point swings horizontally between two others and turns `gap` pixels before them.
Action swingBetween(int point, int left, int right, double gap);

void regler1pendeln(Scene& scene);
void regler2pendeln(Scene& scene);
void regler3pendeln(Scene& scene);
void regler4pendeln(Scene& scene);
void regler2kreisen(Scene& scene);
/// Point 1 swings across the picture.
void punktwaagerechtpendeln(Scene& scene);
void punktsenkrechtpendeln(Scene& scene);

// Choosing and joining actions. An empty action, `{}`, does nothing.

/// The first action for radio button 1, and so on; the last one also serves all later buttons.
Action byRadio(std::vector<Action> actions);
Action ifChecked(int check, Action then, Action otherwise = {});
Action inOrder(std::vector<Action> actions);

// Presets for `Program::variants`, and other small actions

Action selectRadio(int radio);
/// Ticks exactly these check boxes.
Action checkOnly(std::vector<int> checks);
Action sliderAt(int slider, int position);
void resetTime(Scene& scene);
/// For `onCheck`: ticking this check box, a "neu beginnen", drops the gathered state at once unless a simulation runs.
std::function<void(Scene&, int check)> startAfreshOnTick(int check);
/// Gives these sliders the range of the picture's width, from its left edge to its right one as seen from the origin.
Action spanPicture(std::vector<int> sliders);
/// Which coordinate of a point a slider gives.
enum class Coordinate { X, Y };
/// Narrows these sliders, which give a coordinate of a point at `perUnit` positions to the unit, to the positions up to
/// `farthest` from 0 at which the point lies in the picture, so far inside that a dot there is still whole. In a
/// picture large enough they keep ±`farthest`, the range of the catalogue.
Action keepInPicture(std::vector<int> sliders, Coordinate coordinate, double perUnit, int farthest);

// Drag rules. Each concerns only the points that it names.

/// The points do not move.
DragRule pinned(std::vector<int> points);
/// The points keep their y, or their x.
DragRule horizontal(std::vector<int> points);
DragRule vertical(std::vector<int> points);
/// The points slide on a line or a circle, and stay on it when another point moves it.
DragRule onLine(std::vector<int> points, std::function<Line(const Scene&)> line);
DragRule onCircle(std::vector<int> points, std::function<Circle(const Scene&)> circle);
/// The points cannot leave the picture.
DragRule inPicture(std::vector<int> points, double margin = 5);
/// Points 1, 2 and 3 move horizontally: 2 stays at least 100 pixels right of 1, and 3 between them.
DragRule onBaseLine();
/// The point sets sliders to `factor` times its pixels right of and above the origin; slider 0 is none.
DragRule drivesSliders(int point, int xSlider, int ySlider = 0, double factor = 1);
/// A move is undone unless `allowed` holds after it.
DragRule onlyIf(std::function<bool(const Scene&)> allowed);
DragRule allOf(std::vector<DragRule> rules);

}  // namespace demos

#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "demos/engine/paint_context.h"

namespace demos {

/// A construction whose lengths in pixels come from its sliders is drawn smaller about the origin where the picture
/// cannot hold it at full size, while the sliders and the table keep the true measures. The draggable points keep
/// their true places: they are stored where they are drawn, so they move with the scale when a slider changes it, and
/// a drag keeps the scale, so that a point stays where the user puts it.
class Shrinking {
 public:
  /// The places that the figure reaches at full size, for these true places of the draggable points.
  using Reach = std::function<std::vector<Vec2>(std::span<const Vec2> placed)>;

  /// The draggable points are 1 … `punktanzahl`, followed by these `handles`, and so they come to `reach`.
  Shrinking(Scene& s, const Reach& reach, double margin = kFigureMargin, std::initializer_list<int> handles = {});

  double operator()(double length) const { return scale * length; }
  /// The place at full size of a point drawn here.
  Vec2 trueOf(Vec2 drawn) const { return isFinite(drawn) ? centre + (drawn - centre) / scale : drawn; }

  Vec2 centre;
  double scale = 1;
};

/// The places where a circle reaches farthest to each side, for a `Shrinking::Reach`.
void addCircle(std::vector<Vec2>& reach, const Circle& circle);

/// Moves the points 1 … `punktanzahl` of a start figure towards the origin, onto whole pixels, by the factor that
/// keeps the places it reaches in the picture: a picture narrower or lower than the figure was laid out for then
/// shows it whole and smaller, and a larger one unchanged.
void fitStartFigure(Scene& s, std::span<const Vec2> reach, double margin = kFigureMargin);

/// The axes, switched on, with their ticks at the true units of a construction drawn at this scale. A program that
/// shrinks draws them itself (`Axes::Program`), right after it has made its `Shrinking`, so that they count what the
/// table lists.
void axesAtScale(TZeichenkontext& k, const Shrinking& shrinking);
/// The same for a figure drawn `scale` times its size about `centre`: the origin moves with it.
void axesAtScale(TZeichenkontext& k, Vec2 centre, double scale);

/// Draws the draggable points, and lists their true places with the coordinates that can be typed as true ones.
void showHandles(TZeichenkontext& k, const Shrinking& shrinking, std::initializer_list<Input> inputs);
/// The same for points with names of their own, in the picture and in the table.
void showHandles(TZeichenkontext& k, const Shrinking& shrinking, std::initializer_list<Input> inputs,
                 std::initializer_list<std::string_view> names);

}  // namespace demos

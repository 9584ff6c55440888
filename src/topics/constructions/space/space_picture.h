#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/vector3.h"
#include "platform/ui/canvas.h"
#include "topics/constructions/space/space_objects.h"

namespace topics::constructions {

/// How the space geometry window looks at its objects: three turns, a zoom and what it shows besides them.
struct SpaceViewState {
  double gamma = 0.01;  ///< degrees about z
  double beta = 0.01;   ///< degrees about y
  double alpha = 0.01;  ///< degrees about x
  double zoom = 5;      ///< so many units along y or z are 250 pixels
  int cube = 5;
  bool helpLines = false;
  bool cubeShown = true;
  bool vectors = false;
  bool axes = true;
};

/// The oblique parallel projection after the three turns: y to the right, z up, x towards the viewer, drawn down to
/// the left at half the scale.
class SpaceProjection {
 public:
  SpaceProjection(const SpaceViewState& state, ui::Vec2 centre);
  ui::Vec2 operator()(const base::Vec3& p) const;

 private:
  double zoom_;
  ui::Vec2 centre_;
  double cg_, sg_, cb_, sb_, ca_, sa_;
};

/// The part of the line through two picture points that lies in a box, or nothing if it misses the box.
std::optional<std::pair<ui::Vec2, ui::Vec2>> clippedLine(ui::Vec2 a, ui::Vec2 b, const ui::Box& box);

/// Where the top-left corner of the letter of an arrow from `arrow.first` to `arrow.second` goes: at the tip plus
/// `offset` where it fits in the picture, 2 pixels from its edges; else moved in, and beside the arrow so that the
/// arrow does not run through it. The letters of the axes stay readable when the arrows run out of the picture.
ui::Vec2 letterPlace(std::pair<ui::Vec2, ui::Vec2> arrow, ui::Vec2 offset, ui::Size text, ui::Size picture);

/// The frame (axes, unit vectors, cube) and every object whose last entry in `names` is ticked.
void drawSpace(ui::Canvas& canvas, const SpaceViewState& state, const std::vector<SpaceObject>& objects,
               const std::vector<std::string>& names, const std::vector<bool>& ticked);

}  // namespace topics::constructions

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/canvas.h"

namespace topics::analysis {

/// Which solid the sketch turns about the x axis.
enum class SketchSolid { Complete, OfF, OfG, OuterHull, InnerHull, Difference };

/// The captions of the solids, in the order of `SketchSolid`.
std::vector<std::string> sketchSolidCaptions();

/// The two radius terms of a solid: the outer surface takes the larger of their magnitudes, the inner one the smaller.
struct RadiusTerms {
  std::string r1, r2;
};
RadiusTerms radiusTerms(SketchSolid solid, std::string_view f, std::string_view g);

struct SketchRequest {
  RadiusTerms radii;
  double a = 0, b = 1;
  bool innerSurface = false;  ///< g is given, so the solid may be hollow
  bool filled = true;         ///< strips in `color`; else black outlines only
  bool endFace = true;        ///< the ring at x = b
  ui::Color color = ui::kYellow;
  double stretch = 1;  ///< radial factor
};

/// A quick oblique view of the solid: 12-pixel strips of 6° each, painted from the back to the front, with a circle
/// of radius R at x drawn as an ellipse of half axes R/5 and R. The canvas should be white.
void drawRevolutionSketch(ui::Canvas& canvas, const SketchRequest& request);

}  // namespace topics::analysis

#pragma once

// "Körper darstellen" of the solids calculator opens the window that shows the chosen solid, and asks it to show the
// measures that the user has typed or that follow from them. The window reads the request while it is being made:
//
//   if (const auto& solid = base::requestedSolid(); solid && solid->edge) E1.setText(base::zahlzutext(*solid->edge));

#include <optional>

namespace base {

/// The measures of a solid. Lengths have no unit; a measure that the solid does not have is empty.
struct SolidMeasures {
  std::optional<int> sides;
  std::optional<double> edge;       ///< a: the edge of the base, of a regular polyhedron, or a cuboid's length
  std::optional<double> width;      ///< b: a cuboid's width
  std::optional<double> height;     ///< h, or a cuboid's height c
  std::optional<double> topEdge;    ///< the top edge of a frustum of a pyramid
  std::optional<double> radius;     ///< of a cylinder or a cone, the lower one of a frustum of a cone
  std::optional<double> topRadius;  ///< the upper radius of a frustum of a cone
};

/// The solid that the window being opened is asked to show; empty at any other time.
const std::optional<SolidMeasures>& requestedSolid();

/// Asks for the solid for as long as it lives, which is while the window opens.
class SolidRequest {
 public:
  explicit SolidRequest(const SolidMeasures& measures);
  ~SolidRequest();
  SolidRequest(const SolidRequest&) = delete;
  SolidRequest& operator=(const SolidRequest&) = delete;
};

}  // namespace base

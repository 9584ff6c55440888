#pragma once

#include <optional>

#include "topics/triangle/workbench/families.h"

// The family from the Kiepert hyperbola to the Hofstadter trapezoid runs in four groups, one file each.
namespace topics::triangle {

/// The point of the Kiepert hyperbola for the angle φ: trilinears 1 / sin(α + φ) : 1 / sin(β + φ) : 1 / sin(γ + φ).
std::optional<Vec2> kiepertHyperbolaPoint(const TrianglePaint& paint, double phi);
/// The point of the Yff hyperbola for φ: cos α + sin(β − γ + φ) : cos β + sin(γ − α + φ) : cos γ + sin(α − β + φ).
std::optional<Vec2> yffHyperbolaPoint(const TrianglePaint& paint, double phi);

/// The Lucas circles with their triangles and contact points, those of second and third order, the inner Lucas
/// circle and the Lucas-Soddy objects.
void lucasObjects(TrianglePaint& paint);

/// The An-In circles with their points and perspective centres, and the outer excircle triangle with its centre.
void anInObjects(TrianglePaint& paint);

/// The hexyl triangle, the Conway circle, the inversions in the incircle, the second points of the Euler line and
/// the line IU on the circumcircle and the incircle, the Lester circle, the Weill point and the Hofstadter trapezoid.
void hexylToHofstadterObjects(TrianglePaint& paint);

}  // namespace topics::triangle

#pragma once

#include "topics/triangle/workbench/families.h"

// The family from the Epstein points to the further trilinear centres runs in three groups, one file each.
namespace topics::triangle {

/// cos(α/2), cos(β/2), cos(γ/2), which the Yff central objects and the isoperimetric points share.
struct HalfAngleCosines {
  double a = 0, b = 0, c = 0;
};

HalfAngleCosines halfAngleCosines(const TriangleMeasures& m);

/// The Parry, isoperimetric, equal-detour and equal-parallelians points, the Kiepert focus and parabolas and the
/// Steiner lines and triangle.
void parryToSteinerObjects(TrianglePaint& paint, const HalfAngleCosines& h);

/// The axes, vertices and foci of the Steiner circumellipse and inellipse, and the centres X11, X12, X37, X23 and
/// X1373.
void steinerEllipseData(TrianglePaint& paint);

/// The distance u of the Yff side points from the vertices: (a − u)(b − u)(c − u) = u³.
double yffDistance(double a, double b, double c);

/// The parabola with the focus f and the directrix through j and k, as single pixels.
void focusDirectrixParabola(TrianglePaint& paint, Vec2 f, Vec2 j, Vec2 k);

}  // namespace topics::triangle

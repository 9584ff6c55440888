#pragma once

#include <functional>

#include "topics/triangle/workbench/triangle_paint.h"

namespace topics::triangle {

/// The families of objects in the order in which every paint runs them. Each reads the points that the families
/// before it have stored: I and U come from the circles, H and the feet of the altitudes from the orthocentre
/// family, the excentres from the excircles, the Lémoine point from the symmedians.
enum class Family {
  Lamoen,
  Vecten,
  Circles,          ///< circumcircle, incircle, U, I
  Orthocentre,      ///< H, the feet of the altitudes
  SideReflections,  ///< the mirror images of the vertices in the sides, the Musselman circles and point
  NinePoint,        ///< the Feuerbach circle and the centres of sub-triangles
  EulerLine,
  Villiers,
  OrthocentreLines,  ///< the segment UH
  SchifflerCarnot,   ///< the Schiffler and Thébault points, the Carnot circles and triangle
  Excircles,         ///< the excentres, exradii and touch points
  NagelMittenpunkt,  ///< external tangents, Nagel point, Mittenpunkt; after the excircles
  Soddy,
  RecursiveSoddy,  ///< runs only while "Rekursive Soddy-Kreise" is ticked
  ExcircleApollonius,
  CentroidCircles,
  Kosnita,
  Symmedians,
  Napoleon,
  InnerNapoleon,
  Fuhrmann,
  Tangential,
  SpiekerNagel,
  Taylor,
  Anticomplementary,
  TangentialBrocard,
  Malfatti,
  Steiner,
  SteinerInellipse,
  Hofstadter,
  EpsteinYff,
  YffTransversals,
  Morley,
  KiepertLucas,
  Kenmotu,
  SubTriangleCircles,
  Rosenbaum,
  Conics,  ///< the conics through five points and the Bézier parabolas
  Count,
};

using FamilyRoutine = std::function<void(TrianglePaint&)>;

/// Lets a family take part in every paint; each file of objects registers its family once:
///
///   const FamilyRegistration registration(Family::Soddy, soddyObjects);
struct FamilyRegistration {
  FamilyRegistration(Family family, FamilyRoutine routine);
};

/// Runs the registered families in their order. A family that nobody has registered draws nothing.
void runFamilies(TrianglePaint& paint);

/// The feet of the perpendiculars from a point onto the three side lines, the perpendiculars and the pedal triangle,
/// by the items `name` + "-Lotpunkte", "-Lote" and "-Lotdreieck"; `label` heads the listing.
void pedalObjects(TrianglePaint& paint, int point, std::string_view name, std::string_view label);

/// The heights of a derived triangle i, j, k, their feet and its orthocentre as the points q to q + 3, by the items
/// `name` + " Höhen" and `name` + " HPunkte".
void subTriangleHeights(TrianglePaint& paint, int i, int j, int k, std::string_view name, int q);

}  // namespace topics::triangle

#pragma once

#include <array>

#include "platform/ui/canvas.h"
#include "topics/functions/parametric/surface_formula.h"

namespace topics::functions {

enum class Projection { Orthogonal, Central, Cavalier };
/// What picks the colour of a cell: the x, y or z of its corner, its u or v number, or the time step.
enum class Coloring { X, Y, Z, U, V, T };

/// The colour pairs of the gradient, in the order of the window's list; -1 draws all black.
inline constexpr int kColorPairs = 9;

/// A surface x = f(u,v,t), y = f(u,v,t,x), z = f(u,v,t,x,y) on a grid of u and v, and how it is seen.
struct ParametricSurface {
  std::array<FormulaCode, 3> formulas;
  int uCount = 20, vCount = 20, tCount = 30;
  double uFrom = 0, uTo = 1, vFrom = 0, vTo = 1, tFrom = 0, tTo = 1;
  double p = 0, q = 0, r = 0;                 ///< 0 counts as 0.000001, so that 1/P stays finite
  double angleX = 0, angleY = 0, angleZ = 0;  ///< degrees
  Projection projection = Projection::Central;
  int eyeDistance = 50;
  double scale = 50;
  Coloring coloring = Coloring::X;
  int colorPair = 0;
  bool darkUnderside = false;
  bool noMesh = false;    ///< "Gitternetz ausschalten": outlines in the colour of their cell
  bool meshOnly = false;  ///< "nur Gitter": outlines alone
  ui::Color background = ui::kWhite;
};

/// Computes the grid at the time step, turns, projects and paints it from back to front, centred on the canvas.
void drawParametricSurface(ui::Canvas& canvas, const ParametricSurface& surface, int timeStep);

}  // namespace topics::functions

#pragma once

#include "plot/kinds/context.h"

// Curves that run through a parameter, and images under inversion in a circle. Parametric curves are written in K
// and polar ones in W.
namespace plot {

inline constexpr int kXSlot = 6;
inline constexpr int kYSlot = 7;
inline constexpr int kRadiusSlot = 8;

/// The five values that every curve command starts with.
struct CurveRun {
  enum Option { kFamily = 1, kSlopeCurve = 2, kSpecialAngles = 4, kDivisionMarks = 8, kConicGraphs = 16 };

  /// From the command list.
  static CurveRun read();
  /// Reads a new `from` and `to`.
  void readInterval();
  bool has(Option option) const { return (optionBits & option) != 0; }

  double from = 0;
  double to = 0;
  double step = 0;
  int optionBits = 0;
  int divisions = 0;
};

/// These two leave the pen red, the colour of slope curves.
void parameterkurvezeichnen(Context& context, const CurveRun& run, const std::string& x, const std::string& y);
void polarkurvezeichnen(Context& context, const CurveRun& run, const std::string& radius);
/// Reads the kind, the angle of rotation and a caption, and draws the curve of the slots 6 and 7 accordingly.
void kegelschnittzeichnen(Context& context, CurveRun run);

// These read the circle's centre and radius, and draw the image of the curve and the circle.
void inversionzeichnen(Context& context, const std::string& term);
void parameterinversionzeichnen(Context& context, const CurveRun& run);
void polarinversionzeichnen(Context& context, const CurveRun& run);

}  // namespace plot

#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/standard_colors.h"
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

/// How graphs look. The plot window's controls set these, and they also hold when another window draws.
namespace plot {

struct Options {
  // The coordinate system
  bool axes = true;
  bool frame = false;  ///< scales along the edges
  bool coloredQuadrants = false;
  bool grid = true;
  bool millimeterGrid = false;
  bool degrees = false;  ///< the x axis shows angles in degrees,
  bool radians = false;  ///< or in multiples of π, which goes first
  std::string xName = "x";
  std::string yName = "y";
  bool automatischeeinheiten = true;  ///< otherwise the ticks are `einheitx` and `einheity` apart
  double einheitx = 1;
  double einheity = 1;

  // The curves
  int lineWidth = 1;
  bool colored = true;  ///< what the plot window sets `farbig` to
  bool showTerms = true;
  bool numbered = false;
  bool dense = false;       ///< four samples for each pixel column
  bool pointMode = false;   ///< samples are not joined
  bool restricted = false;  ///< graphs are drawn between the two terms below only
  std::string lowerBound = "-1000";
  std::string upperBound = "1000";
  bool trace = false;   ///< a point is shown on the graph of term slot 1,
  double verlaufx = 0;  ///< at this x

  // The plot window alone
  bool sidePanel = true;
  bool moreOptions = false;
  bool parameterControls = false;
  bool animationControls = false;
  int sizePercent = 100;
  double richtung = -1;  ///< the sign of the animation's change of P
};

inline Options options;

inline bool farbig = true;             ///< curves are coloured; otherwise all are black
inline bool fremdleinwand = false;     ///< set by a caller that wants no "Y = " captions on its own canvas
inline bool parametertext = false;     ///< P and Q follow the mouse and are written into the picture
inline bool animationRunning = false;  ///< hatched fills wait until it ends

/// The special points of a conic that it has (centre, foci, the crossing of two lines, a single point), set by the
/// window that writes a "#k" command.
inline std::vector<ui::Vec2> kegelschnittpunkte;

// Kept in the settings file

inline double grafikgeschwindigkeit = 0.01;  ///< the step of P in the animation and of the spin buttons
inline int grafikschriftgroesse = 10;

/// Counted from 1.
inline std::array farbtabelle = base::standardfarben;
/// The entries of `farbtabelle` that the user can change: the colours of the first five curves.
inline constexpr std::array kUserColorEntries = {11, 2, 1, 8, 6};

}  // namespace plot

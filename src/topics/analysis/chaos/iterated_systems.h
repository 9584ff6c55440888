#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "topics/analysis/chaos/escape_time.h"
#include "topics/analysis/chaos/palettes.h"
#include "topics/analysis/chaos/picture_progress.h"

namespace ui {
class Bitmap;
}

namespace topics::analysis {

/// How the system at a place of the list "Iterative Systeme" is drawn.
enum class SystemKind {
  Flow,         ///< a path in (X, Z), integrated by Euler steps of 0.01
  ObliqueFlow,  ///< the same seen obliquely, Y pointing backwards
  Map,          ///< the points of one orbit of (X, Y)
  Orbits,       ///< a new orbit every trunc(a) steps, from starts moved by b
  None,
};
SystemKind systemKind(int position);

/// The state of an orbit and the parameters of its system.
struct SystemState {
  double x = 1, y = 1, z = 1;
  double a = 0, b = 0, c = 0;
  std::array<double, 25> code{};  ///< the coefficients of the polynomial maps, from their letter code
};

/// One step of the map at that place: (X, Y) becomes its image.
void mapStep(int position, SystemState& s);
/// One Euler step of 0.01 along the flow at that place.
void flowStep(int position, SystemState& s);
/// The coefficients of a letter code: A is −1.2, M is 0, Y is 1.2, in steps of 0.1.
std::array<double, 25> codeCoefficients(std::string_view code);
/// The start of the orbit at that place, for the parameters a, b, c of `s`.
void startOrbit(int position, SystemState& s);

/// What the picture of an iterative system reads from the window.
struct IteratedSystem {
  int position = 0;
  double a = 0, b = 0, c = 0;
  std::string code;    ///< positions 37 and 38
  int steps = 10000;   ///< below 10 the picture takes 10000
  bool black = false;  ///< black background
  bool grid = false;   ///< grid and axes
};
/// Draws the orbit or path into `picture`. Returns false when it was stopped or ran beyond the pixels.
bool drawIteratedSystem(ui::Bitmap& picture, const View& view, const IteratedSystem& system, const Palette& palette,
                        const PictureProgress& progress);

/// The largest Lyapunov exponent of the map at that place along the orbit from `start`, measured over `steps` steps
/// after the first thousand, or nothing if the orbit leaves |X|, |Y| ≤ 10⁶ or settles on a point.
std::optional<double> lyapunovExponent(int position, SystemState start, int steps = 20000);
/// The same for the polynomial map of a letter code (place 37 or 38), measured over `steps`
/// steps from (0, 0), or nothing if the orbit leaves |X|, |Y| ≤ 10⁶ or settles on a point.
std::optional<double> codeLyapunovExponent(int position, std::string_view code, int steps = 20000);

}  // namespace topics::analysis

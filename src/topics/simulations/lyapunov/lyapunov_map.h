#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/bitmap.h"

/// Lyapunov fractals: for each pixel the logistic map x ↦ r·x·(1 − x) runs with r taken in turn from a sequence of
/// the parameters a and b, and the pixel keeps the Lyapunov exponent of that orbit. Rows sweep a, columns b.
namespace topics::simulations {

/// Stands for an orbit whose exponent has no value.
inline constexpr double kNoExponent = -1e10;

/// The exponent of the orbit from `x0`: `warmUp` steps first, then the mean of ln |r·(1 − 2x)| over `summed` steps.
/// A step whose derivative is 0 is left out of the mean.
double ljapunowexponent(std::string_view folge, int warmUp, int summed, double a, double b, double x0);

/// Colourings of one side of the map.
enum class LambdaColouring { Single, Gradient, ReversedGradient, Spectrum, ReversedSpectrum };

/// The colour of light at a share `t` of the way from 380 to 780 nm; black outside 0 to 1.
ui::Color spektralfarbe(double t);
/// `from` at t ≤ 0, `to` at t ≥ 1, each channel rounded in between.
ui::Color farbmischung(ui::Color from, ui::Color to, double t);

struct LambdaColours {
  LambdaColouring chaos = LambdaColouring::Gradient;  ///< λ > 0
  ui::Color chaosColour = ui::kWhite, chaosFrom = ui::kBlack, chaosTo = {255, 255, 0};
  LambdaColouring order = LambdaColouring::Single;  ///< λ ≤ 0
  ui::Color orderColour = ui::kBlack, orderFrom = ui::kBlack, orderTo = {0, 0, 255};
};

/// A map that is computed pixel by pixel, can be interrupted and resumed, and is coloured afterwards.
class LyapunovMap {
 public:
  struct Range {
    double from = 0, to = 0;
  };

  /// `a` runs from the bottom row up, `b` from the left column to the right.
  LyapunovMap(int width, int height, Range a, Range b, std::string folge, int warmUp = 600, int summed = 4000);

  int width() const { return width_; }
  int height() const { return height_; }
  int zeile() const { return row_; }
  int spalte() const { return column_; }
  /// The share of the pixels done, 0 to 1.
  double done() const;
  /// 0 where nothing was stored.
  float lambda(int x, int y) const { return lambdas_[static_cast<std::size_t>(x + width_ * y)]; }
  float lambdaMin() const { return lambdaMin_; }
  float lambdaMax() const { return lambdaMax_; }

  /// Computes on from where it stopped. `weiter` is asked before each pixel; when it says no, that pixel is still
  /// computed, the row starts again from its first column next time, and the result is false.
  bool kartenberechnen(const std::function<bool(int x, int y)>& weiter);

  LambdaColours colours;
  ui::Color lambdafarbe(float lambda) const;
  ui::Bitmap farbbild() const;

 private:
  void store(int x, double exponent);

  int width_, height_;
  Range a_, b_;
  std::string folge_;
  int warmUp_, summed_;
  int row_ = 0, column_ = 0;
  float lambdaMin_ = 3.4e38f, lambdaMax_ = -3.4e38f;
  std::vector<float> lambdas_;
};

}  // namespace topics::simulations

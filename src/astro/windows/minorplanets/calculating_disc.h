#pragma once

#include <array>
#include <numbers>
#include <string>

#include "platform/ui/canvas.h"

namespace astro {

/// A circular slide rule: two discs with the same scale along their common edge, and a runner with a hairline.
class CalculatingDisc {
 public:
  enum Part { kOuterDisc, kInnerDisc, kRunner, kNothing };

  bool adds = false;  ///< with a linear scale instead of the logarithmic one

  void reset() { angles_ = kStartAngles; }
  /// Clockwise, in radians.
  void turn(Part part, double angle) { angles_.at(part) += angle; }
  /// What lies at a point of a picture of that size. The runner's window lets the discs through.
  Part partAt(ui::Vec2 point, ui::Size picture) const;

  /// Like any slide rule it gives digits, and leaves the decimal point to the user: "2-5 · 3" and "= 7-5".
  std::string task() const;
  std::string result() const;

  void draw(ui::Canvas& canvas) const;

 private:
  static constexpr std::array<double, 3> kStartAngles{0, 0, std::numbers::pi / 4};

  /// The number that stands on the scale of `disc` where the start of `marker` points.
  double reading(Part marker, Part disc) const;

  std::array<double, 3> angles_ = kStartAngles;  ///< clockwise from the top
};

}  // namespace astro

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "platform/ui/geometry.h"

/// Points given by trilinear coordinates α : β : γ, which may be formulas in the sides a, b, c and the angles wa, wb,
/// wc of the triangle.
namespace topics::constructions {

struct TriangleShape {
  double a = 0, b = 0, c = 0;     ///< |BC|, |CA|, |AB|
  double wa = 0, wb = 0, wc = 0;  ///< the angles at A, B, C in radians
};

/// Nothing for coincident or collinear vertices.
std::optional<TriangleShape> dreiecksform(ui::Vec2 a, ui::Vec2 b, ui::Vec2 c);

/// The formula with every "wa", "wb", "wc", "a", "b", "c" replaced by its value, in this order and wherever it stands,
/// then in capitals, as the term language reads it. Function names must therefore be written in capitals.
std::string trilinearterm(std::string_view formula, const TriangleShape& shape);

/// The value of a formula; nothing if it is no term or has no value. An empty formula is 0.
std::optional<double> trilinearwert(std::string_view formula, const TriangleShape& shape);

/// A named point and its three formulas, from the list "trilin": records of four lines, ended by a line with "[".
struct SpecialPoint {
  std::string name;
  std::array<std::string, 3> formulas;
};
std::vector<SpecialPoint> besonderePunkte(const platform::Lines& list);

}  // namespace topics::constructions

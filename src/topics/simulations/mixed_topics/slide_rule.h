#pragma once

#include <optional>

namespace topics::simulations {

/// Where the values of a slide rule's scales lie: 1 at 40 pixels from the left end of its part, 10 at 40 pixels from
/// the right end; the folded scales CF and DF are shifted by log π and wrapped round, so that they begin at π.
struct SlideRuleScale {
  int width = 0;  ///< of the picture

  double length() const { return width - 80.0; }
  /// The x of the value v (1 to 10) on a part shifted by `offset`; a folded scale's positions past the right end move
  /// back by one length.
  double position(double v, double offset, bool folded) const;
};

/// The positions from which a product a·b is read: the tongue's offset, the cursor's left edge, and the value and
/// scale at which the result stands.
struct SlideRuleReading {
  double tongue = 0;
  double cursor = 0;
  double pointerValue = 0;  ///< 1 to 10
  bool onD = true;          ///< read on D, else on DF
  double digits = 0;        ///< the product brought into 1 to 10, as the scale shows it
};

/// a and b are taken by their absolute values and brought into 1 to 10 by powers of 10. Nothing where a·b is 0.
std::optional<SlideRuleReading> slideRuleProduct(double a, double b, double length);

}  // namespace topics::simulations

#pragma once

#include <span>
#include <string>

namespace numbers {

/// Rewrites the root texts of a quadratic or cubic c[0] + c[1]·x + … (lowest power first, c[0] not 0), as the
/// equation texts of base/ wrote them, where the discriminant with the coefficients as typed, exactly, proves them
/// wrong: a complex pair that rounding took for real roots, or three real roots of a cubic merged into a multiple one.
/// 10^6·x² - 2·10^6·x + 1000000,0000000002 has the roots 1 ± 1,41421·10^-8·i, not 1 twice;
/// x³ - 3x² + 3,0000000000000004x - 1,0000000000000002 the root 0,99999 and the pair 1 ± 0,00001·i, and
/// (x - 1)³ - 10^-10·(x - 1) the roots 0,99999, 1 and 1,00001, not 1 three times. The texts of a cubic are the first
/// three of `texts`, those of a quadratic the first two.
void keepRootsApart(std::span<const double> c, std::span<std::string> texts);

}  // namespace numbers

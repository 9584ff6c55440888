#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace terms {

/// The longest term, in characters, that `ableitung` differentiates.
inline constexpr std::size_t kLongestDifferentiable = 255;

/// The derivative of a term as a text that `termwert` reads, or an empty text if the term cannot be differentiated.
///
/// Understood are + - * / ^, round brackets, numbers, X, Y, P, Q, PI, PHI, É, K1 to K4, SQRT, EXP, LN, LG, LD, ABS,
/// SGN, INT and the circular and hyperbolic functions with their inverses, in at most 255 characters. `variable` is 'X'
/// or 'Y'; the other one counts as a constant.
std::string ableitung(std::string_view text, char variable = 'X');

/// The partial derivative in Y, in which X counts as a constant; empty if the term cannot be differentiated.
inline std::string ableitungy(std::string_view text) { return ableitung(text, 'Y'); }

/// A number as a term writes it: the shortest decimal that reads back as `value`, with a point and without an exponent,
/// so that 10^-300 keeps all its zeros: "0.000001", "1.000001", "-2.5".
std::string termNumber(double value);

/// Tidies a term or an equation without changing its value: drops blanks, summands 0, factors 1, doubled signs and
/// brackets around single values. A leading "Z2(...)" stands for "2^(...)". What it cannot read only loses its blanks.
void termvereinfachen(std::string& text);

}  // namespace terms

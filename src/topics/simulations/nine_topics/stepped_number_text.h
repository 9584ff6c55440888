#pragma once

#include <string>

namespace topics::simulations {

/// A value with as many decimals as its magnitude needs: six below 0.001, four below 1, two below 100, one below
/// 100000 and none up to 1e9; smaller and larger magnitudes in the power-of-ten form. The decimal mark follows
/// `dezimalkomma`.
std::string zahlzutextgestuft(double x);

/// The value as mantissa and power of ten, "2,5·10^-7", the mantissa to seven decimals.
std::string zehnerpotenztext(double x);

}  // namespace topics::simulations

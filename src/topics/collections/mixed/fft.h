#pragma once

#include <span>

namespace topics::collections {

/// The largest order of `fftreal`: 2^11 = 2048 samples.
inline constexpr int kLargestFourierOrder = 11;

/// Turns N = 2^n real samples y(0) … y(N-1), the values at x(j) = 2πj/N of one period, into the coefficients of their
/// trigonometric interpolation sum, in place, and back when `inverse` is set. With M = N/2 the coefficients are laid
/// out as a0, a1, b1, a2, b2, … a(M-1), b(M-1), a(M), so that
///   y(j) = a0 + Σ (k = 1 … M-1) (a(k)·cos(k·x(j)) + b(k)·sin(k·x(j))) + a(M)·cos(M·x(j)).
/// It runs a complex transform of M points and splits or joins its result. Returns false and leaves the data as it
/// was when n lies outside 1 to 11 or the data hold fewer than N elements.
bool fftreal(int n, std::span<long double> data, bool inverse);

}  // namespace topics::collections

#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// A second reading of the term language's arithmetic in MPFR at high precision, independent of `terms::Term` and of
/// its enclosures, to judge what a search lists by the values themselves. It reads what the random terms of the tests
/// are made of: decimals, X, PI (π itself, as every reading of the language takes it), + - > < * / ^ (all to the left,
/// a sign at the start or after a bracket; > and < the larger and the smaller of two), brackets and SIN, COS, TAN, EXP,
/// LN, SQRT, ARCTAN, ABS and the other functions of Kepler's equation (ARCSIN, ARCCOS, SINH, COSH, TANH, ARSINH,
/// ARCOSH, ARTANH).
namespace support {

class ExactTerm {
 public:
  /// Throws `std::invalid_argument` for a text it does not read.
  explicit ExactTerm(std::string_view text, int bits = 512);
  ~ExactTerm();
  ExactTerm(ExactTerm&&) noexcept;

  /// The sign of the value at the decimal or double `x`: -1, 0 or 1; nothing where the term has no value there, or
  /// where a value on the way passes 10^10, beyond which the language cuts it. Where the argument of INT, FRAC or SGN
  /// comes out at the step's place, the sign is read again at more bits, up to 8192.
  std::optional<int> signAt(const std::string& x) const;
  std::optional<int> signAt(double x) const;
  /// The sign as mathematics reads the term, without the language's limit on magnitudes: beside a pole.
  std::optional<int> signWithoutLimitsAt(double x) const;
  /// The value as a double, for messages and for comparing sizes.
  std::optional<double> valueAt(double x) const;
  /// The value as mathematics reads the term, without the language's limit on magnitudes, as a decimal of all the
  /// digits of the precision: a known place or limit (`ExactPlace`), as that of EXP(2)*PI/2. `asTyped` reads the
  /// numbers as the decimals typed, 0.1 as 1/10, where the language reads their doubles.
  std::optional<std::string> decimalWithoutLimitsAt(double x, bool asTyped = false) const;
  /// log2 of the value's size, -∞ for 0: sizes far below the doubles, as that of EXP(-131000)/X, compared.
  std::optional<double> sizeLog2At(double x) const;
  /// The least log2 of the size over [lo, hi], found by golden sections at places between the doubles down to the
  /// precision: where |f| falls towards one place there and rises beyond it, its value there, -∞ for 0. Places
  /// without a value count as larger than any. The sections end early once a size of `enough` or less is found, which
  /// is then the least size found so far: whoever asks whether it falls so low needs no more.
  double leastSizeLog2Between(double lo, double hi, double enough = -INFINITY) const;
  /// log2 of the size at the place with a value next to the border of the domain between `inside`, where the term
  /// has a value, and `outside`, where it has none, once halvings in MPFR have brought the two within 2^-depth of
  /// their size: where the values fall to 0 at the border, as those of SQRT where its argument does, the deeper the
  /// smaller. +∞ where `inside` has no value or `outside` has one.
  double sizeLog2TowardsBorder(double inside, double outside, int depth) const;
  /// f'(x) as a double, from central differences as below.
  std::optional<double> slopeAt(double x) const;
  /// The sign of the `order`-th derivative (1 or 2) at x, from central differences of a step far below a double's
  /// resolution, which the precision leaves exact to many digits. A `side` of -1 or 1 takes the differences over the
  /// steps just before or just after x, ending or starting at x: the one-sided derivative, at a corner as well.
  std::optional<int> derivativeSignAt(double x, int order, int side = 0) const;

  /// The sign at x of f(x) + f'(x)·(px − x) − py, which vanishes where the tangent at x passes (px, py); for a normal
  /// of f(x) − (px − x)/f'(x) − py. f' from central differences as above.
  std::optional<int> throughPointSignAt(double x, double px, double py, bool normal) const;

  struct Node;

 private:
  std::unique_ptr<Node> root_;
  int bits_;
};

/// The double of `x` written with 17 significant digits, as MPFR reads it back.
std::string exactDecimal(double x);

}  // namespace support

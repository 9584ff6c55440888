#include "topics/collections/mixed/fft.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace topics::collections {
namespace {

using Complex = std::complex<long double>;
constexpr long double kPi = std::numbers::pi_v<long double>;

/// The M complex numbers that the N reals of the data stand for: real part, then imaginary part.
class ComplexView {
 public:
  explicit ComplexView(std::span<long double> data) : data_(data) {}
  Complex operator[](std::size_t k) const { return {data_[2 * k], data_[2 * k + 1]}; }
  void set(std::size_t k, Complex z) {
    data_[2 * k] = z.real();
    data_[2 * k + 1] = z.imag();
  }

 private:
  std::span<long double> data_;
};

/// The lowest `bits` bits of i in reverse order.
std::size_t reversed(std::size_t i, int bits) {
  std::size_t r = 0;
  for (int b = 0; b < bits; ++b, i >>= 1) r = (r << 1) | (i & 1);
  return r;
}

/// Puts the M numbers into bit-reversed order and multiplies each once by the factor.
void reorder(ComplexView z, std::size_t m, int bits, long double factor) {
  for (std::size_t i = 0; i < m; ++i) {
    const std::size_t r = reversed(i, bits);
    if (r < i) continue;
    const Complex zi = z[i], zr = z[r];
    z.set(i, zr * factor);
    if (r != i) z.set(r, zi * factor);
  }
}

/// The butterflies of a complex transform of M numbers; the sign gives the direction of the twiddle factors.
void butterflies(ComplexView z, std::size_t m, long double sign) {
  for (std::size_t half = 1; half < m; half *= 2) {
    const long double theta = kPi / static_cast<long double>(half);
    const Complex wp(std::cos(theta), sign * std::sin(theta));
    Complex w = 1;
    for (std::size_t k = 0; k < half; ++k) {
      for (std::size_t j = 0; j + 2 * half <= m; j += 2 * half) {
        const Complex t = w * z[j + k + half];
        z.set(j + k + half, z[j + k] - t);
        z.set(j + k, z[j + k] + t);
      }
      w *= wp;
    }
  }
}

/// The transform of M complex numbers made of the N samples, split into the N real coefficients.
void splitIntoCoefficients(std::span<long double> d, std::size_t n) {
  const std::size_t m = n / 2;
  long double s = d[n - 1];
  const long double d0 = d[0], d1 = d[1];
  d[n - 1] = (d0 - d1) / 2;
  d[0] = (d0 + d1) / 2;
  const Complex wp(std::cos(kPi / m), -std::sin(kPi / m));
  Complex w = 1;
  for (std::size_t j = 1; j < m / 2; ++j) {
    w *= wp;
    const std::size_t i1 = 2 * j, i2 = n - 2 * j;
    const long double dd = d[i1] - d[i2], ss = d[i1 + 1] + s;
    const long double h1 = (dd * w.imag() + ss * w.real()) / 2, h2 = (dd * w.real() - ss * w.imag()) / 2;
    const long double h3 = (d[i1] + d[i2]) / 2, h4 = (d[i1 + 1] - s) / 2;
    s = d[i2 - 1];
    d[i1 - 1] = h1 + h3;
    d[i1] = h2 - h4;
    d[i2 - 1] = h3 - h1;
    d[i2] = h2 + h4;
  }
  if (n >= 4) {
    d[m - 1] = d[m];
    d[m] = s;
  }
}

/// The reverse of `splitIntoCoefficients`: the coefficients joined into the M complex numbers to transform back.
void joinCoefficients(std::span<long double> d, std::size_t n) {
  const std::size_t m = n / 2;
  long double s = d[1];
  const long double d0 = d[0], last = d[n - 1];
  d[1] = d0 - last;
  d[0] = d0 + last;
  if (n < 4) return;
  const Complex wp(std::cos(kPi / m), std::sin(kPi / m));
  Complex w = 1;
  for (std::size_t j = 1; j < m / 2; ++j) {
    w = wp * w;
    const std::size_t i1 = 2 * j, i2 = n - 2 * j;
    const long double dd = s - d[i2 - 1], ss = d[i1] + d[i2];
    const long double g1 = (dd * w.real() + ss * w.imag()) / 2, g2 = (dd * w.imag() - ss * w.real()) / 2;
    const long double g3 = (s + d[i2 - 1]) / 2, g4 = (d[i1] - d[i2]) / 2;
    s = d[i1 + 1];
    d[i1] = g3 - g2;
    d[i1 + 1] = g1 - g4;
    d[i2] = g2 + g3;
    d[i2 + 1] = g1 + g4;
  }
  d[m + 1] = d[m];
  d[m] = s;
}

}  // namespace

bool fftreal(int n, std::span<long double> data, bool inverse) {
  if (n < 1 || n > kLargestFourierOrder) return false;
  const std::size_t count = std::size_t{1} << n, m = count / 2;
  if (data.size() < count) return false;
  ComplexView z(data.first(count));
  if (!inverse) {
    reorder(z, m, n - 1, 1.0L / static_cast<long double>(m));
    butterflies(z, m, -1);
    splitIntoCoefficients(data, count);
    return true;
  }
  joinCoefficients(data, count);
  if (count == 2) return true;
  reorder(z, m, n - 1, 1);
  butterflies(z, m, 1);
  return true;
}

}  // namespace topics::collections

#include "topics/collections/mixed/fourier_samples.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "base/number_text.h"
#include "platform/checked.h"

namespace topics::collections {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

/// The samples of one period, written rule by rule: where two rules name the same index, the later one holds.
class Period {
 public:
  explicit Period(int n) : y_(n, 0) {}
  /// Indices first to last, both included; those outside the period are left out.
  template <typename Value>
  void fill(int first, int last, Value value) {
    for (int i = std::max(first, 0); i <= std::min(last, size() - 1); ++i) y_[i] = value(i);
  }
  void set(int i, long double value) {
    fill(i, i, [=](int) { return value; });
  }
  int size() const { return static_cast<int>(y_.size()); }
  long double operator[](int i) const { return y_[i]; }
  std::vector<long double> take() { return std::move(y_); }

 private:
  std::vector<long double> y_;
};

auto constant(long double value) {
  return [=](int) { return value; };
}

/// A pulse of the given height from `from` to `to`, with half the height at both edges.
void pulse(Period& y, int from, int to, long double height) {
  y.fill(from + 1, to - 1, constant(height));
  y.set(from, height / 2);
  y.set(to, height / 2);
}

std::vector<long double> samplesOf(int example, int n, int width) {
  const int m = n / 2, q = n / 4, last = n - 1;
  const long double N = n, M = m, Q = q;
  Period y(n);
  switch (example) {
    case 0:
      y.fill(0, last, constant(1));
      y.fill(q, 3 * q, constant(-1));
      y.set(q, 0);
      y.set(3 * q, 0);
      break;
    case 1:
      y.fill(0, m, [&](int i) { return i / M; });
      y.fill(m + 1, last, [&](int i) { return 1 - (i - M) / M; });
      break;
    case 2:
      y.fill(0, 3 * q, [&](int i) { return i / (3 * Q); });
      y.fill(3 * q + 1, last, [&](int i) { return 1 - (i - 3 * Q) / Q; });
      break;
    case 3:
      y.fill(0, q, [&](int i) { return i / Q; });
      y.fill(q + 1, 3 * q, [&](int i) { return 1 - (i - Q) / Q; });
      y.fill(3 * q + 1, last, [&](int i) { return (i - 3 * Q) / Q - 1; });
      break;
    case 4:
      y.fill(0, q, [&](int i) { return i / Q; });
      y.fill(q + 1, m, [&](int i) { return 1 - (i - Q) / Q; });
      y.fill(m + 1, 3 * q, [&](int i) { return (M - i) * 0.5L / Q; });
      y.fill(3 * q + 1, last, [&](int i) { return (i - 3 * Q) * 0.5L / Q - 0.5L; });
      break;
    case 5: y.fill(1, last, [&](int i) { return 2 * i / N - 1; }); break;
    case 6:
      y.fill(0, n - 3, [&](int i) { return i / N; });
      y.set(n - 2, 2 * y[n - 3] / 3);
      y.set(n - 1, y[n - 3] / 3);
      break;
    case 7:
      y.fill(0, last, [&](int i) {
        const long double x = i * 2 * kPi / N;
        return x * x / (4 * kPi * kPi);
      });
      break;
    case 8:
      y.set(0, 0.5L);
      y.fill(1, q - 1, constant(1));
      y.set(q, 5.0L / 6);
      y.fill(q + 1, m - 1, constant(2.0L / 3));
      y.set(m, 0.5L);
      y.fill(m + 1, 3 * q - 1, constant(1.0L / 3));
      y.set(3 * q, 1.0L / 6);
      break;
    case 9: y.fill(0, last, [&](int i) { return std::abs(std::cos(2 * kPi * i / N)); }); break;
    case 10: y.fill(m, last, [&](int i) { return std::abs(std::sin(2 * kPi * i / N)); }); break;
    case 11: pulse(y, m - width, m + width, 1); break;
    case 12:
      width = std::max(width, 1);
      pulse(y, q - width, q + width, 1);
      pulse(y, 3 * q - width, 3 * q + width, -1);
      break;
    case 13: {
      const int v = std::max(width / 2, 1);
      pulse(y, q - v, q + v, 1);
      pulse(y, 3 * q - 2 * v, 3 * q + 2 * v, 0.5L);
      break;
    }
    case 14:
      width = std::max(width, 1);
      y.fill(m - width, m, [&](int i) { return static_cast<long double>(i - m + width) / width; });
      y.fill(m + 1, m + width, [&](int i) { return 1 - static_cast<long double>(i - m) / width; });
      break;
    default: break;
  }
  return y.take();
}

std::string valueText(long double value) { return base::zahlzutext(static_cast<double>(value), 1, 8); }

}  // namespace

int widestPulse(int example) { return example == 12 || example == 13 ? 50 : 100; }

std::vector<long double> fourierSamples(int example, int samples, int pulsePercent) {
  int width = samples / 4;
  if (example >= kFirstPulse) {
    const int percent = std::clamp(pulsePercent, 0, widestPulse(example));
    width = platform::roundToInt(static_cast<long double>(percent) * (samples / 2) / 100);
  }
  return samplesOf(example, samples, width);
}

std::vector<std::string> sampleLines(std::span<const long double> samples) {
  std::vector<std::string> lines;
  lines.reserve(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    lines.push_back("y(" + std::to_string(i) + ")\t" + valueText(samples[i]));
  }
  return lines;
}

std::vector<std::string> coefficientLines(std::span<const long double> c) {
  const std::size_t m = c.size() / 2;
  std::vector<std::string> lines = {"a(0)\t" + valueText(c[0])};
  const auto add = [&](char name, std::size_t k, long double value) {
    if (const std::string text = valueText(value); text != "0") {
      lines.push_back(std::string(1, name) + "(" + std::to_string(k) + ")\t" + text);
    }
  };
  for (std::size_t k = 1; k < m; ++k) {
    add('a', k, c[2 * k - 1]);
    add('b', k, c[2 * k]);
  }
  if (m >= 1) add('a', m, c[c.size() - 1]);
  return lines;
}

long double interpolationSum(std::span<const long double> c, long double x) {
  const std::size_t m = c.size() / 2;
  // cos kx and sin kx by turning e^(ix) on, which is much faster than a sine and cosine for every k.
  const std::complex<long double> turn(std::cos(x), std::sin(x));
  std::complex<long double> wave = 1;
  long double sum = c[0];
  for (std::size_t k = 1; k < m; ++k) {
    wave *= turn;
    sum += c[2 * k - 1] * wave.real() + c[2 * k] * wave.imag();
  }
  if (m >= 1) sum += c[c.size() - 1] * (wave * turn).real();
  return sum;
}

}  // namespace topics::collections

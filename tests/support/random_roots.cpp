#include "support/random_roots.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>

namespace support {
namespace {

using Complex = std::complex<double>;
using Real = long double;

bool isPair(const KnownRoot& r) { return r.z.imag() > 0; }

/// 0 now and then, else ±10^u with u from -3 to 2.
double randomSize(std::mt19937& random) {
  if (std::uniform_int_distribution(0, 9)(random) == 0) return 0;
  return std::pow(10.0, std::uniform_real_distribution(-3.0, 2.0)(random));
}

KnownRoot randomRoot(std::mt19937& random, bool pair, int multiplicity) {
  const double size = randomSize(random);
  if (!pair || size == 0) {
    const double sign = std::uniform_int_distribution(0, 1)(random) == 0 ? -1 : 1;
    return {sign * size, multiplicity};
  }
  const double angle = std::uniform_real_distribution(0.05, std::numbers::pi - 0.05)(random);
  return {std::polar(size, angle), multiplicity};
}

bool farApart(const KnownRoot& a, const KnownRoot& b) {
  return std::abs(a.z - b.z) > 0.1 * std::max(std::abs(a.z), std::abs(b.z));
}

/// The product lead·Π(x − r), lowest power first, in long double.
std::vector<Real> expanded(double lead, const std::vector<KnownRoot>& roots) {
  std::vector<Real> product{lead};
  const auto multiply = [&product](std::vector<Real> factor) {
    std::vector<Real> next(product.size() + factor.size() - 1, 0);
    for (std::size_t i = 0; i < product.size(); ++i) {
      for (std::size_t j = 0; j < factor.size(); ++j) next[i + j] += product[i] * factor[j];
    }
    product = next;
  };
  for (const KnownRoot& r : roots) {
    for (int k = 0; k < r.multiplicity; ++k) {
      if (isPair(r)) {
        multiply({std::norm(std::complex<Real>(r.z)), -2 * static_cast<Real>(r.z.real()), 1});
      } else {
        multiply({-static_cast<Real>(r.z.real()), 1});
      }
    }
  }
  return product;
}

/// The size of the change of the root r that a relative change eps of every coefficient may cause, for an m-fold
/// root: (eps·Σ|c_i||r|^i / |p^(m)(r)/m!|)^(1/m).
double attainable(const std::vector<double>& c, Complex r, int m) {
  constexpr double kEps = std::numeric_limits<double>::epsilon();
  double size = 0;
  for (std::size_t i = 0; i < c.size(); ++i) size += std::abs(c[i]) * std::pow(std::abs(r), static_cast<double>(i));
  Complex taylor = 0;
  double binomial = 1;
  for (std::size_t i = static_cast<std::size_t>(m); i < c.size(); ++i) {
    if (i > static_cast<std::size_t>(m)) binomial = binomial * static_cast<double>(i) / static_cast<double>(i - m);
    taylor += binomial * c[i] * std::pow(r, static_cast<int>(i) - m);
  }
  return std::pow(kEps * size / std::abs(taylor), 1.0 / m);
}

}  // namespace

/// As `randomPolynomial`, with the given roots among the others.
RandomPolynomial randomPolynomial(std::mt19937& random, int degree, const std::vector<KnownRoot>& given);

std::string RandomPolynomial::text() const {
  std::ostringstream out;
  out.precision(17);
  for (const KnownRoot& r : roots)
    out << "(" << r.z.real() << (isPair(r) ? "±" : "") << r.z.imag() << "i)^" << r.multiplicity << " ";
  out << "coefficients";
  for (const double c : coefficients) out << " " << c;
  return out.str();
}

RandomPolynomial randomPolynomial(std::mt19937& random, int degree) { return randomPolynomial(random, degree, {}); }

RandomPolynomial randomPolynomial(std::mt19937& random, int degree, const std::vector<KnownRoot>& given) {
  for (;;) {
    std::vector<KnownRoot> roots = given;
    int left = degree;
    for (const KnownRoot& r : given) left -= r.multiplicity * (isPair(r) ? 2 : 1);
    while (left > 0) {
      const bool pair = left >= 2 && std::uniform_int_distribution(0, 2)(random) == 0;
      const int most = pair ? left / 2 : left;
      const int multiplicity = std::uniform_int_distribution(1, most)(random);
      const KnownRoot root = randomRoot(random, pair, multiplicity);
      if (!std::ranges::all_of(roots, [&root](const KnownRoot& other) { return farApart(root, other); })) continue;
      roots.push_back(root);
      left -= multiplicity * (isPair(root) ? 2 : 1);
    }
    const double sign = std::uniform_int_distribution(0, 1)(random) == 0 ? -1 : 1;
    const double lead = sign * std::pow(10.0, std::uniform_real_distribution(-1.0, 1.0)(random));
    const std::vector<Real> product = expanded(lead, roots);
    if (std::ranges::any_of(product, [](Real c) { return std::abs(c) > 1e15; })) continue;
    return {{product.begin(), product.end()}, roots};
  }
}

namespace {

/// A real root with up to three decimals, between -10 and 10.
double decimalRoot(std::mt19937& random) {
  return std::round(std::uniform_real_distribution(-10.0, 10.0)(random) * 1000) / 1000;
}

RandomPolynomial multipleRoot(std::mt19937& random, int degree) {
  const int multiplicity = std::uniform_int_distribution(std::min(2, degree), std::min(8, degree))(random);
  return randomPolynomial(random, degree, {{decimalRoot(random), multiplicity}});
}

/// Only clusters that the doubles of the coefficients tell apart: rounding moves each member by less than a
/// two-hundredth of the distance.
RandomPolynomial cluster(std::mt19937& random, int degree) {
  for (;;) {
    const double first = decimalRoot(random);
    std::vector<KnownRoot> members{{first, 1}};
    for (int k = 1; k < std::min(3, degree); ++k) members.push_back({first + 1e-3 * k, 1});
    RandomPolynomial p = randomPolynomial(random, degree, members);
    if (std::ranges::all_of(members, [&p](const KnownRoot& r) { return attainable(p.coefficients, r.z, 1) < 5e-6; })) {
      return p;
    }
  }
}

/// Every factor multiplied by 10^u, u from -3 to 4, which leaves the roots where they are.
template <RandomPolynomial (*kMake)(std::mt19937&, int)>
RandomPolynomial scaled(std::mt19937& random, int degree) {
  RandomPolynomial p = kMake(random, degree);
  double factor = 1;
  for (const KnownRoot& r : p.roots) {
    const double scale = std::pow(10.0, std::uniform_real_distribution(-3.0, 4.0)(random));
    factor *= std::pow(scale, r.multiplicity * (isPair(r) ? 2 : 1));
  }
  for (double& c : p.coefficients) c *= factor;
  return p;
}

}  // namespace

const std::vector<PolynomialGenerator>& polynomialGenerators() {
  static const std::vector<PolynomialGenerator> table = {
      {"roots and pairs", randomPolynomial},
      {"a root up to eightfold", multipleRoot},
      {"a cluster a thousandth apart", cluster},
      {"scaled roots and pairs", scaled<randomPolynomial>},
      {"a scaled multiple root", scaled<multipleRoot>},
      {"a scaled cluster", scaled<cluster>},
  };
  return table;
}

std::string wrongListedRoots(const RandomPolynomial& p, const std::vector<ListedRoot>& listed) {
  std::vector<ListedRoot> left = listed;
  std::ostringstream out;
  out.precision(17);
  for (const KnownRoot& known : p.roots) {
    for (const Complex r : isPair(known) ? std::vector{known.z, std::conj(known.z)} : std::vector{known.z}) {
      const auto nearest = std::ranges::min_element(left, {}, [r](const ListedRoot& z) { return std::abs(z.z - r); });
      if (nearest == left.end()) return "nothing listed for the root " + std::to_string(r.real());
      // Each part rounded to the decimals shown lies within half their unit of the root of the polynomial as its
      // doubles have it, which lies within what they attain of r.
      const double half = 0.5 * std::pow(10.0, -nearest->decimals) * (r.imag() == 0 ? 1 : std::sqrt(2.0)) * (1 + 1e-9);
      if (nearest->multiplicity != known.multiplicity ||
          std::abs(nearest->z - r) > half + 4 * attainable(p.coefficients, r, known.multiplicity)) {
        out << "root " << r << " of multiplicity " << known.multiplicity << ": nearest " << nearest->z << " listed as "
            << nearest->multiplicity << "-fold with " << nearest->decimals << " decimals";
        return out.str();
      }
      const double attained = attainable(p.coefficients, r, 1);
      if (known.multiplicity == 1 && attained < 1e-10 * std::max(1.0, std::abs(r)) && nearest->decimals < 7 &&
          std::abs(r) < 1e3) {
        out << "simple root " << r << " shown with only " << nearest->decimals << " decimals";
        return out.str();
      }
      left.erase(nearest);
    }
  }
  if (!left.empty()) {
    out << "listed beyond the roots: " << left.front().z;
    return out.str();
  }
  return {};
}

std::string missedRoot(const RandomPolynomial& p, const std::vector<Complex>& found) {
  if (static_cast<int>(found.size()) != p.degree()) {
    return std::to_string(found.size()) + " roots found for degree " + std::to_string(p.degree());
  }
  std::vector<Complex> left = found;
  for (const KnownRoot& known : p.roots) {
    for (const Complex r : isPair(known) ? std::vector{known.z, std::conj(known.z)} : std::vector{known.z}) {
      const double tolerance = 64 * attainable(p.coefficients, r, known.multiplicity);
      for (int k = 0; k < known.multiplicity; ++k) {
        const auto nearest = std::ranges::min_element(left, {}, [r](Complex z) { return std::abs(z - r); });
        if (std::abs(*nearest - r) > tolerance) {
          std::ostringstream out;
          out.precision(17);
          out << "root " << r << " of multiplicity " << known.multiplicity << ": nearest " << *nearest << ", tolerance "
              << tolerance;
          return out.str();
        }
        left.erase(nearest);
      }
    }
  }
  return {};
}

}  // namespace support

#include "topics/science/physics/number_triangles.h"

#include <numeric>

namespace topics::science {
namespace {

using Value = std::optional<std::int64_t>;

Value add(Value a, Value b) {
  std::int64_t r;
  if (!a || !b || __builtin_add_overflow(*a, *b, &r)) return std::nullopt;
  return r;
}

Value mul(Value a, Value b) {
  std::int64_t r;
  if (!a || !b || __builtin_mul_overflow(*a, *b, &r)) return std::nullopt;
  return r;
}

Value sub(Value a, Value b) {
  std::int64_t r;
  if (!a || !b || __builtin_sub_overflow(*a, *b, &r)) return std::nullopt;
  return r;
}

int modulo(std::int64_t x, int m) { return static_cast<int>(((x % m) + m) % m); }

/// The binomial coefficient, exact for the small arguments the Lozanitsch triangle needs.
std::int64_t binomial(int a, int b) {
  if (b < 0 || a < b) return 0;
  std::int64_t c = 1;
  for (int i = 1; i <= b; ++i) c = c * (a - i + 1) / i;
  return c;
}

/// The start column of the Fibonacci and the prime triangle: T[1], T[2], ...
std::vector<std::int64_t> startColumn(NumberTriangle kind, int rows) {
  std::vector<std::int64_t> t(rows + 2, 0);
  if (kind == NumberTriangle::Fibonacci) {
    t[1] = t[2] = 1;
    for (int k = 3; k <= rows; ++k) t[k] = t[k - 1] + t[k - 2];
  } else if (kind == NumberTriangle::Primes) {
    t[1] = 1;
    std::int64_t candidate = 2;
    for (int k = 2; k <= rows; ++k) {
      const auto prime = [](std::int64_t n) {
        for (std::int64_t d = 2; d * d <= n; ++d) {
          if (n % d == 0) return false;
        }
        return true;
      };
      while (!prime(candidate)) ++candidate;
      t[k] = candidate++;
    }
  }
  return t;
}

}  // namespace

std::vector<std::vector<TriangleEntry>> numberTriangle(NumberTriangle kind, int rows, int m, std::int64_t p,
                                                       std::int64_t q) {
  using K = NumberTriangle;
  const std::vector<std::int64_t> T = startColumn(kind, rows);
  std::vector<std::vector<TriangleEntry>> triangle;
  std::vector<Value> P(rows + 2, std::int64_t{0}), N(rows + 2, std::int64_t{0});
  std::vector<int> PR(rows + 2, 0), NR(rows + 2, 0);  // the residues
  const auto set = [&](int k, Value v, int r) {
    N[k] = v;
    NR[k] = modulo(r, m);
  };
  const auto exact = [&](int k, std::int64_t v) { set(k, v, modulo(v, m)); };
  for (int r = 1; r <= rows; ++r) {
    std::fill(N.begin(), N.end(), std::int64_t{0});
    std::fill(NR.begin(), NR.end(), 0);
    const std::int64_t R = r;
    // The first entry.
    switch (kind) {
      case K::Squares: exact(1, r == 1 ? 0 : 1); break;
      case K::Fibonacci:
      case K::Primes: exact(1, T[r]); break;
      case K::Clark: exact(1, 6 * (R - 1)); break;
      case K::Leibniz: exact(1, R); break;
      case K::Binomial: break;
      default: exact(1, 1); break;
    }
    const int from = kind == K::Binomial ? 1 : 2;
    for (int k = from; k <= r; ++k) {
      const Value a = P[k - 1], b = P[k];
      const int ra = PR[k - 1], rb = PR[k], K_ = k;
      switch (kind) {
        case K::Catalan: set(k, add(N[k - 1], b), NR[k - 1] + rb); break;
        case K::Eulerian:
          set(k, add(mul(R - k + 1, a), mul(std::int64_t{K_}, b)), (r - k + 1) % m * ra + k % m * rb);
          break;
        case K::Leibniz: {
          const Value x = mul(a, N[k - 1]), diff = sub(a, N[k - 1]);
          Value v;
          if (x && diff) {
            const std::int64_t g = std::gcd(*x, *diff < 0 ? -*diff : *diff);
            v = g == 0 ? Value{} : Value{*x / g};
          }
          N[k] = v;
          NR[k] = v ? modulo(*v, m) : 0;
          break;
        }
        case K::Powers: set(k, mul(std::int64_t{K_}, add(a, b)), k % m * ((ra + rb) % m)); break;
        case K::Stirling: set(k, add(a, mul(std::int64_t{K_}, b)), ra + k % m * rb); break;
        case K::Binomial:
          if (r == 1) {
            exact(1, 1);
          } else {
            set(k, add(mul(p, a), mul(q, b)), modulo(p, m) * ra + modulo(q, m) * rb);
          }
          break;
        case K::Lozanitsch: {
          const std::int64_t c = r % 2 == 1 && k % 2 == 0 ? binomial((r - 1) / 2 - 1, (k - 2) / 2) : 0;
          set(k, sub(add(a, b), std::int64_t{c}), ra + rb - modulo(c, m) + m);
          break;
        }
        default: set(k, add(a, b), ra + rb); break;
      }
    }
    // The last entry where the rule does not give it.
    switch (kind) {
      case K::Squares: exact(r, (R - 1) * (R - 1)); break;
      case K::Primes: exact(r, T[r]); break;
      case K::Clark: exact(r, r == 1 ? 0 : 1); break;
      case K::Leibniz: exact(r, R); break;
      case K::Lozanitsch: exact(r, 1); break;
      default: break;
    }
    std::vector<TriangleEntry> row;
    for (int k = 1; k <= r; ++k) {
      const bool knownResidue = kind != K::Leibniz || N[k].has_value();
      row.push_back({N[k], knownResidue ? std::optional(NR[k]) : std::nullopt});
    }
    triangle.push_back(std::move(row));
    P = N;
    PR = NR;
  }
  return triangle;
}

}  // namespace topics::science

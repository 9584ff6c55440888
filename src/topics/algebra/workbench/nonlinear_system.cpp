#include "topics/algebra/workbench/nonlinear_system.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "base/number_text.h"
#include "plot/mapping.h"
#include "terms/program.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::algebra {
namespace {

constexpr int kStarts = 200;
constexpr int kIterations = 150;
constexpr double kSmall = 1e-7;
/// A value beyond this counts as a failed evaluation.
constexpr double kLargest = 1e10;

constexpr ui::Color kFirst{0, 0, 255}, kSecond{255, 0, 0}, kBoth{0, 255, 0};

/// Calls `letter` for each character that is a variable letter outside a function name, `other` for the rest.
template <class Letter, class Other>
void scan(std::string_view text, Letter letter, Other other) {
  for (std::size_t i = 0; i < text.size();) {
    if (!std::isalpha(static_cast<unsigned char>(text[i]))) {
      other(text.substr(i++, 1));
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
    const std::string_view word = text.substr(i, end - i);
    if (word.size() > 1 && terms::findKeyword(platform::toUpper(word))) {
      other(word);
    } else {
      for (const char c : word)
        std::string_view(kSystemVariables).find(std::toupper(c)) != std::string_view::npos
            ? letter(static_cast<char>(std::toupper(c)))
            : other(std::string_view(&c, 1));
    }
    i = end;
  }
}

using Vector = std::array<long double, 4>;

/// The equations at a point: P, Q, R take the variables after X.
class Equations {
 public:
  explicit Equations(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) terms_.emplace_back(asTermInX(text));
  }

  int size() const { return static_cast<int>(terms_.size()); }

  /// False where an equation is undefined or too large.
  bool values(const Vector& x, Vector& f) const {
    auto& slots = terms::termspeicher;
    slots.P = static_cast<double>(x[1]);
    slots.Q = static_cast<double>(x[2]);
    slots.R = static_cast<double>(x[3]);
    for (int k = 0; k < size(); ++k) {
      const terms::TermValue v = terms_[k].evaluate(static_cast<double>(x[0]));
      if (v.status != terms::kValid || std::abs(v.value) > kLargest) return false;
      f[k] = v.value;
    }
    return true;
  }

 private:
  std::vector<terms::Term> terms_;
};

long double norm(const Vector& v, int m) {
  long double s = 0;
  for (int i = 0; i < m; ++i) s += v[i] * v[i];
  return std::sqrt(s);
}

/// Broyden's method from x; the point it reaches with a residual below 1e-7, if it does.
std::optional<Vector> broyden(const Equations& equations, Vector x) {
  const int m = equations.size();
  std::array<Vector, 4> h{};
  for (int i = 0; i < m; ++i) h[i][i] = 1;
  Vector f{}, fNew{};
  if (!equations.values(x, f)) return std::nullopt;
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    Vector s{}, y{}, hy{}, u{};
    for (int i = 0; i < m; ++i) {
      for (int j = 0; j < m; ++j) s[i] -= h[i][j] * f[j];
    }
    for (int i = 0; i < m; ++i) x[i] += s[i];
    if (!equations.values(x, fNew)) return std::nullopt;
    for (int i = 0; i < m; ++i) y[i] = fNew[i] - f[i];
    long double denominator = 0;
    for (int i = 0; i < m; ++i) {
      for (int j = 0; j < m; ++j) hy[i] += h[i][j] * y[j];
      u[i] = s[i] - hy[i];
      denominator += s[i] * hy[i];
    }
    f = fNew;
    if (denominator == 0) break;
    Vector sh{};  // sᵀ·H
    for (int j = 0; j < m; ++j) {
      for (int i = 0; i < m; ++i) sh[j] += s[i] * h[i][j];
    }
    for (int i = 0; i < m; ++i) {
      for (int j = 0; j < m; ++j) h[i][j] += u[i] * sh[j] / denominator;
    }
    if (norm(s, m) < kSmall) break;
  }
  if (norm(f, m) < kSmall) return x;
  return std::nullopt;
}

}  // namespace

std::string asTermInX(std::string_view equation) {
  std::string text;
  scan(
      equation, [&](char c) { text += c == 'X'   ? 'X'
                                      : c == 'Y' ? 'P'
                                      : c == 'U' ? 'Q'
                                                 : 'R'; },
      [&](std::string_view other) { text += other; });
  return text;
}

std::string variablesOf(std::string_view equation) {
  std::string used;
  scan(
      equation, [&](char c) { used += c; }, [](std::string_view) {});
  std::string ordered;
  for (const char c : std::string_view(kSystemVariables)) {
    if (used.find(c) != std::string::npos) ordered += c;
  }
  return ordered;
}

NonlinearResult solveNonlinearSystem(const std::vector<std::string>& equations, const SearchPoll& poll) {
  NonlinearResult result;
  if (equations.empty()) return result;
  std::string used;
  for (const std::string& equation : equations) used += variablesOf(equation);
  for (const char c : std::string_view(kSystemVariables)) {
    if (used.find(c) != std::string::npos) result.variables += c;
  }
  const int m = static_cast<int>(equations.size());
  if (static_cast<int>(result.variables.size()) != m) {
    result.lines = {"Keine Lösung bestimmbar!"};
    return result;
  }
  // The method numbers the variables used; the term language knows them as X, P, Q, R.
  std::vector<std::string> renamed;
  for (const std::string& equation : equations) {
    std::string text;
    scan(
        equation,
        [&](char c) {
          const char slot = "XPQR"[result.variables.find(c)];
          text += slot;
        },
        [&](std::string_view other) { text += other; });
    renamed.push_back(text);
  }
  const Equations system(renamed);
  const terms::TTermspeicher kept = terms::termspeicher;
  for (int k = -kStarts / 2; k < kStarts / 2; ++k) {
    if (!poll(static_cast<double>(k + kStarts / 2) / kStarts)) {
      result.stopped = true;
      break;
    }
    Vector start{};
    for (int i = 0; i < m; ++i) start[i] = k / 4.0L;
    const std::optional<Vector> solution = broyden(system, start);
    if (!solution) continue;
    std::string line;
    for (int i = 0; i < m; ++i) line += base::zahlzutext(static_cast<double>((*solution)[i]), 2, 5) + "\t";
    if (std::ranges::find(result.lines, line) == result.lines.end()) result.lines.push_back(line);
  }
  terms::termspeicher.P = kept.P;
  terms::termspeicher.Q = kept.Q;
  terms::termspeicher.R = kept.R;
  std::ranges::sort(result.lines);
  if (result.lines.empty()) result.lines = {"Keine Lösung gefunden"};
  return result;
}

bool drawSignRegions(ui::Canvas& canvas, const std::string& first, const std::string& second, bool curves,
                     const RowPoll& poll) {
  const terms::Term f(asTermInX(first)), g(asTermInX(second));
  const double keptP = terms::termspeicher.P;
  const int width = canvas.width(), height = canvas.height();
  bool finished = true;
  for (int py = height, row = 0; py > 0; py -= 2, ++row) {
    terms::termspeicher.P = -plot::bildyzuwelt(py);
    if (!curves) {
      for (int px = 0; px < width + 1; px += 2) {
        const double x = plot::bildxzuwelt(px);
        const terms::TermValue e1 = f.evaluate(x), e2 = g.evaluate(x);
        const bool firstNegative = e1.status == terms::kValid && e1.value < 0;
        const bool secondNegative = e2.status == terms::kValid && e2.value < 0;
        const bool bothAtMostZero =
            e1.status == terms::kValid && e2.status == terms::kValid && e1.value <= 0 && e2.value <= 0;
        if (bothAtMostZero) {
          canvas.setPixel(px, py, kBoth);
        } else if (firstNegative) {
          canvas.setPixel(px, py, kFirst);
        } else if (secondNegative) {
          canvas.setPixel(px, py, kSecond);
        }
      }
    } else {
      // The state of a pixel: 1 where only the first term is at most 0, 3 where only the second is, else 0.
      int before = 0, previous = 0;
      for (int px = -1; px < width + 2; ++px) {
        const double x = plot::bildxzuwelt(px);
        const terms::TermValue a = f.evaluate(x), b = g.evaluate(x);
        const bool aLow = a.status == terms::kValid && -a.value <= 0;
        const bool bLow = b.status == terms::kValid && -b.value <= 0;
        const int state = aLow && bLow ? 0 : aLow ? 1 : bLow ? 3 : 0;
        if (previous != 0 && state != before) canvas.setPixel(px - 1, py, previous == 1 ? kFirst : kSecond);
        before = previous;
        previous = state;
      }
    }
    if (row % 8 == 7 && !poll()) {
      finished = false;
      break;
    }
  }
  terms::termspeicher.P = keptP;
  return finished;
}

}  // namespace topics::algebra

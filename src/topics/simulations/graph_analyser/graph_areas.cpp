#include "topics/simulations/graph_analyser/graph_areas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "search/enclosed_integral.h"
#include "search/meeting_height.h"
#include "terms/term.h"
#include "terms/term_part.h"
#include "topics/simulations/graph_analyser/graph_view.h"

namespace topics::simulations {
namespace {

constexpr int kPieces = 50;

/// A row or column as a pixel: a negative one becomes -1, the rest is cut to its integer part and kept within
/// reach of the picture.
double pixelOf(double r, double extent) {
  if (!(r >= 0)) return -1;
  return std::trunc(std::min(r, extent + 1000));
}

double valueOr0(const terms::Term& f, double x) {
  const terms::TermValue v = f.evaluate(x);
  return v.status == terms::kValid ? v.value : 0;
}

double clampedColumn(const Ansichtsbereich& view, double x) {
  return std::clamp(view.col(x), -1000.0, view.W + 1000.0);
}

/// Whether enclosures over whole pieces of [lo, hi] bound the integral of `term`, or of its magnitude, within a tenth
/// of the last of the two decimals shown, with a value of the term at every place; a sum of the nodes beyond their
/// bounds gives way to their middle. Five nodes on each of the pieces miss a peak 10^-6 wide between them, or weigh it
/// a thousand times, and step over the poles of TAN between them. Where the term has a value at every place, `proved`
/// gets the bounds, however far apart.
bool checked(const std::string& term, bool absolute, double lo, double hi, double& sum,
             std::pair<double, double>& proved) {
  const search::IntegralBounds bounds =
      search::enclosedIntegral(term, lo, hi, {.tolerance = 1e-3, .share = 1e-9, .absolute = absolute});
  if (!bounds.throughout) return false;
  if (bounds.lower <= bounds.upper) proved = {bounds.lower, bounds.upper};
  if (!bounds.proven) return false;
  if (!(sum >= bounds.lower && sum <= bounds.upper)) sum = bounds.middle();
  return true;
}

/// Where proven bounds lie below the decimals, the closest bounds that `search::closeIntegral` finds, which tell the
/// digits of a value that is not 0: the integral 2·10^-12 of X^3+0.000000000001 over [-1, 1], which those within a
/// tenth of the decimals hold with 0, and -10^-19 of SIN(X)-(SIN(X)+0.00000000000000000001) over [0, 10], whose nodes
/// sum to 0. `sum` becomes their middle where they keep 0 out or do not hold it. False where `keepGoing` cut the
/// search short.
bool sharpened(const std::string& term, bool absolute, double lo, double hi, const std::function<bool()>& keepGoing,
               double& sum, std::pair<double, double>& proved) {
  // Half of the last of two decimals, the fewest that the window writes.
  constexpr double kBelowTheDecimals = 0.005;
  if (!(std::max(std::abs(proved.first), std::abs(proved.second)) < kBelowTheDecimals)) return true;
  bool stopped = false;
  const auto goOn = [&] { return !(stopped = stopped || (keepGoing && !keepGoing())); };
  const std::optional<search::IntegralBounds> bounds =
      search::closeIntegral(term, lo, hi, {.absolute = absolute, .keepGoing = goOn});
  if (stopped) return false;
  if (!bounds || !bounds->throughout || !(bounds->upper - bounds->lower < proved.second - proved.first)) return true;
  proved = {bounds->lower, bounds->upper};
  if (bounds->lower > 0 || bounds->upper < 0 || !(sum >= bounds->lower && sum <= bounds->upper)) sum = bounds->middle();
  return true;
}

}  // namespace

std::optional<IntegralAB> integralberechnen(std::string_view f, std::string_view g, double A, double B,
                                            const std::function<bool()>& keepGoing) {
  if (A == B) return std::nullopt;
  IntegralAB result{std::min(A, B), std::max(A, B), 0.0, 0.0};
  const terms::Term ft(f), gt(g);
  const double c1 = std::sqrt(5.0 / 12 + std::sqrt(11.0) / 12), c2 = std::sqrt(5.0 / 12 - std::sqrt(11.0) / 12);
  const double h = (result.hi - result.lo) / kPieces;
  double S = 0, T = 0;
  bool defined = true;
  for (int k = 0; k < kPieces && defined; ++k) {
    const double m = result.lo + (k + 0.5) * h;
    for (const double node : {m - h / 2 * c1, m - h / 2 * c2, m, m + h / 2 * c2, m + h / 2 * c1}) {
      const terms::TermValue a = ft.evaluate(node), b = gt.evaluate(node);
      if (!a.usable() || !b.usable()) {
        defined = false;
        break;
      }
      S += h / 5 * (a.value - b.value);
      T += h / 5 * std::abs(a.value - b.value);
    }
  }
  if (!defined || !std::isfinite(S) || !std::isfinite(T)) {
    result.integral.reset();
    result.flaeche.reset();
  } else {
    result.integral = S;
    result.flaeche = T;
    const std::string difference = terms::asPart(f) + "-" + terms::asPart(g);
    // Both are checked, so that each has its bounds.
    const bool integral = checked(difference, false, result.lo, result.hi, *result.integral, result.integralBounds);
    const bool area = checked(difference, true, result.lo, result.hi, *result.flaeche, result.flaecheBounds);
    result.proven = integral && area;
    if (result.proven) {
      result.complete =
          sharpened(difference, false, result.lo, result.hi, keepGoing, *result.integral, result.integralBounds) &&
          sharpened(difference, true, result.lo, result.hi, keepGoing, *result.flaeche, result.flaecheBounds);
    }
  }
  return result;
}

std::string integralText(const IntegralAB& result, bool area, int decimals,
                         const std::function<std::string(double)>& number, bool brief) {
  const std::optional<double>& value = area ? result.flaeche : result.integral;
  if (!value) return "-";
  const auto [least, upper] = area ? result.flaecheBounds : result.integralBounds;
  // An area is not negative, whatever the rounding of its bounds leaves below 0.
  const double lower = area && std::isfinite(least) ? std::max(least, 0.0) : least;
  if (result.proven) {
    // A value that keeps 0 out but would read 0 is the power of ten its bounds prove, or lies between two.
    if (const std::optional<std::string> tiny = search::tinyHeight({lower, upper}, decimals)) return *tiny;
    const bool belowTheDecimals = std::max(std::abs(lower), std::abs(upper)) < 0.5 * std::pow(10.0, -decimals);
    if (const auto tiny = belowTheDecimals ? search::tinyBounds({lower, upper}) : std::nullopt) {
      const auto& [low, high] = *tiny;
      return brief ? low + " … " + high : "zwischen " + low + " und " + high;
    }
    // Bounds that were cut short may hold 0 for a value that is not.
    if (result.complete || !belowTheDecimals) return number(*value);
  }
  const double scale = std::pow(10.0, decimals);
  const auto low = [&] { return number(std::floor(lower * scale) / scale); };
  const auto high = [&] { return number(std::ceil(upper * scale) / scale); };
  if (std::isfinite(lower) && std::isfinite(upper))
    return brief ? low() + " … " + high() : "zwischen " + low() + " und " + high();
  if (std::isfinite(lower)) return (brief ? "≥ " : "mindestens ") + low();
  if (std::isfinite(upper)) return (brief ? "≤ " : "höchstens ") + high();
  return "nicht gesichert";
}

void integralschraffieren(ui::Canvas& canvas, const Ansichtsbereich& view, std::string_view f, std::string_view g,
                          double A, double B) {
  const terms::Term ft(f), gt(g);
  const auto saved = canvas.save();
  canvas.pen = {ui::Color::fromBgr(Punktfarben::Schraffur)};
  const double a = std::nearbyint(clampedColumn(view, A)), b = std::nearbyint(clampedColumn(view, B));
  const auto hatch = [&](double X) {
    const double x = view.xOf(X);
    canvas.line(X, pixelOf(view.row(valueOr0(ft, x)), view.H), X, pixelOf(view.row(valueOr0(gt, x)), view.H));
  };
  // Columns outside the picture are not visited: a bound far away costs nothing.
  if (B >= A) {
    for (double X = std::min(b + 1, view.W + 2.0); !(X <= a || X < 0); X -= 2) hatch(X);
  } else {
    for (double X = std::max(b + 1, -2.0); !(X >= a || X > view.W); X += 2) hatch(X);
  }
}

void flaechezuryachse(ui::Canvas& canvas, const Ansichtsbereich& view, std::string_view f, double A, double B) {
  const terms::Term ft(f);
  const double a = std::min(A, B), b = std::max(A, B);
  const double colB = std::nearbyint(clampedColumn(view, b)), x0 = std::clamp(view.x0, -1000.0, view.W + 1000.0);
  double X = std::nearbyint(clampedColumn(view, a)) + 1;
  if (X < 0) X = -2;
  const double R = std::nearbyint(std::clamp(view.row(valueOr0(ft, view.xOf(X))), -1000.0, view.H + 1000.0));
  std::vector<ui::Vec2> points{{x0, R}, {X, R}};
  for (++X; X < colB && X <= view.W; ++X) points.push_back({X, pixelOf(view.row(valueOr0(ft, view.xOf(X))), view.H)});
  const double last = pixelOf(view.row(valueOr0(ft, view.xOf(colB))), view.H);
  points.push_back({X, last});
  points.push_back({x0, last});
  const auto saved = canvas.save();
  canvas.pen = {ui::Color::fromBgr(Punktfarben::B)};
  canvas.brush = ui::Brush(ui::Color::fromBgr(Punktfarben::B), ui::BrushStyle::BackwardDiagonal);
  canvas.polygon(points);
}

void flaechezurxachse(ui::Canvas& canvas, const Ansichtsbereich& view, std::string_view f, std::string_view h, double A,
                      double B) {
  const terms::Term ft(f), ht(h);
  const double fa = valueOr0(ft, A), fb = valueOr0(ft, B);
  const double a = std::min(fa, fb), b = std::max(fa, fb);
  const double colB = std::nearbyint(clampedColumn(view, b)), y0 = std::clamp(view.y0, -1000.0, view.H + 1000.0);
  double X = std::nearbyint(clampedColumn(view, a)) + 1;
  if (X < 0) X = -2;
  std::vector<ui::Vec2> points{{X, y0}, {X, pixelOf(view.row(valueOr0(ht, view.xOf(X))), view.H)}};
  for (++X; X < colB && X <= view.W; ++X) points.push_back({X, pixelOf(view.row(valueOr0(ht, view.xOf(X))), view.H)});
  points.push_back({X - 1, y0});
  const auto saved = canvas.save();
  canvas.pen = {ui::Color::gray(0xA0)};
  canvas.brush = ui::Brush(ui::Color::gray(0xA0), ui::BrushStyle::ForwardDiagonal);
  canvas.polygon(points);
}

}  // namespace topics::simulations

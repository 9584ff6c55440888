#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ui {
class Canvas;
}

namespace topics::simulations {

struct Ansichtsbereich;

/// The definite integral of f - g from A to B and the area between the graphs, by Chebyshev's five-point rule on
/// 50 pieces.
struct IntegralAB {
  double lo = 0, hi = 0;           ///< A and B in order
  std::optional<double> integral;  ///< none where f or g is undefined at a node
  std::optional<double> flaeche;
  /// Both are proven by enclosures over whole pieces of [A, B]; where not, they are the sums of the nodes.
  bool proven = true;
  /// What the enclosures proved of each where not: bounds, infinite where they prove nothing.
  std::pair<double, double> integralBounds{-HUGE_VAL, HUGE_VAL}, flaecheBounds{-HUGE_VAL, HUGE_VAL};
  /// The closest bounds of a value below the decimals were sought to the end; false where the frame of an animation,
  /// or the user, cut them short: a value whose bounds then hold 0 is written by them, not as 0.
  bool complete = true;
};

/// A value of `result`, the integral or the area, as `number` writes it where it is proven, and otherwise what the
/// enclosures proved of it, with its bounds rounded outwards to `decimals`: "zwischen 2,1 und 2,2", "mindestens 4",
/// "höchstens -1" or "nicht gesichert"; never a sum of the nodes alone. `brief` writes bounds as "2,1 … 2,2", "≥ 4"
/// and "≤ -1", for a label beside its box.
std::string integralText(const IntegralAB& result, bool area, int decimals,
                         const std::function<std::string(double)>& number, bool brief = false);

/// Nothing when A equals B. `keepGoing`, asked now and then while the closest bounds of a value below the decimals are
/// sought, may cut them short.
std::optional<IntegralAB> integralberechnen(std::string_view f, std::string_view g, double A, double B,
                                            const std::function<bool()>& keepGoing = {});

/// The colours by which a mouse press finds the points A and B, and that of the hatch between them.
struct Punktfarben {
  static constexpr unsigned A = 0x00FFFF;          ///< yellow, as $BBGGRR
  static constexpr unsigned B = 0x00FF00;          ///< lime
  static constexpr unsigned Schraffur = 0x00FFFE;  ///< one step from yellow, so never taken for A
};

/// Vertical lines every two pixels between the graphs of f and g, from B towards A.
void integralschraffieren(ui::Canvas& canvas, const Ansichtsbereich& view, std::string_view f, std::string_view g,
                          double A, double B);
/// The region between the graph of f over [A, B] and the y-axis, hatched in lime.
void flaechezuryachse(ui::Canvas& canvas, const Ansichtsbereich& view, std::string_view f, double A, double B);
/// The region under h over the x interval from f(A) to f(B), hatched in grey.
void flaechezurxachse(ui::Canvas& canvas, const Ansichtsbereich& view, std::string_view f, std::string_view h, double A,
                      double B);

}  // namespace topics::simulations

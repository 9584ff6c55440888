#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/canvas.h"
#include "plot/mapping.h"
#include "terms/term.h"

namespace plot {

inline constexpr int kSmallDot = 3;  ///< radii in pixels
inline constexpr int kLargeDot = 4;

/// What the commands of one picture share.
struct Context {
  explicit Context(ui::Canvas& target);

  /// Gives pen and font the colour of the command with this number, and the pen the user's width.
  void kurvenfarbe(int number);
  /// Counts a command and takes its colour.
  void nextColor() { kurvenfarbe(++k); }
  void restartColors(int number) { kurvenfarbe(k = number); }

  /// "[1]", "[2]" … if curves are numbered; otherwise empty.
  std::string nextNumber();
  /// `text` if terms are shown, after the number if curves are numbered.
  std::string numbered(const std::string& text);
  /// `text` if terms are shown; otherwise the number.
  std::string textOrNumber(const std::string& text);
  /// At the place of the current command, or so many places below.
  void caption(std::string text, int placesBelow = 0) const;

  /// A filled circle with a thin black rim, in pixel coordinates.
  void dot(ui::Vec2 center, int radius, ui::Color fill) const;

  ui::Canvas& canvas;
  int k = 0;  ///< counts commands; decides their colours and the places of their captions
  int termnummer = 1;
  bool scharmodus = false;  ///< the curves being drawn belong together and get no terms as captions
  double lower = -10000;    ///< the range of x in which graphs are drawn
  double upper = 10000;
};

/// The term's value on the current axes, which may be logarithmic.
terms::TermValue valueOnAxes(const terms::Term& term, double x);
/// Where a point of the world lies on the current axes, in pixels; not finite if a logarithmic axis lacks it.
ui::Vec2 pointOnAxes(ui::Vec2 world);

/// Replaces a name where it stands alone: "K" in "K*K1", but not in "K1".
std::string replaceName(std::string_view term, std::string_view name, std::string_view replacement);

/// Runs `draw` for P, P + step, … up to Q, but at least once, and puts P back.
void forEachFamilyMember(double step, const std::function<void()>& draw);

}  // namespace plot

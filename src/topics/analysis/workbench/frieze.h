#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace topics::analysis {

/// The seven frieze groups, in the order of the page's buttons.
enum class FriezeGroup { p1, p2, p11m, p2mm, p1m1, p2mg, p11g };
inline constexpr std::array<std::string_view, 7> kFriezeGroupNames = {"p1",   "p2",   "p11m", "p2mm",
                                                                      "p1m1", "p2mg", "p11g"};

/// A motif repeated along a strip: the copies in the order drawn, and how far the strip is moved down, handles and all.
struct Frieze {
  std::vector<std::vector<ui::Point>> copies;
  int dy = 0;
};

/// The copies of the motif that the group places at x = 0, dh, 2·dh, ... up to `width`. The spacing (dh, dv) follows
/// the motif's size, 10 pixels apart, unless it is given.
Frieze frieze(const std::vector<ui::Point>& motif, FriezeGroup group, int width,
              std::optional<ui::Point> spacing = std::nullopt);

/// The colour of copy c in a scale of 32 from yellow to blue.
ui::Color friezeColour(int c);

/// The motif as the mouse edits it: a left click beside the points adds one, a right click on a point removes it, and
/// a point grabbed follows the mouse. Positions are in the picture, which shows the motif moved down by dy.
class MotifEditor {
 public:
  static constexpr std::size_t kMostPoints = 10;
  static constexpr std::size_t kFewestPoints = 3;

  explicit MotifEditor(std::vector<ui::Point> points) : points_(std::move(points)) {}

  const std::vector<ui::Point>& points() const { return points_; }
  void mouseDown(ui::Point at, bool right, int dy);
  void mouseMove(ui::Point at, int dy);
  void mouseUp(ui::Point at, int dy);

 private:
  std::vector<ui::Point> points_;
  int selected_ = -1;
  bool dragging_ = false;
};

}  // namespace topics::analysis

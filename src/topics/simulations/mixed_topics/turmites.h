#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/ui/color.h"

namespace topics::simulations {

/// What a turmite does in one state on one colour.
struct TurmiteEntry {
  int write = 0;
  int turn = 0;  ///< 0 none, 1 right, 2 left, 3 back
  int next = 0;
};

/// A rule in the notation "22{{{1,8,1},{1,8,1}},{{1,2,1},{0,1,0}}}": states, colours, then for each state two entries
/// of colour to write, turn (8 right, 2 left, 4 back, anything else straight on) and next state.
struct TurmiteRule {
  int states = 0;
  int colours = 0;
  std::array<std::array<TurmiteEntry, 2>, 9> entries{};
};

/// The rule, or a German text that says what is wrong with it.
std::variant<TurmiteRule, std::string> parseTurmiteRule(std::string_view text);

/// The colours of the cell values 0 to 9: black, white, dark blue, red, and so on.
ui::Color turmiteColour(int colour);

/// A turmite on a grid that wraps round at its edges, starting in the middle facing down.
class Turmite {
 public:
  static constexpr std::uint8_t kUnwritten = 0xFF;  ///< a cell never written, read as colour 0

  Turmite(const TurmiteRule& rule, int width, int height);

  void step(std::int64_t count);
  std::int64_t steps() const { return steps_; }
  int width() const { return width_; }
  int height() const { return height_; }
  /// The colour of a cell, or kUnwritten.
  std::uint8_t cell(int x, int y) const { return grid_[static_cast<std::size_t>(y) * width_ + x]; }
  int x() const { return x_; }
  int y() const { return y_; }
  int direction() const { return direction_; }  ///< 0 right, 1 down, 2 left, 3 up

 private:
  TurmiteRule rule_;
  int width_;
  int height_;
  std::vector<std::uint8_t> grid_;
  int x_;
  int y_;
  int direction_ = 1;
  int state_ = 0;
  std::int64_t steps_ = 0;
};

}  // namespace topics::simulations

#include "topics/simulations/mixed_topics/turmites.h"

#include <algorithm>
#include <cctype>

namespace topics::simulations {

namespace {

int turnOf(char digit) {
  switch (digit) {
    case '8': return 1;
    case '2': return 2;
    case '4': return 3;
    default: return 0;
  }
}

}  // namespace

std::variant<TurmiteRule, std::string> parseTurmiteRule(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (c == '{' || c == '}' || c == ',' || c == ' ') continue;
    if (!std::isdigit(static_cast<unsigned char>(c)))
      return std::string("Die Regel darf nur Ziffern, Klammern und Kommas enthalten.");
    digits += c;
  }
  if (digits.size() < 2) return std::string("Die Regel beginnt mit der Zahl der Zustände und der Farben.");
  TurmiteRule rule;
  rule.states = digits[0] - '0';
  rule.colours = digits[1] - '0';
  if (rule.states < 1) return std::string("Eine Turmite braucht mindestens einen Zustand.");
  if (rule.colours < 1 || rule.colours > 2)
    return std::string("Die Regel kennt eine oder zwei Farben: die zweite Ziffer muss 1 oder 2 sein.");
  const std::string_view entries = std::string_view(digits).substr(2);
  const std::size_t needed = 6 * static_cast<std::size_t>(rule.states);
  if (entries.size() < needed)
    return "Für " + std::to_string(rule.states) + " Zustände braucht die Regel " + std::to_string(needed) +
           " Ziffern nach den ersten beiden, sie hat " + std::to_string(entries.size()) + ".";
  for (int s = 0; s < rule.states; ++s) {
    for (int c = 0; c < rule.colours; ++c) {
      const std::size_t j = 6 * s + 3 * c;
      TurmiteEntry& e = rule.entries[s][c];
      e.write = entries[j] - '0';
      if (e.write > rule.colours - 1) e.write = 0;
      e.turn = turnOf(entries[j + 1]);
      e.next = entries[j + 2] - '0';
      if (e.next > rule.states - 1) e.next = 0;
    }
  }
  return rule;
}

ui::Color turmiteColour(int colour) {
  static constexpr ui::Color kColours[] = {{0, 0, 0},     {255, 255, 255}, {0, 0, 64},    {255, 0, 0},   {0, 255, 0},
                                           {255, 0, 255}, {0, 255, 255},   {255, 255, 0}, {128, 0, 255}, {0, 128, 255}};
  return kColours[std::clamp(colour, 0, 9)];
}

Turmite::Turmite(const TurmiteRule& rule, int width, int height)
    : rule_(rule),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      grid_(static_cast<std::size_t>(width_) * height_, kUnwritten),
      x_(width_ / 2),
      y_(height_ / 2) {}

void Turmite::step(std::int64_t count) {
  static constexpr int kDx[] = {1, 0, -1, 0};
  static constexpr int kDy[] = {0, 1, 0, -1};
  static constexpr int kTurn[] = {0, 1, 3, 2};
  for (std::int64_t n = 0; n < count; ++n) {
    std::uint8_t& cell = grid_[static_cast<std::size_t>(y_) * width_ + x_];
    const int colour = cell == kUnwritten ? 0 : cell;
    const TurmiteEntry& e = rule_.entries[state_][std::min(colour, 1)];
    cell = static_cast<std::uint8_t>(e.write);
    direction_ = (direction_ + kTurn[e.turn]) % 4;
    state_ = e.next;
    x_ += kDx[direction_];
    y_ += kDy[direction_];
    if (x_ == width_) x_ = 0;
    if (x_ < 0) x_ = width_ - 1;
    if (y_ == height_) y_ = 0;
    if (y_ < 0) y_ = height_ - 1;
    ++steps_;
  }
}

}  // namespace topics::simulations

#include "topics/science/physics/square_group.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace topics::science {
namespace {

using Matrix = std::array<int, 4>;

Matrix product(const Matrix& m, const Matrix& n) {  // m · n
  return {m[0] * n[0] + m[1] * n[2], m[0] * n[1] + m[1] * n[3], m[2] * n[0] + m[3] * n[2], m[2] * n[1] + m[3] * n[3]};
}

/// The quarter turns a rotation makes, or -1 for a reflection.
int quarterTurns(char letter) {
  switch (letter) {
    case 'A': return 1;
    case 'B': return 2;
    case 'C': return 3;
    case 'I': return 0;
    default: return -1;
  }
}

}  // namespace

const std::array<SquareMotion, 8>& squareMotions() {
  // (x, y) → (y, −x) turns a point on the right to the top of the screen.
  static const std::array<SquareMotion, 8> motions{{
      {'I', "I Identische Bewegung", {1, 0, 0, 1}},
      {'A', "A Drehung um 90°", {0, 1, -1, 0}},
      {'B', "B Drehung um 180°", {-1, 0, 0, -1}},
      {'C', "C Drehung um 270°", {0, -1, 1, 0}},
      {'D', "D Spiegelung an FH", {1, 0, 0, -1}},
      {'E', "E Spiegelung an AC", {0, -1, -1, 0}},
      {'F', "F Spiegelung an EG", {-1, 0, 0, 1}},
      {'G', "G Spiegelung an BD", {0, 1, 1, 0}},
  }};
  return motions;
}

const SquareMotion& squareMotion(char letter) {
  for (const SquareMotion& motion : squareMotions()) {
    if (motion.letter == letter) return motion;
  }
  throw std::invalid_argument("no motion of the square");
}

char composeMotions(char first, char then) {
  const Matrix m = product(squareMotion(then).matrix, squareMotion(first).matrix);
  for (const SquareMotion& motion : squareMotions()) {
    if (motion.matrix == m) return motion.letter;
  }
  throw std::logic_error("the motions of the square are closed");
}

std::vector<char> subgroupMotions(std::string_view caption) {
  const std::size_t brace = caption.find('{');
  std::vector<char> letters;
  for (const SquareMotion& motion : squareMotions()) {
    if (brace == std::string_view::npos || caption.substr(brace).find(motion.letter) != std::string_view::npos) {
      letters.push_back(motion.letter);
    }
  }
  return letters;
}

ui::Vec2 movedPoint(const SquareMotion& motion, ui::Vec2 point, ui::Vec2 c, double t) {
  const double x = point.x - c.x, y = point.y - c.y;
  const auto& m = motion.matrix;
  const int turns = quarterTurns(motion.letter);
  if (turns >= 0) {
    const double angle = turns * t * std::numbers::pi / 2;  // counter-clockwise on the screen
    return {c.x + x * std::cos(angle) + y * std::sin(angle), c.y - x * std::sin(angle) + y * std::cos(angle)};
  }
  // A reflection moves each point straight across the axis to its mirror image.
  const ui::Vec2 image{c.x + m[0] * x + m[1] * y, c.y + m[2] * x + m[3] * y};
  return {point.x + t * (image.x - point.x), point.y + t * (image.y - point.y)};
}

}  // namespace topics::science

#include "puzzles/rally/rally_rings.h"

#include <algorithm>
#include <cmath>

namespace puzzles {
namespace {

/// The crossings in order, with a neighbour at each end: vertical place t[i] is horizontal place t[i − 1].
constexpr std::array<int, 6> kCrossings{18, 6, 9, 15, 18, 6};

ui::Box ballBox(int x, int y, int r) {
  return {static_cast<double>(x - r), static_cast<double>(y - r), static_cast<double>(x + r),
          static_cast<double>(y + r)};
}

/// A third of the way, truncated.
ui::Box between(const ui::Box& from, const ui::Box& to, int thirds) {
  const auto part = [&](double a, double b) { return a + std::trunc((b - a) * thirds / 3); };
  return {part(from.left, to.left), part(from.top, to.top), part(from.right, to.right), part(from.bottom, to.bottom)};
}

}  // namespace

RallyRings::RallyRings() {
  for (Track* track : {&vertical_, &horizontal_}) {
    for (int place = 1; place <= kRallyPlaces; ++place) {
      const bool yellow = place == 1 || place == 5 || place == 10 || place == 14;
      const bool blue = (place >= 2 && place <= 4) || (place >= 11 && place <= 13);
      (*track)[static_cast<std::size_t>(place - 1)] = yellow ? RallyColour::Yellow
                                                      : blue ? RallyColour::Blue
                                                             : RallyColour::Red;
    }
  }
}

void RallyRings::shift(RallyRing ring, bool clockwise) {
  Track& t = track(ring);
  if (clockwise) {
    std::rotate(t.rbegin(), t.rbegin() + 1, t.rend());
  } else {
    std::rotate(t.begin(), t.begin() + 1, t.end());
  }
}

void RallyRings::matchCrossings(RallyRing turned) {
  const Track& from = track(turned);
  Track& to = track(turned == RallyRing::Vertical ? RallyRing::Horizontal : RallyRing::Vertical);
  const int d = turned == RallyRing::Horizontal ? -1 : 1;
  for (int i = 1; i <= 4; ++i) {
    to[static_cast<std::size_t>(kCrossings[static_cast<std::size_t>(i)] - 1)] =
        from[static_cast<std::size_t>(kCrossings[static_cast<std::size_t>(i + d)] - 1)];
  }
}

void RallyRings::turn(RallyRing ring, bool clockwise, int places) {
  for (int k = 0; k < places; ++k) shift(ring, clockwise);
  matchCrossings(ring);
}

bool RallyRings::squareIsBlue() const {
  for (const Track* t : {&vertical_, &horizontal_}) {
    for (const int place : {6, 7, 8, 9, 15, 16, 17, 18}) {
      if ((*t)[static_cast<std::size_t>(place - 1)] != RallyColour::Blue) return false;
    }
  }
  return true;
}

ui::Point circlePoint(int x, int y, int radius, double angle) {
  // nearbyint rounds halves to the even neighbour.
  return {x + static_cast<int>(std::nearbyint(radius * std::cos(angle))),
          y + static_cast<int>(std::nearbyint(radius * std::sin(angle)))};
}

RallyGeometry rallyGeometry(int width, int height) {
  RallyGeometry g;
  g.cx = width / 2;
  g.cy = height / 2;
  g.u = std::max(1, std::min(width, height) / 22);
  g.r = (9 * g.u) / 10 - 1;
  const int u = g.u;
  const auto set = [&](RallyRing ring, int place, int stage, ui::Box box) {
    g.boxes[static_cast<std::size_t>(ring)][static_cast<std::size_t>(place - 1)][static_cast<std::size_t>(stage)] = box;
  };
  // The straight stretches: four places each, the crossings at their ends.
  for (int k = 0; k < 4; ++k) {
    const int step = 3 - 2 * k;  // 3, 1, -1, -3 units
    set(RallyRing::Vertical, 15 + k, 0, ballBox(g.cx - 3 * u, g.cy + step * u, g.r));
    set(RallyRing::Vertical, 6 + k, 0, ballBox(g.cx + 3 * u, g.cy - step * u, g.r));
    set(RallyRing::Horizontal, 15 + k, 0, ballBox(g.cx - step * u, g.cy - 3 * u, g.r));
    set(RallyRing::Horizontal, 6 + k, 0, ballBox(g.cx + step * u, g.cy + 3 * u, g.r));
  }
  for (const RallyCurve& curve : kRallyCurves) {
    const int x = g.cx + curve.dx * u, y = g.cy + curve.dy * u;
    for (int j = 0; j < 5; ++j) {
      for (int stage = 0; stage < 3; ++stage) {
        const double angle = curve.startAngle + j * std::numbers::pi / 4 + stage * std::numbers::pi / 12;
        const ui::Point at = circlePoint(x, y, 3 * u, angle);
        set(curve.ring, curve.firstPlace + j, stage, ballBox(at.x, at.y, g.r));
      }
    }
  }
  // Between the end of a curve or a straight place and the next place, the ball moves in a straight line.
  for (const RallyRing ring : {RallyRing::Horizontal, RallyRing::Vertical}) {
    for (const int first : {5, 14}) {
      for (int place = first; place <= first + 4; ++place) {
        const ui::Box& from = g.box(ring, place, 0);
        const ui::Box& to = g.box(ring, place % kRallyPlaces + 1, 0);
        set(ring, place, 1, between(from, to, 1));
        set(ring, place, 2, between(from, to, 2));
      }
    }
  }
  return g;
}

}  // namespace puzzles

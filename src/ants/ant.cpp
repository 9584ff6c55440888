#include "ants/ant.h"

#include <numbers>

#include "platform/ui/canvas.h"

namespace ants {
namespace {

constexpr double SenseDistance = 30;
constexpr double ContactDistance = 5;
constexpr int ContactWait = 0;
constexpr int SenseCells = 2;
constexpr double kBite = 0.001;

}  // namespace

THormiguita::THormiguita(TMap& map, Vec2 position, const Settings& settings, platform::Random& random)
    : TMapObject(map, position),
      settings_(settings),
      random_(random),
      heading_(ui::polar(1, random.real(0, 2 * std::numbers::pi))),
      pauseSteps_(random.below(200) + 10) {
  memory_.fill(position);
}

void THormiguita::face(Vec2 direction) {
  if (direction != Vec2{}) heading_ = normalized(direction);
}

void THormiguita::Step() {
  if (state_ == State::Walking) {
    TryMove();
    RandomTurn();
    Sense();
  } else if (--pauseSteps_ <= 0) {
    if (state_ == State::Eating) count_ = 0;
    state_ = State::Walking;
    waitedFor_ = nullptr;
  }
  ++best_;
  if (++count_ % 3 == 0) {
    memory_[oldest_] = position();
    oldest_ = (oldest_ + 1) % MemoryLength;
  }
}

void THormiguita::TryMove() {
  const auto next = [this] { return position() + heading_ * settings_.Speed; };
  if (map().IsFree(next())) return SetPosition(next());
  // At the margin it stays where it is and casts about ever more widely for a way on.
  for (double range = 0.1; range < 100 && !map().IsFree(next()); range += 0.1) turnAtRandom(range);
}

void THormiguita::RandomTurn() {
  turnAtRandom(settings_.TurnRange);
  if (random_.below(200) == 0) pause(State::Waiting, random_.below(50));
}

void THormiguita::Sense() {
  map().CollectNear(position(), SenseCells, [this](TMapObject& object) { object.beSensedBy(*this); });
}

void THormiguita::MeetAnt(const THormiguita& other) {
  if (other.mode_ == mode_ || &other == lastMet_ || (other.waitedFor_ && other.waitedFor_ != this)) return;
  const Vec2 way = other.position() - position();
  const double gap = std::sqrt(lengthSquared(way));
  if (gap == 0 || gap >= SenseDistance) return;

  if (gap < ContactDistance && dot(heading_, way) > 0.5 * gap) {
    pause(State::Waiting, ContactWait);
    waitedFor_ = lastMet_ = &other;
  }
  if (other.count_ < best_) {
    best_ = other.count_;
    face(other.OldestMemory() - OldestMemory());
  }
}

void THormiguita::AvoidObstacle(const TObstaculo& obstacle) {
  const Vec2 way = obstacle.position() - position();
  if (length(way) >= obstacle.radius + 3 || dot(heading_, way) <= 0) return;
  const Vec2 tangent = perpendicular(way);
  face(dot(heading_, tangent) > 0 ? tangent : -tangent);
}

void THormiguita::VisitFood(TComida& food) {
  const Vec2 way = food.position() - position();
  const bool inside = length(way) < food.radius;
  if (mode_ == Mode::Homing) {
    if (inside) count_ = 0;
    return;
  }
  if (length(way) < 1.2 * food.radius) face(way);
  if (!inside) return;
  food.radius -= kBite;
  heading_ = -heading_;
  face(OldestMemory() - position());
  arrive(State::Eating, Mode::Homing);
}

void THormiguita::VisitNest(const TCueva& nest) {
  const Vec2 way = nest.position() - position();
  const bool inside = length(way) < nest.radius;
  if (mode_ == Mode::Searching) {
    if (inside) count_ = 0;
    return;
  }
  if (length(way) < 2 * nest.radius) face(inside ? -way : way);
  if (inside) arrive(State::Waiting, Mode::Searching);
}

void THormiguita::turnAtRandom(double range) { face(rotated(heading_, range * (random_.real() - 0.5))); }

void THormiguita::pause(State state, int steps) {
  state_ = state;
  pauseSteps_ = steps;
}

void THormiguita::arrive(State pauseState, Mode nextMode) {
  pause(pauseState, random_.below(20) + 50);
  mode_ = nextMode;
  count_ = 0;
  best_ = kFarAway;
}

void THormiguita::Draw(ui::Canvas& canvas) const {
  const auto ahead = [this](int steps) { return toPoint(position() + heading_ * steps); };
  const auto drawCrumb = [&](ui::Point corner, ui::Color color) {
    for (const ui::Point offset : {ui::Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) canvas.setPixel(corner + offset, color);
  };
  const bool carrying = mode_ == Mode::Homing && state_ != State::Eating;

  for (int i = 0; i < 3; ++i) canvas.setPixel(ahead(i) + ui::Point{1, 0}, ui::kGray);
  if (carrying) drawCrumb(ahead(4) + ui::Point{1, 1}, ui::kGray);
  for (int i = 0; i < 3; ++i) canvas.setPixel(ahead(i), i == 0 ? ui::kBlack : ui::Color::gray(96));
  if (carrying) drawCrumb(ahead(4), ui::kWhite);
}

}  // namespace ants

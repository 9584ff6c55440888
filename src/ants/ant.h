#pragma once

#include <array>

#include "ants/landmarks.h"
#include "platform/random.h"

namespace ants {

/// What the user can change for all ants.
struct Settings {
  double TurnRange = 0.2;  ///< Width of each step's random turn, in radians.
  double Speed = 1;        ///< Pixels a step.
};

/// An ant. There are no scent trails: each counts the steps since it left the nest or the food, and on meeting an ant
/// that has just come from where it wants to go, it turns to where that one came from.
class THormiguita : public TMapObject {
 public:
  enum class State { Walking, Waiting, Eating };
  enum class Mode { Homing, Searching };

  THormiguita(TMap& map, Vec2 position, const Settings& settings, platform::Random& random);

  State state() const { return state_; }
  Mode mode() const { return mode_; }
  Vec2 heading() const { return heading_; }
  /// Turns to a direction of any length; the zero vector changes nothing.
  void face(Vec2 direction);

  void Step();
  void Draw(ui::Canvas& canvas) const override;
  void beSensedBy(THormiguita& ant) override { ant.MeetAnt(*this); }

  void AvoidObstacle(const TObstaculo& obstacle);
  void VisitFood(TComida& food);
  void VisitNest(const TCueva& nest);
  /// Must be called before another ant is destroyed.
  void forgetOthers() { lastMet_ = waitedFor_ = nullptr; }

 private:
  static constexpr int MemoryLength = 5;
  static constexpr long long kFarAway = 1'000'000;

  void TryMove();
  void RandomTurn();
  void Sense();
  void MeetAnt(const THormiguita& other);
  void turnAtRandom(double range);
  void pause(State state, int steps);
  void arrive(State pauseState, Mode nextMode);
  Vec2 OldestMemory() const { return memory_[oldest_]; }

  const Settings& settings_;
  platform::Random& random_;
  Vec2 heading_;
  State state_ = State::Waiting;
  Mode mode_ = Mode::Searching;
  int pauseSteps_;
  long long count_ = kFarAway;  ///< Steps since it was at the place it comes from.
  long long best_ = kFarAway;   ///< The lowest count heard from an ant of the other mode, aged by the steps since.
  std::array<Vec2, MemoryLength> memory_;  ///< A ring of every third position.
  int oldest_ = 0;
  const THormiguita* lastMet_ = nullptr;
  const THormiguita* waitedFor_ = nullptr;
};

}  // namespace ants

#pragma once

#include <array>
#include <functional>

namespace topics::recreation {

/// The three gear trains of a Pascaline and the number that it shows. The angles count the turn of each train in
/// radians, π/5 a digit, and are never reduced to one turn.
struct Pascaline {
  double einerwinkel = 0;
  double zehnerwinkel = 0;
  double hunderterwinkel = 0;
  int pascalzaehler = 0;

  /// Turns the trains by one sub-step: the units always, the tens when the count is a multiple of 10, the hundreds
  /// when it is a multiple of 100, so that a place passing from 9 to 0 carries into the next.
  void turn(double angle);
  /// The digits shown, hundreds first; a count below 0 is first raised by 1000.
  std::array<int, 3> digits();

  /// One step up: the count first, then `substeps` turns that add up to one digit, each followed by `afterEach`.
  void stepUp(int substeps, const std::function<void()>& afterEach = {});
  /// One step down: the turns first, then the count.
  void stepDown(int substeps, const std::function<void()>& afterEach = {});
};

}  // namespace topics::recreation

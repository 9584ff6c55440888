#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "puzzles/parking/parking_case.h"

namespace puzzles {

/// A generated case as it goes into the case list: cars with colour names, the target first.
struct ParkingTask {
  struct Car {
    int col = 1;
    int row = 1;
    int length = 2;
    Drive orientation = Drive::Right;
    std::string color;
  };

  std::vector<Car> cars;
  Drive exit = Drive::Right;
  int steps = 0;  ///< Cells moved by a shortest solution.

  /// The "CASE" line and one line a car.
  std::vector<std::string> lines(std::string_view title) const;
  /// The same task mirrored left to right, so that the exit lies on the left.
  ParkingTask mirrored() const;
  /// Rows and columns exchanged: a right exit moves to the bottom, a left one to the top.
  ParkingTask transposed() const;
};

/// A task with the red car leaving to the right whose shortest solution moves between `least` and `most` cells.
/// It grows a random car park, car by car, towards one whose hardest position is far enough from every solved one,
/// and takes a position of that distance. `truck` makes the red car three cells long; `leaver` puts a car before it
/// in its row that must drive out through the exit first.
std::optional<ParkingTask> generateParkingTask(platform::Random& random, int least, int most, bool truck = false,
                                               bool leaver = false);

/// One level of the case list: its cases become harder from `least` to `most` cells.
struct ParkingLevel {
  std::string_view name;
  int cases;
  int least;
  int most;
};
/// The levels of the list, the special cases last.
const std::vector<ParkingLevel>& parkingLevels();

/// The case list "parken": the levels, then cases leaving left, up and down, with a three-cell red car and with a car
/// that has to leave before it. Titles are the level's name, a hyphen and a number or a word.
std::vector<std::string> makeParkingList(std::uint64_t seed);

}  // namespace puzzles

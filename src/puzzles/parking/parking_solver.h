#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "puzzles/parking/parking_case.h"

namespace puzzles {

/// One move of one car by so many cells, written "CR2": the car's letter ("A" for car 1 … "P" for car 16), the
/// direction ("L", "R", "U", "D") and the count as one digit.
struct ParkingMove {
  int vehicle = 1;
  Drive direction = Drive::Right;
  int count = 1;

  std::string text() const;
  static std::optional<ParkingMove> parse(std::string_view text);
  ParkingMove reversed() const { return {vehicle, opposite(direction), count}; }
  friend bool operator==(const ParkingMove&, const ParkingMove&) = default;
};

/// The anchor of a car on a grid (the first of its cells, column by column), or (0, 0) if it is not there.
std::pair<int, int> findVehicle(int index, const ParkingGrid& grid);
/// Whether the car can go so many cells: every cell on the way lies on the board and is free. The case gives the
/// cars' lengths.
bool canMove(const ParkingCase& layout, const ParkingMove& move, const ParkingGrid& grid);
/// Makes the move if it can be made; a car that reaches the exit this way and may leave drives out.
bool applyMove(const ParkingCase& layout, const ParkingMove& move, ParkingGrid& grid);

/// The position as one letter a car: the letter of its column if it lies in a row, of its row if in a column, a
/// blank if it has left. Each car keeps its row or column, so that identifies the position.
std::string encodeState(const ParkingCase& layout, const ParkingGrid& grid);
/// h := 4h + (code − 64) for each character, in 32 bits that wrap around.
std::int32_t stateHash(std::string_view state);

enum class SearchEnd { Solved, NoSolution, Stopped };

struct ParkingSolution {
  SearchEnd end = SearchEnd::NoSolution;
  std::vector<std::string> moves;  ///< Move texts, the moves of one car run together.
  int positions = 0;               ///< Positions seen.
};

/// A solution with the fewest cells moved, found by a breadth-first search from the case's grid. `poll` is called
/// once for every position taken up, and stops the search when it returns false.
ParkingSolution solveParking(const ParkingCase& start, const std::function<bool()>& poll = {});

/// Joins two moves of one car in one direction that stand one move apart, where the move between allows it. The
/// cells moved stay the same; the moves become fewer.
void compactSolution(const ParkingCase& start, std::vector<std::string>& moves);

/// The cells that a list of move texts moves.
int cellsMoved(const std::vector<std::string>& moves);

}  // namespace puzzles

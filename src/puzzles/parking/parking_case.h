#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace puzzles {

/// The board of the parking puzzle has 6 × 6 cells; columns run from 1 at the left, rows from 1 at the top.
inline constexpr int kParkingSide = 6;
inline constexpr int kMaxVehicles = 16;
/// The window numbers its cases with two digits.
inline constexpr int kMaxCases = 99;

/// A direction: how a car faces, which way it moves, and the side of the exit.
enum class Drive : std::uint8_t { Left, Right, Up, Down };

/// The letter of a direction in move texts and case lists: "L", "R", "U", "D".
char sideLetter(Drive side);
Drive opposite(Drive side);
constexpr bool isHorizontal(Drive side) { return side == Drive::Left || side == Drive::Right; }

/// A car: length two or more, lying in a row (facing left or right) or in a column (facing up or down). Its anchor is
/// its leftmost or topmost cell.
struct Vehicle {
  int col = 0;
  int row = 0;
  int length = 2;
  Drive orientation = Drive::Left;
  bool visible = true;  ///< False once it has driven out through the exit.
  ui::Color color{0, 0, 255};

  bool horizontal() const { return isHorizontal(orientation); }
  /// The anchor after `cells` cells in a direction along its axis.
  void shift(Drive direction, int cells);
};

/// Who stands on each cell: 0 for none, else the number of the vehicle, 1 … 16.
struct ParkingGrid {
  std::array<std::uint8_t, kParkingSide * kParkingSide> cells{};

  static constexpr bool contains(int col, int row) {
    return col >= 1 && col <= kParkingSide && row >= 1 && row <= kParkingSide;
  }
  std::uint8_t at(int col, int row) const { return cells[index(col, row)]; }
  std::uint8_t& at(int col, int row) { return cells[index(col, row)]; }
  friend bool operator==(const ParkingGrid&, const ParkingGrid&) = default;

 private:
  static constexpr std::size_t index(int col, int row) {
    return static_cast<std::size_t>((col - 1) * kParkingSide + row - 1);
  }
};

/// The pixel geometry of a square board: cells of `cellSize`, of which `gap` pixels stay free between cars.
struct BoardGeometry {
  int cellSize = 1;
  int gap = 0;
  int thickness = 1;  ///< The width of a car across its axis.
  int offsetX = 1;
  int offsetY = 1;

  static BoardGeometry forSide(int side);
  /// Where a car of that anchor and length stands.
  ui::Rect vehicleRect(const Vehicle& vehicle) const;
  /// The square of an empty cell.
  ui::Rect cellRect(int col, int row) const;
};

/// One puzzle: its vehicles, the target car and where it leaves the board.
class ParkingCase {
 public:
  std::string title;
  int target = 0;  ///< The number of the car that must reach the exit; 0 if the case names none.
  Drive exitSide = Drive::Right;
  int exitCol = 0;  ///< The anchor that the target car must reach.
  int exitRow = 0;
  bool solved = false;
  ParkingGrid grid;

  int vehicleCount() const { return static_cast<int>(vehicles_.size()); }
  Vehicle& vehicle(int index) { return vehicles_.at(static_cast<std::size_t>(index - 1)); }
  const Vehicle& vehicle(int index) const { return vehicles_.at(static_cast<std::size_t>(index - 1)); }
  /// False when the case already has 16 vehicles.
  bool addVehicle(const Vehicle& vehicle);

  /// Writes the vehicle into the grid at its anchor. Fails, changing nothing, for an invisible vehicle, one that
  /// leaves the board or one that covers another; with `testSolved`, the target at the exit anchor solves the case.
  bool placeVehicle(int index, bool testSolved);
  void removeVehicle(int index);
  /// Empties the grid; the case is no longer solved.
  void clearBoard();
  /// Empties the grid and places every vehicle again, false if one does not fit.
  bool placeAll();
  /// Computes the exit anchor from the target's place, length and the exit side.
  void setExit(Drive side);

  /// Whether another car than the target, with that anchor, drives out through the exit: one that faces the exit
  /// and whose front reaches the edge in the exit's row or column.
  bool leavesAt(int index, int col, int row) const;

 private:
  std::vector<Vehicle> vehicles_;
};

/// A colour name of the case lists ("RED", "LTBLUE", …, any letter case); maroon for a name it does not know.
ui::Color vehicleColor(std::string_view name);

/// The valid cases of a case list, in order: "CASE" lines start a case and name its title, each further line is a
/// vehicle "column, row, direction, length, colour[, exit side]". A case with a bad line is left out; lines beyond
/// the 16th vehicle and before the first case are ignored, as are empty lines and those starting with ";".
std::vector<ParkingCase> loadCases(const std::vector<std::string>& lines);

}  // namespace puzzles

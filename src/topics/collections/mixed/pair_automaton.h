#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/random.h"

namespace topics::collections {

/// A row of two-state cells; cell 0 is never shown, cells 1 to n are, and the pairing reaches a few cells beyond.
using CellRow = std::vector<std::uint8_t>;

/// The start rows, in the order of their radio buttons.
enum class StartRow { Random, OneLeft, OneMiddle, TwoLeft, TwoMiddle };

/// The cells shown across a picture of the given width, 8 pixels each.
int automatonCells(int width);

/// The start row of n shown cells. For `Random` a random count below n of random cells is set (a cell may be hit
/// twice).
CellRow startRow(StartRow kind, int n, platform::Random& random);

/// The generation after `row`, which is generation g - 1: each pair of cells (o + k, o + k + 1) for k = 1, 3, 5 ... up
/// to n + 4 becomes the pair that the rule gives for it, o being 0 for odd g and 1 for even g. The eight bits of the
/// rule, from the highest, are the new pairs of the old pairs 11, 10, 01 and 00; every other cell becomes 0.
CellRow nextGeneration(const CellRow& row, int rule, int g, int n);

/// The rule number as eight binary digits, the highest first: 210 is "11010010".
std::string bitText(int number);

/// The rule bit that a click at (x, y) on the rule diagram shows, or -1 where it hits no result cell.
int ruleBitAt(int x, int y);

}  // namespace topics::collections

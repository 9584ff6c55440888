#include "topics/collections/mixed/pair_automaton.h"

namespace topics::collections {
namespace {

/// Beyond the n shown cells the pairing reaches up to cell n + 7.
constexpr int kMargin = 8;

int bit(int number, int index) { return (number >> index) & 1; }

}  // namespace

int automatonCells(int width) { return std::max(1, width / 8 + 1); }

CellRow startRow(StartRow kind, int n, platform::Random& random) {
  CellRow row(n + kMargin, 0);
  const int m = std::max(1, n / 2);
  switch (kind) {
    case StartRow::OneMiddle: row[m] = 1; break;
    case StartRow::OneLeft: row[1] = 1; break;
    case StartRow::Random:
      for (int c = random.below(n); c > 0; --c) row[1 + random.below(n)] = 1;
      break;
    case StartRow::TwoMiddle: row[m] = row[m + 1] = 1; break;
    case StartRow::TwoLeft: row[2] = row[3] = 1; break;
  }
  return row;
}

CellRow nextGeneration(const CellRow& row, int rule, int g, int n) {
  CellRow next(row.size(), 0);
  const int o = g % 2 == 1 ? 0 : 1;
  for (int k = 1; k <= n + 4; k += 2) {
    const int pair = 2 * row[o + k] + row[o + k + 1];
    next[o + k] = static_cast<std::uint8_t>(bit(rule, 2 * pair + 1));
    next[o + k + 1] = static_cast<std::uint8_t>(bit(rule, 2 * pair));
  }
  return next;
}

std::string bitText(int number) {
  std::string text;
  for (int i = 7; i >= 0; --i) text += bit(number, i) ? '1' : '0';
  return text;
}

int ruleBitAt(int x, int y) {
  if (y <= 51 || y >= 71) return -1;
  for (int p = 0; p < 4; ++p) {
    if (x > 60 * p + 3 && x < 60 * p + 21) return 7 - 2 * p;
    if (x > 60 * p + 23 && x < 60 * p + 42) return 6 - 2 * p;
  }
  return -1;
}

}  // namespace topics::collections

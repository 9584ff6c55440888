#include "puzzles/pyramid/number_pyramid.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/checked.h"
#include "platform/error.h"

namespace puzzles {
namespace {

constexpr long long kTopLimit = 10000;  // the three top cells stay below this, so that they fit their fields
constexpr int kPatterns = 1 << NumberPyramid::kCells;

/// Two known cells of a triangle give the third; true if something became known.
bool completeTriangle(std::array<bool, NumberPyramid::kCells>& known, int top) {
  const auto [left, right] = cellsBelow(top);
  const int count = known[top] + known[left] + known[right];
  if (count != 2) return false;
  known[top] = known[left] = known[right] = true;
  return true;
}

std::array<bool, NumberPyramid::kCells> givenPattern(platform::Random& random) {
  std::array<bool, NumberPyramid::kCells> given{};
  int pattern = random.below(1780000);
  for (int tries = 0; tries < kPatterns; ++tries) {
    pattern = (pattern + 1) % kPatterns;
    for (int cell = 0; cell < NumberPyramid::kCells; ++cell) given[cell] = (pattern >> cell & 1) != 0;
    if (determinesAll(given)) return given;
  }
  throw std::logic_error("no pattern of given cells");  // cannot happen: the bottom row alone determines all
}

void chooseNumbers(NumberPyramid& task, PyramidKind kind, platform::Random& random) {
  task.operators.fill(kind == PyramidKind::Differences ? PyramidOperator::Minus : PyramidOperator::Plus);
  if (kind == PyramidKind::Mixed) {
    for (int i = 0; i < 4; ++i) task.operators[random.below(NumberPyramid::kUpperCells)] = PyramidOperator::Minus;
    for (int i = 0; i < 2; ++i) task.operators[random.below(NumberPyramid::kUpperCells)] = PyramidOperator::Times;
  }
  const auto [low, high] = kind == PyramidKind::IntegerSums ? std::pair(-20, 19)
                           : kind == PyramidKind::Mixed     ? std::pair(1, 12)
                                                            : std::pair(0, 19);
  for (int cell = NumberPyramid::kUpperCells; cell < NumberPyramid::kCells; ++cell) {
    task.values[cell] = random.between(low, high);
  }
  for (int cell = NumberPyramid::kUpperCells - 1; cell >= 0; --cell) {
    const auto [left, right] = cellsBelow(cell);
    task.values[cell] = applyOperator(task.operators[cell], task.values[left], task.values[right]);
  }
}

PyramidEntries givenEntries(const NumberPyramid& task) {
  PyramidEntries entries;
  for (int cell = 0; cell < NumberPyramid::kCells; ++cell) {
    if (task.given[cell]) entries[cell] = task.values[cell];
  }
  return entries;
}

/// The one value that the unknown cell of a triangle can take, if there is one.
std::optional<long long> missing(PyramidOperator op, std::optional<long long> top, std::optional<long long> left,
                                 std::optional<long long> right) {
  if (left && right) return applyOperator(op, *left, *right);
  if (!top) return std::nullopt;
  const long long known = left ? *left : *right;
  switch (op) {
    case PyramidOperator::Plus: return *top - known;
    case PyramidOperator::Minus: return left ? known - *top : *top + known;
    case PyramidOperator::Times:
      if (known == 0 || *top % known != 0) return std::nullopt;
      return *top / known;
  }
  return std::nullopt;
}

}  // namespace

int pyramidRow(int cell) {
  int row = 0;
  while ((row + 1) * (row + 2) / 2 <= cell) ++row;
  return row;
}

int pyramidColumn(int cell) {
  const int row = pyramidRow(cell);
  return cell - row * (row + 1) / 2;
}

std::pair<int, int> cellsBelow(int cell) {
  const int below = cell + pyramidRow(cell) + 1;
  return {below, below + 1};
}

long long applyOperator(PyramidOperator op, long long left, long long right) {
  switch (op) {
    case PyramidOperator::Plus: return platform::add(left, right);
    case PyramidOperator::Minus: return platform::subtract(left, right);
    case PyramidOperator::Times: return platform::multiply(left, right);
  }
  return 0;
}

std::string operatorText(PyramidOperator op) {
  switch (op) {
    case PyramidOperator::Plus: return "+";
    case PyramidOperator::Minus: return "−";
    case PyramidOperator::Times: return "·";
  }
  return {};
}

bool determinesAll(const std::array<bool, NumberPyramid::kCells>& given) {
  for (int top = 0; top < NumberPyramid::kUpperCells; ++top) {
    const auto [left, right] = cellsBelow(top);
    if (given[top] && given[left] && given[right]) return false;
  }
  std::array<bool, NumberPyramid::kCells> known = given;
  for (bool changed = true; changed;) {
    changed = false;
    for (int top = 0; top < NumberPyramid::kUpperCells; ++top) changed |= completeTriangle(known, top);
  }
  for (const bool cell : known) {
    if (!cell) return false;
  }
  return true;
}

PyramidEntries deduce(const NumberPyramid& task, PyramidEntries known) {
  for (bool changed = true; changed;) {
    changed = false;
    for (int top = 0; top < NumberPyramid::kUpperCells; ++top) {
      const auto [left, right] = cellsBelow(top);
      const int count = known[top].has_value() + known[left].has_value() + known[right].has_value();
      if (count != 2) continue;
      const auto value = missing(task.operators[top], known[top], known[left], known[right]);
      if (!value) continue;
      (known[top] ? known[left] ? known[right] : known[left] : known[top]) = *value;
      changed = true;
    }
  }
  return known;
}

bool fillsByTheRules(const NumberPyramid& task, const PyramidEntries& entries) {
  for (int cell = 0; cell < NumberPyramid::kCells; ++cell) {
    if (!entries[cell] || (task.given[cell] && *entries[cell] != task.values[cell])) return false;
  }
  try {
    for (int top = 0; top < NumberPyramid::kUpperCells; ++top) {
      const auto [left, right] = cellsBelow(top);
      if (*entries[top] != applyOperator(task.operators[top], *entries[left], *entries[right])) return false;
    }
  } catch (const platform::MathError&) {
    return false;  // typed numbers so large that they overflow, which 2^32 · 2^32 = 0 would hide, are no answer
  }
  return true;
}

NumberPyramid makePyramid(PyramidKind kind, platform::Random& random) {
  NumberPyramid task;
  task.given = givenPattern(random);
  // Numbers are drawn again until the top fits and every cell follows in one way: beside a zero factor it would not.
  for (;;) {
    chooseNumbers(task, kind, random);
    const bool small = std::llabs(task.values[0]) < kTopLimit && std::llabs(task.values[1]) < kTopLimit &&
                       std::llabs(task.values[2]) < kTopLimit;
    if (!small) continue;
    const PyramidEntries all = deduce(task, givenEntries(task));
    bool unique = true;
    for (const auto& cell : all) unique &= cell.has_value();
    if (unique) return task;
  }
}

}  // namespace puzzles

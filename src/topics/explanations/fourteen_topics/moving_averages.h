#pragma once

#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/field_rule.h"
#include "platform/ui/geometry.h"

namespace topics::explanations {

inline constexpr int kMaxPairs = 200;

/// The moving averages of width k of pairs sorted by x: the mean point of each k consecutive pairs; none for k > n.
std::vector<ui::Vec2> mittelwertkurve(const std::vector<ui::Vec2>& pairs, int k);

/// The pairs sorted by x, those of equal x in their order.
std::vector<ui::Vec2> sortedByX(std::vector<ui::Vec2> pairs);

/// The lines of a pair file: x, a tab and y, with a decimal point and up to six decimals.
platform::Lines pairFileLines(const std::vector<ui::Vec2>& pairs);
/// The pairs of a file, at most 200: two numbers at the start of each line, separated by blanks or a tab, the rest of
/// the line ignored; empty lines are skipped. Throws a `platform::Error` for a line that holds no pair or a number
/// outside `rule`, or a pair beyond the 200, before anything is used.
std::vector<ui::Vec2> readPairFile(const platform::Lines& lines, const ui::FieldRule& rule);

/// 100 to 199 pairs of a sine with a random amplitude at each x: x in [-7, 7), y = a sin x, a in [2, 5).
std::vector<ui::Vec2> noisySine(platform::Random& random);

}  // namespace topics::explanations

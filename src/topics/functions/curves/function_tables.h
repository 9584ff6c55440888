#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace topics::functions {

/// The five x values of the columns.
using Columns = std::array<double, 5>;

/// The rows of a table at y = from, from + step, … while y ≤ to: y, then the value at each x. A real term reads y as
/// the parameter P; a point where it is undefined reads "unbestimmt". Throws a `platform::Error` for a table of more
/// than `kLargestTable` rows.
std::vector<std::string> realFunctionTable(const std::string& term, const Columns& xs, double from, double to,
                                           double step);
/// The same for a complex term at x + yi, each value written as a + bi.
std::vector<std::string> complexFunctionTable(const std::string& term, const Columns& xs, double from, double to,
                                              double step);

/// The rows y = from, from + step, … while y ≤ to, each y followed by `cellsAt`(y); a step ≤ 0 is 0.01.
std::vector<std::string> valueTableRows(double from, double to, double step,
                                        const std::function<std::string(double y)>& cellsAt);

/// The term with Y turned into "(P)" where Y stands alone, so that y can be handed over as the parameter P.
std::string withYAsP(const std::string& term);

}  // namespace topics::functions

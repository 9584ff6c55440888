#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace topics::analysis {

/// A table of the function's value, derivatives and antiderivative from `from` to `to`.
struct ValueTableRequest {
  std::string term;
  double from = -5;
  double to = 5;
  double step = 0.5;  ///< 0 or less gives 0.5
};

/// The most rows that a table may have; a finer step is refused.
inline constexpr int kMaximumRows = 20000;

/// The column names above the rows, with tabs between them.
std::string valueTableHeader();

/// The rows for x = from, from + step, … while x ≤ to: x, f(x), f'(x), f"(x), F(x), the slope angle and the polar
/// coordinates of the point, with tabs before the cells. A row where f is undefined ends with "nicht def.".
/// Throws `platform::Error` for a term that refers to F1, or for a table of more than `kMaximumRows` rows.
platform::Lines valueTable(const ValueTableRequest& request);

}  // namespace topics::analysis

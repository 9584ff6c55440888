#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topics::collections {

/// A record of the user's curve library "mkurv.c00": three lines, name, kind and term. Polar curves have the kind
/// "Polar" and a term in W (the angle) and P.
struct LibraryRecord {
  std::string name, kind, term;
};
/// The complete records of the lines; an incomplete one at the end is left out.
std::vector<LibraryRecord> libraryRecords(const std::vector<std::string>& lines);
/// The user's library, or the one that comes with the program where the user has none or it is damaged.
std::vector<LibraryRecord> curveLibrary();
/// The names of the polar curves.
std::vector<std::string> polarCurveNames(const std::vector<LibraryRecord>& records);
/// The term of the last record of that name, whatever its kind.
std::optional<std::string> lastTermNamed(const std::vector<LibraryRecord>& records, std::string_view name);

/// The term with the angle W as the evaluator's X; names that only contain a W, such as WURZEL or SINW, stay.
std::string polarTermInX(std::string_view term);

/// The whole degrees from which a curve is drawn: from round(a) to round(b), half a turn from a where b lies below it.
struct DegreeRange {
  int first = 0, last = 0;
};
/// The most degrees a curve runs through: ten turns, which no curve of the library needs and which draw in a frame.
inline constexpr double kWidestPolarRange = 3600;
inline constexpr char kPolarRangeTooWide[] = "Der Winkelbereich ist zu groß (höchstens 3600°).";
/// Nothing where a or b is not finite or the range is wider than `kWidestPolarRange`.
std::optional<DegreeRange> degreeRange(double a, double b);

/// The parameter of the simulation: P moves by the step, up or down, and turns at -10 and 10.
inline bool polarAufwaerts = true;
double nextPolarParameter(double p, double step, bool& upward);

}  // namespace topics::collections

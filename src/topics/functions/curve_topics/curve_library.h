#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.h"
#include "topics/functions/curves/curve_table.h"

namespace topics::functions {

/// The user's curve library "mkurv.c00", or the one the program comes with where the user has none or it is damaged.
std::vector<LibraryCurve> curveLibrary();
/// The last entry of that name, as a walk through the whole file finds it; null if there is none.
const LibraryCurve* lastCurveNamed(const std::vector<LibraryCurve>& curves, std::string_view name);
/// The index of the entry whose terms are those of `shown`, or -1, so that a list of the library opens on the curve
/// that the fields show and on none where they show another.
int indexOfCurve(const std::vector<LibraryCurve>& curves, const PlaneCurve& shown);
/// Whether a curve is drawn from `from` to `to`: both finite and at most 1000 apart, which is far more than a curve of
/// the library needs; a wider range would take the plot minutes.
bool drawableRange(double from, double to);
/// What the picture says in place of a curve whose range is not drawable.
inline constexpr char kRangeTooWide[] = "Der Parameterbereich ist zu groß (höchstens 1000).";

/// The point of the curve at the parameter t (K or W), with P as the parser holds it; nothing where it is undefined.
std::optional<ui::Vec2> curvePoint(const PlaneCurve& curve, double t);

}  // namespace topics::functions

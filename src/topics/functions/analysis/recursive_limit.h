#pragma once

#include <string_view>

#include "search/limits.h"

namespace topics::functions {

struct SequenceStart;

/// The limit of a recursive sequence, proven from enclosures of the exact members and of the map that gives each
/// member from those before it; `Undecided` wherever no proof is found:
/// - a value where the members enter an interval that the map sends into itself with a slope below 1 in magnitude
///   over all of it: the limit is the one fixed point there, narrowed by applying the map to the interval until it
///   proves every decimal shown;
/// - +∞ (−∞) where a member lies in [m, ∞) (in (−∞, m]) and the map adds at least a constant c > 0 (subtracts it)
///   at m and, by the sign of its slope less 1, at every place beyond;
/// - a value or `None` where the members, exact as they are, come back to ones before them: constant or repeating
///   distinct values for ever. This alone decides a term that names A(K-2), from pairs of exact members.
/// A term that also names K changes its map from member to member, and none of this holds for it.
search::Limit recursiveSequenceLimit(std::string_view term, const SequenceStart& start);

}  // namespace topics::functions

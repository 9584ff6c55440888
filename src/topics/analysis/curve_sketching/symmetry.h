#pragma once

#include <functional>
#include <string>
#include <vector>

namespace topics::analysis {

/// "gerade", "ungerade" or "nicht symmetrisch" for f as typed, and ", periodisch" where it repeats after 60π, each
/// decided for every x from -10 to 10: where neither the rules of the term's parts nor the search of the difference
/// prove the one or the other, "Symmetrie nicht entschieden" and ", Periode nicht entschieden". Either holds only where
/// f(−x), or f(x + 60π), has a value exactly where f(x) has one. The `witnesses` are
/// places where f, f' or f'' vanish, which the differences are tested at first; `keepGoing` may stop the searches.
std::string symmetryOf(const std::string& f, const std::vector<double>& witnesses,
                       const std::function<bool()>& keepGoing = {});

}  // namespace topics::analysis

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace topics::analysis {

/// The answer of `stammfunktionsuchen` when some summand matches no pattern.
inline constexpr std::string_view kNotFound = "Noch nicht bestimmbar";

/// A pair of the user's own library: a term exactly as typed and its antiderivative.
struct OwnAntiderivative {
  std::string term;
  std::string antiderivative;
};

/// What the user's library `minte.c00` may hold: pairs of terms as typed.
inline constexpr platform::FileLimits kOwnLibraryLimits{.bytes = 16 << 20, .lines = 20000, .lineLength = 1 << 16};
/// Why the lines are no library of pairs, as a sentence; empty if they are one.
std::string ownLibraryFlaw(const std::vector<std::string>& lines);

/// The pairs of the user's library `minte.c00`; none if the file is missing, and none with a message if it is damaged.
std::vector<OwnAntiderivative> ownAntiderivatives();

/// An antiderivative of a term by table lookup: first the whole term in the user's library, then summand by summand
/// in the user's library and in the table of standard integrals "inte0", whose numbers are wildcards. The answer is
/// tidied by the rules of "wverein"; it is `kNotFound` as soon as one summand matches nothing.
std::string stammfunktionsuchen(std::string_view term, const std::vector<OwnAntiderivative>& own);
std::string stammfunktionsuchen(std::string_view term);

/// The table of standard integrals as it is written in "inte0": pairs of pattern and answer in which #1 to #21 are the
/// numbers of a summand in order and [ ] encloses what the answer computes from them.
std::vector<OwnAntiderivative> standardIntegrals();

}  // namespace topics::analysis

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/checked.h"
#include "platform/text.h"
#include "search/limits.h"
#include "terms/term.h"

/// Number sequences given by a term in K, explicitly (1/K) or recursively from their predecessors A(K-1) and A(K-2):
/// members, limits, partial sums and tables of members with running sums.
namespace topics::functions {

/// How far back a term reaches: 2 when it names A(K-2), else 1 when it names A(K-1), else 0 for an explicit term.
int recursionDepth(std::string_view term);

/// The term as the parser reads it: A(K-1) as (R), A(K-2) as (Q), and the index K as X.
std::string evaluatedSequenceTerm(std::string_view term);

/// Whether a term that is not empty cannot be read.
bool isMalformedSequenceTerm(std::string_view term);

/// Where a sequence begins. A recursive sequence of depth 2 has the members A(k0) = a2 and A(k0 + 1) = a1 before its
/// term takes over; one of depth 1 has A(k0) = a1.
struct SequenceStart {
  double a1 = 0;  ///< the start value A(K-1)
  double a2 = 0;  ///< the start value A(K-2)
  std::int64_t k0 = 1;
};

/// The members of a sequence one after the other, from its first index on. A recursive term reads its predecessors
/// from the parameters R and Q, which each member sets before it is evaluated. Members may grow to the range of the
/// arithmetic (2^K, Fibonacci numbers); one beyond it has the status `kClamped`.
class SequenceMembers {
 public:
  SequenceMembers(std::string_view term, const SequenceStart& start);

  int depth() const { return depth_; }
  /// The index of the next member.
  std::int64_t index() const { return k_; }
  terms::TermValue next();

 private:
  terms::Term term_;
  int depth_;
  std::int64_t k_;
  int startValuesLeft_;
  double r_, q_;  ///< the last two members
};

/// Where the members go, and none for an empty term. An explicit sequence is judged from its term as
/// `search::limitAtInfinity` judges it at whole places, `Undefined` where it has no members far out; a recursive one
/// as `recursiveSequenceLimit` proves it, and "nicht entschieden" where it proves nothing.
search::Limit sequenceLimit(std::string_view term, const SequenceStart& start);

/// Asked now and then during a long run with the share done so far, from 0 to 1; false stops the run.
using Progress = std::function<bool(double done)>;

struct PartialSum {
  /// In extended precision, which keeps the decimals shown of a sum up to 10^15.
  extended value = 0;
  bool complete = true;        ///< false when it was stopped
  bool tooLarge = false;       ///< a member or the sum left the range of the arithmetic; `value` is then meaningless
  bool withoutValues = false;  ///< no member of the range has a value, as for SQRT(0-K): there is no sum
};

/// The sum of the members with the indexes `from` to `to`, summed exactly and rounded once. A member without a value
/// adds nothing, as in the table; where none has one, there is no sum. One too large for the arithmetic ends the sum
/// as too large.
PartialSum partialSum(std::string_view term, const SequenceStart& start, std::int64_t from, std::int64_t to,
                      const Progress& progress);

/// Lines of the table of members: the index right-aligned in three places, a tab, the member and its running sum with
/// `decimals` decimals, or "unbestimmt". A recursive sequence lists from its first computed member, its running sum
/// starting with the start values. The first line is always written, the others up to the index `last` while the sum
/// stays within ±10^10, ten thousand lines at most. A stopped run keeps its lines.
platform::Lines memberTable(std::string_view term, const SequenceStart& start, std::int64_t last, int decimals,
                            const Progress& progress);

/// A sum or member as the sequence pages show it: as `zahlzutext` writes it, and from 10^15 on, where the decimals
/// mean nothing, with up to ten significant digits and a power of ten: "1,2676506·10^30".
std::string sequenceNumberText(double value, int width, int decimals);

/// A sum as `sequenceNumberText` writes it, with the decimals its extended precision holds below 10^15, where those of
/// its double are lost from about 10^11 on: "10000000000005,1873".
std::string sumText(extended value, int width, int decimals);

/// The text of a partial sum: its value, "zu groß" or, when it was stopped, nothing.
std::string partialSumText(const PartialSum& sum, int decimals);

}  // namespace topics::functions

#include "search/clusters.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "search/enclosed_search.h"

namespace search::detail {

void Clusters::judge() {
  if (clustered_.empty()) return;
  std::vector<Stretch> runs;
  for (const Interval& i : clustered_) runs.push_back({i.lo, i.hi});
  runs = merged(runs, 0);
  // Pieces of one cluster lie apart where some of its intervals were decided after all.
  std::vector<Stretch> joined;
  for (const Stretch& r : runs) {
    if (!joined.empty() && r.from - joined.back().to <= 4 * in_.clusterAt(r.from, r.to)) {
      joined.back().to = std::max(joined.back().to, r.to);
    } else {
      joined.push_back(r);
    }
  }
  runs = joined;
  // Joining a stretch may bring the next one within reach.
  for (bool joined = true; joined;) {
    joined = false;
    std::vector<Stretch> apart;
    for (const Stretch& u : written_.undecided) {
      const auto beside = std::find_if(runs.begin(), runs.end(), [&](const Stretch& r) {
        const double reach = 4 * in_.clusterAt(r.from, r.to);
        return u.from <= r.to + reach && u.to >= r.from - reach;
      });
      if (beside == runs.end()) {
        apart.push_back(u);
        continue;
      }
      beside->from = std::min(beside->from, u.from);
      beside->to = std::max(beside->to, u.to);
      joined = true;
    }
    written_.undecided = apart;
  }
  for (const Stretch& r : merged(runs, 0)) {
    if (!withinBudget([&] { judgeCluster({r.from, r.to}); })) written_.undecided.push_back(r);
  }
}

/// A stretch of a cluster: poles where f grows beyond every bound inside, a removable gap where the values at its
/// ends have one sign and f has no value at one of its simplest places; else it stays undecided.
void Clusters::judgeCluster(const Interval& run) {
  const Enclosure lo = in_.enclose(0, run.lo, run.lo), hi = in_.enclose(0, run.hi, run.hi);
  if (lo.defined != Defined::Everywhere || hi.defined != Defined::Everywhere) {
    // A border of the domain or a pole has crowded the cluster: its intervals are split as everywhere else.
    stages_.split(run);
    return;
  }
  // A crowd where f is regular throughout is no gap, but places that the usual precision and four derivatives do
  // not decide, as about the 9-fold root of SIN(3*X)^9: its intervals are split down to where the higher ones do.
  if (in_.enclose(0, run.lo, run.hi).regular()) {
    stages_.split(run);
    return;
  }
  const double vl = valueOf(lo), vh = valueOf(hi);
  const bool change = signOf(vl) * signOf(vh) < 0;
  std::vector<Interval> poles;
  if (!vanishing_) {
    if (const std::optional<Interval> rest = stages_.polesIn(run, poles, in_.leastSizeLog2At(run.lo, run.hi)))
      written_.undecided.push_back({rest->lo, rest->hi});
  }
  if (!poles.empty()) return betweenPoles(run, poles, change && vl < 0);
  const std::optional<double> hole = steps_.simplestUndefinedPlace(run);
  if (hole && vanishing_) return stages_.addHole(*hole);
  if (hole && besideAGap(run, *hole)) return;
  // Where f is 0 wherever it has a value, the run is decided only where f has values throughout: that of
  // 1/(X-1/3)-1/(X-1/3) holds 1/3, which is no double, and f has none there. Its pieces are searched for the place.
  if (vanishing_ && !in_.pureValuesThroughout(run.lo, run.hi)) return stages_.split(run);
  // Balls crowd about a whole number that the argument of an INT or FRAC touches, as cos x at 0 in
  // FRAC(COS(X))-0.5: no root where f keeps 0 out whichever side of it the argument lies on. Where f has the other
  // sign at the run's other end, a step jumps across 0 there, which is a place too, as FRAC(X^3+1)-0.5 at 0: its
  // intervals are split as everywhere else.
  const bool across = in_.signAt(0, run.lo) * in_.signAt(0, run.hi) < 0;
  if (!vanishing_ && steps_.clearWhateverAWholeStepReads(run)) {
    if (across) stages_.split(run);
    return;
  }
  if (!vanishing_) written_.undecided.push_back({run.lo, run.hi});
}

/// Whether the run holds a removable gap at the hole: the enclosures prove on each side a stretch beside it without
/// roots. What lies beyond those stretches is split as everywhere else: the cells beside the gap of X/X at 0 in
/// X^3-X/X-COS(463842.6706*X-1.4044)^5 are crowded by the pairs of roots at the troughs of the cosine, 1.35·10^-5
/// apart, which no place chosen about the gap tells.
bool Clusters::besideAGap(const Interval& run, double hole) {
  const double below = in_.withoutRootsTowards(run.lo, hole), above = in_.withoutRootsTowards(run.hi, hole);
  if (below == hole || above == hole) return false;
  stages_.addHole(hole);
  if (run.lo < below) stages_.split({run.lo, below});
  if (above < run.hi) stages_.split({above, run.hi});
  return true;
}

/// The poles found in a cluster, and the pieces between them split as everywhere else: a cluster may hold more than
/// one place, as the poles and roots of TAN(X)-X far out, and what lies between its poles is not decided by them.
void Clusters::betweenPoles(const Interval& run, const std::vector<Interval>& poles, bool rising) {
  double from = run.lo;
  for (const Interval& p : poles) {
    const bool change = in_.signAt(0, p.lo) * in_.signAt(0, p.hi) < 0;
    written_.found.push_back(poleIn(p, change, change && (poles.size() == 1 ? rising : in_.signAt(0, p.lo) < 0)));
    if (from < p.lo) stages_.split({from, p.lo});
    from = p.hi;
  }
  if (from < run.hi) stages_.split({from, run.hi});
}

}  // namespace search::detail

#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "search/enclosures.h"
#include "search/steps.h"

// Clusters: a narrow stretch where many intervals stayed undecided, as beside a removable gap whose cancellations
// defeat the enclosures, is judged as one place from its ends.
namespace search::detail {

class Clusters {
 public:
  /// What the clusters ask of the other stages.
  struct Stages {
    /// Splits a run as everywhere else, without forming clusters again.
    std::function<void(const Interval& run)> split;
    /// The poles where f grows beyond every bound in a run, compared with sizes of 2^referenceLog2.
    std::function<std::optional<Interval>(const Interval& run, std::vector<Interval>& poles, double referenceLog2)>
        polesIn;
    /// Lists a removable gap, or a jump where f has no value.
    std::function<void(double hole)> addHole;
  };
  /// What the clusters write: the stretches that stay undecided, which they also join to the clusters beside them,
  /// and the poles they find.
  struct Written {
    std::vector<Stretch>& undecided;
    std::vector<RangeFinding>& found;
  };

  /// `clustered`: the intervals that the splitting gave up as parts of clusters. `vanishing`: f is 0 on the whole
  /// range, and only its gaps and poles are sought.
  Clusters(Enclosures& in, Steps& steps, Stages stages, const std::vector<Interval>& clustered, bool vanishing,
           Written written)
      : in_(in),
        steps_(steps),
        stages_(std::move(stages)),
        clustered_(clustered),
        vanishing_(vanishing),
        written_(written) {}

  /// The clusters, joined with each other and with the undecided stretches beside them, each judged as one place.
  void judge();

 private:
  void judgeCluster(const Interval& run);
  void betweenPoles(const Interval& run, const std::vector<Interval>& poles, bool rising);
  bool besideAGap(const Interval& run, double hole);

  Enclosures& in_;
  Steps& steps_;
  const Stages stages_;
  const std::vector<Interval>& clustered_;
  const bool vanishing_;
  const Written written_;
};

}  // namespace search::detail

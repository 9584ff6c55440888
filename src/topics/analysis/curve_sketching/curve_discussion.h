#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "search/slope_across.h"

namespace topics::analysis {

/// The derivatives that a discussion uses: formed from the term, or as the user typed them.
struct DerivativeChoice {
  std::string term;
  bool deriveFirst = true;   ///< false: `ownFirst` is the first derivative
  bool deriveSecond = true;  ///< false: `ownSecond` is the second derivative
  std::string ownFirst;
  std::string ownSecond;
};

struct Derivatives {
  std::string first;
  std::string second;
  /// Why a formed derivative is empty, for its field; empty when it was formed or typed.
  std::string firstMissing;
  std::string secondMissing;
};

/// The longest derivative that is formed; beyond it the scans of a discussion would crawl.
inline constexpr std::size_t kLongestDerivative = 2000;

/// The first and second derivative as the discussion uses them. A formed derivative is dropped, and left empty with
/// the reason, when it is longer than `kLongestDerivative` or cannot be evaluated.
Derivatives derivativesOf(const DerivativeChoice& choice);

/// A curve discussion of f on [from, to], its numbers with at most `decimals` decimals.
struct DiscussionRequest {
  std::string f;
  Derivatives derivatives;
  double from = -10;
  double to = 10;
  int decimals = 4;
};

/// What the discussion shows in its label and its three lists.
struct CurveDiscussion {
  std::string properties;    ///< symmetry, period and the limits at both ends
  platform::Lines zeros;     ///< zeros with their slopes, poles and the y-intercept
  platform::Lines extrema;   ///< maxima and minima
  platform::Lines turnings;  ///< inflection points, each with its tangent and slope angle
  bool complete = true;      ///< false when it was stopped
};

/// The number of sample steps of every scan.
inline constexpr int kDiscussionSteps = 20000;

/// The interval as the discussion takes it: as typed, except that an empty interval gets the length 1. The searches
/// decide from enclosures, so a wide interval is searched as far as it reaches.
std::pair<double, double> discussionInterval(double from, double to);

/// The symmetry and period of f (`symmetryOf`), and the limits towards both ends, or "unbestimmt" where f does not
/// settle.
std::string curveProperties(const std::string& f, int decimals, const std::vector<double>& witnesses = {},
                            const std::function<bool()>& keepGoing = {});

/// Whether f, with the derivative text `first`, has a derivative at x, the reals between the doubles beside it
/// included: not where f jumps, as INT(X) at 0, whose derivative's text is 0 all the same (a step within `near`), nor
/// at a corner, where the slopes on its two sides are proven different, as at those of ABS(X^2-4), or of
/// X+0.000000000001*ABS(X) at 0; so is a corner between two doubles, as that of ABS(SIN(X)) at -π. X*ABS(X) has the
/// slope 0 at 0. Where neither is proven, as at an upright tangent, undecided (`search::slopeAcross`).
search::Smoothness derivativeAt(const std::string& f, const std::string& first, double x, double near);

/// Progress from 0 to 1; returns false to stop.
using DiscussionProgress = std::function<bool(double done)>;

/// The properties, then zeros, extrema and inflection points of f in the request's interval (taken by
/// `discussionInterval`). An empty list says "Kein Eintrag".
CurveDiscussion discussCurve(const DiscussionRequest& request, const DiscussionProgress& progress = {});

}  // namespace topics::analysis

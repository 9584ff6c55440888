#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "search/range_search.h"
#include "search/slope_turns.h"
#include "search/step_extrema.h"
#include "terms/term.h"
#include "topics/simulations/graph_analyser/graph_areas.h"

/// Zeros, extrema, inflection points and intersections of the graph analyser: each runs the shared search over a
/// range on the text of f, f', f'' or f - g, which lists a place only where it is proven and names every stretch where
/// one may be missing. The term searched stands in slot 5 of the term store; the parameter P is taken as it stands
/// there.
namespace topics::simulations {

/// The interval of the searches: the fields "von" and "bis" as typed, which take no bound beyond ±100.
struct Analyseintervall {
  double lo = 0, hi = 0;
};

inline constexpr double kFarthestSearchBound = 100;

/// A list keeps at most so many places, the first ones from the left; `gefunden` counts them all.
inline constexpr std::size_t kMostResults = 24;

struct Extremum {
  double x = 0;
  bool maximum = false;  ///< f' goes from + to − there
};

/// A gap in the domain: a single place where f has no value but is bounded on both sides; removable where its values
/// close up on one finite limit from both sides.
struct Luecke {
  double x = 0;
  std::optional<double> grenzwert;  ///< of a removable gap
};

/// What one search lists.
template <class Stelle>
struct Fundliste {
  std::vector<Stelle> stellen;  ///< proven, ascending, at most `kMostResults`
  std::size_t gefunden = 0;     ///< all that were proven, also beyond `kMostResults`
  std::string fehlen;           ///< "Möglicherweise fehlen …", naming where; empty when every place was decided
  /// The searched function is 0 on the whole interval: no single place is meant, and `stellen` holds none.
  bool verschwindet = false;
  /// Stretches where the searched function is 0 throughout, as INT(X) from 0 to 1; `stellen` holds none inside them.
  std::vector<search::Stretch> nullstrecken;
  /// What the search found where the function has no value, which a line that names it 0 throughout leaves out.
  search::FoundRoots ohneWert{};
  /// The derivative searched is 0 somewhere, but f (or f') has a step in the interval, where it does not exist.
  bool nurWoDifferenzierbar = false;
  std::vector<double> pole;  ///< of the zeros' search: where f grows beyond every bound
  /// Where a place that the search proved lies, by its place: the two neighbouring doubles about a root (of f, f', f''
  /// or f1 − f2), a step or a gap, or the narrow interval that holds a pole.
  std::map<double, std::pair<double, double>> klammern{};
  /// The places that stand for more than one root that no double tells apart, with how many (`search::RangeFinding`
  /// `::roots`): each of them is one entry of `stellen`, at the same place.
  std::map<double, int> zusammen{};
  /// Of the extrema and inflection points: how many roots the search of the derivative found at such a place, from
  /// which the turns there are told apart (`search::turnsApartWithin`).
  std::map<double, int> wurzeln{};
  /// Of the extrema: the value at the place of a step, by its bounds; where no double takes it, as 0 of FRAC(X*X) at
  /// √2, the place lies in its bracket, else at the double where the language reads that value.
  std::map<double, std::pair<double, double>> stufenwerte{};
  /// Of the zeros: the brackets of the touching roots of f as typed (`search::RangeFinding::asTyped`), where f is 0.
  std::vector<std::pair<double, double>> wieGetippt{};
  std::vector<Luecke> luecken;  ///< of the zeros' search
  /// Its search did not end within the frame of an animation: the list follows when the search can end, and holds
  /// nothing until then.
  bool ausstehend = false;
};

/// Asked now and then with the share of a search done; a search that is told no ends early and says so.
using Weitersuchen = std::function<bool(double done)>;

/// The four searches, which keep what they found for the same term, interval and P, so that a redraw that changes
/// neither (a point dragged, the picture moved) does not search again. A stopped search is not kept.
class Graphsuche {
 public:
  Weitersuchen weitersuchen;
  /// Where not 0, the processor time (`platform::threadTicks`) at which the searches of a frame of an animation end:
  /// a search still running then is left for later, and none is begun after it, so that the picture moves on.
  std::int64_t frist = 0;
  bool fristVorbei() const;

  Fundliste<double> nullstellen(std::string_view f, const Analyseintervall& interval);
  /// `derivative` is f' as text; where it is empty (f too long to be differentiated, or calling FRAC or BESSJ0), the
  /// slope from the series of f decides where f turns, and where f has none, the list says so and holds no places.
  Fundliste<Extremum> extrema(std::string_view f, std::string_view derivative, const Analyseintervall& interval);
  /// Where f'' changes its sign and f is defined. Where f' or f'' is empty, the list says so and holds no places.
  Fundliste<double> wendepunkte(std::string_view f, std::string_view derivative, std::string_view secondDerivative,
                                const Analyseintervall& interval);
  /// The x of the points that f and g have in common.
  Fundliste<double> schnittpunkte(std::string_view f, std::string_view g, const Analyseintervall& interval);

  /// The shared search over a range of any term, kept as the others: for the roots through which a curve is drawn. A
  /// derivative formed for the extrema or inflection points of f, named with f and its order, is searched without the
  /// language's limits, which its text may pass where f does not, and enclosed from the series of f.
  search::RangeSearch search(const std::string& term, const Analyseintervall& interval,
                             std::string_view derivativeOf = {}, int order = 0);

  /// What lies between two places of a term, as `search::gapBetween` judges it, kept for the same P: a repaint asks for
  /// the same neighbouring points again.
  search::Gap gapBetween(const std::string& term, double x0, double x1);
  /// The integral of f - g from A to B and the area between the graphs, as `integralberechnen` bounds them, kept for
  /// the same terms, slots, P, A and B: the closest bounds of a value below the decimals are sought once, not at each
  /// redraw. One that the frame of an animation cut short is not kept.
  std::optional<IntegralAB> integral(const std::string& f, const std::string& g, double A, double B);
  /// The derivative of a term as text, formed once: it does not change with P.
  const std::string& ableitung(const std::string& term);

 private:
  template <class Stelle>
  void withTheDomainOfF(Fundliste<Stelle>& list, std::string_view f, const Analyseintervall& interval);
  /// The term with the slots that it may call, the interval, P, Q, R, and whether a derivative is searched.
  using Key = std::tuple<std::string, double, double, double, double, double, bool>;
  static Key keyOf(const std::string& term, const Analyseintervall& interval, bool derived);
  /// The extrema of f at its jumps, kept as the searches are.
  const search::StepExtrema& stepExtrema(std::string_view f, const Analyseintervall& interval);
  /// The extrema at the jumps of f beside `places`, all in the order of x, and what of them may be missing.
  void withStepExtrema(Fundliste<Extremum>& list, std::vector<Extremum>& places, std::string_view f,
                       const Analyseintervall& interval);
  /// Where f' has no text, as for FRAC or BESSJ0: the extrema that the slope from the series of f proves, beside the
  /// places that the search `function` of f proved no roots, kept as the searches are.
  Fundliste<Extremum> extremaBySlope(std::string_view f, const Analyseintervall& interval);
  search::SlopeTurns slopeTurns(std::string_view f, const Analyseintervall& interval,
                                const search::RangeSearch& function);

  std::map<Key, search::RangeSearch> kept_;
  std::map<Key, search::StepExtrema> steps_;
  std::map<Key, search::SlopeTurns> slopes_;
  std::map<std::tuple<Key, double, double>, search::Gap> gaps_;
  std::map<Key, std::optional<IntegralAB>> integrals_;
  std::map<std::string, std::string, std::less<>> derivatives_;
};

/// Whether neighbouring points of a curve join, decided from what the search of its term over the picture proved: a
/// pole, jump, gap or border of the domain between them parts them, and where the search decided every place and no
/// step function of the term may jump, nothing else can. Beyond the searched range, and where the search left a
/// stretch undecided, the enclosures between the two points decide, as `search::gapBetween` does.
class Fugen {
 public:
  Fugen(Graphsuche& suche, std::string term, const Analyseintervall& range);

  search::Gap between(double x0, double x1);
  /// What `between` tells from the search over the picture alone; nothing where the enclosures between the two
  /// points would have to decide.
  std::optional<search::Gap> judged(double x0, double x1);
  /// What parts the curve between a and b (in either order) among the places that the search proved; nothing where it
  /// proved none there or did not search there.
  std::optional<search::Gap> proven(double a, double b) const;
  const search::RangeSearch& search() const { return search_; }

 private:
  /// Whether the search decided everything between a and b.
  bool decided(double a, double b) const;

  Graphsuche& suche_;
  std::string term_;
  terms::Term reading_;
  Analyseintervall range_;
  search::RangeSearch search_;
  std::optional<bool> withoutSteps_;  ///< asked when first needed
};

/// The gaps that `search` of `term` found, each with its limit where it is removable.
std::vector<Luecke> luecken(std::string_view term, const search::RangeSearch& search);

}  // namespace topics::simulations

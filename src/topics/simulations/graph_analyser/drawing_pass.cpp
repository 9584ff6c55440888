#include "topics/simulations/graph_analyser/drawing_pass.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "base/number_text.h"
#include "base/place_text.h"
#include "base/text_routines.h"
#include "platform/ui/canvas.h"
#include "search/meeting_height.h"
#include "search/proven_turn.h"
#include "search/slope_across.h"
#include "search/turns_in_range.h"
#include "terms/enclosure.h"
#include "terms/term.h"
#include "terms/term_part.h"
#include "topics/simulations/graph_analyser/graph_areas.h"
#include "topics/simulations/graph_analyser/graph_searches.h"
#include "topics/simulations/graph_analyser/graph_view.h"

namespace topics::simulations {
namespace {

constexpr std::string_view kSeparator = " | ";
/// What a list says while its search is still to come.
constexpr std::string_view kComing = "werden gesucht …";
/// The most decimals, and the bits of the halving, with which a turn between two doubles is told from a place beside
/// it: beside 10^-3 the doubles lie 2·10^-19 apart.
constexpr int kFinerDecimals = 24;
constexpr long kFinerBits = 256;
constexpr ui::Color kZeroFill = ui::Color::fromBgr(0xFFFF00), kExtremumFill = ui::Color::fromBgr(0xFF00FF),
                    kInflectionFill = ui::Color::fromBgr(0x8080FF), kIntersectionFill = ui::Color::fromBgr(0xFF0000);

constexpr std::array<std::string_view, 10> kDerivedLabels = {
    "1.Ableitung", "2.Ableitung", "f(-x)", "-f(x)", "-f(-x)", "f(f(x))", "f(x+p)", "f(p*x)", "f(x)+p", "p*f(x)"};
/// The order in which the pass draws the derived curves: m11 f(-x) comes before M16 -f(x) and M15 -f(-x).
constexpr std::array<Sonderkurve, 10> kDerivedOrder = {
    Sonderkurve::ErsteAbleitung,  Sonderkurve::ZweiteAbleitung, Sonderkurve::Spiegelungy,   Sonderkurve::Spiegelungx,
    Sonderkurve::Punktspiegelung, Sonderkurve::Verkettung,      Sonderkurve::Verschiebungx, Sonderkurve::Streckungx,
    Sonderkurve::Verschiebungy,   Sonderkurve::Streckungy};

/// What a list says where the function it searches is 0 throughout, and how that is limited where a step of f leaves
/// out the derivative searched.
struct Gleichheit {
  std::string_view text;               ///< "f'(x) = 0"
  std::string_view woDifferenzierbar;  ///< ", an denen f differenzierbar ist"
};
constexpr Gleichheit kZeroOfF{"f(x) = 0", ""}, kZeroOfFirst{"f'(x) = 0", ", an denen f differenzierbar ist"},
    kZeroOfSecond{"f''(x) = 0", ", an denen f zweimal differenzierbar ist"}, kEqualFunctions{"f1(x) = f2(x)", ""};

/// The places of the extrema.
std::vector<double> placesOf(const std::vector<Extremum>& extrema) {
  std::vector<double> places;
  for (const Extremum& e : extrema) places.push_back(e.x);
  return places;
}

/// The value of f at x, and 0 where f is not defined.
/// The value of f at x, also that of a step function, as INT(0.5) = 0; 0 where it has none.
double valueAt(const terms::Term& f, double x) {
  const terms::TermValue v = f.evaluate(x);
  return v.usable() && std::isfinite(v.value) ? v.value : 0;
}

/// The slope of f at x, from the enclosure of f' over the doubles about x at 256 bits: none at a corner or a jump,
/// where f has no tangent. The difference quotient over 0.001 reads the slope of a curve narrower than that as any
/// other number, as 311,26 for 857,76 at an inflection point of EXP(0-(1000*(X-1/3))^2). Where f has no enclosure,
/// that quotient stands.
std::optional<Coefficient> slopeAt(const terms::Term& term, double x) {
  const terms::TermEnclosure series(term, terms::TermEnclosure::Mode::Pure);
  const terms::Enclosure m = series.derivativeOver(std::nextafter(x, -HUGE_VAL), std::nextafter(x, HUGE_VAL), 1, 256);
  if (m.unsupported) return Coefficient::of((valueAt(term, x + 0.001) - valueAt(term, x)) / 0.001);
  if (m.defined != terms::Defined::Everywhere || !m.bounded()) return std::nullopt;
  return Coefficient{m.lower / 2 + m.upper / 2, m.lower, m.upper};
}

/// The y-intercept of the line through (x, f(x)) with the slope m: f(x) − x·m, with the bounds that the series of f
/// at x and those of m prove, each step rounded outwards.
Coefficient interceptOf(const terms::Term& term, double x, double y, const Coefficient& m) {
  const Coefficient plain = Coefficient::of(y - x * m.value);
  if (!m.proven()) return plain;
  const terms::Enclosure v = terms::TermEnclosure(term, terms::TermEnclosure::Mode::Pure).at(x, 256);
  if (v.defined != terms::Defined::Everywhere || !v.bounded()) return plain;
  const double a = x * m.lower, b = x * m.upper;
  const double least = std::nextafter(std::min(a, b), -HUGE_VAL), most = std::nextafter(std::max(a, b), HUGE_VAL);
  return {plain.value, std::nextafter(v.lower - most, -HUGE_VAL), std::nextafter(v.upper - least, HUGE_VAL)};
}

class Pass {
 public:
  Pass(ui::Canvas& canvas, const Ansichtsbereich& view, const Zeichenauftrag& auftrag)
      : canvas_(canvas), view_(view), auftrag_(auftrag), drawer_(canvas, view, auftrag.kurven) {}

  Zeichenergebnis run() {
    for (const std::string& term : auftrag_.terme) {
      drawer_.kurvenfarbe();
      result_.zeilen.push_back("Funktion Y = " + term);
      if (drawer_.zaehler() == 1) {
        analyse(term);
      } else {
        drawer_.zuruecknehmen();
        drawer_.kurvenfarbe();
        drawer_.kurvezeichnen(term);
      }
    }
    return std::move(result_);
  }

 private:
  std::string zz(double x) const { return base::zahlzutext(x, 1, auftrag_.dezimalen); }

  /// A turn as a list writes it.
  struct Written {
    std::string place, value;
  };

  /// The place and the value of a turn of f at x (an extremum for `order` 1, an inflection point for 2) with the
  /// decimals that its enclosures prove, beyond the doubles where those about it do not prove them, as far out:
  /// SIN(X)^2 turns at 999999999992,0177 with the value 0,5, which the double nearest gives as 0,4999. Several turns
  /// between the same doubles have the value over their bracket; a place without a bracket keeps `listed` and f(x).
  /// The k-th of several at x is told from the others where the enclosures tell them apart: the maximum of
  /// (X-4.67)*(X-4.670000000000001)^2 a third of the way between the doubles, with the value 4·u³/27 for their
  /// distance u, from its minimum 0 at the second. A value that is not 0 but would read 0 is a power of ten.
  /// Extrema between doubles where steps of `f` turn there are those its branches prove, as the three of
  /// ABS(ABS(X-1/3)-EXP(0-100)) about 1/3. The value is empty where the enclosures of a turn between doubles prove
  /// none.
  template <class Stelle>
  Written written(const terms::TermEnclosure& series, const Fundliste<Stelle>& found, double x, std::string listed,
                  double y, int order, int k = 0, std::string_view f = {}) const {
    const int d = auftrag_.dezimalen;
    Written w{std::move(listed), zz(y)};
    // At a touching root of f as typed, the extremum's value is 0, as the list of zeros says.
    const auto bracket = found.klammern.find(x);
    if (order == 1 && touchesAsTyped(bracket != found.klammern.end() ? bracket->second : std::pair{x, x})) {
      w.value = zz(0);
      return w;
    }
    const auto step = found.stufenwerte.find(x);
    // At a step that a double takes, the language's value there is that of the place, as 0 of X^3-INT(X^3) at the
    // double below ∛2, where it rounds x³ to 2.
    if (step != found.stufenwerte.end() && bracket == found.klammern.end()) return w;
    if (bracket != found.klammern.end() && !f.empty()) {
      const search::TurnsAcross across = search::extremaAcrossSteps(f, series, bracket->second, d);
      if (across.turns && k < std::ssize(*across.turns)) {
        const search::TurnApart& turn = (*across.turns)[static_cast<std::size_t>(k)];
        if (const std::optional<std::string> v = search::provenTurnValue(turn.root.value, d)) return {turn.place, *v};
      }
    }
    if (bracket == found.klammern.end()) {
      const terms::Enclosure at = series.at(x, 256);
      if (at.excludesZero() && std::max(std::abs(at.lower), std::abs(at.upper)) < 0.5 * std::pow(10.0, -d)) {
        if (const std::optional<std::string> v = search::provenNumber(at, d, d)) w.value = *v;
      }
      return w;
    }
    if (step != found.stufenwerte.end()) {
      const terms::Enclosure at{.lower = step->second.first,
                                .upper = step->second.second,
                                .defined = terms::Defined::Everywhere,
                                .continuous = true};
      w.value = search::provenTurnValue(at, d).value_or("");
      return w;
    }
    if (const auto roots = found.wurzeln.find(x); roots != found.wurzeln.end()) {
      const search::RangeFinding place{.x = x, .roots = roots->second, .bracket = bracket->second};
      const std::optional<std::vector<search::TurnApart>> apart =
          search::turnsApartWithin(series, place, order, d, interval_.lo, interval_.hi);
      if (apart && k < std::ssize(*apart)) {
        const search::TurnApart& turn = (*apart)[static_cast<std::size_t>(k)];
        if (const std::optional<std::string> v = search::provenTurnValue(turn.root.value, d)) return {turn.place, *v};
      }
    }
    const search::ProvenTurn proven =
        found.zusammen.contains(x)
            ? search::ProvenTurn{.value = series.over(bracket->second.first, bracket->second.second, 256)}
            : search::provenTurn(series, bracket->second, d, order);
    // Between doubles, the value at the double is not the turn's: where the enclosures prove none, the place is named.
    w.value = search::provenTurnValue(proven.value, d).value_or("");
    if (proven.place) w.place = *proven.place;
    return w;
  }
  /// Whether a bracket lies at a touching root of f as typed, within the few doubles by which the turns of the two
  /// readings differ.
  bool touchesAsTyped(std::pair<double, double> bracket) const {
    constexpr int kTypedTurnApart = 4;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    return std::any_of(typedTouches_.begin(), typedTouches_.end(), [&](std::pair<double, double> touch) {
      for (int k = 0; k < kTypedTurnApart; ++k) {
        touch = {std::nextafter(touch.first, -kInfinity), std::nextafter(touch.second, kInfinity)};
      }
      return touch.first <= bracket.second && bracket.first <= touch.second;
    });
  }
  /// The texts of the places on the picture, with two decimals.
  static base::PlaceTexts pictured(const std::vector<double>& places) { return base::PlaceTexts(places, 2); }
  /// The places of a list with the decimals of the settings, each that the search proved a root with the decimals
  /// that its bracket proves.
  template <class Stelle>
  std::vector<base::ListedPlace> bracketed(const std::vector<double>& places, const Fundliste<Stelle>& found) const {
    return base::listedPlaces(places, auftrag_.dezimalen, found.klammern);
  }

  /// The place beyond the doubles of a single turn of the derivative of the order (1 or 2) between the doubles of its
  /// bracket, from the halving by its signs, for a place that the doubles do not tell from another: the inflection
  /// point of (X-4.67)*(X-4.670000000000001)^2 two thirds of the way from the root 4,67 to the next double.
  template <class Stelle>
  static base::Sharpening finer(const terms::TermEnclosure& series, const Fundliste<Stelle>& found, int order) {
    return [&series, &found, order](const base::ListedPlace& place) -> base::FinerBracket {
      if (!place.bracket || place.bracket->first >= place.bracket->second || found.zusammen.contains(place.x))
        return {};
      return series
          .turnPlaceBetween(place.bracket->first, place.bracket->second, kFinerDecimals, kFinerBits, kFinerBits, order)
          .rounded;
    };
  }

  /// The range that the searches went through, as typed: von and bis, or the domain bound that lies within them.
  std::string searchedRange() const {
    const Kurvenoptionen& domain = auftrag_.kurven;
    const std::string& from = domain.dbmin > auftrag_.von ? domain.dbminText : auftrag_.vonText;
    const std::string& to = domain.dbmax < auftrag_.bis ? domain.dbmaxText : auftrag_.bisText;
    return "Bereich (" + from + " | " + to + ")";
  }

  void analyse(const std::string& f) {
    const terms::Term term(f);
    text_ = f;
    listedSoFar_.clear();
    derivative_ = search().ableitung(f);
    secondDerivative_ = search().ableitung(derivative_);
    typedTouches_.clear();
    // Only where the curve is drawn: a domain narrower than the interval leaves out the places beyond it.
    interval_ = {std::max(auftrag_.von, auftrag_.kurven.dbmin), std::min(auftrag_.bis, auftrag_.kurven.dbmax)};
    result_.zeilen.push_back(searchedRange());
    result_.zeilen.insert(result_.zeilen.end(), {"1.Ableitung", "Y = " + base::shownTerm(derivative_), "2.Ableitung",
                                                 "Y = " + base::shownTerm(secondDerivative_)});
    const std::string g = auftrag_.f2gewaehlt && !auftrag_.f2.empty() ? auftrag_.f2 : "0";
    if (auftrag_.integralAB) {
      integralschraffieren(canvas_, view_, f, g, auftrag_.A, auftrag_.B);
      kosystem(canvas_, view_, auftrag_.achsen);  // grid and axes over the hatch
      integral(f, g);
    }
    if (auftrag_.flaecheZurYAchse) flaechezuryachse(canvas_, view_, f, auftrag_.A, auftrag_.B);
    if (auftrag_.flaecheZurXAchse) flaechezurxachse(canvas_, view_, f, auftrag_.f2, auftrag_.A, auftrag_.B);
    drawer_.zuruecknehmen();
    drawer_.kurvenfarbe();
    drawer_.kurvezeichnen(f);
    curveColour_ = drawer_.farbe();
    if (searches() && search().search(f, interval_).withoutValues()) {
      // rather than lists left out without a word
      result_.zeilen.emplace_back("Die Funktion hat im Bereich keinen Wert.");
    } else {
      if (auftrag_.nullstellen) zeros(f);
      if (auftrag_.extrema) extremes(term, f);
      if (auftrag_.wendepunkte || auftrag_.wendetangenten) inflections(term, f);
      if (auftrag_.schnittpunkte) intersections(term, f);
    }
    derivedCurves(f);
    pointBlock(term);
  }

  bool searches() const {
    return auftrag_.nullstellen || auftrag_.extrema || auftrag_.wendepunkte || auftrag_.wendetangenten ||
           auftrag_.schnittpunkte;
  }

  void dot(double x, double y, ui::Color fill) {
    if (!representable(x) || !representable(y)) return;
    const double X = std::nearbyint(x), Y = std::nearbyint(y);
    canvas_.pen = {ui::kBlack};
    canvas_.brush = fill;
    canvas_.ellipse(X - 4, Y - 4, X + 5, Y + 5);
    canvas_.brush = ui::kWhite;
  }

  /// "f'(x) = 0 für alle x des Bereichs", or "… zwischen 0 und 1" for each stretch where the searched function is 0,
  /// with the ends in `decimals`; limited to where f is differentiable where a step of f leaves the derivative out,
  /// and leaving out the places without values. Where it is 0 wherever it has values, but has none on a wider
  /// stretch, each piece with values is a stretch.
  template <class Stelle>
  static std::vector<std::string> zeroLines(const Fundliste<Stelle>& list, const Gleichheit& equality, int decimals) {
    const std::string qualifier = list.nurWoDifferenzierbar ? std::string(equality.woDifferenzierbar) : "";
    const std::string head(equality.text);
    const search::FoundRoots& without = list.ohneWert;
    const auto line = [&](const std::string& where, const search::Stretch& s) {
      const std::string except = search::exceptWithoutValue(without, s.from, s.to, "x", decimals);
      return head + where + (qualifier.empty() || except.empty() ? qualifier + except : qualifier + "," + except);
    };
    if (list.verschwindet && search::valuesAllOver(without, decimals))
      return {line(" für alle x des Bereichs", without.range)};
    std::vector<std::string> lines;
    for (const search::Stretch& zero : list.verschwindet ? std::vector{without.range} : list.nullstrecken) {
      for (const search::Stretch& piece : search::piecesWithValues(without, zero, decimals))
        lines.push_back(line(" " + search::forEvery(piece, "für alle x", "x", decimals), piece));
    }
    return lines;
  }

  /// The heading of a list and the lines that say what it does not hold, and where its function is 0 throughout;
  /// false where there is nothing to say.
  template <class Stelle>
  bool heading(std::string_view what, const Fundliste<Stelle>& list, const Gleichheit& equality) {
    if (announced(what, list)) return false;
    const std::vector<std::string> zeros = zeroLines(list, equality, auftrag_.dezimalen);
    if (list.stellen.empty() && list.fehlen.empty() && zeros.empty()) return false;
    result_.zeilen.push_back(std::string(what));
    if (!list.fehlen.empty()) result_.zeilen.push_back("\t" + list.fehlen);
    for (const std::string& line : zeros) result_.zeilen.push_back("\t" + line);
    return true;
  }

  /// A list whose search the frame of an animation left for later says so, in the list and on the picture.
  template <class Stelle>
  bool announced(std::string_view what, const Fundliste<Stelle>& list) {
    if (!list.ausstehend) return false;
    result_.zeilen.push_back(std::string(what));
    result_.zeilen.push_back("\t" + std::string(kComing));
    if (auftrag_.punktanzeige) {
      const auto saved = canvas_.save();
      canvas_.brush = ui::Brush::clear();
      canvas_.font.color = curveColour_;
      canvas_.textOut(16, view_.H - 30 - 16 * pictureLines_, std::string(what) + ": " + std::string(kComing));
    }
    ++pictureLines_;
    return true;
  }

  /// Below the places of a list that holds the first `kMostResults` of more.
  template <class Stelle>
  void moreFound(std::string_view what, const Fundliste<Stelle>& list) {
    if (list.gefunden <= list.stellen.size()) return;
    // "von 38 Nullstellen", "von 30 Wendepunkten"
    const std::string dative = std::string(what) + (what.ends_with('e') ? "n" : "");
    result_.zeilen.push_back("\tNur die ersten " + std::to_string(list.stellen.size()) + " von " +
                             std::to_string(list.gefunden) + " " + dative + " sind aufgeführt.");
  }

  /// The bracket of a listed place, or the place alone.
  template <class Stelle>
  static search::Stretch placeOf(const Fundliste<Stelle>& found, double x) {
    const auto bracket = found.klammern.find(x);
    return bracket == found.klammern.end() ? search::Stretch{x, x}
                                           : search::Stretch{bracket->second.first, bracket->second.second};
  }

  /// Names the turns whose value the enclosures do not prove, which the list leaves out, at the line `top` of the
  /// result, before the turns, as the discussion does.
  void nameUnproven(std::string_view what, const std::vector<search::Stretch>& unproven, std::size_t top) {
    if (unproven.empty()) return;
    const std::string line =
        "\t" + search::mayBeMissing(what, search::FoundRoots{.complete = false, .undecided = unproven});
    result_.zeilen.insert(result_.zeilen.begin() + static_cast<std::ptrdiff_t>(top), line);
  }

  /// The line as far as it fits into the picture, cut after a whole place and ending in " …" where it is cut.
  std::string fitted(std::string line) const {
    const int room = view_.W - 32;
    if (canvas_.textWidth(line) <= room) return line;
    while (true) {
      const std::size_t cut = line.rfind(kSeparator);
      if (cut == std::string::npos) return line;
      line.resize(cut);
      if (canvas_.textWidth(line + " …") <= room) return line + " …";
    }
  }

  /// The picture line of a list: where the searched function is 0 throughout, then its places.
  template <class Stelle>
  void pictureLine(std::string_view what, const Fundliste<Stelle>& list, std::string points,
                   const Gleichheit& equality) {
    std::string zeros;
    for (const std::string& line : zeroLines(list, equality, 2)) zeros += line + std::string(kSeparator);
    points = zeros + points;
    if (points.size() >= kSeparator.size()) points.resize(points.size() - kSeparator.size());
    if (auftrag_.punktanzeige) {
      const auto saved = canvas_.save();
      canvas_.brush = ui::Brush::clear();
      canvas_.textOut(16, view_.H - 30 - 16 * pictureLines_, fitted(std::string(what) + ": " + points));
    }
    ++pictureLines_;
  }

  void zeros(const std::string& f) {
    const Fundliste<double> found = search().nullstellen(f, interval_);
    typedTouches_ = found.wieGetippt;
    if (heading("Nullstellen", found, kZeroOfF)) {
      canvas_.font.color = curveColour_;
      std::string s;
      const base::PlaceTexts list = zeroList(found), picture = pictured(found.stellen);
      listedSoFar_ = list.written();
      for (const double z : found.stellen) {
        dot(view_.col(z), view_.y0, kZeroFill);
        s += picture(z) + std::string(kSeparator);
        result_.zeilen.push_back("\t" + list(z) + togetherNote(found, z));
      }
      moreFound("Nullstellen", found);
      pictureLine("Nullstellen", found, s, kZeroOfF);
    }
    polesAndGaps(found);
  }

  /// What follows a place of a list that stands for several that no double tells apart.
  template <class Stelle>
  static std::string togetherNote(const Fundliste<Stelle>& found, double x, std::string_view one = "eine",
                                  std::string_view many = "Nullstellen") {
    const auto count = found.zusammen.find(x);
    if (count == found.zusammen.end()) return {};
    const auto bracket = found.klammern.find(x);
    return search::togetherNote(one, many, count->second,
                                bracket == found.klammern.end() ? std::nullopt : std::optional(bracket->second));
  }

  /// The zeros, poles and gaps, which stand in one list, or the meeting points, each zero or meeting point with the
  /// decimals that its bracket proves.
  base::PlaceTexts zeroList(const Fundliste<double>& found) const {
    std::vector<double> all = found.stellen;
    all.insert(all.end(), found.pole.begin(), found.pole.end());
    for (const Luecke& gap : found.luecken) all.push_back(gap.x);
    return base::PlaceTexts(bracketed(all, found));
  }

  /// The poles and the gaps in the domain that the search for zeros met, after its zeros.
  void polesAndGaps(const Fundliste<double>& found) {
    const base::PlaceTexts list = zeroList(found);
    if (!found.pole.empty()) {
      result_.zeilen.push_back("Polstellen");
      for (const double x : found.pole) result_.zeilen.push_back("\t" + list(x));
    }
    gapLines("Hebbare Definitionslücken", found.luecken, true, list);
    gapLines("Definitionslücken", found.luecken, false, list);
  }

  /// The removable gaps, each with its limit and an open circle where the curve leaves out a point, or the others.
  void gapLines(std::string_view heading, const std::vector<Luecke>& gaps, bool removable,
                const base::PlaceTexts& list) {
    bool first = true;
    for (const Luecke& gap : gaps) {
      if (gap.grenzwert.has_value() != removable) continue;
      if (std::exchange(first, false)) result_.zeilen.push_back(std::string(heading));
      if (!removable) {
        result_.zeilen.push_back("\t" + list(gap.x));
        continue;
      }
      dot(view_.col(gap.x), view_.row(*gap.grenzwert), ui::kWhite);
      result_.zeilen.push_back("\t(" + list(gap.x) + ";" + zz(*gap.grenzwert) + ")");
    }
  }

  void extremes(const terms::Term& term, const std::string& f) {
    const Fundliste<Extremum> found = search().extrema(f, derivative_, interval_);
    if (!heading("Extrempunkte", found, kZeroOfFirst)) return;
    canvas_.font.color = curveColour_;
    std::string s;
    const std::vector<double> places = placesOf(found.stellen);
    const terms::TermEnclosure series(terms::Term(f), terms::TermEnclosure::Mode::Pure);
    const base::PlaceTexts list(bracketed(places, found), listedSoFar_, finer(series, found, 1)),
        picture = pictured(places);
    std::ranges::move(list.written(), std::back_inserter(listedSoFar_));
    std::map<double, int> seen;  // of several at one place, which this is
    std::vector<search::Stretch> unproven;
    const std::size_t top = result_.zeilen.size();
    for (const Extremum& e : found.stellen) {
      const double y = valueAt(term, e.x);
      dot(view_.col(e.x), view_.row(y), kExtremumFill);
      s += "(" + picture(e.x) + ";" + base::zahlzutext2(y) + ")" + std::string(kSeparator);
      const Written w = written(series, found, e.x, list(e.x), y, 1, seen[e.x]++, f);
      if (w.value.empty()) {
        unproven.push_back(placeOf(found, e.x));
        continue;
      }
      result_.zeilen.push_back(std::string(e.maximum ? "\tMaximum" : "\tMinimum") + " (" + w.place + ";" + w.value +
                               ")" + togetherNote(found, e.x, "einer", "Extrempunkten"));
    }
    nameUnproven("Extrempunkte", unproven, top);
    moreFound("Extrempunkte", found);
    pictureLine("Extrempunkte", found, s, kZeroOfFirst);
  }

  void inflections(const terms::Term& term, const std::string& f) {
    const Fundliste<double> found = search().wendepunkte(f, derivative_, secondDerivative_, interval_);
    if (heading("Wendepunkte", found, kZeroOfSecond)) {
      std::string s;
      const terms::TermEnclosure series(terms::Term(f), terms::TermEnclosure::Mode::Pure);
      const base::PlaceTexts list(bracketed(found.stellen, found), listedSoFar_, finer(series, found, 2));
      std::map<double, int> seen;  // of several at one place, which this is
      std::vector<search::Stretch> unproven;
      const std::size_t top = result_.zeilen.size();
      for (const double x : found.stellen) {
        const double y = valueAt(term, x);
        if (const std::optional<Coefficient> m = tangentSlope(term, x); auftrag_.wendetangenten && m) {
          drawer_.kurvenfarbe();
          drawer_.kurvezeichnen(geradenterm(*m, interceptOf(term, x, y, *m), 3));
        }
        if (!auftrag_.wendepunkte) continue;
        dot(view_.col(x), view_.row(y), kInflectionFill);
        const Written w = written(series, found, x, list(x), y, 2, seen[x]++);
        if (w.value.empty()) {
          unproven.push_back(placeOf(found, x));
          continue;
        }
        const std::string p = "(" + w.place + ";" + w.value + ")";
        s += p + std::string(kSeparator);
        result_.zeilen.push_back("\t" + p + togetherNote(found, x, "einer", "Wendepunkten"));
      }
      if (auftrag_.wendepunkte) {
        nameUnproven("Wendepunkte", unproven, top);
        moreFound("Wendepunkte", found);
        canvas_.font.color = curveColour_;
        pictureLine("Wendepunkte", found, s, kZeroOfSecond);
      }
    }
    canvas_.font.color = ui::kRed;
  }

  void intersections(const terms::Term& term, const std::string& f) {
    result_.zeilen.push_back("Schnittpunkte zwischen f1 und f2");
    result_.zeilen.push_back("Funktion f2: Y = " + auftrag_.f2);
    const Fundliste<double> found = search().schnittpunkte(f, auftrag_.f2, interval_);
    if (!heading("Schnittpunkte", found, kEqualFunctions)) return;
    std::string s;
    const base::PlaceTexts list = zeroList(found);
    for (const double x : found.stellen) {
      const double y = valueAt(term, x);
      dot(view_.col(x), view_.row(y), kIntersectionFill);
      const std::string p = "(" + list(x) + ";" + meetingHeight(f, x, y, found) + ")";
      s += p + std::string(kSeparator);
      result_.zeilen.push_back("\t" + p + togetherNote(found, x, "einer", "Schnittpunkten"));
    }
    moreFound("Schnittpunkte", found);
    pictureLine("Schnittpunkte", found, s, kEqualFunctions);
  }

  /// The height of a meeting point of f1 and f2 with the decimals that the enclosures of both over its bracket prove,
  /// else `y`, the value of f1 there.
  std::string meetingHeight(const std::string& f, double x, double y, const Fundliste<double>& found) const {
    const auto bracket = found.klammern.find(x);
    const auto [lo, hi] = bracket == found.klammern.end() ? std::pair{x, x} : bracket->second;
    const auto number = [](double v, int decimals) { return base::zahlzutext(v, 1, decimals); };
    if (const auto proven = search::meetingHeight(f, auftrag_.f2, lo, hi)) {
      if (const std::optional<std::string> text = search::provenHeight(*proven, auftrag_.dezimalen, number))
        return *text;
    }
    return zz(y);
  }

  Graphsuche& search() { return auftrag_.suche ? *auftrag_.suche : ownSearch_; }

  void derivedCurves(const std::string& f) {
    for (std::size_t k = 0; k < kDerivedOrder.size(); ++k) {
      if (!auftrag_.sonderkurven[k]) continue;
      drawer_.kurvenfarbe();
      drawer_.sonderkurvezeichnen(f, kDerivedLabels[k], kDerivedOrder[k]);
    }
    if (auftrag_.stammfunktion) {
      drawer_.kurvenfarbe();
      drawer_.stammfunktionzeichnen(f);
    }
    if (auftrag_.umkehrkurve) {
      drawer_.kurvenfarbe();
      drawer_.umkehrkurvezeichnen(f);
    }
    if (auftrag_.f2.empty()) return;
    const std::string& g = auftrag_.f2;
    for (const auto& [on, combined] : {std::pair{auftrag_.summe, f + "+" + terms::asPart(g)},
                                       std::pair{auftrag_.differenz, f + "-" + terms::asPart(g)},
                                       std::pair{auftrag_.produkt, terms::asPart(f) + "*" + terms::asPart(g)},
                                       std::pair{auftrag_.quotient, terms::asPart(f) + "/" + terms::asPart(g)}}) {
      if (!on) continue;
      drawer_.kurvenfarbe();
      drawer_.kurvezeichnen(combined);
    }
  }

  void line(double m, double b) { line(Coefficient::of(m), Coefficient::of(b)); }
  void line(const Coefficient& m, const Coefficient& b) {
    canvas_.brush = ui::kWhite;
    drawer_.kurvenfarbe();
    drawer_.kurvezeichnen(geradenterm(m, b, 2));
  }

  /// The slope of the tangent at x, by the series of f, or where that has none by the texts of its derivatives.
  std::optional<Coefficient> tangentSlope(const terms::Term& f, double x) const {
    if (const std::optional<Coefficient> m = slopeAt(f, x)) return m;
    const search::SlopeAcross across = search::slopeAcross(text_, x);
    if (across.smoothness != search::Smoothness::Smooth) return std::nullopt;
    return Coefficient::of(across.lower / 2 + across.upper / 2);
  }

  /// The points A and B with their heights, "-" where f has none there, as 1/X at 0, and the lines through them.
  void pointBlock(const terms::Term& f) {
    const double A = auftrag_.A, B = auftrag_.B;
    const std::optional<double> yA = heightAt(f, A);
    const std::optional<Coefficient> tangentA = yA ? tangentSlope(f, A) : std::nullopt;
    const std::optional<double> slopeA = tangentA ? std::optional(tangentA->value) : std::nullopt;
    if (auftrag_.punktA || auftrag_.tangenteA || auftrag_.normaleA || auftrag_.sekanteAB) {
      result_.yA = "; " + heightText(f, A, yA) + " )";
      if (auftrag_.tangenteA && tangentA) line(*tangentA, interceptOf(f, A, *yA, *tangentA));
      if (auftrag_.normaleA && slopeA && *slopeA != 0) line(-1 / *slopeA, *yA + A / *slopeA);
      if (auftrag_.punktA && yA) dot(view_.col(A), view_.row(*yA), ui::Color::fromBgr(Punktfarben::A));
    }
    if (auftrag_.punktB || auftrag_.sekanteAB) {
      const std::optional<double> yB = heightAt(f, B);
      result_.yB = "; " + heightText(f, B, yB) + " )";
      if (auftrag_.punktB && yB) dot(view_.col(B), view_.row(*yB), ui::Color::fromBgr(Punktfarben::B));
      // The secant of a single point is its tangent, and there is none where f has no slope or no value.
      const std::optional<double> m =
          B != A ? (yA && yB ? std::optional((*yB - *yA) / (B - A)) : std::nullopt) : slopeA;
      if (auftrag_.sekanteAB && m) line(*m, *yA - A * *m);
    }
  }

  static std::optional<double> heightAt(const terms::Term& f, double x) {
    const terms::TermValue v = f.evaluate(x);
    if (!v.usable() || !std::isfinite(v.value)) return std::nullopt;
    return v.value;
  }
  /// The height of f at x with two decimals, and below them, where the series of f at x keeps 0 out, as its power of
  /// ten: X^3 at 0,01 is 1E-6, not 0.
  static std::string heightText(const terms::Term& f, double x, const std::optional<double>& y) {
    if (!y) return "-";
    const std::string shown = base::zahlzutext2(*y);
    if (shown != "0" || *y == 0) return shown;
    const terms::Enclosure e = terms::TermEnclosure(f, terms::TermEnclosure::Mode::Pure).at(x, 256);
    if (e.unsupported || e.defined != terms::Defined::Everywhere) return shown;
    return search::tinyHeight({e.lower, e.upper}, 2).value_or(shown);
  }

  void integral(const std::string& f, const std::string& g) {
    const std::optional<IntegralAB> computed = search().integral(f, g, auftrag_.A, auftrag_.B);
    if (!computed) return;
    // A value that no enclosure proved gives way to what they proved of it.
    const auto shown = [&](bool area) {
      return integralText(*computed, area, auftrag_.dezimalen, [&](double x) { return zz(x); });
    };
    const auto label = [&](bool area) {
      return "= " + integralText(
                        *computed, area, 2, [](double x) { return base::zahlzutext2(x); }, true);
    };
    result_.integral = label(false);
    result_.flaeche = label(true);
    const bool alone = g == "0";
    const std::string range = " von (" + zz(computed->lo) + " | " + zz(computed->hi) + ")";
    result_.zeilen.push_back((alone ? "Fläche unter f1" : "Fläche zwischen f1 und f2") + range);
    result_.zeilen.push_back("\t" + shown(true));
    result_.zeilen.push_back((alone ? "Bestimmtes Integral f1" : "Bestimmtes Integral f1-f2") + range);
    result_.zeilen.push_back("\t" + shown(false));
  }

  ui::Canvas& canvas_;
  const Ansichtsbereich& view_;
  const Zeichenauftrag& auftrag_;
  Kurvenzeichner drawer_;
  Zeichenergebnis result_;
  Analyseintervall interval_;
  /// The places of the lists of this function so far, which those of a later list must not read as.
  std::vector<base::WrittenPlace> listedSoFar_;
  std::vector<std::pair<double, double>> typedTouches_;  ///< of the zeros of f, `Fundliste::wieGetippt`
  std::string text_, derivative_, secondDerivative_;     ///< f1 and its derivatives
  ui::Color curveColour_;
  int pictureLines_ = 0;
  Graphsuche ownSearch_;
};

}  // namespace

std::string geradenterm(double m, double b, int decimals) {
  return geradenterm(Coefficient::of(m), Coefficient::of(b), decimals);
}

std::string geradenterm(const Coefficient& m, const Coefficient& b, int decimals) {
  const std::string constant = coefficientText(b, decimals);
  return coefficientText(m, decimals) + "*X" + (constant.starts_with("-") ? "" : "+") + constant;
}

std::string coefficientText(const Coefficient& c, int decimals) {
  const std::string plain = base::zahlzutext(c.value, 1, decimals);
  if (!c.proven() || !(c.lower > 0 || c.upper < 0) || plain != "0") return plain;
  // Both ends share the digits written, at most two beyond the first that is not 0; the language reads no power of
  // ten, so that the decimals are written out.
  constexpr int kMostDecimals = 60;
  const int leading = -static_cast<int>(std::floor(std::log10(std::abs(c.value))));
  for (int k = std::min(leading + 1, kMostDecimals); k > decimals; --k) {
    const std::string low = base::zahlzutext(c.lower, 1, k);
    if (low == base::zahlzutext(c.upper, 1, k) && low != "0") return low;
  }
  return plain;
}

Zeichenergebnis zeichnen(ui::Canvas& canvas, const Ansichtsbereich& view, const Zeichenauftrag& auftrag) {
  return Pass(canvas, view, auftrag).run();
}

}  // namespace topics::simulations

#include "support/range_judge.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "support/exact_term.h"

namespace support {
namespace {

/// A product of linear factors without poles, whose removable gaps leave its extrema and inflection points alone.
bool linearProduct(const FactorTerm& t) { return !t.numerator.empty() && t.poles.empty(); }

std::vector<KnownPlace> simplePlaces(const std::vector<double>& places) {
  std::vector<KnownPlace> known;
  for (const double x : places) known.push_back({x, 1});
  return known;
}

/// Whether g, of the kind searched, changes its sign between x − δ and x + δ, by MPFR; nothing where it has no value
/// on one side. Where it keeps its sign there, a change between x − δ' and x + δ' for a narrower δ', down to a few
/// doubles, counts too: two places within the unit, as the two extrema of a narrow bump 2·10^-6 apart, change it twice
/// across the whole of it.
std::optional<bool> changesSign(const ExactTerm& f, Searched what, double x, double delta) {
  const int order = static_cast<int>(what);
  const auto sign = [&](double at) { return order == 0 ? f.signAt(at) : f.derivativeSignAt(at, order); };
  const auto across = [&](double d) -> std::optional<bool> {
    const std::optional<int> left = sign(x - d), right = sign(x + d);
    if (!left || !right) return std::nullopt;
    return *left * *right <= 0;
  };
  const std::optional<bool> whole = across(delta);
  if (!whole || *whole) return whole;
  const double finest = 4 * std::abs(std::nextafter(x, INFINITY) - x);
  for (double d = delta / 8; d >= finest; d /= 8) {
    if (across(d).value_or(false)) return true;
  }
  return false;
}

constexpr std::string_view kNames[] = {"root", "extremum", "inflection point"};

/// The precision at which a root that touches 0 is looked for between the doubles, and how near 0 it must come.
constexpr int kTouchingBits = 1200;
constexpr double kTouchingLog2 = -1000;
/// How small the values must be at a border of the domain that is a root, at that precision, and how much they must
/// fall from half its depth on.
constexpr double kBorderLog2 = -200;
constexpr double kBorderFall = 40;
/// How far a generator's double of a known place may lie from it, by its size: it computes k·π/c + d and the like from
/// doubles of the range's size. It only tells which place a listed one stands for; the signs decide.
constexpr double kGeneratorSlack = 1e-11;
/// Places of a stretch named as 0 throughout at which f must be 0.
constexpr int kStretchPlaces = 1024;

/// Whether a root at a border of the domain lies within `reach` of x, where f has a value: as that of SQRT where its
/// argument falls to 0 between two doubles, one or two doubles from x. The doubles about the border are found by
/// halving towards a place without a value; between them, halvings in MPFR go on towards the border, where the values
/// must fall to 0: below 2^-200, and by more than 2^-40 from half the precision's depth to all of it, as √ε does, while
/// those of LN fall without bound there, they stay at ±π/2 for ARCSIN at ±1, and at 1 for SQRT(u)+1.
bool atBorder(const ExactTerm& f, const ExactTerm& deep, double x, double reach) {
  for (const double direction : {-1.0, 1.0}) {
    double inside = x, outside = x + direction * std::max(reach, 4 * std::abs(std::nextafter(x, INFINITY) - x));
    if (f.valueAt(outside) || !f.valueAt(inside)) continue;
    while (std::nextafter(inside, outside) != outside) {
      const double middle = inside + (outside - inside) / 2;
      if (middle == inside || middle == outside) break;
      (f.valueAt(middle) ? inside : outside) = middle;
    }
    const double halfway = deep.sizeLog2TowardsBorder(inside, outside, kTouchingBits / 2);
    const double deepest = deep.sizeLog2TowardsBorder(inside, outside, kTouchingBits);
    if (deepest <= kBorderLog2 && deepest <= halfway - kBorderFall) return true;
  }
  return false;
}

}  // namespace

std::string wrongStretches(const FactorTerm& t, const std::vector<std::pair<double, double>>& named) {
  const auto near = [](double x, double y) { return std::abs(x - y) <= 1e-15 * std::max(1.0, std::abs(y)); };
  const auto same = [&](const std::pair<double, double>& a, const std::pair<double, double>& b) {
    return near(a.first, b.first) && near(a.second, b.second);
  };
  if (named.size() == t.stretches.size() && std::equal(named.begin(), named.end(), t.stretches.begin(), same))
    return "";
  std::ostringstream out;
  out.precision(17);
  out << "named as 0 throughout:";
  for (const auto& [from, to] : named) out << " " << from << ".." << to;
  return out.str() + " for " + t.describe();
}

namespace {

/// A number as a window writes it, with point or comma, and the unit of its last decimal.
std::optional<std::pair<double, double>> writtenNumber(const std::string& word) {
  std::string number = word;
  std::replace(number.begin(), number.end(), ',', '.');
  if (number.ends_with('.')) number.pop_back();  // the end of a sentence
  char* end = nullptr;
  const double v = std::strtod(number.c_str(), &end);
  if (end == number.c_str() || *end != '\0') return std::nullopt;
  const std::size_t mark = number.find('.');
  const int decimals = mark == std::string::npos ? 0 : static_cast<int>(number.size() - mark - 1);
  return std::pair{v, std::pow(10.0, -decimals)};
}

}  // namespace

std::string wrongStretchLines(const FactorTerm& t, const std::vector<std::string>& lines) {
  constexpr std::string_view kNamed = " für alle x zwischen ";
  std::ostringstream out;
  out.precision(17);
  std::size_t named = 0;
  for (const std::string& text : lines) {
    for (std::size_t at = text.find(kNamed); at != std::string::npos; at = text.find(kNamed, at + 1)) {
      const std::string line = text.substr(at);
      std::istringstream words(line.substr(kNamed.size()));
      std::string a, und, b;
      words >> a >> und >> b;
      const auto from = writtenNumber(a), to = writtenNumber(b);
      if (!from || !to || und != "und") {
        out << "unreadable: " << line << "; ";
        continue;
      }
      if (named >= t.stretches.size()) {
        out << "named " << line << ", beyond the stretches; ";
        ++named;
        continue;
      }
      const auto [p, q] = t.stretches[named++];
      const auto doubles = [](double x) { return 1e-15 * std::max(1.0, std::abs(x)); };
      const bool fromInside = from->first >= p - doubles(p) && from->first <= p + 1.01 * from->second;
      const bool toInside = to->first <= q + doubles(q) && to->first >= q - 1.01 * to->second;
      if (!fromInside || !toInside) out << "named " << line << " for " << p << ".." << q << "; ";
    }
  }
  if (named != t.stretches.size()) out << "named " << named << " of " << t.stretches.size() << " stretches; ";
  const std::string wrong = out.str();
  return wrong.empty() ? wrong : wrong + "for " + t.describe();
}

bool longConstants(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i])) ||
        (i > 0 && (std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '.'))) {
      continue;
    }
    const std::size_t end = text.find_first_not_of("0123456789.", i);
    const std::string number(text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
    const double v = std::strtod(number.c_str(), nullptr);
    char rounded[400];
    std::snprintf(rounded, sizeof rounded, "%.10f", v);
    if (std::strtod(rounded, nullptr) != v) return true;
    i += number.size();
  }
  return false;
}

namespace {

/// The distance from x, a known place or one listed for it, to the known place next but one to it: the nearest
/// beside its own.
double apartFromOthers(const std::vector<KnownPlace>& known, double x) {
  double nearest = INFINITY, next = INFINITY;
  for (const KnownPlace& p : known) {
    const double d = std::abs(p.x - x);
    if (d < nearest) {
      next = nearest;
      nearest = d;
    } else {
      next = std::min(next, d);
    }
  }
  return next;
}

}  // namespace

double decimalUnit(std::string_view number) {
  const std::size_t end = number.find_first_not_of("-+0123456789.,");
  const std::string_view digits = number.substr(0, end);
  const std::size_t mark = digits.find_first_of(".,");
  int power = mark == std::string_view::npos ? 0 : -static_cast<int>(digits.size() - mark - 1);
  // 2,3E-50 is written to a tenth of 10^-50.
  if (end != std::string_view::npos && (number[end] == 'E' || number[end] == 'e'))
    power += std::atoi(std::string(number.substr(end + 1)).c_str());
  return std::pow(10.0, power);
}

std::optional<NamedSpan> namedSpan(std::string_view missing) {
  std::istringstream words{std::string(missing)};
  std::string previous, word;
  std::vector<double> ends;
  // The ends are written with six decimals at most, trailing zeros cut: each lies within half the sixth of its text.
  constexpr double kUnit = 5.01e-7;
  while (words >> word) {
    if (previous == "zwischen" || previous == "und" || previous == "bei" || previous == "bis") {
      std::string number = word;
      std::replace(number.begin(), number.end(), ',', '.');
      while (!number.empty() && number.back() == '.') number.pop_back();
      char* end = nullptr;
      const double v = std::strtod(number.c_str(), &end);
      if (end != number.c_str() && *end == '\0') ends.push_back(v);
    }
    previous = word;
  }
  if (ends.empty()) return std::nullopt;
  return NamedSpan{*std::min_element(ends.begin(), ends.end()) - kUnit,
                   *std::max_element(ends.begin(), ends.end()) + kUnit};
}

std::optional<std::vector<KnownPlace>> knownPlaces(const FactorTerm& t, Searched what) {
  if (what == Searched::Roots) return t.roots;
  if (t.knowsTurns && what == Searched::Extrema) {
    std::vector<KnownPlace> places = simplePlaces(t.extrema);
    // At a jump f' changes no sign: the extremum counts as one of even order.
    for (const double x : t.jumpExtrema) places.push_back({x, 2});
    std::sort(places.begin(), places.end(), [](const KnownPlace& p, const KnownPlace& q) { return p.x < q.x; });
    return places;
  }
  if (t.knowsTurns) return simplePlaces(t.inflections);
  if (!linearProduct(t)) return std::nullopt;
  return (what == Searched::Extrema ? extremaOf(t) : inflectionsOf(t)).roots;
}

std::string wrongListing(const FactorTerm& t, Searched what, const Listing& listed) {
  const std::string_view name = kNames[static_cast<int>(what)];
  // The differences that give f' and f'' keep a third of the bits, which the cancellation of a root of high order
  // beside the place, as of SIN(u)-u+u^3/6-u^5/120 at u = 0, needs many of.
  const ExactTerm exact(t.text, what == Searched::Roots ? 512 : 2048);
  const std::optional<std::vector<KnownPlace>> known = knownPlaces(t, what);
  // A root is told from the poles beside it as well.
  std::vector<KnownPlace> places = known ? *known : std::vector<KnownPlace>{};
  if (what == Searched::Roots) places.insert(places.end(), t.poles.begin(), t.poles.end());
  // A shown place lies within half its unit of the truth, a double at it or beside it; the generator's double of a
  // known place lies within its slack of the truth.
  const auto shown = [&](std::size_t i) {
    const double x = listed.places[i], unit = i < listed.units.size() ? listed.units[i] : listed.unit;
    return 1.01 * unit / 2 + 4 * std::abs(std::nextafter(x, INFINITY) - x);
  };
  const double widestUnit =
      listed.units.empty() ? listed.unit : *std::max_element(listed.units.begin(), listed.units.end());
  const auto sure = [&](double x) { return 1.01 * widestUnit / 2 + kGeneratorSlack * std::max(1.0, std::abs(x)); };
  // It is matched to the nearest known place, and judged by the signs where no other place lies so near.
  const auto width = [&](double x) { return known ? std::min(sure(x), apartFromOthers(places, x) / 2) : sure(x); };
  const auto alone = [&](std::size_t i) {
    const double x = listed.places[i];
    return std::count_if(places.begin(), places.end(), [&](const KnownPlace& p) {
             return std::abs(p.x - x) <= shown(i) + kGeneratorSlack * std::max(1.0, std::abs(p.x));
           }) <= 1;
  };
  std::ostringstream out;
  out.precision(15);
  const std::optional<NamedSpan> span = namedSpan(listed.missing);
  std::vector<int> matched(listed.places.size(), -1);
  if (known) {
    // A shown place belongs to the known place nearest to it, if it lies within its unit of it: two roots 6·10^-9
    // apart, shown as -4,144 and -4,14399999, are each rounded right, though the second lies nearer the first than
    // half their distance. Of places as near, as those between the same doubles, it takes one not taken yet.
    std::vector<int> times(known->size(), 0);
    for (std::size_t i = 0; i < listed.places.size(); ++i) {
      const double x = listed.places[i];
      double nearest = INFINITY;
      for (std::size_t k = 0; k < known->size(); ++k) {
        const double distance = std::abs(x - (*known)[k].x);
        if (distance > shown(i) + kGeneratorSlack * std::max(1.0, std::abs((*known)[k].x))) continue;
        const bool taken = matched[i] >= 0 && times[k] >= times[static_cast<std::size_t>(matched[i])];
        if (distance < nearest || (distance == nearest && !taken)) nearest = distance, matched[i] = static_cast<int>(k);
      }
      if (matched[i] >= 0) ++times[static_cast<std::size_t>(matched[i])];
    }
    for (std::size_t k = 0; k < known->size(); ++k) {
      const KnownPlace& p = (*known)[k];
      if (listed.upTo && p.x > *listed.upTo + width(p.x)) continue;
      const bool named = span && p.x >= span->from - width(p.x) && p.x <= span->to + width(p.x);
      if (times[k] > 1 || (times[k] == 0 && !named)) out << name << " " << p.x << " listed " << times[k] << " times; ";
    }
  }
  for (std::size_t i = 0; i < listed.places.size(); ++i) {
    const double x = listed.places[i];
    if (known && matched[i] < 0) out << "listed " << x << ", which is no " << name << "; ";
    // Within its unit, yet on the wrong side of 0, or as 0: a place beside 0 is told from it.
    const double truth = matched[i] >= 0 ? (*known)[static_cast<std::size_t>(matched[i])].x : 0;
    if (truth != 0 && (x == 0 || (x > 0) != (truth > 0)))
      out << "listed " << x << " for the " << name << " " << truth << "; ";
    // A place of even order keeps its sign; so does one whose neighbours lie within the unit.
    if (matched[i] >= 0 && (*known)[static_cast<std::size_t>(matched[i])].order % 2 == 0) continue;
    if (!alone(i)) continue;
    // Places listed within a few doubles of each other, as two inflection points between the same doubles, which no
    // sign between them tells apart, change the sign as often as they are many: the first is judged for them all.
    const auto near = [&](double y) { return std::abs(y - x) <= 4 * std::abs(std::nextafter(x, INFINITY) - x); };
    const auto together = std::count_if(listed.places.begin(), listed.places.end(), near);
    if (together > 1 && !known) {
      if (i > 0 && near(listed.places[i - 1])) continue;
      const std::optional<bool> change = changesSign(exact, what, x, shown(i));
      if (change && *change != (together % 2 == 1))
        out << together << " places at " << x << " change the sign " << (*change ? "" : "not ") << "once; ";
      continue;
    }
    const std::optional<bool> change = changesSign(exact, what, x, shown(i));
    if (change && !*change && (!known || matched[i] >= 0)) out << "no change of sign within the unit of " << x << "; ";
  }
  const std::string wrong = out.str();
  if (wrong.empty()) return wrong;
  return wrong + (listed.missing.empty() ? "" : "(" + listed.missing + ") ") + "for " + t.describe();
}

bool polesKnown(const FactorTerm& t) { return t.generator.starts_with("Nahe 0"); }

std::string wrongPoles(const FactorTerm& t, const Listing& listed) {
  const double widestUnit =
      listed.units.empty() ? listed.unit : *std::max_element(listed.units.begin(), listed.units.end());
  const auto sure = [&](double x) { return 1.01 * widestUnit / 2 + kGeneratorSlack * std::max(1.0, std::abs(x)); };
  // A listed pole lies within half the unit of its last decimal of the pole, a double at it or beside it.
  const auto shown = [&](std::size_t i, double pole) {
    const double x = listed.places[i], unit = i < listed.units.size() ? listed.units[i] : listed.unit;
    return 1.01 * unit / 2 + 4 * std::abs(std::nextafter(x, INFINITY) - x) +
           kGeneratorSlack * std::max(1.0, std::abs(pole));
  };
  std::ostringstream out;
  out.precision(15);
  const std::optional<NamedSpan> span = namedSpan(listed.missing);
  std::vector<bool> used(listed.places.size(), false);
  for (const KnownPlace& p : t.poles) {
    int times = 0;
    for (std::size_t i = 0; i < listed.places.size(); ++i) {
      const double x = listed.places[i];
      if (std::abs(x - p.x) > shown(i, p.x)) continue;
      ++times;
      used[i] = true;
      if (p.x != 0 && (x == 0 || (x > 0) != (p.x > 0))) out << "pole " << p.x << " listed as " << x << "; ";
    }
    const bool named = span && p.x >= span->from - sure(p.x) && p.x <= span->to + sure(p.x);
    if (times > 1 || (times == 0 && !named)) out << "pole " << p.x << " listed " << times << " times; ";
  }
  for (std::size_t i = 0; i < listed.places.size(); ++i) {
    if (!used[i]) out << "listed the pole " << listed.places[i] << ", where there is none; ";
  }
  const std::string wrong = out.str();
  return wrong.empty() ? wrong
                       : wrong + (listed.missing.empty() ? "" : "(" + listed.missing + ") ") + "for " + t.describe();
}

std::vector<double> sampledRoots(std::string_view text, double from, double to, int samples) {
  const ExactTerm f(text);
  std::vector<double> roots;
  const auto at = [&](int i) { return i == samples ? to : from + (to - from) * i / samples; };
  std::optional<int> before = f.signAt(from);
  for (int i = 1; i <= samples; ++i) {
    const std::optional<int> now = f.signAt(at(i));
    if (before && now && *before * *now < 0) {
      double lo = at(i - 1), hi = at(i);
      bool judged = true;
      while (judged && std::nextafter(lo, hi) < hi) {
        const double mid = lo + (hi - lo) / 2;
        const std::optional<int> s = f.signAt(mid);
        judged = s.has_value();  // a border of the domain or a clamp between: no root to judge
        if (!judged) break;
        if (*s == 0) lo = hi = mid;
        (*s == *before ? lo : hi) = mid;
      }
      const std::optional<double> left = f.valueAt(lo), right = f.valueAt(hi);
      // A pole changes the sign too, and its values grow towards it, also where they all lie far below 10^-3, as
      // those of EXP(-131000)/X; those of a root fall towards it.
      const auto size = [&](double x) { return f.sizeLog2At(x).value_or(INFINITY); };
      const bool falls = size(lo) <= size(at(i - 1)) && size(hi) <= size(at(i));
      if (judged && falls && left && right && std::abs(*left) + std::abs(*right) < 1e-3) roots.push_back(lo);
    } else if (before && now && *now == 0) {
      roots.push_back(at(i));
    }
    before = now;
  }
  return roots;
}

namespace {

/// Whether neighbouring places, listed in ascending order, are roots of their own: f keeps one sign between each two
/// and another just beyond them on both sides. A root listed twice leaves the same sign between and beyond.
bool apartBySigns(const ExactTerm& f, const std::vector<double>& places) {
  for (std::size_t i = 1; i < places.size(); ++i) {
    const double p = places[i - 1], q = places[i], half = (q - p) / 2;
    const std::optional<int> between = f.signAt(p + half), before = f.signAt(p - half), after = f.signAt(q + half);
    if (!between || !before || !after || *between == 0 || *between == *before || *between == *after) return false;
  }
  return true;
}

}  // namespace

std::string wrongSampledRoots(std::string_view text, double from, double to, const Listing& listed, int samples) {
  const ExactTerm f(text);
  std::ostringstream out;
  out.precision(15);
  // A listed place lies within half the unit of its last decimal of its root, a double at it or beside it; so do the
  // roots that the samples find, bisected to the doubles about them.
  const auto width = [&](double x) { return 1.01 * listed.unit / 2 + 4 * std::abs(std::nextafter(x, INFINITY) - x); };
  // A root beside a pole or a border of the domain is judged within a narrower stretch, down to a few doubles; one of
  // the roots that crowd towards a border, as those of TAN(LN(X)) towards 0, on the side where f has values.
  const auto crossing = [&](double x) {
    for (double delta = width(x); delta >= std::abs(std::nextafter(x, INFINITY) - x); delta /= 1000) {
      std::optional<int> before;
      for (int k = -8; k <= 8; ++k) {
        const std::optional<int> now = f.signAt(x + delta * k / 8);
        if (before && now && *before * *now <= 0) return true;
        if (now) before = now;
      }
    }
    return false;
  };
  // A root that touches 0 with values on both sides, as at a corner of ABS or (X-1/3)^2, reaches 0 at a place between
  // the doubles, which golden sections at 1200 bits find: there |f| lies below 2^-1000, while a minimum e^-600 above
  // 0 stays at 2^-866. As for crossings, within ever narrower stretches, since beside a steep touching root, as those
  // of LN(COS(u)) that crowd towards a pole of u, f swings through many turns within the widest.
  const ExactTerm deep(text, kTouchingBits);
  const auto touching = [&](double x, double value) {
    if (value == 0 && f.signAt(x) == 0) return true;
    for (double delta = width(x); delta >= std::abs(std::nextafter(x, INFINITY) - x); delta /= 10) {
      const std::optional<double> left = f.valueAt(x - delta), right = f.valueAt(x + delta);
      if (left && right && deep.leastSizeLog2Between(x - delta, x + delta, kTouchingLog2) <= kTouchingLog2) return true;
    }
    return atBorder(f, deep, x, width(x));
  };
  for (const double x : listed.places) {
    // Where a value on the way passes 10^10, the language cuts it, which the exact values do not follow.
    const std::optional<double> value = f.valueAt(x);
    if (value && !crossing(x) && !touching(x, *value)) out << "listed " << x << ", which is no root; ";
  }
  for (const auto& [a, b] : listed.vanishing) {
    for (int k = 1; k < kStretchPlaces; ++k) {
      const double x = a + (b - a) * k / kStretchPlaces;
      const std::optional<int> sign = f.signAt(x);
      if (sign && *sign != 0) out << "named " << a << " to " << b << " as zeros, but f is not 0 at " << x << "; ";
    }
  }
  const auto inStretch = [&](double r) {
    return std::any_of(listed.vanishing.begin(), listed.vanishing.end(),
                       [&](const auto& s) { return r >= s.first - width(r) && r <= s.second + width(r); });
  };
  const std::optional<NamedSpan> span = namedSpan(listed.missing);
  for (const double r : sampledRoots(text, from, to, samples)) {
    std::vector<double> near;
    std::copy_if(listed.places.begin(), listed.places.end(), std::back_inserter(near),
                 [&](double x) { return std::abs(x - r) <= width(x) + width(r); });
    const bool listedOnce = !near.empty() && apartBySigns(f, near);
    const bool named = span && r >= span->from - width(r) && r <= span->to + width(r);
    if (!listedOnce && !named && !inStretch(r)) out << "root " << r << " not listed once; ";
  }
  const std::string wrong = out.str();
  if (wrong.empty()) return wrong;
  return wrong + (listed.missing.empty() ? "" : "(" + listed.missing + ") ") + "for " + std::string(text) + " in [" +
         std::to_string(from) + ", " + std::to_string(to) + "]";
}

bool changesSignAt(std::string_view text, double x, int order) {
  const ExactTerm f(text);
  const auto sign = [&](double at) { return order == 0 ? f.signAt(at) : f.derivativeSignAt(at, order); };
  if (sign(x) == 0) return true;
  const std::optional<int> left = sign(std::nextafter(x, -INFINITY)), right = sign(std::nextafter(x, INFINITY));
  return left && right && *left * *right <= 0;
}

std::vector<unsigned> testSeeds(std::vector<unsigned> fixed) {
  const char* given = std::getenv("RANGE_SEEDS");
  if (given == nullptr) return fixed;
  std::vector<unsigned> seeds;
  std::istringstream list(given);
  std::string item;
  while (std::getline(list, item, ',')) {
    const std::size_t dash = item.find('-');
    const unsigned first = static_cast<unsigned>(std::stoul(item.substr(0, dash)));
    const unsigned last = dash == std::string::npos ? first : static_cast<unsigned>(std::stoul(item.substr(dash + 1)));
    for (unsigned s = first; s <= last; ++s) seeds.push_back(s);
  }
  return seeds;
}

}  // namespace support

#include "base/place_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "base/number_text.h"

namespace base {
namespace {

using Written = PlaceTexts::Written;

/// The digits of a double that tell it from its neighbours.
constexpr int kMostSignificantDigits = 17;

/// The ends of the finer bracket of the place with `decimals` decimals, where it has them.
const std::pair<std::string, std::string>* finerAt(const Written& place, int decimals) {
  if (!place.finer || decimals < 0 || decimals >= std::ssize(*place.finer)) return nullptr;
  return &(*place.finer)[static_cast<std::size_t>(decimals)];
}

/// Whether every place of the bracket reads alike at `decimals`: its ends do, rounded from all their digits, or those
/// of its finer bracket.
bool proves(const Written& place, int decimals) {
  if (!place.bracket) return true;
  if (const auto* finer = finerAt(place, decimals); finer && finer->first == finer->second) return true;
  const auto [lo, hi] = *place.bracket;
  return lo == hi || zahlzutextp(lo, 1, decimals) == zahlzutextp(hi, 1, decimals);
}

/// The most decimals that a place may be written with: those of its finer bracket, where it has one.
int mostDecimals(const Written& place) {
  const int most = std::max(place.listed, kMostPlaceDecimals);
  return place.finer ? std::max(most, static_cast<int>(place.finer->size()) - 1) : most;
}

/// The fewest decimals from `from` on, up to `most`, that the bracket of the place proves. Rounding is not monotonic
/// in the decimals: the ends …5,91128549 and …5,91128550 of a root read alike at five and seven decimals, not at six.
std::optional<int> provenFrom(const Written& place, int from, int most) {
  for (int decimals = from; decimals <= most; ++decimals) {
    if (proves(place, decimals)) return decimals;
  }
  return std::nullopt;
}

/// The decimals that the bracket of the place proves: those of its list where they do; else the fewest more, up to
/// `most`, since a place that the list's decimals would round on either side of a boundary, as 1,2245 at three,
/// reads truer with one more than with fewer (1,22 would pass for 1,220); else the most below, 0 at the least.
int provenNear(const Written& place, int listed, int most) {
  if (proves(place, listed)) return listed;
  if (const std::optional<int> more = provenFrom(place, listed + 1, most)) return *more;
  for (int decimals = listed - 1; decimals > 0; --decimals) {
    if (proves(place, decimals)) return decimals;
  }
  return 0;
}

/// `x` with `significant` digits and an exponent, as "2,3E-50".
std::string exponentText(double x, int significant) {
  std::string digits = fmt::format("{:.{}e}", x, significant - 1);
  const std::size_t e = digits.find('e');
  const int power = std::stoi(digits.substr(e + 1));
  digits.erase(e);
  // Trailing zeros of the mantissa tell nothing: 5,0E-50 reads 5E-50, as `distinctNumberText` writes it.
  if (digits.find('.') != std::string::npos) {
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') digits.pop_back();
  }
  return withDecimalMark(digits + "E" + std::to_string(power));
}

/// Whether every place of the bracket reads alike with `significant` digits.
bool provesDigits(const Written& place, int significant) {
  if (!place.bracket) return true;
  const auto [lo, hi] = *place.bracket;
  return lo == hi || exponentText(lo, significant) == exponentText(hi, significant);
}

/// The fewest significant digits from `from` on that the bracket of the place proves.
std::optional<int> provenDigitsFrom(const Written& place, int from) {
  for (int significant = from; significant <= kMostSignificantDigits; ++significant) {
    if (provesDigits(place, significant)) return significant;
  }
  return std::nullopt;
}

/// A place with a bracket that no decimals up to `kMostPlaceDecimals` tell from 0 gets the significant digits its
/// bracket proves, two at least, as 2,3E-50 for the root 7·10^-50/3 between its neighbouring doubles. A bracket that
/// holds 0 proves no digit: the place stays as it reads.
void toSignificantDigits(Written& place) {
  const auto [lo, hi] = *place.bracket;
  const bool apartFromZero = (lo > 0 && hi > 0) || (lo < 0 && hi < 0);
  const std::optional<int> digits = apartFromZero ? provenDigitsFrom(place, 2) : std::nullopt;
  place.significant = digits.value_or(0);
  place.settled = !digits;
}

/// The units of the last place below which a rounding step reaches the resolution of the doubles.
constexpr double kResolutionUnits = 16;

/// Whether the text of a place, rounded at the resolution of the doubles, reads as another double: -1,5 for
/// -1,4999999999999998, which a list would take for a place of its own. Coarser texts stand for a span, not a double.
bool readsAsAnotherDouble(const Written& place) {
  const double magnitude = std::abs(place.x);
  const double unit = std::nextafter(magnitude, HUGE_VAL) - magnitude;
  if (std::pow(10.0, -place.decimals) > kResolutionUnits * unit) return false;
  return std::strtod(zahlzutextp(place.x, 1, place.decimals).c_str(), nullptr) != place.x;
}

/// Raises the decimals of the place by the fewest that its bracket proves; where its doubles prove no more, it asks
/// `sharpen` for a bracket beyond them once.
void refine(Written& place, const Sharpening& sharpen) {
  if (place.significant > 0) {
    const std::optional<int> next = provenDigitsFrom(place, place.significant + 1);
    place.significant = next.value_or(place.significant);
    place.settled = !next;
    return;
  }
  // A bracket of one double is that double, which all its digits write.
  const bool between = place.bracket && place.bracket->first < place.bracket->second;
  if (const std::optional<int> next = provenFrom(place, place.decimals + 1, mostDecimals(place))) {
    place.decimals = *next;
    place.allDigits = !between && readsAsAnotherDouble(place);
  } else if (between && !place.finer && sharpen) {
    FinerBracket finer = sharpen(ListedPlace{place.x, place.listed, place.bracket});
    place.finer = std::move(finer);
    refine(place, {});
  } else if (between) {
    // More digits would not be proven: the place stays as it reads, beside another that reads alike.
    place.settled = true;
  } else {
    place.allDigits = true;
  }
}

/// A place that its list's decimals would write as 0 gets two significant digits, since one could be off by half:
/// 5·10^-11 at ten decimals would read 0,0000000001.
void refineFromZero(Written& place) {
  const int leading = -static_cast<int>(std::floor(std::log10(std::abs(place.x))));
  const int wanted = std::max(place.decimals + 1, leading + 1);
  if (wanted > kMostPlaceDecimals) {
    place.allDigits = !place.bracket;
    if (place.bracket) toSignificantDigits(place);
  } else if (const std::optional<int> next = provenFrom(place, wanted, kMostPlaceDecimals)) {
    place.decimals = *next;
  } else {
    place.settled = true;
  }
}

/// Whether the text of a place between two doubles, at the resolution of the doubles, is that of one of them:
/// 4,670000000000001 for a turn at 4,6700000000000005 between the double 4,67 and the next, which is written so.
bool readsAsAnEnd(const Written& place) {
  if (!place.bracket || place.bracket->first == place.bracket->second || place.allDigits || place.significant > 0)
    return false;
  const double magnitude = std::abs(place.x);
  const double unit = std::nextafter(magnitude, HUGE_VAL) - magnitude;
  if (std::pow(10.0, -place.decimals) > kResolutionUnits * unit) return false;
  const std::string text = place.text();
  return text == distinctNumberText(place.bracket->first) || text == distinctNumberText(place.bracket->second);
}

/// Whether a text of the list is at the resolution of the doubles, where it stands for the few doubles that round to
/// it; a coarser one stands for a span rather than for a place, and one with all the digits of a double for that.
bool atTheResolution(const Written& place) {
  if (place.allDigits || place.significant > 0) return false;
  const double magnitude = std::abs(place.x);
  const double unit = std::nextafter(magnitude, HUGE_VAL) - magnitude;
  return std::pow(10.0, -place.decimals) <= kResolutionUnits * unit;
}

/// The order of two decimals as the lists write them, "-3,7699999999999998" beside "-3,77": negative, 0 or positive.
int compareDecimals(std::string_view a, std::string_view b) {
  const auto parts = [](std::string_view t) {
    const bool negative = t.starts_with('-');
    if (negative) t.remove_prefix(1);
    const std::size_t mark = std::min(t.find_first_of(".,"), t.size());
    std::string_view whole = t.substr(0, mark), fraction = mark < t.size() ? t.substr(mark + 1) : std::string_view{};
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    return std::tuple{negative, whole, fraction};
  };
  const auto [aNegative, aWhole, aFraction] = parts(a);
  const auto [bNegative, bWhole, bFraction] = parts(b);
  const auto magnitude = [&] {
    if (aWhole.size() != bWhole.size()) return aWhole.size() < bWhole.size() ? -1 : 1;
    if (const int c = aWhole.compare(bWhole); c != 0) return c < 0 ? -1 : 1;
    const std::size_t length = std::max(aFraction.size(), bFraction.size());
    for (std::size_t k = 0; k < length; ++k) {
      const char x = k < aFraction.size() ? aFraction[k] : '0', y = k < bFraction.size() ? bFraction[k] : '0';
      if (x != y) return x < y ? -1 : 1;
    }
    return 0;
  }();
  const bool aZero = magnitude == 0 && aWhole.empty() && aFraction.find_first_not_of('0') == std::string_view::npos;
  if (aNegative != bNegative && !aZero) return aNegative ? -1 : 1;
  return aNegative ? -magnitude : magnitude;
}

/// A text and the places that read so: those of the list, and those beside it, which keep their texts.
struct Reading {
  std::vector<Written*> ours;
  std::vector<const ListedPlace*> beside;
};

ListedPlace listedOf(const Written& place) { return {place.x, place.listed, place.bracket}; }

/// Where a place is proven to lie: strictly between the two doubles of its bracket, or at its double.
std::pair<double, double> spanOf(const ListedPlace& p) {
  return p.bracket && p.bracket->first < p.bracket->second ? *p.bracket : std::pair{p.x, p.x};
}

/// Whether two places of the list are proven to be different ones: a bracket of two doubles holds its place between
/// them, so that a turn between the double 4,67 and the next is another place than the end of the range at 4,67.
bool apart(const ListedPlace& a, const ListedPlace& b) {
  const auto [alo, ahi] = spanOf(a);
  const auto [blo, bhi] = spanOf(b);
  if (alo == ahi && blo == bhi) return alo != blo;
  if (alo == ahi) return alo <= blo || alo >= bhi;
  if (blo == bhi) return blo <= alo || blo >= ahi;
  return ahi <= blo || bhi <= alo;
}

/// The same for a place of the list and one of a list beside it. A place of the list at a double may stand for one
/// between it and the next, as the corner of ABS(BESSJ0(X)) at the double before its root: it is apart from a place
/// beside only outside that place's doubles.
bool apartFromBeside(const ListedPlace& ours, const ListedPlace& other) {
  const auto [lo, hi] = spanOf(ours);
  const auto [otherLo, otherHi] = spanOf(other);
  if (lo == hi && otherLo < otherHi) return lo < otherLo || lo > otherHi;
  return apart(ours, other);
}

/// Whether the places that read alike may all be one place: none is proven apart from another.
bool onePlace(const Reading& alike) {
  for (std::size_t i = 0; i < alike.ours.size(); ++i) {
    const ListedPlace place = listedOf(*alike.ours[i]);
    for (std::size_t j = 0; j < i; ++j) {
      if (apart(place, listedOf(*alike.ours[j]))) return false;
    }
    for (const ListedPlace* other : alike.beside) {
      if (apartFromBeside(place, *other)) return false;
    }
  }
  return true;
}

/// Whether the numbers that the text of `place` stands for at the resolution of the doubles hold another place of the
/// list or beside it: -3,769999999999999 for the maximum on the double -3,7699999999999991 holds the root on the
/// double -3,7699999999999987 beside it, which a reader could take it for. Each end of another place's span is read
/// with the text's decimals, rounded from all its digits.
bool holdsAnother(const Written& place, const std::string& text, const std::vector<Written>& places,
                  std::span<const WrittenPlace> beside) {
  if (!atTheResolution(place)) return false;
  const ListedPlace own = listedOf(place);
  // With the decimals that it shows: 4,56 with fifteen decimals reads as two.
  const std::size_t mark = text.find_first_of(".,");
  const int shown = mark == std::string::npos ? 0 : static_cast<int>(text.size() - mark - 1);
  const auto rounded = [&](double x) { return zahlzutext(x, 1, shown); };
  const auto within = [&](const ListedPlace& other, bool ours) {
    if (ours ? !apart(own, other) : !apartFromBeside(own, other)) return false;
    const auto [lo, hi] = spanOf(other);
    if (lo == hi) return rounded(lo) == text;
    // Between two doubles: the numbers that the text stands for reach between them where it lies between their
    // roundings, or is one of them.
    return compareDecimals(rounded(lo), text) <= 0 && compareDecimals(text, rounded(hi)) <= 0;
  };
  return std::ranges::any_of(places, [&](const Written& other) { return within(listedOf(other), true); }) ||
         std::ranges::any_of(beside, [&](const WrittenPlace& other) { return within(other.place, false); });
}

/// Raises the decimals of every place that reads as 0 without being 0, or alike with a different one of the list or
/// beside it, until none does. Rounding is not monotonic in the decimals (0,049 and 0,051 differ at one decimal and
/// agree at two), so the whole list is read again after every round.
void refineUntilDistinct(std::vector<Written>& places, std::span<const WrittenPlace> beside,
                         const Sharpening& sharpen) {
  for (bool refined = true; refined;) {
    refined = false;
    std::map<std::string, Reading> readers;
    for (const WrittenPlace& other : beside) readers[other.text].beside.push_back(&other.place);
    for (Written& place : places) {
      std::string text = place.text();
      if (place.x != 0 && !place.allDigits && !place.settled && text == "0") {
        refineFromZero(place);
        refined = true;
      } else if (!place.settled && (readsAsAnEnd(place) || holdsAnother(place, text, places, beside))) {
        refine(place, sharpen);
        refined = true;
      } else {
        readers[std::move(text)].ours.push_back(&place);
      }
    }
    for (const auto& [text, alike] : readers) {
      if (onePlace(alike)) continue;
      for (Written* place : alike.ours) {
        if (place->allDigits || place->settled) continue;
        refine(*place, sharpen);
        refined = true;
      }
    }
  }
}

/// Whether two brackets hold the same places: a bracket of one double is that double.
bool sameBracket(const std::optional<std::pair<double, double>>& a, const std::optional<std::pair<double, double>>& b) {
  const auto single = [](const std::optional<std::pair<double, double>>& c) { return !c || c->first == c->second; };
  if (single(a) || single(b)) return single(a) && single(b);
  return *a == *b;
}

}  // namespace

bool ListedPlace::samePlace(const ListedPlace& other) const {
  return x == other.x && sameBracket(bracket, other.bracket);
}

std::string PlaceTexts::Written::text(int width) const {
  const int column = width > 1 ? width + decimals - listed : 1;
  if (const auto* sharper = finerAt(*this, decimals);
      sharper && sharper->first == sharper->second && !allDigits && significant == 0) {
    std::string digits = scaledDecimalText(sharper->first, decimals);
    if (std::ssize(digits) < column) digits.insert(0, static_cast<std::size_t>(column) - digits.size(), ' ');
    return digits;
  }
  if (!allDigits && significant == 0) return zahlzutext(x, column, decimals);
  std::string digits = significant > 0 ? exponentText(x, significant) : distinctNumberText(x);
  if (std::ssize(digits) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  return digits;
}

PlaceTexts::PlaceTexts(std::span<const ListedPlace> places, std::span<const WrittenPlace> beside,
                       const Sharpening& sharpen) {
  std::vector<Written> distinct;
  distinct.reserve(places.size());
  for (const ListedPlace& place : places) {
    // A place listed twice is one place: it keeps the decimals it was first listed with.
    if (std::ranges::any_of(distinct, [&](const Written& w) { return place.samePlace(listedOf(w)); })) continue;
    const int listed = std::max(place.decimals, 0);
    Written written{.x = place.x, .decimals = listed, .listed = listed, .bracket = place.bracket};
    written.decimals = provenNear(written, listed, std::max(listed, kMostPlaceDecimals));
    distinct.push_back(written);
  }
  refineUntilDistinct(distinct, beside, sharpen);
  for (const Written& place : distinct) written_.emplace(place.x, place);
}

PlaceTexts::PlaceTexts(std::span<const double> places, int decimals)
    : PlaceTexts([&] {
        std::vector<ListedPlace> listed;
        listed.reserve(places.size());
        for (const double x : places) listed.push_back({x, decimals});
        return listed;
      }()) {}

std::string PlaceTexts::operator()(double x, int width) const {
  const auto known = written_.find(x);
  if (known == written_.end()) throw std::invalid_argument("PlaceTexts: not one of the places");
  return known->second.text(width);
}

const PlaceTexts::Written& PlaceTexts::find(const ListedPlace& place) const {
  const auto [first, last] = written_.equal_range(place.x);
  for (auto known = first; known != last; ++known) {
    if (place.samePlace(listedOf(known->second))) return known->second;
  }
  throw std::invalid_argument("PlaceTexts: not one of the places");
}

std::string PlaceTexts::operator()(const ListedPlace& place, int width) const { return find(place).text(width); }

std::vector<WrittenPlace> PlaceTexts::written() const {
  std::vector<WrittenPlace> all;
  all.reserve(written_.size());
  for (const auto& [x, place] : written_) all.push_back({listedOf(place), place.text()});
  return all;
}

int decimalsShowing(double x, int decimals) {
  decimals = std::max(decimals, 0);
  if (x == 0 || !std::isfinite(x) || std::abs(x) >= std::pow(10.0, -decimals)) return decimals;
  const int leading = -static_cast<int>(std::floor(std::log10(std::abs(x))));
  return std::clamp(leading + 1, decimals, kMostPlaceDecimals);
}

int shortestDigits(double x) {
  char buffer[64];
  const std::string_view text(buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr);
  const std::string_view mantissa = text.substr(0, text.find('e'));
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return 0;
  const std::size_t last = mantissa.find_last_of("123456789");
  return static_cast<int>(std::count_if(mantissa.begin() + first, mantissa.begin() + last + 1,
                                        [](char c) { return c >= '0' && c <= '9'; }));
}

std::vector<ListedPlace> listedPlaces(std::span<const double> places, int decimals,
                                      const std::map<double, std::pair<double, double>>& brackets) {
  std::vector<ListedPlace> listed;
  listed.reserve(places.size());
  for (const double x : places) {
    const auto bracket = brackets.find(x);
    listed.push_back({x, decimals, bracket == brackets.end() ? std::nullopt : std::optional(bracket->second)});
  }
  return listed;
}

std::vector<std::string> placeTexts(std::span<const double> places, int decimals) {
  const PlaceTexts texts(places, decimals);
  std::vector<std::string> written;
  written.reserve(places.size());
  for (const double x : places) written.push_back(texts(x));
  return written;
}

std::vector<std::string> placeTexts(std::span<const ListedPlace> places) {
  const PlaceTexts texts(places);
  std::vector<std::string> written;
  written.reserve(places.size());
  for (const ListedPlace& place : places) written.push_back(texts(place));
  return written;
}

}  // namespace base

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

#include "base/number_text.h"

namespace base {
namespace {

using Written = PlaceTexts::Written;

/// The digits of a double that tell it from its neighbours.
constexpr int kMostSignificantDigits = 17;

/// Whether every place of the bracket reads alike at `decimals`: its ends do, rounded from all their digits.
bool proves(const Written& place, int decimals) {
  if (!place.bracket) return true;
  const auto [lo, hi] = *place.bracket;
  return lo == hi || zahlzutextp(lo, 1, decimals) == zahlzutextp(hi, 1, decimals);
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

void refine(Written& place) {
  if (place.significant > 0) {
    const std::optional<int> next = provenDigitsFrom(place, place.significant + 1);
    place.significant = next.value_or(place.significant);
    place.settled = !next;
    return;
  }
  const int most = std::max(place.listed, kMostPlaceDecimals);
  if (const std::optional<int> next = provenFrom(place, place.decimals + 1, most)) {
    place.decimals = *next;
    place.allDigits = !place.bracket && readsAsAnotherDouble(place);
  } else if (place.bracket) {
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

/// Raises the decimals of every place that reads as 0 without being 0, or alike with a different one, until none
/// does. Rounding is not monotonic in the decimals (0,049 and 0,051 differ at one decimal and agree at two), so the
/// whole list is read again after every round.
void refineUntilDistinct(std::vector<Written>& places) {
  for (bool refined = true; refined;) {
    refined = false;
    std::map<std::string, std::vector<Written*>> readers;
    for (Written& place : places) {
      std::string text = place.text();
      if (place.x != 0 && !place.allDigits && !place.settled && text == "0") {
        refineFromZero(place);
        refined = true;
      } else {
        readers[std::move(text)].push_back(&place);
      }
    }
    for (const auto& [text, alike] : readers) {
      const auto [least, most] = std::ranges::minmax(alike, {}, &Written::x);
      if (least->x == most->x) continue;
      for (Written* place : alike) {
        if (place->allDigits || place->settled) continue;
        refine(*place);
        refined = true;
      }
    }
  }
}

}  // namespace

std::string PlaceTexts::Written::text(int width) const {
  if (!allDigits && significant == 0) return zahlzutext(x, width > 1 ? width + decimals - listed : 1, decimals);
  std::string digits = significant > 0 ? exponentText(x, significant) : distinctNumberText(x);
  if (std::ssize(digits) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  return digits;
}

PlaceTexts::PlaceTexts(std::span<const ListedPlace> places) {
  std::vector<Written> distinct;
  distinct.reserve(places.size());
  for (const ListedPlace& place : places) {
    // A place listed twice is one place: it keeps the decimals it was first listed with.
    if (!written_.emplace(place.x, Written{}).second) continue;
    const int listed = std::max(place.decimals, 0);
    Written written{.x = place.x, .decimals = listed, .listed = listed, .bracket = place.bracket};
    written.decimals = provenNear(written, listed, std::max(listed, kMostPlaceDecimals));
    distinct.push_back(written);
  }
  refineUntilDistinct(distinct);
  for (const Written& place : distinct) written_[place.x] = place;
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
  for (const ListedPlace& place : places) written.push_back(texts(place.x));
  return written;
}

}  // namespace base

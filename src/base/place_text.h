#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

/// The texts of a list of places that a search found in a range: zeros, poles, gaps, extrema, meeting points. Each is
/// written with the decimals that its list asks for, and with more only where fewer would mislead: a place that is not
/// 0 never reads as 0 (it gets two significant digits instead), and two different places never read alike. So at four
/// decimals −10^-6, 0 and 10^-6 read "-0,000001", "0" and "0,000001", while 3,14159 stays "3,1416". Where
/// `kMostPlaceDecimals` decimals do not yet tell a place apart, it is written with all its digits, as
/// `distinctNumberText` writes it, or, where a bracket holds it, with the significant digits that its bracket proves.
namespace base {

inline constexpr int kMostPlaceDecimals = 15;

/// A place of a list with the decimals that the list writes it with.
struct ListedPlace {
  double x = 0;
  int decimals = 0;
  /// Where the place is proven to lie, x among them, as the two neighbouring doubles about a root: it is written
  /// with no more decimals than both ends share after rounding, so that no digit written is false. Unset where x is
  /// the place itself.
  std::optional<std::pair<double, double>> bracket{};
  /// Whether it is the same place as `other`: a place between two doubles is not the double it is listed at.
  bool samePlace(const ListedPlace& other) const;
};

/// A place of another list as that list writes it: the places of a list must not read as it.
struct WrittenPlace {
  ListedPlace place;
  std::string text;
};

/// A bracket beyond the doubles: for each number k of decimals from 0 on, its two ends times 10^k, rounded to whole
/// numbers, in decimal. Where the two agree, every place of the bracket reads alike with k decimals.
using FinerBracket = std::vector<std::pair<std::string, std::string>>;
/// The finer bracket of a place between two doubles, asked for only where its doubles cannot tell it from another;
/// empty where there is none.
using Sharpening = std::function<FinerBracket(const ListedPlace&)>;

class PlaceTexts {
 public:
  /// The places of one list, none of which reads as a place of another list beside it (`beside`), as a turn between
  /// two doubles does not read as the root on one of them. Where their doubles do not tell them apart, `sharpen`
  /// gives each a bracket beyond the doubles.
  explicit PlaceTexts(std::span<const ListedPlace> places, std::span<const WrittenPlace> beside = {},
                      const Sharpening& sharpen = {});
  /// Places that a list writes with the same decimals.
  PlaceTexts(std::span<const double> places, int decimals);

  /// The text of `x`, one of the places, right-aligned to `width` as `zahlzutext` aligns it with the list's
  /// decimals, so that the whole digits stay in their column when more decimals follow them. Of two places at the
  /// same double with different brackets, the first listed.
  std::string operator()(double x, int width = 1) const;
  /// The text of the place itself, told by its bracket from another at the same double.
  std::string operator()(const ListedPlace& place, int width = 1) const;

  /// Every place with its text, for the lists beside this one.
  std::vector<WrittenPlace> written() const;

  /// How one place is written.
  struct Written {
    double x = 0;
    int decimals = 0;
    bool allDigits = false;  ///< no number of decimals up to `kMostPlaceDecimals` tells it apart
    /// Beyond `kMostPlaceDecimals` a place with a bracket keeps the significant digits that its bracket proves, in the
    /// form "2,3E-50"; 0 where it is written with decimals.
    int significant = 0;
    int listed = 0;                                      ///< the decimals that its list asks for
    std::optional<std::pair<double, double>> bracket{};  ///< as listed
    bool settled = false;  ///< its bracket proves no more decimals, though another place reads alike
    /// Where its doubles proved too few decimals to tell it apart, the bracket beyond them that `sharpen` gave.
    std::optional<FinerBracket> finer{};
    std::string text(int width = 1) const;
  };

 private:
  const Written& find(const ListedPlace& place) const;

  std::multimap<double, Written> written_;
};

/// The decimals with which `x` is written so that it reads as 0 only where it is 0: `decimals`, or two significant
/// digits where `x` is below one unit of the last of them, at most `kMostPlaceDecimals`. The slope 0,0000104 of a line
/// keeps its digits at four decimals, where it would read 0.
int decimalsShowing(double x, int decimals);

/// The significant digits of the shortest decimal that reads back as `x`: 1 for 3 and for 100, 17 for the double
/// before 3, 0 for 0. Of two neighbouring places, the one with fewer is the simpler to name.
int shortestDigits(double x);

/// The places with the same decimals, each with the bracket that `brackets` holds for it, if any.
std::vector<ListedPlace> listedPlaces(std::span<const double> places, int decimals,
                                      const std::map<double, std::pair<double, double>>& brackets);

/// The places written as `PlaceTexts` writes them, in their order.
std::vector<std::string> placeTexts(std::span<const double> places, int decimals);
std::vector<std::string> placeTexts(std::span<const ListedPlace> places);

}  // namespace base

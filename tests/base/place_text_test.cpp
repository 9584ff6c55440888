#include "base/place_text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gmpxx.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>
#include <stdexcept>

#include "base/globals.h"

namespace base {
namespace {

using ::testing::ElementsAreArray;

class PlaceText : public ::testing::Test {
 protected:
  void SetUp() override { dezimalkomma = true; }
  void TearDown() override { dezimalkomma = false; }
};

TEST_F(PlaceText, NoPlaceReadsAsZeroOrAsAnotherAndTheListsDecimalsStandOtherwise) {
  const struct {
    std::vector<double> places;
    int decimals;
    std::vector<std::string> texts;
  } cases[] = {
      // The zeros of x³ − 10^-12·x.
      {{-1e-6, 0, 1e-6}, 4, {"-0,000001", "0", "0,000001"}},
      {{-0.00004}, 4, {"-0,00004"}},
      {{1e-7}, 4, {"0,0000001"}},
      // Two significant digits, where the first alone would round 5·10^-11 up to 10^-10.
      {{5e-11, 1.5e-5}, 4, {"0,00000000005", "0,000015"}},
      // Only the two that would read alike get more decimals; π keeps the four of the list.
      {{1, 1 + 1e-9, std::numbers::pi}, 4, {"1", "1,000000001", "3,1416"}},
      {{1e9, 1e9 + 0.001}, 2, {"1000000000", "1000000000,001"}},
      // The fewest decimals that tell them apart, each rounded as usual.
      {{25.0003, 25.0013}, 2, {"25", "25,001"}},
      {{0.1449, 0.1451, 0.2}, 1, {"0,14", "0,15", "0,2"}},
      // Beyond fifteen decimals every digit of the double.
      {{1e-20, 0}, 4, {"1E-20", "0"}},
      {{1, 1 + 0x1p-52}, 6, {"1", "1,0000000000000002"}},
      // Rounded from the double itself: 2,8100000000000005 is 2,81000000000000049738…, which reads 2,81 to fifteen
      // decimals as the double two below does, and 2,810000000000001 is nearer the double above it.
      {{2.81, 2.8100000000000005}, 4, {"2,81", "2,8100000000000005"}},
      // One place listed twice is one place.
      {{2.5, 2.5, -0.0}, 3, {"2,5", "2,5", "0"}},
      {{}, 4, {}},
  };
  for (const auto& [places, decimals, texts] : cases) {
    EXPECT_THAT(placeTexts(places, decimals), ElementsAreArray(texts)) << places.size() << " places";
  }
}

TEST_F(PlaceText, AValueBelowTheLastDecimalGetsTwoSignificantDigits) {
  const struct {
    double x;
    int decimals, shown;
  } cases[] = {
      {1.04e-5, 4, 6}, {-2e-5, 4, 6},   {0.00014, 4, 4},
      {0.0001, 4, 4},  {0.00009, 4, 6}, {0.0011459, 2, 4},
      {0, 4, 4},       {3.14159, 4, 4}, {1e-30, 4, kMostPlaceDecimals},
      {0.5, 0, 2},     {7, -1, 0},
  };
  for (const auto& [x, decimals, shown] : cases) EXPECT_EQ(decimalsShowing(x, decimals), shown) << x;
}

TEST_F(PlaceText, PlacesOfOneListWithTheirOwnDecimalsAreToldApartAndAligned) {
  // A zero written with four decimals beside a pole written with two.
  const ListedPlace places[] = {{1.2, 4}, {1.2001, 2}, {-3.14159, 2}};
  const PlaceTexts texts(places);
  EXPECT_EQ(texts(1.2), "1,2");
  EXPECT_EQ(texts(1.2001), "1,2001");
  EXPECT_EQ(texts(-3.14159), "-3,14");
  // Right-aligned with the whole digits where the decimals of the list put them.
  EXPECT_EQ(texts(1.2, 10), "    1,2");
  EXPECT_EQ(texts(1.2001, 10), "      1,2001");
  dezimalkomma = false;
  EXPECT_EQ(texts(1.2001), "1.2001");
  EXPECT_THROW(texts(7), std::invalid_argument);
}

TEST_F(PlaceText, APlaceWithABracketIsWrittenWithTheDecimalsThatBothEndsShare) {
  // The root 100000005,91128549947… of TAN(X) - 10^6 lies between the doubles …5,9112854898 and …5,9112855047: at
  // six decimals one reads …5,911285 and the other …5,911286, at seven both read …5,9112855.
  const double lo = 100000005.91128549, hi = std::nextafter(lo, 2e8);
  const std::pair<double, double> wide{lo, hi};
  const ListedPlace places[] = {{hi, 6, wide},
                                // √2 between its neighbouring doubles reads alike to 15 decimals.
                                {1.4142135623730951, 6, std::pair{1.4142135623730949, 1.4142135623730951}},
                                // A bracket of one double proves every digit.
                                {1.2245, 4, std::pair{1.2245, 1.2245}}};
  const PlaceTexts texts(places);
  EXPECT_EQ(texts(hi), "100000005,9112855");
  EXPECT_EQ(texts(1.4142135623730951), "1,414214");
  EXPECT_EQ(texts(1.2245), "1,2245");
  // Aligned with the whole digits of the list, though it has one decimal more.
  EXPECT_EQ(texts(hi, 18), "  100000005,9112855");
  // Beyond fifteen decimals a place with a bracket reads with the significant digits both ends share, never as 0:
  // the root 7·10^-50/3 lies between two doubles, and one beside it differs in the sixth digit.
  const double third = 7e-50 / 3, next = std::nextafter(third, 1.0), beside = 2.33334e-50;
  const ListedPlace tiny[] = {{third, 4, std::pair{third, next}},
                              {beside, 4, std::pair{beside, std::nextafter(beside, 1.0)}},
                              {-5e-40, 4, std::pair{-5e-40, -5e-40}},
                              // A bracket that holds 0 proves no digit.
                              {1e-30, 4, std::pair{-1e-30, 1e-30}}};
  const PlaceTexts small(tiny);
  EXPECT_EQ(small(third), "2,33333E-50");
  EXPECT_EQ(small(beside), "2,33334E-50");
  EXPECT_EQ(small(-5e-40), "-5E-40");
  EXPECT_EQ(small(-5e-40, 8), "  -5E-40");
  EXPECT_EQ(small(1e-30), "0");
  EXPECT_EQ(placeTexts(std::vector<ListedPlace>{{third, 6, std::pair{third, next}}}),
            std::vector<std::string>{"2,3E-50"});
  // Told apart from a place beside it only with proven decimals: the two ends stay as they read.
  const ListedPlace close[] = {{hi, 4, wide}, {100000005.9113, 4}};
  const PlaceTexts apart(close);
  EXPECT_EQ(apart(hi), "100000005,91129");
  EXPECT_EQ(apart(100000005.9113), "100000005,9113");
}

TEST_F(PlaceText, RandomClustersOfPlacesReadApartAndNoneAsZero) {
  dezimalkomma = false;
  std::mt19937_64 random(20261231);
  std::uniform_int_distribution<int> exponent(-18, 9), decimals(0, 6);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int round = 0; round < 300; ++round) {
    // Clusters about a centre, their places apart by powers of ten down to the last bits of a double.
    std::vector<double> places;
    const double centre = round % 3 == 0 ? 0 : unit(random) * std::pow(10.0, exponent(random) / 3);
    for (int i = 0; i < 6; ++i) places.push_back(centre + unit(random) * std::pow(10.0, exponent(random)));
    places.push_back(std::nextafter(places.back(), 1e300));
    const int d = decimals(random);
    const std::vector<std::string> texts = placeTexts(places, d);
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (places[i] != 0) {
        EXPECT_NE(texts[i], "0") << places[i];
      }
      // Every text reads back within half a unit of the list's last decimal: more decimals only come closer.
      const double read = std::stod(texts[i]);
      EXPECT_LE(std::abs(read - places[i]), 0.5000001 * std::pow(10.0, -d) + 1e-16 * std::abs(places[i]))
          << texts[i] << " for " << places[i];
      for (std::size_t j = 0; j < i; ++j) {
        if (places[i] != places[j]) {
          EXPECT_NE(texts[i], texts[j]) << places[i] << " and " << places[j];
        }
      }
    }
  }
}

TEST_F(PlaceText, PlacesAtOneDoubleWithOtherBracketsAreOtherPlaces) {
  // Two inflection points listed at the double 1,5 between them, each with the bracket of its own side.
  const double at = 1.5, before = std::nextafter(at, 0.0), after = std::nextafter(at, 2.0);
  const ListedPlace left{at, 15, std::pair{before, at}}, right{at, 15, std::pair{at, after}};
  const ListedPlace places[] = {left, right};
  const PlaceTexts texts(places);
  // 1,4999999999999998 to 1,5 and 1,5 to 1,5000000000000002: each the rounding of its own bracket.
  EXPECT_EQ(texts(left), "1,5");
  EXPECT_EQ(texts(right), "1,5");
  EXPECT_THROW(texts(ListedPlace{at, 15, std::pair{before, after}}), std::invalid_argument);
  // Told apart from each other where their brackets beyond the doubles tell them.
  const auto finer = [&](const ListedPlace& p) {
    FinerBracket f;
    // A third of the way from the lower double to the upper, ± 10^-30.
    const mpq_class lo(p.bracket->first), hi(p.bracket->second), third = lo + (hi - lo) / 3;
    for (int k = 0; k <= 24; ++k) {
      mpz_class scale;
      mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(k));
      const auto rounded = [&](const mpq_class& q) {
        mpq_class scaled = q * scale + mpq_class(1, 2);
        mpz_class whole;
        mpz_fdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
        return whole.get_str();
      };
      f.emplace_back(rounded(third - mpq_class(1, 1) / 1e30), rounded(third + mpq_class(1, 1) / 1e30));
    }
    return f;
  };
  const PlaceTexts sharp(places, {}, finer);
  EXPECT_EQ(sharp(left), "1,4999999999999999");
  EXPECT_EQ(sharp(right), "1,5000000000000001");
}

/// A place of the random lists: a double, or a rational between two neighbouring doubles.
struct ExactPlace {
  mpq_class at;
  ListedPlace listed;
  bool later = false;  ///< of the list written after the other, which knows its texts
};

/// q times 10^k rounded to a whole number, half up, in decimal.
std::string roundedAt(const mpq_class& q, int k) {
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(k));
  const mpq_class scaled = q * scale + mpq_class(1, 2);
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  return whole.get_str();
}

/// A text as the lists write it ("-6.5699999999999979") as an exact rational, and its number of decimals.
std::pair<mpq_class, int> readExactly(const std::string& text) {
  const std::size_t point = text.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  std::string digits = text;
  if (point != std::string::npos) digits.erase(point, 1);
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
  if (digits.empty() || digits.find_first_not_of("-0123456789") != std::string::npos) {
    ADD_FAILURE() << "not a decimal: \"" << text << '"';
    return {};
  }
  mpq_class q(mpz_class(digits, 10), scale);
  q.canonicalize();
  return {q, decimals};
}

/// What is wrong with the text of a place among the others, or nothing: a text with decimals must be the rounding of
/// the place, one with all the digits of a double must read back as the place; and no other place reads so.
std::string wrongText(const std::string& text, const ExactPlace& place, const std::vector<ExactPlace>& all,
                      const std::vector<std::string>& texts) {
  const auto [read, decimals] = readExactly(text);
  const bool rounded = roundedAt(place.at, decimals) == roundedAt(read, decimals);
  const bool onTheDouble = !place.listed.bracket && std::strtod(text.c_str(), nullptr) == place.listed.x;
  if (!rounded && !onTheDouble) return text + " is not the place";
  // Written at the resolution of the doubles, a place between two of them is not written as either.
  const auto& b = place.listed.bracket;
  if (b && b->first < b->second && std::pow(10.0, -decimals) <= 16 * (b->second - b->first)) {
    for (const double end : {b->first, b->second}) {
      if (text == fmt::format("{}", end)) return text + " is the text of the double " + fmt::format("{}", end);
    }
  }
  for (std::size_t k = 0; k < all.size(); ++k) {
    const ExactPlace& other = all[k];
    if (other.at == place.at) continue;
    if (texts[k] == text) return text + " is also the text of another place";
    // At the resolution of the doubles a text stands for the few that round to it: no other place lies among them.
    const double last = std::pow(10.0, -decimals),
                 unit = std::abs(std::nextafter(place.listed.x, HUGE_VAL) - place.listed.x);
    mpq_class half(1, 2);
    half *= mpq_class(last);
    if (!onTheDouble && last <= 16 * unit && abs(other.at - read) <= half && (place.later || !other.later))
      return text + " stands for another place too, " + texts[k];
  }
  return {};
}

TEST_F(PlaceText, RandomPlacesBetweenDoublesReadAsTheirOwnRoundingAndAsNoOther) {
  dezimalkomma = false;
  std::mt19937_64 random(20270102);
  std::uniform_int_distribution<int> exponent(-3, 9), decimals(0, 6), steps(0, 3), denominator(2, 9);
  std::uniform_real_distribution<double> unit(1, 10);
  for (int round = 0; round < 400; ++round) {
    // A run of neighbouring doubles, some of them places of the first list (roots), and places between them of the
    // second (turns), each a rational a few ninths of the way from one double to the next.
    double x = (round % 2 ? -1 : 1) * unit(random) * std::pow(10.0, exponent(random));
    std::vector<ExactPlace> roots, turns;
    const int d = decimals(random);
    for (int i = 0; i < 5; ++i) {
      const double next = std::nextafter(x, HUGE_VAL);
      if (steps(random) > 0) roots.push_back({mpq_class(x), {x, d}});
      if (steps(random) > 1) turns.push_back({mpq_class(x), {x, d}, true});
      if (steps(random) > 0) {
        const int q = denominator(random);
        const mpq_class at =
            mpq_class(x) + (mpq_class(next) - mpq_class(x)) * mpq_class(1 + steps(random) % (q - 1), q);
        turns.push_back({at, {x, d, std::pair{x, next}}, true});
      }
      x = next;
    }
    // The bracket beyond the doubles that a halving at 4096 bits leaves about the place.
    const auto finer = [&](const ListedPlace& p) {
      const auto own = std::ranges::find_if(turns, [&](const ExactPlace& t) { return t.listed.samePlace(p); });
      FinerBracket f;
      mpq_class width;
      mpq_set_ui(width.get_mpq_t(), 1, 1);
      mpq_div_2exp(width.get_mpq_t(), width.get_mpq_t(), 4096);
      for (int k = 0; k <= 24; ++k) f.emplace_back(roundedAt(own->at - width, k), roundedAt(own->at + width, k));
      return f;
    };
    std::vector<ListedPlace> rootList, turnList;
    for (const ExactPlace& p : roots) rootList.push_back(p.listed);
    for (const ExactPlace& p : turns) turnList.push_back(p.listed);
    const PlaceTexts rootTexts(rootList);
    const std::vector<WrittenPlace> beside = rootTexts.written();
    const PlaceTexts turnTexts(turnList, beside, finer);
    std::vector<ExactPlace> all = roots;
    std::vector<std::string> texts;
    for (const ExactPlace& p : roots) texts.push_back(rootTexts(p.listed));
    for (const ExactPlace& p : turns) {
      // A turn on a root's double is that root.
      if (std::ranges::none_of(roots, [&](const ExactPlace& r) { return r.at == p.at; })) {
        all.push_back(p);
        texts.push_back(turnTexts(p.listed));
      }
    }
    for (std::size_t k = 0; k < all.size(); ++k) {
      EXPECT_EQ(wrongText(texts[k], all[k], all, texts), "")
          << "place " << all[k].at.get_d() << " of " << texts[k] << " with " << d << " decimals, round " << round;
    }
  }
}

// The shortest decimal that reads back as the double: 0.1 + 0.2 is 0.30000000000000004, the double before 3 is
// 2.9999999999999996.
TEST(ShortestDigits, CountsTheDigitsOfTheShortestDecimalThatReadsBack) {
  const struct {
    double x;
    int digits;
  } kCases[] = {
      {0, 0},
      {3, 1},
      {100, 1},
      {-2.5, 2},
      {0.001, 1},
      {1.05, 3},
      {1e-300, 1},
      {1.5e300, 2},
      {0.1 + 0.2, 17},
      {std::nextafter(3.0, 0.0), 17},
      {123456789012, 12},
  };
  for (const auto& c : kCases) EXPECT_EQ(shortestDigits(c.x), c.digits) << c.x;
}

}  // namespace
}  // namespace base

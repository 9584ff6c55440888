// Every window that lists the roots of a term over a range lists those that mathematics knows, each once and right to
// the decimals it shows, and nothing else: with terms built to defeat a search by samples (a root beside a pole, roots
// 10^-9 apart, a narrow dip, a minimum a hair above 0, a removable gap, an identity, roots at the ends of the range and
// at the borders of the domain, a steep step, a fast oscillation). The sweep forks, so nothing in this program may
// start the user interface outside a job.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/text.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"
#include "probe/sweep.h"
#include "support/exact_term.h"
#include "support/known_place.h"
#include "support/random_factors.h"
#include "support/range_judge.h"

namespace probe {
namespace {

/// A term as a user types it, with the decimal comma, and its roots in [-6, 6].
struct Case {
  std::string term;
  std::vector<double> roots;
  bool vanishes = false;  ///< 0 all over: no single root is meant, and the window says so
  /// Roots without end crowd about 0 within this: some may be missing there, and the window must say so.
  double crowdedWithin = 0;
  /// The window must say that some may be missing, where no enclosure proves the place free of roots.
  bool named = false;
};

/// The roots of sin(10πx - 1/2) in [-6, 6]: k/10 + 1/(20π).
std::vector<double> shiftedTenths() {
  std::vector<double> roots;
  for (int k = -60; k < 60; ++k) roots.push_back(k / 10.0 + 1 / (20 * std::numbers::pi));
  return roots;
}

/// The roots of cos(1/x) in [-6, 6] down to |x| ≈ 3·10^-6: ±1/((k + ½)π).
std::vector<double> reciprocalCosineRoots() {
  std::vector<double> roots;
  for (int k = 0; k < 100'000; ++k) {
    const double x = 1 / ((k + 0.5) * std::numbers::pi);
    roots.push_back(x);
    roots.push_back(-x);
  }
  std::sort(roots.begin(), roots.end());
  return roots;
}

/// The roots of tan x = 2 in [-6, 6]: arctan 2 + kπ.
std::vector<double> tangentLevelRoots() {
  std::vector<double> roots;
  for (int k = -2; k <= 1; ++k) roots.push_back(std::atan(2.0) + k * std::numbers::pi);
  return roots;
}

/// The places in [-6, 6] where sin x = 1/4: arcsin ¼ + 2πn and π − arcsin ¼ + 2πn.
std::vector<double> sineQuarterRoots() {
  const double angle = std::asin(0.25), pi = std::numbers::pi;
  return {-pi - angle, angle, pi - angle};
}

std::vector<Case> cases() {
  const double ln2 = std::numbers::ln2;
  return {
      // The pole at 1.2345 is no root; 1/(x - 1.2345) = -100 at 1.2345 - 0.01.
      {"1/(X-1,2345)+100", {1.2245}},
      {"(X-2,0003)*(X-2,0013)", {2.0003, 2.0013}},
      {"(X-1/3)*(X-1/3-1/1000000000)", {1.0 / 3, 1.0 / 3 + 1e-9}},
      // 1 - 2·exp(-u²) = 0 at u = ±√ln 2, u = 1000·(x - 1.2345).
      {"1-2*EXP(0-((X-1,2345)*1000)^2)", {1.2345 - std::sqrt(ln2) / 1000, 1.2345 + std::sqrt(ln2) / 1000}},
      {"(X-1,2345)^2+0,000000000000001", {}},
      {"(X^2-1)/(X-1)", {-1}},  // the gap at 1 is no root
      {"(X-0,5)^3", {0.5}},
      {"X^2-16", {-4, 4}},
      {"SQRT(4-X^2)", {-2, 2}},
      {"LN(X+4)", {-3}},
      {"ARCTAN(1000*(X-1/7))", {1.0 / 7}},
      {"SIN(X)^2+COS(X)^2-1", {}, true},
      {"SIN(10*PI*X-1/2)", shiftedTenths()},
      {"COS(1/X)", reciprocalCosineRoots(), false, 0.01},
      {"SQRT(X+1)*(X-2)", {-1, 2}},  // at the border of the domain and inside
      {"ABS(X-1)-0,5", {0.5, 1.5}},  // beside a corner
      {"(X-1)*ABS(X-1)", {1}},       // through 0 as flat as a double root
      // arctan 2 + kπ, between the poles of the tangent
      {"TAN(X)-2", tangentLevelRoots()},
      // x - 1 but at 1, where it has no value; a jump from -1 to 1 across a place without value
      {"(X-1)^2/(X-1)", {}},
      {"ABS(X-1)/(X-1)", {}},
      {"SGN(X-0,5)", {0.5}},  // a step through 0
      // frac(x) = 1/2: the steps of INT at the whole numbers are no roots
      {"INT(X)-X+0,5", {-5.5, -4.5, -3.5, -2.5, -1.5, -0.5, 0.5, 1.5, 2.5, 3.5, 4.5, 5.5}},
      // touching 0 at the even numbers, the ends of the range among them
      {"COS(PI*X)-1", {-6, -4, -2, 0, 2, 4, 6}},
      // tanh 1 = 0,761594155955765, between the poles at ±3
      {"ARTANH(X/3)-1", {3 * std::tanh(1.0)}},
      // x + 1 but at 1, where the sines of the numerator swing ever faster and cancel in no ball: the stretch
      // beside the gap is named; where the sum adds and subtracts the same summand, it is read without it
      {"(X^2-1+X*SIN(1/(X-1))-SIN(1/(X-1))*X)/(X-1)", {-1}, false, 0, true},
      {"(X^2-1+X*SIN(1/(X-1))-X*SIN(1/(X-1)))/(X-1)", {-1}},
      // -10^10 + e^(x-30) lies within a rounding of the language's limit -10^10, and is never 0
      {"EXP(X-30)-10^10", {}},
      // values only where sin x ≥ 0; √(sin x) = 1/2 where sin x = 1/4
      {"SQRT(SIN(X))-0,5", sineQuarterRoots()},
  };
}

/// What a window lists for a term.
struct Listed {
  std::vector<double> roots;
  bool missing = false;              ///< it says that roots may be missing
  bool vanishes = false;             ///< it says that the term is 0 all over
  std::optional<std::size_t> found;  ///< how many it found, where it lists only the first of them
  std::vector<std::string> lines{};  ///< all it says
};

/// A window as seen by this test: where it searches, how many decimals it shows, how a term is entered and searched,
/// and how its list is read.
struct RootWindow {
  std::string caption;
  double from = -4, to = 4;
  int decimals = 6;
  std::function<void(ui::Driver&, const std::string& term)> search;
  std::function<Listed(const ui::Driver&)> read;
};

/// A number as the windows write it, with the decimal comma.
std::optional<double> numberIn(std::string text) {
  text = std::string(platform::trim(text));
  std::replace(text.begin(), text.end(), ',', '.');
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) return std::nullopt;
  try {
    return std::stod(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool says(const std::string& line, std::string_view words) { return platform::contains(line, words); }

/// Reads "PREFIX number" lines; the others may say that roots are missing or that the term vanishes.
Listed readLines(const std::vector<std::string>& lines, std::string_view prefix, std::string_view vanishing) {
  Listed listed{.lines = lines};
  for (const std::string& line : lines) {
    listed.missing = listed.missing || says(line, "Möglicherweise fehlen");
    listed.vanishes = listed.vanishes || says(line, vanishing);
    // "Nur die ersten 24 von 119 Nullstellen sind aufgeführt.", "Gezeigt sind 200 von 484 Nullstellen."
    const std::size_t of = line.find(" von ");
    if ((says(line, "Nur die ersten") || says(line, "Gezeigt sind")) && of != std::string::npos)
      listed.found = std::stoul(line.substr(of + 5));
    if (!line.starts_with(prefix)) continue;
    if (const std::optional<double> x = numberIn(line.substr(prefix.size()))) listed.roots.push_back(*x);
  }
  return listed;
}

std::vector<RootWindow> windows() {
  return {
      {.caption = "Nullstellen einer Gleichung",
       .search =
           [](ui::Driver& driver, const std::string& term) {
             driver.set("linke Seite", term);
             driver.set("rechte Seite", "0");
             driver.set("Lösungen im Intervall von", "-4");
             driver.set("bis", "4");
             driver.click("Gleichung lösen");
           },
       .read =
           [](const ui::Driver& driver) { return readLines(driver.items("Lösungen"), "X = ", "gilt für jedes X"); }},
      {.caption = "Kurvendiskussion",
       .decimals = 4,
       .search =
           [](ui::Driver& driver, const std::string& term) {
             driver.set("Funktion y =", term);
             driver.set("Diskussion von", "-4");
             driver.set("bis", "4");
             driver.click("Funktionsdiskussion");
           },
       .read =
           [](const ui::Driver& driver) {
             // A zero stands right-aligned, its slope after a bar; poles, gaps and the y-intercept have a word first.
             std::vector<std::string> zeros;
             for (const std::string& line : driver.items("Nullstellen")) {
               const std::string place = line.substr(0, line.find(" |"));
               zeros.push_back(numberIn(place) ? "= " + place : line);
             }
             return readLines(zeros, "= ", "f(x) = 0 für alle x");
           }},
      {.caption = "Graphen untersuchen",
       .from = -6,
       .to = 6,
       .decimals = 4,
       .search =
           [](ui::Driver& driver, const std::string& term) {
             driver.set("f1", term);
             if (driver.info("Ergebnisliste").content != "1") driver.click("Ergebnisliste");
             driver.click("4");  // decimals
             driver.click("Zeichnen");
           },
       .read =
           [](const ui::Driver& driver) {
             // The zeros follow their heading, each after a tab, up to the next heading.
             const std::vector<std::string> lines = platform::split(driver.text("Ergebnisse"), '\n');
             auto line = std::find(lines.begin(), lines.end(), "Nullstellen");
             std::vector<std::string> zeros;
             for (line = line == lines.end() ? line : line + 1; line != lines.end() && line->starts_with('\t'); ++line)
               zeros.push_back(*line);
             return readLines(zeros, "\t", "f(x) = 0 für alle x");
           }},
      {.caption = "Integralrechnung",
       .search =
           [](ui::Driver& driver, const std::string& term) {
             driver.set("f(x)", term);
             driver.set("g(x)", "");
             driver.set("von a =", "-4");
             driver.set("bis b =", "4");
             driver.click("Stammfunktionen");
           },
       .read =
           [](const ui::Driver& driver) {
             std::vector<std::string> lines = driver.items("Grenze a");
             if (driver.has("Schnittpunkte unvollständig")) lines.push_back(driver.text("Schnittpunkte unvollständig"));
             return readLines(lines, "x= ", "für alle x des Bereichs");
           }},
      // The meeting points of f = t + SIN(X) and g = SIN(X) are the roots of t: the difference holds the sine twice.
      {.caption = "Integralrechnung",
       .search =
           [](ui::Driver& driver, const std::string& term) {
             driver.set("f(x)", "(" + term + ")+SIN(X)");
             driver.set("g(x)", "SIN(X)");
             driver.set("von a =", "-4");
             driver.set("bis b =", "4");
             driver.click("Stammfunktionen");
           },
       .read =
           [](const ui::Driver& driver) {
             std::vector<std::string> lines = driver.items("Grenze a");
             if (driver.has("Schnittpunkte unvollständig")) lines.push_back(driver.text("Schnittpunkte unvollständig"));
             return readLines(lines, "x= ", "für alle x des Bereichs");
           }},
      {.caption = "Graphen untersuchen",
       .from = -6,
       .to = 6,
       .decimals = 4,
       .search =
           [](ui::Driver& driver, const std::string& term) {
             driver.set("f1", "(" + term + ")+SIN(X)");
             driver.set("f2", "SIN(X)");
             for (const std::string_view box : {"f2(x) =", "Schnittpkt.", "Ergebnisliste"})
               if (driver.info(box).content != "1") driver.click(box);
             for (const std::string_view box : {"Nullstellen", "Extrema"})
               if (driver.info(box).content == "1") driver.click(box);
             driver.click("4");  // decimals
             driver.click("Zeichnen");
           },
       .read =
           [](const ui::Driver& driver) {
             // The meeting points "(x;y)" follow their heading, each after a tab, up to the next heading.
             const std::vector<std::string> lines = platform::split(driver.text("Ergebnisse"), '\n');
             auto line = std::find(lines.begin(), lines.end(), "Schnittpunkte");
             std::vector<std::string> meetings;
             for (line = line == lines.end() ? line : line + 1; line != lines.end() && line->starts_with('\t'); ++line)
               meetings.push_back(*line);
             return readLines(meetings, "\t(", "für alle x des Bereichs");
           }},
      {.caption = "Newton-Iterationsdiagramm",
       .search =
           [](ui::Driver& driver, const std::string& term) {
             driver.set("Funktion", term);
             driver.click("Auswertung");
           },
       .read =
           [](const ui::Driver& driver) {
             // The roots stand in one line, "; " between them, below what is to be said of them.
             std::vector<std::string> lines;
             for (const std::string& line : platform::split(driver.text("Nullstellen"), '\n')) {
               if (!numberIn(line)) lines.push_back(line);
               for (const std::string& root : platform::split(line, ';'))
                 if (numberIn(root)) lines.push_back("= " + root);
             }
             return readLines(lines, "= ", "f(x) = 0 für alle x");
           }},
      {.caption = "Funktionen zeichnen und auswerten",
       .decimals = 3,
       .search =
           [](ui::Driver& driver, const std::string& term) {
             driver.set("Funktion 1: y =", term);
             driver.set("Funktion 2: y =", "");
             driver.set("Intervall von", "-4");
             driver.set("bis", "4");
             driver.click("Berechnung");
           },
       .read =
           [](const ui::Driver& driver) {
             // The block of f itself, before its derivatives; what is said of its extreme values is left out.
             std::vector<std::string> zeros;
             for (const std::string& line : driver.items("Auswertung")) {
               if (line.starts_with("Ableitung")) break;
               if (!says(line, "Extremstellen")) zeros.push_back(line);
             }
             return readLines(zeros, "Nullstelle x = ", "im ganzen Intervall 0");
           }},
  };
}

/// A few places in full, or how many there are.
std::string placesText(const std::vector<double>& places) {
  if (places.size() > 12) return fmt::format("{} places", places.size());
  std::vector<std::string> texts;
  for (const double x : places) texts.push_back(fmt::format("{:.12g}", x));
  return "[" + platform::join(texts, ", ") + "]";
}

/// What is wrong with what a window lists for a term whose roots crowd about 0, or nothing: it says that some may be
/// missing, lists none that is not one, and, unless it shows only the first, every one outside the crowd.
/// A term as the windows take it, with the decimal comma, as MPFR reads it, with the point.
std::string withPoints(std::string term) {
  std::replace(term.begin(), term.end(), ',', '.');
  return term;
}

std::string wrongCrowdListing(const RootWindow& window, const Case& c, const Listed& listed, double tolerance) {
  const std::string exact = withPoints(c.term);
  const auto isRoot = [&](double x) {
    const auto next = std::lower_bound(c.roots.begin(), c.roots.end(), x - tolerance);
    return next != c.roots.end() && *next <= x + tolerance &&
           support::rootWithin(exact, x, std::pow(10.0, -window.decimals));
  };
  std::vector<std::string> wrong;
  if (!listed.missing) wrong.push_back("does not say that roots may be missing");
  for (const double x : listed.roots) {
    if (!isRoot(x)) wrong.push_back(fmt::format("lists {:.12g}, which is no root", x));
  }
  for (const double x : c.roots) {
    const bool shown =
        std::any_of(listed.roots.begin(), listed.roots.end(), [&](double y) { return std::abs(x - y) <= tolerance; });
    if (!listed.found && std::abs(x) > c.crowdedWithin && window.from <= x && x <= window.to && !shown)
      wrong.push_back(fmt::format("leaves out {:.12g}", x));
  }
  if (wrong.size() > 4) wrong.resize(4);
  return wrong.empty() ? std::string() : c.term + ": " + platform::join(wrong, ", ");
}

/// What is wrong with what a window lists for one case, or nothing.
std::string wrongListing(const RootWindow& window, const Case& c, const Listed& listed) {
  std::vector<double> expected;
  for (const double x : c.roots) {
    if (window.from <= x && x <= window.to) expected.push_back(x);
  }
  const double tolerance = 0.5 * std::pow(10.0, -window.decimals) * (1 + 1e-9);
  if (c.crowdedWithin > 0) return wrongCrowdListing(window, c, listed, tolerance);
  std::vector<double> shown = listed.roots;
  std::sort(shown.begin(), shown.end());
  // Where only the first are listed, those are the smallest, and the count is of all.
  bool right = listed.found.value_or(shown.size()) == expected.size() && listed.missing == c.named &&
               listed.vanishes == c.vanishes;
  if (listed.found) expected.resize(std::min(expected.size(), shown.size()));
  // Each shown where a double about its root rounds to it, by the signs of the term in MPFR: the case's double of a
  // root only tells which one is meant.
  const std::string exact = withPoints(c.term);
  for (std::size_t i = 0; right && i < shown.size(); ++i) {
    right = std::abs(shown[i] - expected[i]) <= tolerance &&
            support::rootWithin(exact, shown[i], std::pow(10.0, -window.decimals));
  }
  if (right) return {};
  return fmt::format("{}: lists {}{}{} instead of {}{}", c.term, placesText(shown),
                     listed.missing ? ", roots may be missing" : "", listed.vanishes ? ", vanishes" : "",
                     placesText(expected), c.vanishes ? ", vanishes" : "");
}

// Two roots 6·10^-9 apart, shown at eight decimals, are each rounded right though the second lies nearer the first
// than half their distance; one shown twice, or their midpoint at four decimals, is wrong.
TEST(RangeWindows, TheJudgeTakesEachShownPlaceForTheRootNearestIt) {
  support::FactorTerm t{.text = "(X+4.144)*(X+4.14399999386578)", .roots = {{-4.144, 1}, {-4.14399999386578, 1}}};
  EXPECT_EQ(support::wrongListing(t, support::Searched::Roots, {.places = {-4.144, -4.14399999}, .unit = 1e-8}), "");
  EXPECT_THAT(support::wrongListing(t, support::Searched::Roots, {.places = {-4.14399999}, .unit = 1e-8}),
              testing::HasSubstr("root -4.144 listed 0 times"));
  EXPECT_THAT(support::wrongListing(t, support::Searched::Roots, {.places = {-4.144, -4.144}, .unit = 1e-4}),
              testing::HasSubstr("root -4.144 listed 2 times"));
  t = {.text = "(X-25.0003)*(X-25.0013)", .roots = {{25.0003, 1}, {25.0013, 1}}};
  EXPECT_THAT(support::wrongListing(t, support::Searched::Roots, {.places = {25.0008}, .unit = 1e-4}),
              testing::HasSubstr("which is no root"));
  // A decimal stands for the doubles that round to it, or whose shortest decimal does, a 5 away from 0, as some
  // windows round: the double of 0.2495, which lies below 0.2495, reads 0,25 or 0,249.
  EXPECT_TRUE(support::rootWithin("X-1/3", 0.333333, 1e-6));
  EXPECT_FALSE(support::rootWithin("X-1/3", 0.333334, 1e-6));
  EXPECT_TRUE(support::rootWithin("(3*X-1)^2", 0.333333, 1e-6));
  EXPECT_FALSE(support::rootWithin("(3*X-1)^2+EXP(0-280)", 0.333333, 1e-6));
  EXPECT_TRUE(support::rootWithin("X-0.2495", 0.25, 1e-3));
  EXPECT_TRUE(support::rootWithin("X-0.2495", 0.249, 1e-3));
  EXPECT_FALSE(support::rootWithin("X-0.2495", 0.248, 1e-3));
  EXPECT_FALSE(support::rootWithin("X-0.2506", 0.25, 1e-3));
}

// A bracket holds its ends: one from 7, or at 7 alone, holds the extremum of e^(x/1000)·|11x - 77| at its corner 7,
// where the differences about 7 keep the sign they have after it, and the slopes before and after the bracket have
// opposite signs. One from the double after 7 holds none.
TEST(RangeWindows, TheJudgeTakesAnExtremumAtACornerAtTheEndOfABracketFromTheSlopesBeyondIt) {
  const support::FactorTerm t{
      .text = "EXP(X/1000)*(ABS(11*X-77)-EXP(0-674))", .from = -10, .to = 10, .extrema = {7}, .knowsTurns = true};
  const auto listed = [](double from, double to) {
    return support::Listing{.places = {from}, .brackets = {std::pair{from, to}}};
  };
  const double after = std::nextafter(7.0, 8.0);
  EXPECT_EQ(support::wrongListing(t, support::Searched::Extrema, listed(7, 7)), "");
  EXPECT_EQ(support::wrongListing(t, support::Searched::Extrema, listed(7, after)), "");
  EXPECT_THAT(support::wrongListing(t, support::Searched::Extrema, listed(after, std::nextafter(after, 8.0))),
              testing::HasSubstr("no change of sign"));
}

/// Searches each case in every window that lists roots, each window in a process of its own, and fails with what
/// `judge` (window, case, what the window listed) finds wrong.
template <typename Cases, typename Judge>
void expectEveryWindowRight(const Cases& cases, const Judge& judge) {
  const std::vector<RootWindow> all = windows();
  const std::vector<std::string> failures = failingJobs(
      all.size(), [&](std::size_t index) { return all[index].caption; },
      [&](std::size_t index) {
        const RootWindow& window = all[index];
        auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
        stage.driver.setPatience({});
        findSubject(window.caption).open(stage);
        stage.driver.finish();
        std::vector<std::string> wrong;
        for (const auto& c : cases) {
          feedWatchdog(kWatchdogSeconds);
          window.search(stage.driver, c.term);
          if (!stage.driver.messages().empty()) {
            wrong.push_back(c.term + ": " + stage.driver.message());
            stage.driver.click("OK");
            continue;
          }
          if (std::string fault = judge(window, c, window.read(stage.driver)); !fault.empty())
            wrong.push_back(std::move(fault));
        }
        if (!wrong.empty()) throw std::runtime_error(platform::join(wrong, "; "));
      },
      kWatchdogSeconds);
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

TEST(RangeWindows, ListEveryRootThatMathematicsKnowsAndNothingElse) {
  expectEveryWindowRight(cases(), [](const RootWindow& window, const Case& c, const auto& listed) {
    return wrongListing(window, c, listed);
  });
}

/// A term that is 0 wherever it has a value, and where it has none, by construction: each stretch without values,
/// from the lower border to the upper (the places themselves, or the first and the last double without a value), and
/// whether the windows name it as one place at their decimals.
struct WithoutValues {
  std::string term;
  std::vector<std::pair<support::ExactPlace, support::ExactPlace>> none;
};

/// Where the language has no value of DIGAMMA(X)*0 in [-6, 6]: from the double 10^-5 left of each pole at 0, -1, …, -6,
/// which it compares with, up to where ψ passes -10^10 to the right of it (mpmath at 80 digits).
std::vector<std::pair<support::ExactPlace, support::ExactPlace>> digammaPoles() {
  static const char* const kRight[] = {
      "0.000000000100000000005772156647703572462879205867372842214868245608122",
      "-0.999999999900000000004227843353450858866430333010879676782887",
      "-1.99999999990000000000922784335302807453094943775064461535681",
      "-2.99999999990000000001256117668574621830734241564034261571248",
      "-3.99999999990000000001506117668511815947301783688550164727302",
      "-4.9999999999000000000170611766845157124055963074116898235069",
      "-5.99999999990000000001872784335061367318277535890725515962303",
  };
  std::vector<std::pair<support::ExactPlace, support::ExactPlace>> none;
  for (int n = 6; n >= 0; --n) {
    // The language refuses x where |x + n| < 10^-5, its subtraction exact: from the least double above -n - 10^-5.
    const support::ExactPlace border = *support::ExactTerm(fmt::format("0-{}-X", n)).decimalWithoutLimitsAt(1e-5);
    const auto [below, above] = support::doublesAbout(border);
    none.emplace_back(below == above ? std::nextafter(above, HUGE_VAL) : above, kRight[n]);
  }
  return none;
}

/// Where x^x has no value in [-6, 0): between the whole numbers.
std::vector<std::pair<support::ExactPlace, support::ExactPlace>> betweenTheWholeNumbersLeftOf0() {
  std::vector<std::pair<support::ExactPlace, support::ExactPlace>> none;
  for (int n = -6; n < 0; ++n) none.emplace_back(std::nextafter(n, 0.0), std::nextafter(n + 1.0, -HUGE_VAL));
  return none;
}

std::vector<WithoutValues> withoutValueCases() {
  const double inf = HUGE_VAL;
  // tan x passes the language's limit 10^10 within arctan 10^-10 of its poles, where it refuses TAN(X)*0.
  const auto poleOfTan = [](int k) {
    const std::string pole = fmt::format("{}*PI/2", k), aside = "ARCTAN(1/10000000000)";
    return std::pair{support::valueOf(pole + "-" + aside, true), support::valueOf(pole + "+" + aside, true)};
  };
  return {
      {"LN(3*X-1)-LN(3*X-1)", {{-inf, 1.0 / 3}}},
      {"SQRT(X^2-1)*0", {{std::nextafter(-1.0, 0.0), std::nextafter(1.0, 0.0)}}},
      {"SQRT(1-X^2)*0", {{-inf, std::nextafter(-1.0, -inf)}, {std::nextafter(1.0, inf), inf}}},
      {"ARCSIN(X/2)-ARCSIN(X/2)", {{-inf, std::nextafter(-2.0, -inf)}, {std::nextafter(2.0, inf), inf}}},
      {"1/(X-1)-1/(X-1)", {{1, 1}}},
      // at 1/3, which lies between two doubles
      {"1/(3*X-1)-1/(3*X-1)", {{1.0 / 3, std::nextafter(1.0 / 3, inf)}}},
      {"(X-1/3)/(3*X-1)-1/3", {{1.0 / 3, std::nextafter(1.0 / 3, inf)}}},
      {"TAN(X)*0", {poleOfTan(-3), poleOfTan(-1), poleOfTan(1), poleOfTan(3)}},
      // the language refuses ψ less than 10^-5 left of its poles, and where it passes 10^10 right of them
      {"DIGAMMA(X)*0", digammaPoles()},
      // left of 0 x^x has values at the whole numbers alone
      {"X^X*0", betweenTheWholeNumbersLeftOf0()},
  };
}

/// The number after "= " in a text such as "X = 1,570796.", as the window writes it.
std::string placeText(const std::string& text) {
  const std::size_t equals = text.find("= ");
  const std::string rest = equals == std::string::npos ? text : text.substr(equals + 2);
  const std::size_t end = rest.find_first_not_of("-0123456789,");
  return rest.substr(0, end);
}

/// What is wrong with a window's lines that name the term 0 throughout a stretch, or nothing: each stretch it names,
/// as "zwischen 0,333334 und 4" or the whole range, may meet a stretch without values only where it leaves that out,
/// "außer bei X = 1" within the digits shown, or counts it among "an 12 Stellen ohne Wert".
std::string wrongVanishingLines(const RootWindow& window, const WithoutValues& c, const Listed& listed) {
  std::vector<std::string> wrong;
  std::size_t claims = 0;
  for (const std::string& line : listed.lines) {
    if (!says(line, "für alle x") && !says(line, "für jedes X") && !says(line, "im ganzen Intervall")) continue;
    ++claims;
    double from = window.from, to = window.to;
    if (const std::size_t between = line.find("zwischen "); between != std::string::npos) {
      const std::size_t und = line.find(" und ", between);
      const std::optional<double> a = numberIn(line.substr(between + 9, und - between - 9));
      const std::optional<double> b = numberIn(line.substr(und + 5));
      if (!a || !b) {
        wrong.push_back("cannot read \"" + line + "\"");
        continue;
      }
      from = *a, to = *b;
    }
    std::vector<std::string> named;
    std::size_t counted = 0;
    if (const std::size_t at = line.find("außer bei "); at != std::string::npos) {
      std::string rest = line.substr(at + 10);
      for (std::size_t u; (u = rest.find(" und ")) != std::string::npos;) rest.replace(u, 5, ", ");
      named = platform::split(rest, ',');
      // "X = 1, X = 2": split at the commas of the list, not at the decimal commas
      std::vector<std::string> places;
      for (const std::string& piece : named) {
        if (says(piece, "= ") || places.empty())
          places.push_back(piece);
        else
          places.back() += "," + piece;
      }
      named = places;
    }
    if (const std::size_t at = line.find("außer an "); at != std::string::npos)
      counted = std::stoul(line.substr(at + 9));
    // Whether [a, b] meets the stretch from lo to hi, compared exactly.
    const auto meets = [](double a, double b, const support::ExactPlace& lo, const support::ExactPlace& hi) {
      return support::holds({-HUGE_VAL, b}, lo) && support::holds({a, HUGE_VAL}, hi);
    };
    std::size_t met = 0;
    for (const auto& [lo, hi] : c.none) {
      if (!meets(from, to, lo, hi)) continue;
      ++met;
      // A place named stands for each double that rounds to its decimals.
      const bool isNamed = std::ranges::any_of(named, [&](const std::string& text) {
        const std::optional<double> p = numberIn(placeText(text));
        if (!p) return false;
        const auto [a, b] = support::doublesShown(*p, support::decimalUnit(placeText(text)));
        return meets(a, b, lo, hi);
      });
      if (!isNamed && counted == 0)
        wrong.push_back(fmt::format("\"{}\" holds {}..{}, where the term has no value", line, lo.text, hi.text));
    }
    if (counted != 0 && counted != met)
      wrong.push_back(fmt::format("\"{}\" counts {} places without a value, not {}", line, counted, met));
  }
  if (claims == 0) wrong.push_back("says nowhere that the term is 0: " + platform::join(listed.lines, " / "));
  return wrong.empty() ? std::string() : c.term + ": " + platform::join(wrong, ", ");
}

TEST(RangeWindows, NameWhereATermThatIsZeroHasNoValue) {
  expectEveryWindowRight(withoutValueCases(), [](const RootWindow& window, const WithoutValues& c, const auto& listed) {
    return wrongVanishingLines(window, c, listed);
  });
}

/// A term in X and where its values go for x → +∞ and x → -∞, as the windows write it ("" where it has no values far
/// out); from mathematics. A term whose constant lies beyond the language's limits has no value on the range of the
/// curve discussion, which then says so and gives no limit; the members of a sequence are taken as mathematics reads
/// them.
struct Limit {
  std::string term;
  std::string plus;
  std::string minus;
  bool valuesOnTheRange = true;
};

const Limit kLimits[] = {
    {"1000/X", "0", "0"},
    {"LN(X)/X^0,01", "0", ""},
    {"1-X^(-0,05)", "1", ""},
    {"1+1/SQRT(X)", "1", ""},
    {"(X+1000)/X", "1", "1"},
    {"SIN(X)", "unbestimmt", "unbestimmt"},
    {"X^3/(X^2-1)", "+∞", "-∞"},
    {"(1+1/X)^X", "2,72", "2,72"},  // e
    {"EXP(0-X)", "0", "+∞"},
    {"2^X/X^10", "+∞", "0"},
    {"SQRT(X^2+X)-X", "0,5", "+∞"},
    // slower or steeper than the doubles far out can show
    {"1/LN(LN(X))", "0", ""},
    {"LN(EXP(X^2))", "+∞", "+∞"},
    {"(EXP(X)+1)/EXP(X)", "1", "+∞"},
    {"EXP(EXP(X))", "+∞", "1"},
    {"LN(EXP(X)+X)-X", "0", ""},
    {"SIN(X)/X", "0", "0"},
    {"X*SIN(X)", "unbestimmt", "unbestimmt"},
    // the limits that pupils meet: powers, roots, logarithms, exponentials, their quotients and differences
    {"W3(X)", "+∞", "-∞"},
    {"SQRT(X^2+1)/X", "1", "-1"},
    {"X-SQRT(X^2-X)", "0,5", "-∞"},
    {"W3(X^3+X^2)-X", "0,33", "0,33"},
    {"X^(1/X)", "1", ""},
    {"LN(X)^2/X", "0", ""},
    {"X*LN(1+1/X)", "1", "1"},
    {"X^(1/LN(X))", "2,72", ""},  // e
    {"X^5*EXP(0-X)", "0", "-∞"},
    {"(EXP(X)-1)/X", "+∞", "0"},
    {"LN(1+EXP(X))-X", "0", "+∞"},
    {"X*(EXP(1/X)-1)", "1", "1"},
    {"(2*X+3)/(5*X-7)", "0,4", "0,4"},
    {"X^2*(1-COS(1/X))", "0,5", "0,5"},
    // differences that cancel a constant or a leading part exactly
    {"X*(PI/2-ARCTAN(X))", "1", "-∞"},
    {"X*(PI/2-ARCCOS(1/X))", "1", "1"},
    // -e/2 is true, but the rules read e to its rounding, which x makes large: no proof
    {"X*((1+1/X)^X-EXP(1))", "nicht entschieden", "nicht entschieden"},
    {"COSH(X)-SINH(X)", "0", "+∞"},
    {"COSH(X)^2-SINH(X)^2", "1", "1"},
    {"GAMMALN(X)/(X*LN(X))", "1", ""},  // Stirling
    // oscillations that die down or do not
    {"X*SIN(1/X)", "1", "1"},
    {"(X+SIN(X))/X", "1", "1"},
    // 1 wherever it has a value, by sin²u + cos²u = 1
    {"SIN(X)^2+COS(X)^2", "1", "1"},
    {"EXP(0-X)*SIN(X)", "0", "unbestimmt"},
    {"X*(2+SIN(X))", "+∞", "-∞"},
    // constants beyond the doubles: e^1000 and e^700
    {"EXP(1000)+1/X", "2,0·10^434 (außerhalb des Zahlenbereichs)", "2,0·10^434 (außerhalb des Zahlenbereichs)", false},
    {"EXP(700)*(1+1/X)", "1,0·10^304 (außerhalb des Zahlenbereichs)", "1,0·10^304 (außerhalb des Zahlenbereichs)",
     false},
    // and ones whose logarithm has more digits than a double: e^(e^k) = 10^(e^k/ln 10)
    {"EXP(EXP(100))+1/X", "10^(1,1674·10^43) (außerhalb des Zahlenbereichs)",
     "10^(1,1674·10^43) (außerhalb des Zahlenbereichs)", false},
    {"EXP(EXP(1000))*(1+1/X)", "10^(8,5559·10^433) (außerhalb des Zahlenbereichs)",
     "10^(8,5559·10^433) (außerhalb des Zahlenbereichs)", false},
    // factors that cancel, where the term has values
    {"SIN(X)*X/(X*SIN(X))", "1", "1"},
    {"(X^2+1)*COS(X)/(COS(X)*(X^2+1))", "1", "1"},
    {"LN(X)*X^2/(LN(X)*X^3)", "0", ""},
    // more that pupils meet
    {"(LN(X))^2/SQRT(X)", "0", ""},
    {"X-SQRT(X^2-1)", "0", "-∞"},
    {"(2^X-1)/X", "+∞", "0"},
    {"ARCTAN(X)", "1,57", "-1,57"},  // ±π/2
    {"X^2*EXP(0-X)", "0", "+∞"},
};

/// Sequences in K and their limits for k → ∞, as "Zahlenfolgen" writes them; from mathematics.
const std::pair<const char*, const char*> kSequenceLimits[] = {
    {"GAMMA(K+1)/K^K", "0"},         // k!/k^k
    {"GAMMA(K+1)^(1/K)/K", "0,37"},  // 1/e, by Stirling
    {"2^K/GAMMA(K+1)", "0"},
    {"(K+1)^K/K^K", "2,72"},  // e
    {"K*SIN(PI/K)", "3,14"},  // π
    {"(-1)^K/K", "0"},
    {"(-1)^K", "unbestimmt"},
    {"COS(2*PI*K)", "1"},
};

/// The term with K in place of the variable X, for a sequence.
std::string inK(std::string term) {
  for (std::size_t i = 0; i < term.size(); ++i) {
    const bool inWord = (i > 0 && std::isalpha(static_cast<unsigned char>(term[i - 1]))) ||
                        (i + 1 < term.size() && std::isalpha(static_cast<unsigned char>(term[i + 1])));
    if (term[i] == 'X' && !inWord) term[i] = 'K';
  }
  return term;
}

/// The text after `heading` in `text`, up to the next "; ", or "" where it is not there.
std::string after(const std::string& text, const std::string& heading) {
  const std::size_t at = text.find(heading);
  if (at == std::string::npos) return {};
  const std::size_t from = at + heading.size();
  return text.substr(from, text.find("; ", from) - from);
}

TEST(RangeWindows, LimitsAtInfinityAreThoseOfMathematics) {
  const std::vector<std::string> captions = {"Kurvendiskussion", "Grenzwertbestimmung von Zahlenfolgen"};
  const std::vector<std::string> failures = failingJobs(
      captions.size(), [&](std::size_t index) { return captions[index]; },
      [&](std::size_t index) {
        auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
        ui::Driver& driver = stage.driver;
        driver.setPatience({});
        findSubject(captions[index]).open(stage);
        driver.finish();
        const bool sequence = index == 1;
        std::vector<std::string> wrong;
        const auto limitOfSequence = [&](const std::string& term) {
          driver.set("A(K) =", term);
          driver.click("Berechnung");
          // The limit of A(K) stands in the label after the one that names it.
          const std::vector<ui::ControlInfo> controls = driver.controls();
          const auto name = std::find_if(controls.begin(), controls.end(), [](const ui::ControlInfo& control) {
            return control.kind == ui::ControlKind::Label && control.caption == "A(K)";
          });
          return name != controls.end() && name + 1 != controls.end() ? name[1].caption : "";
        };
        for (const auto& [term, limit] : kSequenceLimits) {
          if (!sequence) break;
          feedWatchdog(kWatchdogSeconds);
          if (const std::string found = limitOfSequence(term); found != limit)
            wrong.push_back(fmt::format("{}: {} instead of {}", term, found, limit));
        }
        for (const Limit& limit : kLimits) {
          feedWatchdog(kWatchdogSeconds);
          std::string plus, minus;
          if (sequence) {
            plus = limitOfSequence(inK(limit.term));
          } else {
            driver.set("Funktion y =", limit.term);
            driver.click("Funktionsdiskussion");
            const std::string properties = driver.text("Eigenschaften");
            plus = after(properties, "Grenzwert für x → +∞: ");
            minus = after(properties, "Grenzwert für x → -∞: ");
            if (!limit.valuesOnTheRange) {
              if (properties.find("berechenbar") == std::string::npos || !plus.empty() || !minus.empty())
                wrong.push_back(limit.term + ": " + properties + " instead of no value on the range and no limit");
              continue;
            }
          }
          if (!driver.messages().empty()) {
            wrong.push_back(limit.term + ": " + driver.message());
            driver.click("OK");
          } else if (plus != limit.plus || (!sequence && minus != limit.minus)) {
            wrong.push_back(
                fmt::format("{}: {} and {} instead of {} and {}", limit.term, plus, minus, limit.plus, limit.minus));
          }
        }
        if (!wrong.empty()) throw std::runtime_error(platform::join(wrong, "; "));
      },
      kWatchdogSeconds);
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

}  // namespace
}  // namespace probe

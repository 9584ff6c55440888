#include "topics/recreation/recreations/constellation_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/checked.h"
#include "platform/text.h"

namespace topics::recreation {
namespace {

/// The letters in the order of the Symbol font's a to z; f and v stand for no letter of a star.
constexpr std::array<std::string_view, 26> kLetterWords = {
    " Alpha", " Beta",  " Chi",     " Delta", " Epsilon", "",         " Gamma", " Eta",   " Iota",
    " Phi",   " Kappa", " Lambda",  " My",    " Ny",      " Omikron", " Pi",    " Theta", " Rho",
    " Sigma", " Tau",   " Ypsilon", "",       " Omega",   " Xi",      " Psi",   " Zeta"};
constexpr std::array<std::string_view, 26> kLetters = {"α", "β", "χ", "δ", "ε", "",  "γ", "η", "ι", "φ", "κ", "λ", "μ",
                                                       "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "",  "ω", "ξ", "ψ", "ζ"};
/// A figure's corner and a star are one when they lie closer than this, in radians.
constexpr double kSameStar = 0.2 * std::numbers::pi / 180;
/// Below these spans a chart is drawn around the stars' middle with these spans.
constexpr double kLeastHours = 0.5, kLeastDegrees = 5;

ui::Vec2 span(double low, double high, double least) {
  if (high - low >= least) return {low, high};
  const double middle = (low + high) / 2;
  return {middle - least / 2, middle + least / 2};
}

}  // namespace

int greekLetterNumber(std::string_view designation, std::vector<bool>& taken) {
  taken.resize(kLetterWords.size());
  const std::string_view withoutName = designation.substr(0, designation.find(','));
  int letter = 0;
  for (std::size_t j = 0; j < kLetterWords.size(); ++j) {
    if (kLetterWords[j].empty() || taken[j] || !platform::contains(withoutName, kLetterWords[j])) continue;
    letter = static_cast<int>(j) + 1;
    taken[j] = true;
  }
  return letter;
}

std::string_view greekLetter(int letter) {
  return letter >= 1 && letter <= std::ssize(kLetters) ? kLetters[letter - 1] : std::string_view();
}

std::vector<ChartStar> constellationStars(std::string_view abbreviation, const std::vector<astro::StarRecord>& records,
                                          const std::vector<astro::Star>& stars) {
  std::vector<ChartStar> chart;
  std::vector<bool> taken;
  for (std::size_t i = 0; i < records.size() && std::ssize(chart) < kMostChartStars; ++i) {
    const astro::StarRecord& record = records[i];
    if (!record.designation.starts_with(abbreviation) || record.designation.size() <= abbreviation.size() ||
        record.designation[abbreviation.size()] != ' ') {
      continue;
    }
    chart.push_back({.ra = record.rightAscension,
                     .dec = record.declination,
                     .raMotion = record.motionInRightAscension,
                     .decMotion = record.motionInDeclination,
                     .magnitude = record.magnitude,
                     .absoluteMagnitude = record.absoluteMagnitude.value_or(record.magnitude),
                     .letter = greekLetterNumber(record.designation, taken),
                     .colorClass = i < stars.size() ? stars[i].colorClass : 3});
  }
  // A constellation on both sides of 0h is drawn in one piece.
  if (chart.empty()) return chart;
  const auto [low, high] = std::ranges::minmax(chart, {}, &ChartStar::ra);
  if (high.ra > 20 && low.ra < 4) {
    for (ChartStar& star : chart) {
      if (star.ra > 20) star.ra -= 24;
    }
  }
  return chart;
}

std::vector<std::vector<int>> figureLines(const std::vector<ChartStar>& chartStars,
                                          const std::vector<astro::SkyPath>& corners) {
  std::vector<astro::Vec3> directions;
  for (const ChartStar& star : chartStars) directions.push_back(astro::directionOf(star.ra * 15, star.dec));
  const auto starAt = [&](const astro::Vec3& corner) {
    for (std::size_t k = 0; k < directions.size(); ++k) {
      if (astro::norm(directions[k] - corner) < kSameStar) return static_cast<int>(k);
    }
    return -1;
  };
  std::vector<std::vector<int>> lines;
  for (const astro::SkyPath& path : corners) {
    std::vector<int> line;
    for (const astro::Vec3& corner : path) line.push_back(starAt(corner));
    // A line belongs to the figure when most of its corners are the constellation's stars.
    const auto found = std::ranges::count_if(line, [](int k) { return k >= 0; });
    if (found >= 2 && 2 * found >= std::ssize(line)) lines.push_back(std::move(line));
  }
  return lines;
}

ChartFrame::ChartFrame(const std::vector<ChartStar>& stars, int width, int height, double year, ui::Vec2 around)
    : width_(width), height_(height) {
  raMin_ = raMax_ = around.x;
  decMin_ = decMax_ = around.y;
  if (!stars.empty()) {
    const auto [westmost, eastmost] = std::ranges::minmax(stars, {}, &ChartStar::ra);
    const auto [southmost, northmost] = std::ranges::minmax(stars, {}, &ChartStar::dec);
    raMin_ = westmost.ra, raMax_ = eastmost.ra, decMin_ = southmost.dec, decMax_ = northmost.dec;
  }
  polar_ = decMax_ > 84 || decMin_ < -84;
  northern_ = decMax_ > 84;
  const ui::Vec2 hours = span(raMin_, raMax_, kLeastHours), degrees = span(decMin_, decMax_, kLeastDegrees);
  raMin_ = hours.x, raMax_ = hours.y, decMin_ = degrees.x, decMax_ = degrees.y;
  // A wide picture shows more of the sky beside the constellation.
  if (width >= 901) raMax_ += (width - 826) * (raMax_ - raMin_) / 826;
  s_ = std::max(1, std::min(width, height)) / 360.0;
  t_ = (year - 2000) / 100000;
  const double a = raMax_ - (raMax_ - raMin_) * (width - 30) / (300 * s_);
  raMax_ += std::abs(a - raMin_) / 4;
  raMin_ += std::abs(a - raMin_) / 4;
}

double ChartFrame::column(double ra) const { return std::nearbyint((raMax_ - ra) * 300 * s_ / (raMax_ - raMin_)) + 30; }

double ChartFrame::row(double dec) const {
  return std::nearbyint((decMax_ - dec) * 300 * s_ / (decMax_ - decMin_)) + 30;
}

double ChartFrame::radius(double dec) const {
  return northern_ ? std::nearbyint(160 * s_ * (90 - dec) / (90 - decMin_))
                   : std::nearbyint(160 * s_ * (dec + 90) / (decMax_ + 90));
}

ui::Vec2 ChartFrame::place(double ra, double dec) const {
  if (!polar_) return {column(ra), row(dec)};
  // Seen from inside the sphere: the hours run anticlockwise round the north pole, clockwise round the south pole.
  const double phi = 2 * std::numbers::pi * ra / 24, r = radius(dec);
  const double turn = northern_ ? -1 : 1;
  return {std::nearbyint(r * std::cos(phi)) + width_ / 2, std::nearbyint(turn * r * std::sin(phi)) + height_ / 2};
}

ui::Vec2 ChartFrame::place(const ChartStar& star) const {
  if (polar_) return place(star.ra, star.dec);
  return place(star.ra + star.raMotion * t_, star.dec + star.decMotion * t_);
}

int starRadius(double magnitude, int divisor) {
  return platform::roundToInt((20 - magnitude) * 2 / std::max(1, divisor));
}

}  // namespace topics::recreation

#include "topics/simulations/mixed_topics/mondrian.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace topics::simulations {

namespace {

constexpr double kSeitenfaktor = 4.0;    // a side may be up to twice this times the other before a cut
constexpr double kFlaechenfaktor = 5.0;  // only rectangles above 2/5 of the largest area are cut
constexpr int kMaxCandidates = 100;

struct Candidate {
  int index;
  bool vertical;
  bool horizontal;
};

// The bounds lo..hi of a cut across a side of length `along`, the other side being `across`.
std::optional<std::pair<int, int>> cutRange(double along, double across, double largest) {
  const double a = kSeitenfaktor;
  const int lo = std::max({static_cast<int>(across / a), static_cast<int>(along - a * across),
                           static_cast<int>(largest / (kFlaechenfaktor * across))});
  const int hi =
      std::min({static_cast<int>(a * across), static_cast<int>(along - across / a), static_cast<int>(along / 2)});
  if (hi < lo) return {};
  return std::pair{lo, hi};
}

std::vector<Candidate> candidates(const std::vector<TMondrianRechteck>& rectangles, double largest) {
  std::vector<Candidate> list;
  const double a = kSeitenfaktor;
  for (int i = 0; i < static_cast<int>(rectangles.size()) && list.size() < kMaxCandidates; ++i) {
    const TMondrianRechteck& r = rectangles[i];
    if (!(r.flaeche() > 2 * largest / kFlaechenfaktor)) continue;
    const double w = r.rbreite(), h = r.rhoehe();
    const bool vertical = 2 * h / a <= w && w <= 2 * a * h;
    const bool horizontal = 2 * w / a <= h && h <= 2 * a * w;
    if (vertical || horizontal) list.push_back({i, vertical, horizontal});
  }
  return list;
}

}  // namespace

std::vector<TMondrianRechteck> mondrianRectangles(int width, int height, int count, const RandomBelow& random) {
  std::vector<TMondrianRechteck> rectangles = {{0, 0, width, height}};
  // A pass whose chosen cut has no room only chooses again; the passes are bounded so that no shape loops for ever.
  for (int pass = 0; static_cast<int>(rectangles.size()) < count && pass < 100 * count; ++pass) {
    long long largest = 0;
    for (const TMondrianRechteck& r : rectangles) largest = std::max(largest, r.flaeche());
    const std::vector<Candidate> list = candidates(rectangles, static_cast<double>(largest));
    if (list.empty()) break;
    const Candidate& chosen = list[random(static_cast<int>(list.size()))];
    const bool vertical = chosen.vertical && (!chosen.horizontal || random(2) == 0);
    TMondrianRechteck& r = rectangles[chosen.index];
    const auto range = vertical ? cutRange(r.rbreite(), r.rhoehe(), static_cast<double>(largest))
                                : cutRange(r.rhoehe(), r.rbreite(), static_cast<double>(largest));
    if (!range) continue;
    const int offset = range->first + (range->second > range->first ? random(range->second - range->first) : 0);
    TMondrianRechteck part = r;
    if (vertical) {
      r.xrechts = r.xlinks + offset;
      part.xlinks = r.xrechts;
    } else {
      r.yunten = r.yoben + offset;
      part.yoben = r.yunten;
    }
    rectangles.push_back(part);
  }
  return rectangles;
}

ui::Color mondrianColour(int pattern, int index, int whitePercent, const RandomBelow& random) {
  static constexpr std::array<ui::Color, 6> kYellows = {
      {{100, 104, 0}, {147, 156, 3}, {206, 204, 0}, {255, 253, 8}, {255, 255, 98}, {254, 254, 154}}};
  static constexpr std::array<ui::Color, 7> kGreens = {
      {{47, 104, 1}, {104, 202, 3}, {97, 211, 28}, {162, 252, 43}, {150, 250, 117}, {200, 254, 114}, {210, 250, 164}}};
  static constexpr std::array<ui::Color, 7> kViolets = {
      {{48, 1, 105}, {103, 0, 203}, {101, 51, 208}, {155, 49, 255}, {155, 101, 255}, {202, 105, 247}, {211, 150, 254}}};
  const int q = 1 + random(100);
  if (whitePercent > q) return ui::kWhite;
  // The components of a braced list are drawn from left to right.
  const auto component = [&] { return random(255); };
  switch (pattern) {
    case 0: return ui::Color{255, component(), component()};
    case 1: return ui::Color{component(), 255, component()};
    case 2: return ui::Color{component(), component(), 255};
    case 3: {
      const int v = 55 + random(200);
      return ui::Color{v, v, v};
    }
    case 4: return ui::Color{128, component(), 128};
    case 5: return ui::Color{component(), 128, 128};
    case 6: return kYellows[index % 6];
    case 7: return kGreens[index % 7];
    default: return kViolets[index % 7];
  }
}

}  // namespace topics::simulations

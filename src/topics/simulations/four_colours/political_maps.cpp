#include "topics/simulations/four_colours/political_maps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/canvas.h"

namespace topics::simulations {

MapLabels::MapLabels(int width, int height)
    : width_(width), height_(height), labels_(std::size_t(width) * height, kOutside) {}

MapLabels::MapLabels(int width, int height, const std::function<int(int, int)>& label) : MapLabels(width, height) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) at(x, y) = label(x, y);
}

int MapLabels::clamped(int x, int y) const { return at(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1)); }

std::vector<std::size_t> MapLabels::neighbours(std::size_t i) const {
  const std::size_t w = std::size_t(width_);
  const int x = int(i % w), y = int(i / w);
  std::vector<std::size_t> found;
  if (x > 0) found.push_back(i - 1);
  if (x + 1 < width_) found.push_back(i + 1);
  if (y > 0) found.push_back(i - w);
  if (y + 1 < height_) found.push_back(i + w);
  return found;
}

std::vector<std::size_t> MapLabels::componentAt(std::size_t start, std::vector<bool>& seen) const {
  std::vector<std::size_t> area{start}, open{start};
  seen[start] = true;
  while (!open.empty()) {
    const std::size_t i = open.back();
    open.pop_back();
    for (const std::size_t n : neighbours(i)) {
      if (seen[n] || labels_[n] != labels_[start]) continue;
      seen[n] = true;
      area.push_back(n);
      open.push_back(n);
    }
  }
  return area;
}

void MapLabels::mergeSpecks(int least) {
  std::vector<bool> speck(labels_.size()), seen(labels_.size());
  for (std::size_t start = 0; start < labels_.size(); ++start) {
    if (seen[start]) continue;
    const std::vector<std::size_t> area = componentAt(start, seen);
    if (int(area.size()) < least)
      for (std::size_t i : area) speck[i] = true;
  }
  // From the outside in, each speck pixel takes the label of a neighbour that is settled.
  for (bool changed = true; changed;) {
    changed = false;
    std::vector<std::pair<std::size_t, int>> taken;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
      if (!speck[i]) continue;
      for (const std::size_t n : neighbours(i)) {
        if (speck[n]) continue;
        taken.emplace_back(i, labels_[n]);
        break;
      }
    }
    for (const auto& [i, label] : taken) {
      labels_[i] = label;
      speck[i] = false;
      changed = true;
    }
  }
}

ui::Bitmap MapLabels::borders() const {
  ui::Bitmap map(width_, height_, ui::kWhite);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const int own = at(x, y);
      bool edge = false;
      for (int d = -1; d <= 1 && !edge; ++d) edge = clamped(x + d, y) != own || clamped(x, y + d) != own;
      if (edge) map.setPixel(x, y, ui::kBlack);
    }
  }
  return map;
}

int GeoFrame::width() const {
  const double middle = (north + south) / 2 * std::numbers::pi / 180;
  return int(std::lround(height * (east - west) * std::cos(middle) / (north - south)));
}

ui::Vec2 GeoFrame::pixel(astro::GeoPoint p) const {
  return {(p.longitude - west) / (east - west) * width(), (north - p.latitude) / (north - south) * height};
}

namespace {

double areaOf(const astro::Shore& area) {
  double twice = 0;
  for (std::size_t i = 0; i < area.points.size(); ++i) {
    const astro::GeoPoint a = area.points[i], b = area.points[(i + 1) % area.points.size()];
    twice += a.longitude * b.latitude - b.longitude * a.latitude;
  }
  return std::abs(twice) / 2;
}

}  // namespace

MapLabels politicalLabels(const astro::Coastlines& areas, const PoliticalMap& map) {
  std::vector<const astro::Shore*> bySize;
  for (const astro::Shore& area : areas) bySize.push_back(&area);
  std::ranges::stable_sort(bySize, std::greater{}, [](const astro::Shore* area) { return areaOf(*area); });
  // Each area is painted in the colour of its number and read back.
  ui::Bitmap picture(map.frame.width(), map.frame.height, ui::kWhite);
  ui::Canvas& canvas = picture.canvas();
  canvas.pen = ui::kNoPen;
  for (const astro::Shore* area : bySize) {
    std::vector<ui::Vec2> outline;
    for (const astro::GeoPoint& p : area->points) outline.push_back(map.frame.pixel(p));
    canvas.brush = ui::Color::fromRgb(std::uint32_t(area->flag));
    canvas.polygon(outline);
  }
  MapLabels labels(picture.width(), picture.height(), [&](int x, int y) {
    const int code = int(picture.pixel(x, y).rgb());
    return code == 0xFFFFFF ? MapLabels::kOutside : code;
  });
  labels.mergeSpecks(map.leastArea);
  return labels;
}

}  // namespace topics::simulations

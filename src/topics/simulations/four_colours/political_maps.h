#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "astro/earth/coastlines.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/geometry.h"

/// The example maps of states and départements: each pixel labelled with the area it lies in, from the border lists
/// of Natural Earth; the lines of the map are where the labels change.
namespace topics::simulations {

/// A label for every pixel of a picture, in rows from the top; kOutside where no area lies.
class MapLabels {
 public:
  static constexpr int kOutside = -1;

  MapLabels(int width, int height);
  MapLabels(int width, int height, const std::function<int(int x, int y)>& label);

  int width() const { return width_; }
  int height() const { return height_; }
  int& at(int x, int y) { return labels_[std::size_t(y) * width_ + x]; }
  int at(int x, int y) const { return labels_[std::size_t(y) * width_ + x]; }
  /// Beyond the edge, the label of the nearest pixel.
  int clamped(int x, int y) const;

  /// Gives every connected area of fewer than `least` pixels to the areas around it: specks of land that the lines
  /// would swallow, and slivers between two catalogues' outlines of one border.
  void mergeSpecks(int least);
  /// Black wherever a pixel's label differs from that of a neighbour: lines two pixels wide.
  ui::Bitmap borders() const;

 private:
  std::vector<std::size_t> neighbours(std::size_t i) const;
  std::vector<std::size_t> componentAt(std::size_t start, std::vector<bool>& seen) const;

  int width_, height_;
  std::vector<int> labels_;
};

/// A frame of longitudes and latitudes, drawn with the scale of its middle latitude in both directions.
struct GeoFrame {
  double west, north, east, south;
  int height;

  int width() const;
  ui::Vec2 pixel(astro::GeoPoint p) const;
};

struct PoliticalMap {
  std::string_view name;
  std::string_view list;  ///< the areas: rings of latitude, longitude and the area's number as pen flag
  GeoFrame frame;
  int leastArea;  ///< in pixels; smaller pieces go to their surroundings
};

/// "Afrika": the states by their numbers in ISO 3166. "Frankreich": the départements by 1000 plus their number,
/// Corse-du-Sud 1201, Haute-Corse 1202, and the neighbouring states. "Deutschland": the Länder by 2000 plus their
/// place in the order of their codes (Brandenburg 2001 … Thüringen 2016), and the neighbouring states.
inline constexpr PoliticalMap kPoliticalMaps[] = {
    {"Afrika", "grenzaf", {-18.5, 38.5, 52.5, -35.5, 900}, 30},
    {"Deutschland", "grenzde", {3.3, 55.6, 17.2, 46.4, 900}, 30},
    {"Frankreich", "grenzfr", {-5.6, 51.4, 10, 41.2, 960}, 40},
};

/// The areas in the frame, each labelled with its flag, specks merged. The larger areas are laid first, so that an
/// area enclosed by another (Lesotho) lies on top of it.
MapLabels politicalLabels(const astro::Coastlines& areas, const PoliticalMap& map);

}  // namespace topics::simulations

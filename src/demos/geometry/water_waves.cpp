// Circular and plane waves on a water surface, alone and superposed.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// The grid points are numbered 1 … 50: i from left to right, j from front to back.
constexpr int kPoints = 50;
constexpr int kMiddle = 25;

/// In the order of the radio buttons.
enum class Pattern { FromCenter = 1, FromEdge, Plane, TwoSources, Crossing, Opposed };

/// How far the surface has sunk at a grid point, in design units.
double depth(const Scene& s, Pattern pattern, int i, int j) {
  constexpr double kSecondAmplitude = 10;
  const double wavelength = std::max(s.regler1, 1);
  const auto wave = [&](double way, double lambda) {
    return std::sin(2 * (10 * way / lambda - s.simulationszeit / 10));
  };
  const auto first = [&](double way) { return -s.regler2 / 10.0 * wave(way, wavelength); };
  const auto second = [&](double way) { return kSecondAmplitude * wave(way, wavelength + 10); };
  const auto from = [&](int sourceJ) { return std::hypot(i - kMiddle, j - sourceJ); };

  switch (pattern) {
    case Pattern::FromCenter: return first(from(kMiddle));
    case Pattern::FromEdge: return first(from(0));
    case Pattern::Plane: return first(i);
    case Pattern::TwoSources: return first(from(kPoints)) + second(from(0));
    case Pattern::Crossing: return first(i) - second(j);
    case Pattern::Opposed: return first(from(kMiddle)) + s.regler3 / 10.0 * wave(from(kMiddle), wavelength);
  }
  return 0;
}

/// One line of grid points across the surface.
struct Row {
  std::array<double, kPoints> depths;
  std::array<Vec2, kPoints> places;
};

Row rowAt(const Scene& s, int j) {
  constexpr Vec2 kAcross{7, 0};
  constexpr Vec2 kBackwards{-4, -5};
  constexpr Vec2 kRoom{570, 340};
  constexpr double kCenter = (kPoints + 1) / 2.0;
  const double scale = std::min(s.malbreite / kRoom.x, s.malhoehe / kRoom.y);
  const auto pattern = static_cast<Pattern>(s.selectedRadio());
  Row row;
  for (int i = 1; i <= kPoints; ++i) {
    row.depths[i - 1] = depth(s, pattern, i, j);
    const Vec2 offset = (i - kCenter) * kAcross + (j - kCenter) * kBackwards + Vec2{0, row.depths[i - 1]};
    row.places[i - 1] = s.bounds().center() + scale * offset;
  }
  return row;
}

/// Crests are lighter than troughs. There are few shades, so that neighbouring cells can be filled together.
Color waterColor(const Row& front, const Row& back, int i) {
  const double level = std::round(2.4 * std::tanh((front.depths[i] + back.depths[i + 1]) / 14));
  return tint(kBlue, 0.32 + 0.12 * level);
}

void fillStrip(TZeichenkontext& k, const Row& front, const Row& back) {
  const auto saved = k.leinwand().save();
  k.noPen().leinwand().smooth = false;  // the mesh covers the edges
  for (int first = 0, last = 0; first < kPoints - 1; first = last) {
    const Color color = waterColor(front, back, first);
    while (last < kPoints - 1 && waterColor(front, back, last) == color) ++last;
    std::vector<Vec2> outline(front.places.begin() + first, front.places.begin() + last + 1);
    for (int i = last; i >= first; --i) outline.push_back(back.places[i]);
    k.fill(color).polygon(outline);
  }
}

void drawStrip(TZeichenkontext& k, const Row& front, const Row& back) {
  constexpr Vec2 kGap{NAN, NAN};
  std::vector<Vec2> mesh(back.places.begin(), back.places.end());
  for (int i = 0; i < kPoints; ++i) mesh.insert(mesh.end(), {kGap, front.places[i], back.places[i]});
  fillStrip(k, front, back);
  k.polyline(mesh);
}

/// From back to front, so that near waves hide far ones.
void wellendarstellungenzeichnen(TZeichenkontext& k) {
  constexpr double kHairline = 0.9;  // lines below one pixel are much faster to draw
  k.pen(glaze(kNavy, 0.7), kHairline);
  Row back = rowAt(k, kPoints);
  for (int j = kPoints - 1; j >= 1; --j) {
    const Row front = rowAt(k, j);
    drawStrip(k, front, back);
    back = front;
  }
  k.polyline(back.places);
}

const Registration registration({
    .number = 254,
    .paint = wellendarstellungenzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .step = advanceTime(0.25),
});

}  // namespace
}  // namespace demos

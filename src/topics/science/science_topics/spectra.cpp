#include "topics/science/science_topics/spectra.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/canvas.h"

namespace topics::science {
namespace {

struct Anchor {
  double x, nm;
};
constexpr Anchor kAnchors[] = {{60, 400},  {149, 434.05}, {239, 486.13}, {310, 500},
                               {470, 600}, {529, 656.28}, {565, 700}};

/// An absorption line: its wavelength in nm, its half width in nm and how much of the light it takes away.
struct Line {
  double nm, width, depth;
};

/// The strongest lines of each class, from O to M: helium in the hottest stars, the Balmer lines of hydrogen strongest
/// in A, calcium, sodium, magnesium and iron in the cooler ones, and the bands of titanium oxide in M.
const std::vector<Line>& linesOf(int i) {
  static const std::array<std::vector<Line>, 7> lines = {{
      {{402.6, 0.8, 0.5},
       {447.1, 0.8, 0.5},
       {468.6, 0.8, 0.6},
       {541.1, 0.6, 0.4},
       {434.05, 0.6, 0.3},
       {486.13, 0.6, 0.3},
       {656.28, 0.6, 0.3}},
      {{402.6, 1.0, 0.6},
       {447.1, 1.0, 0.6},
       {492.2, 0.8, 0.5},
       {587.6, 0.8, 0.5},
       {410.17, 1.0, 0.5},
       {434.05, 1.0, 0.5},
       {486.13, 1.0, 0.5},
       {656.28, 1.0, 0.5}},
      {{397.0, 2.0, 0.8},
       {410.17, 2.0, 0.85},
       {434.05, 2.2, 0.9},
       {486.13, 2.5, 0.9},
       {656.28, 2.5, 0.9},
       {393.37, 0.6, 0.3}},
      {{393.37, 1.5, 0.8},
       {396.85, 1.5, 0.8},
       {410.17, 1.2, 0.6},
       {434.05, 1.2, 0.6},
       {486.13, 1.4, 0.6},
       {656.28, 1.4, 0.6},
       {430.8, 0.8, 0.4},
       {527.0, 0.5, 0.3},
       {589.3, 0.8, 0.4}},
      {{393.37, 2.0, 0.9},
       {396.85, 2.0, 0.9},
       {430.8, 1.2, 0.6},
       {434.05, 0.8, 0.4},
       {486.13, 0.8, 0.4},
       {656.28, 0.8, 0.5},
       {517.3, 0.8, 0.5},
       {527.0, 0.6, 0.4},
       {589.3, 1.0, 0.6}},
      {{393.37, 2.2, 0.9},
       {396.85, 2.2, 0.9},
       {422.7, 1.2, 0.7},
       {430.8, 1.2, 0.6},
       {517.3, 1.2, 0.6},
       {527.0, 0.8, 0.5},
       {589.3, 1.4, 0.7},
       {656.28, 0.6, 0.3}},
      {{422.7, 1.5, 0.8},
       {476.2, 3.0, 0.5},
       {495.8, 3.0, 0.55},
       {516.7, 3.0, 0.6},
       {544.8, 3.0, 0.6},
       {589.3, 1.5, 0.7},
       {616.0, 4.0, 0.65},
       {666.2, 4.0, 0.65},
       {705.4, 4.0, 0.7}},
  }};
  return lines.at(i);
}

/// Planck's law up to its constant factor.
double planck(double nanometres, double kelvin) {
  const double lambda = nanometres * 1e-9;
  return 1 / (std::pow(lambda, 5) * (std::exp(0.014387769 / (lambda * kelvin)) - 1));
}

}  // namespace

double wavelengthAt(double x) {
  // Straight between the anchors, and beyond the outer ones as the outer pieces go.
  std::size_t i = 0;
  while (i + 2 < std::size(kAnchors) && x > kAnchors[i + 1].x) ++i;
  const Anchor &a = kAnchors[i], &b = kAnchors[i + 1];
  return a.nm + (x - a.x) * (b.nm - a.nm) / (b.x - a.x);
}

ui::Color spectralColour(double nm) {
  double r = 0, g = 0, b = 0;
  if (nm >= 380 && nm < 440)
    r = (440 - nm) / 60, b = 1;
  else if (nm >= 440 && nm < 490)
    g = (nm - 440) / 50, b = 1;
  else if (nm >= 490 && nm < 510)
    g = 1, b = (510 - nm) / 20;
  else if (nm >= 510 && nm < 580)
    r = (nm - 510) / 70, g = 1;
  else if (nm >= 580 && nm < 645)
    r = 1, g = (645 - nm) / 65;
  else if (nm >= 645 && nm <= 750)
    r = 1;
  // The eye's sensitivity falls off at both ends.
  const double edge = nm < 420 ? 0.3 + 0.7 * (nm - 380) / 40 : nm > 700 ? 0.3 + 0.7 * (750 - nm) / 50 : 1;
  const auto channel = [&](double v) { return static_cast<int>(std::lround(255 * std::clamp(v * edge, 0.0, 1.0))); };
  return {channel(r), channel(g), channel(b)};
}

ui::Bitmap classSpectrum(int i) {
  const double kelvin = kSpectralClasses.at(i).temperature;
  double brightest = 0;
  for (int x = 0; x < kSpectrumWidth; ++x) brightest = std::max(brightest, planck(wavelengthAt(x), kelvin));
  ui::Bitmap picture(kSpectrumWidth, kSpectrumHeight, ui::kBlack);
  for (int x = 0; x < kSpectrumWidth; ++x) {
    const double nm = wavelengthAt(x);
    double light = 0.35 + 0.65 * planck(nm, kelvin) / brightest;
    for (const Line& line : linesOf(i)) {
      const double d = (nm - line.nm) / line.width;
      light *= 1 - line.depth * std::exp(-d * d);
    }
    const ui::Color c = spectralColour(nm);
    const ui::Color shown(static_cast<int>(std::lround(c.red() * light)),
                          static_cast<int>(std::lround(c.green() * light)),
                          static_cast<int>(std::lround(c.blue() * light)));
    for (int y = 0; y < kSpectrumHeight; ++y) picture.setPixel(x, y, shown);
  }
  return picture;
}

std::optional<Blend> blendFor(int temperature) {
  for (int i = 0; i < 7; ++i) {
    if (temperature == kSpectralClasses[i].temperature) return Blend{.hotter = i, .weight = 1};
  }
  for (int i = 0; i < 6; ++i) {
    const double hot = kSpectralClasses[i].temperature, cool = kSpectralClasses[i + 1].temperature;
    if (temperature < hot && temperature > cool)
      return Blend{.hotter = i, .weight = (temperature - cool) / (hot - cool)};
  }
  return std::nullopt;
}

ui::Bitmap blendedSpectrum(const ui::Bitmap& a, const ui::Bitmap& b, double w) {
  ui::Bitmap blend(a.size(), ui::kBlack);
  const auto mix = [w](int p, int q) { return static_cast<int>(std::lround(w * p + (1 - w) * q)); };
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      const ui::Color p = a.pixel(x, y), q = b.pixel(x, y);
      blend.setPixel(x, y, {mix(p.red(), q.red()), mix(p.green(), q.green()), mix(p.blue(), q.blue())});
    }
  }
  return blend;
}

}  // namespace topics::science

#include "topics/simulations/doppler/doppler_spectrum.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "base/color_conversion.h"
#include "base/number_text.h"

namespace topics::simulations {
namespace {

constexpr int kSpan = kLongestWavelength - kShortestWavelength + 1;  // nm across the picture
constexpr int kTickStep = 20;
constexpr int kLabelStep = 100;
constexpr int kFirstTick = 380, kLastTick = 780;

/// Symbols from yocto (0) to yotta (16); 8 has none.
constexpr std::array<std::string_view, 17> kPrefixes = {"y", "z", "a", "f", "p", "n", "µ", "m", "",
                                                        "k", "M", "G", "T", "P", "E", "Z", "Y"};
constexpr int kNano = 5;
constexpr int kNone = 8;

std::string withPrefix(double value, int prefix, std::string_view unit) {
  while (value >= 1000 && prefix + 1 < static_cast<int>(kPrefixes.size())) {
    value /= 1000;
    ++prefix;
  }
  const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : value >= 1 ? 2 : 3;
  return base::fixedDecimals(value, decimals) + " " + std::string(kPrefixes[static_cast<std::size_t>(prefix)]) +
         std::string(unit);
}

const std::array<ui::Color, kSpan>& colourTable() {
  static const auto table = [] {
    std::array<ui::Color, kSpan> colours{};
    for (int i = 0; i < kSpan; ++i)
      colours[static_cast<std::size_t>(i)] = base::WavelengthToRGB(kShortestWavelength + i);
    return colours;
  }();
  return table;
}

ui::Color colourOf(std::int64_t wavelength) {
  if (wavelength < kShortestWavelength || wavelength > kLongestWavelength) return ui::kBlack;
  return colourTable()[static_cast<std::size_t>(wavelength - kShortestWavelength)];
}

std::string labelOf(double nanometres, const DopplerView& view) {
  return view.frequencies ? frequencyText(nanometres) : wavelengthText(nanometres);
}

void drawBands(ui::Canvas& canvas, const DopplerView& view, double nmPerPixel) {
  const int height = canvas.height();
  const int third = height / 3;
  for (int x = 0; x < canvas.width(); ++x) {
    const int observed = static_cast<int>(std::trunc(x * nmPerPixel + 0.5)) + kShortestWavelength;
    canvas.fillRect({x, 0, x + 1, third}, colourOf(sourceWavelength(observed, view.speed)));
    canvas.fillRect({x, third, x + 1, height - third}, colourOf(observed));
    canvas.fillRect({x, height - third, x + 1, height}, colourOf(sourceWavelength(observed, -view.speed)));
  }
}

void drawScale(ui::Canvas& canvas, const DopplerView& view, double nmPerPixel) {
  const double height = canvas.height();
  canvas.pen = {ui::kBlack};
  canvas.font.color = ui::kWhite;
  canvas.brush = ui::Brush::clear();
  const double h = canvas.textHeight(" ");
  for (int nm = kFirstTick; nm <= kLastTick; nm += kTickStep) {
    const double x = std::trunc((nm - kShortestWavelength) / nmPerPixel);
    canvas.line(x, h, x, height / 2 - h / 2);
    canvas.line(x, height / 2 + h / 2, x, height - h);
    if (nm % kLabelStep != 0) continue;
    canvas.textOut(x, 0, labelOf(double(sourceWavelength(nm, view.speed)), view), ui::Anchor::Top);
    canvas.textOut(x, height / 2 - h / 2, labelOf(nm, view), ui::Anchor::Top);
    canvas.textOut(x, height - h, labelOf(double(sourceWavelength(nm, -view.speed)), view), ui::Anchor::Top);
  }
}

}  // namespace

std::int64_t sourceWavelength(int observed, double speed) {
  return static_cast<std::int64_t>(std::trunc(observed * kLightSpeed / (kLightSpeed + speed) + 0.5));
}

std::string wavelengthText(double nanometres) { return withPrefix(nanometres, kNano, "m"); }

std::string frequencyText(double nanometres) { return withPrefix(kLightSpeedNanometres / nanometres, kNone, "Hz"); }

void drawDopplerSpectra(ui::Canvas& canvas, const DopplerView& view) {
  canvas.clear(ui::kBlack);
  if (canvas.width() < 1 || canvas.height() < 3) return;
  canvas.font.size = 8;
  const double nmPerPixel = double(kSpan) / canvas.width();
  drawBands(canvas, view, nmPerPixel);
  if (view.values) drawScale(canvas, view, nmPerPixel);
}

}  // namespace topics::simulations

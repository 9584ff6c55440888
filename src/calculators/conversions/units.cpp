// Angles, temperatures and colours on their several scales.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/color_conversion.h"
#include "calculators/frame/calculator.h"
#include "platform/text.h"

namespace calculators {
namespace {

using base::zahlzutext2;
using base::zahlzutext4;
using platform::finite;

void angleUnits(TRechenkontext& k) {
  constexpr double kDegree = std::numbers::pi / 180;
  // Up to 10^299 degrees, so that every unit of the angle can be written.
  constexpr double kMostDegrees = 1e299, kMostRadians = 1e297;
  const bool inDegrees = !k.isEmpty(1);  // else the radians of input 2
  const double degrees = inDegrees ? k.eingabezahl(1, -kMostDegrees, kMostDegrees)
                                   : k.eingabezahl(2, -kMostRadians, kMostRadians) / kDegree;
  // The angle given comes first, as typed.
  const std::string degreeLine =
      fmt::format("Gradmaß\t{}°", inDegrees ? platform::trim(k.text(1)) : zahlzutext4(degrees));
  const std::string radianLine =
      fmt::format("Bogenmaß\t{}", inDegrees ? zahlzutext(degrees * kDegree, 1, 6) : platform::trim(k.text(2)));
  k.ausgabezeile(inDegrees ? degreeLine : radianLine);
  k.ausgabezeile(inDegrees ? radianLine : degreeLine);
  k.ausgabezeile("Gradmaß\t{}", base::gradtext(degrees));
  k.ausgabezeile("Neugrad\t{} gon", zahlzutext4(finite(degrees / 0.9)));
  k.ausgabezeile("nautische Striche\t{}", zahlzutext4(degrees / 360 * 32));
}

struct TemperatureScale {
  std::string_view unit;
  double freezingPoint;
  double degreesPerKelvin;
};

constexpr TemperatureScale kScales[] = {
    {"°Celsius", 0, 1},        {"Kelvin", 273.15, 1},  {"°Fahrenheit", 32, 1.8}, {"°Réaumur", 0, 0.8},
    {"°Rankine", 491.67, 1.8}, {"°Rømer", 7.5, 0.525}, {"°Delisle", 150, -1.5},  {"°Newton", 0, 0.33},
};

/// Absolute zero, 0 K, in degrees Celsius.
constexpr double kAbsoluteZero = -273.15;

/// How many degrees of one scale the largest step of the scales makes in another: 1.8 °F to 0.33 °N.
constexpr double kWidestRatio = [] {
  double widest = 0, narrowest = 1e9;
  for (const TemperatureScale& scale : kScales) {
    const double degrees = scale.degreesPerKelvin < 0 ? -scale.degreesPerKelvin : scale.degreesPerKelvin;
    widest = std::max(widest, degrees);
    narrowest = std::min(narrowest, degrees);
  }
  return widest / narrowest;
}();
/// The temperature in input 1, in the given scale. Nothing is colder than absolute zero: a temperature below it, or
/// above it on a scale that counts downwards, is refused with the range of the scale. The other end of the range
/// leaves room for every conversion of it in what the number texts write.
double typedTemperature(TRechenkontext& k, const TemperatureScale& scale) {
  constexpr double kLargest = 1e299;
  static_assert(kLargest * kWidestRatio + 500 < base::kLargestShown);
  const double zero = std::round((scale.freezingPoint + scale.degreesPerKelvin * kAbsoluteZero) * 1e9) / 1e9;
  return scale.degreesPerKelvin > 0 ? k.eingabezahl(1, zero, kLargest) : k.eingabezahl(1, -kLargest, zero);
}

void temperatureScales(TRechenkontext& k) {
  constexpr std::string_view kInitials = "CKFR";  // of the first scales
  for (const int input : {1, 2})
    if (k.isEmpty(input)) return k.ausgabefehlt(input);
  const std::size_t named = kInitials.find(platform::trim(k.text(2))[0]);
  if (named == kInitials.npos) k.setText(2, "C");  // any other letter means Celsius
  const TemperatureScale& given = kScales[named == kInitials.npos ? 0 : named];
  const double celsius = (typedTemperature(k, given) - given.freezingPoint) / given.degreesPerKelvin;
  k.ausgabezeile("Temperatur entspricht …");
  for (const TemperatureScale& scale : kScales) {
    // The typed temperature stands in its own scale as typed, not rounded to another number.
    const double degrees = finite(scale.freezingPoint + scale.degreesPerKelvin * celsius);
    k.ausgabezeile("{} {}", &scale == &given ? platform::trim(k.text(1)) : zahlzutext2(degrees), scale.unit);
  }
}

void showComponent(TRechenkontext& k, std::string_view name, double value, std::string_view unit = "") {
  k.ausgabezeile("  {} =\t{}{}", name, base::zahlzutextp0(value), unit);
}

void showHueModels(TRechenkontext& k, base::TColorTriple color) {
  const double sextant = base::hueSextant(color);
  const double hue = 60 * (sextant < 0 ? sextant + 6 : sextant);
  const auto [low, high] = std::minmax({color.red, color.green, color.blue});
  k.ausgabezeile("HSV-Modell");
  showComponent(k, "Hue", hue, "°");
  showComponent(k, "Saturation", high == 0 ? 0 : 100.0 * (high - low) / high, "%");
  showComponent(k, "Value", 100.0 * high / 255, "%");

  const base::THLSValues hls = base::ColorToHLS(color);
  k.ausgabezeile("HSL-Modell");
  showComponent(k, "Hue", hue, "°");
  showComponent(k, "Saturation", hls.saturation);
  showComponent(k, "Lightness", hls.lightness);
}

void colorModels(TRechenkontext& k) {
  const int red = k.eingabe1begrenzt(0, 255);
  const int green = k.eingabe2begrenzt(0, 255);
  const int blue = k.eingabe3begrenzt(0, 255);
  k.ausgabezeile("RGB-Modell");
  showComponent(k, "Rot", red);
  showComponent(k, "Grün", green);
  showComponent(k, "Blau", blue);
  showHueModels(k, base::UnpackRGB(base::PackRGB(red, green, blue)));

  const double luminance = 0.299 * red + 0.587 * green + 0.114 * blue;
  k.ausgabezeile("YIQ-Modell");
  showComponent(k, "Luminanz", luminance);
  showComponent(k, "CO-Balance", 0.596 * red - 0.274 * green - 0.322 * blue);
  showComponent(k, "MG-Balance", 0.211 * red - 0.522 * green + 0.311 * blue);
  k.ausgabezeile("YUV-Modell");
  showComponent(k, "Luminanz", luminance);
  showComponent(k, "Chrominanz U", 0.493 * (blue - luminance));
  showComponent(k, "Chrominanz V", 0.877 * (red - luminance));
}

void spectralColors(TRechenkontext& k) {
  constexpr int kSteps = 20;  // of 1 nm, so all that are listed are wavelengths
  const double longest = k.eingabezahlueber(1, kSteps, 1e6);
  for (int step = 0; step <= kSteps; ++step) {
    const ui::Color color = base::WavelengthToRGB(longest - step);
    k.ausgabezeile("Wellenlänge {} nm", zahlzutext2(longest - step));
    k.ausgabezeile("    Rot =\t{}", color.red());
    k.ausgabezeile("    Grün =\t{}", color.green());
    k.ausgabezeile("    Blau =\t{}", color.blue());
  }
}

const Registration registration{
    {16, angleUnits},
    {18, temperatureScales},
    {318, spectralColors},
    {572, colorModels, {.input3 = "Blau ="}},
};

}  // namespace
}  // namespace calculators

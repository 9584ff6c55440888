#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace topics::collections {

/// The example curves of the Fourier page, in the order of its list.
inline constexpr std::array<std::string_view, 15> kFourierExamples = {
    "Rechteckkurve",
    "Dachkurve",
    "Dachkurve, schräg",
    "Dreieckskurve",
    "Dreieckskurve, unsymmetrisch",
    "Sägezahnkurve",
    "Sägezahnkurve, unsymmetrisch",
    "Sägezahnkurve, gekrümmt",
    "Treppenkurve",
    "Sinusimpuls",
    "Sinusimpuls, halbe Phase",
    "Rechteckimpuls",
    "Rechteckimpuls, alternierend",
    "Rechteckimpuls, unsymmetrisch",
    "Dreiecksimpuls",
};

/// The first example with a pulse width; the pulses of the last four examples take it in percent of the period.
inline constexpr int kFirstPulse = 11;
/// The widest pulse of an example: a whole period, or half of it where two pulses share the period.
int widestPulse(int example);

/// The N samples of an example over one period. A pulse width outside 0 to `widestPulse` is brought into that range.
std::vector<long double> fourierSamples(int example, int samples, int pulsePercent);

/// The coefficients as the list shows them: "a(0)" with a tab and its value, then a(k) and b(k), leaving out those
/// whose value shows as 0, except a(0).
std::vector<std::string> coefficientLines(std::span<const long double> coefficients);
/// The samples as the list shows them: "y(i)" with a tab and the value.
std::vector<std::string> sampleLines(std::span<const long double> samples);

/// The trigonometric interpolation sum of the coefficients at x.
long double interpolationSum(std::span<const long double> coefficients, long double x);

}  // namespace topics::collections

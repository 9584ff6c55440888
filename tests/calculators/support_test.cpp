#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>
#include <numbers>

#include "calculators/support/special_functions.h"
#include "calculators/support/tone_output.h"
#include "support/calculation.h"

namespace calculators {
namespace {

/// The amplitude of one frequency in a sound.
double amplitude(const ui::Sound& sound, double hertz) {
  std::complex<double> sum;
  const int frames = static_cast<int>(sound.samples.size()) / sound.channels;
  for (int frame = 0; frame < frames; ++frame) {
    const double phase = 2 * std::numbers::pi * hertz * frame / sound.sampleRate;
    sum += std::polar(2.0 / frames, phase) * static_cast<double>(sound.samples[frame * sound.channels]);
  }
  return std::abs(sum);
}

TEST(Tones, HaveTheirFrequencies) {
  support::expectResults({
      {502, {"1a#"}, "1 697 Hz / 1209 Hz|# 941 Hz / 1477 Hz"},
      {55, {"199"}, "Eingabe 1: erlaubt sind ganze Zahlen von 200 bis 6000.|Fehlerhafte Eingabe"},
      {55, {"440"}, "Ton mit einer Frequenz von|440 Hz"},
  });
  EXPECT_EQ(ui::lastPlayedSound().seconds(), 1);
  EXPECT_NEAR(amplitude(ui::lastPlayedSound(), 440), 8 * 1600, 20);
  EXPECT_NEAR(amplitude(ui::lastPlayedSound(), 880), 8 * 800, 20);

  const ui::Sound six = dtmfton('6', 150, 80);
  EXPECT_EQ(six.samples.size(), 1653u);
  for (const int hertz : {770, 1477}) EXPECT_NEAR(amplitude(six, hertz), 40 * 256, 100);
  for (const int hertz : {697, 1336}) EXPECT_LT(amplitude(six, hertz), 500);
}

TEST(FunctionLibrary, ReportTroubleByCode) {
  using enum MathErrorCode;
  const auto outcome = [](double value) { return std::pair(value, lastMathError()); };
  EXPECT_EQ(outcome(RealPower(0, -1)), std::pair(DBL_MAX, Singularity));
  EXPECT_EQ(outcome(RealPower(-8, 1.0 / 3)), std::pair(0.0, Domain));
  EXPECT_EQ(outcome(RealPower(2, 10)), std::pair(1024.0, None));
  EXPECT_EQ(outcome(IntegerPower(-10, 401)), std::pair(-DBL_MAX, Overflow));
  EXPECT_EQ(outcome(GammaFunction(5)), std::pair(24.0, None));
  EXPECT_EQ(outcome(LogGamma(-2)), std::pair(DBL_MAX, Singularity));
  EXPECT_EQ(outcome(LambertW(0.5, false, false)), std::pair(0.0, Domain));
}

TEST(FunctionLibrary, LambertInvertsOnBothBranches) {
  for (double w = -600; w < 600; w += std::abs(w) < 5 ? 1.0 / 64 : 1) {
    EXPECT_NEAR(LambertW(w * std::exp(w), w >= -1, false), w, w == -1 ? 1e-7 : 1e-12);
  }
  EXPECT_EQ(LambertW(0, true, true), -1);
}

TEST(FunctionLibrary, AgreeWithTheTables) {
  support::expectResults({
      {436, {"-0.2"}, "Argument x = -0.2|Funktionswert =|-0.2591711|Funktionswert Nebenzweig =|-2.54264136"},
      {436, {"1"}, "…|0.56714329|Funktionswert W(x-1/e) =|0.416704"},
      {436, {"-1"}, "…|Funktion nicht definiert"},
      {459, {"0", "0"}, "x Superquadratwurzel|0.7 0.46234|0.2809|…|1 1|1.1 1.09127|…"},
      {459, {"0.7", "0.1"}, "…|1 1|1.1 1.09127|…|2 1.55961|…"},
      {484, {"2", "3"}, "…|= 0.32332358|Komplement|= 0.67667642"},
      {484, {"7", "2.5"}, "…|= 0.01560942"},
      {484, {"10100", "10000"}, "…|= 0.15865125"},
      {484, {"2", "0"}, "…|nicht definiert"},
      // P(a, a) = 1/2 + 1/(3·sqrt(2πa)) + O(a^-3/2) for large a.
      {484, {"1e8", "1e8"}, "…|= 0.5000133|Komplement|= 0.4999867"},
      {496, {"0.5", "2", "3"}, "…|= 0.6875"},
      {496, {"0.25", "0.5", "0.5"}, "…|= 0.33333333"},
      {496, {"0.5", "1000000", "1000000"}, "…|= 0.5"},
      {496, {"2", "2", "3"}, "…|nicht definiert"},
  });
}

TEST(Postfix, TranslatesAndEvaluates) {
  support::expectResults({
      {144, {"(a+b)*c", "3 4 + 5 *"}, "Auswertung des UPN-Terms|35|AOS-Term als UPN-Term|a b + c *"},
      {144, {"a-b-c", "8 2 / sqrt 1 -"}, "…|1|…|a b - c -"},
      {144, {"2^3^2", "1 2"}, "…|2|…|2 3 2 ^ ^"},
      {144, {"1)+2", "3 +"}, "…|Fehler oder Überlauf|…|1 2 +"},
      {144, {"", "1 0 /"}, "…|Fehler oder Überlauf|…"},
  });
}

TEST(Pell, FindsTheLeastSolution) {
  support::expectResults({
      {70, {"61"}, "10 Ziffern von x|Kleinste Lösung|x =|1766319049|y =|226153980"},
      {70, {"3"}, "…|x =|2|y =|1"},
      {70, {"2501"}, "…|x =|5001|y =|100"},
      {70, {"1000000007"}, "6382 Ziffern von x|…"},
      {70, {"16"}, "keine Lösung"},
  });
}

}  // namespace
}  // namespace calculators

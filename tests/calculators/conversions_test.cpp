#include <gmock/gmock.h>

#include "support/calculation.h"

namespace {

TEST(NumberSystems, WriteTheSameNumber) {
  support::expectResults({
      {221,
       {"", ""},
       "dezimal 143||dual 10001111|ternär 12022|oktal 217|hexadezimal 8F|BCD-Format 0001 0100 0011|römisch CXLIII||"
       "Basis 4 2033|…|Basis 36 3Z"},
      {221, {"ffff", "16"}, "dezimal 65535||dual 111111111111111|1|…"},
      {221, {"102", "2"}, "Eingabe 1: erlaubt sind ganze Zahlen mit den Ziffern der Basis 2.|Fehlerhafte Eingabe"},
      {221, {"18446744073709551617", "10"}, "dezimal 143|…"},
      {14, {"1994"}, "Römische Zahldarstellung|MCMXCIV"},
      {14, {"12345"}, "…|XII'MCCCXLV|bzw.|¦I¦MMCCCXLV"},
      {14, {"", "mcmxciv"}, "Dezimalzahl|1994"},
      {429, {"6"}, "Zahl = 6|Dualzahl|110|Negabinärzahl|11010|=|+ 16|- 8|- 2"},
      {431, {"-5"}, "Zahl|-5|Dualzahl|101|Einerkomplement|1010|Zweierkomplement|1011"},
      {431, {"0"}, "Zahl|0|Dualzahl|0|Einerkomplement|11|Zweierkomplement|00"},
      {535, {"100", "2000", "10"}, "Basis 10|101 101|121 121|…|989 989|1010 1010|…|1919 1919"},
      {535, {"2", "100", "2"}, "Basis 2|5 101|10 1010|21 10101|42 101010|85 1010101"},
      {49, {"Zahl"}, "Deutsches Zahlenalphabet|839|Lateinisches Zahlenalphabet|629"},
      {39, {"2"}, "…|ab Stelle 2||43F6A8885A30|8D313198A2E0|…"},
      {39, {"1000"}, "…||349F1C09B075|…|CE0BD04C006B"},
      {39, {"100000"}, "…||535EA16C4063|…|EAA2A5B9D3C9"},
  });
}

TEST(Langford, FindsEachPairingOnce) {
  support::expectResults({
      {576, {"3"}, "Anzahl 1|231213"},
      {576, {"5"}, "Anzahl 26|…|73625324765141|…"},
      {576, {"11"}, "Anzahl 17792|…"},
      {576, {"20"}, "Auswahl von 2000|…"},
  });
}

TEST(Units, MeetAtTheirFixedPoints) {
  support::expectResults({
      {16, {"22.5"}, "Gradmaß 22.5°|Bogenmaß 0.392699|Gradmaß 22°30'0\"|Neugrad 25 gon|nautische Striche 2"},
      {16, {"", "1"}, "Bogenmaß 1|Gradmaß 57.2958°|…"},
      {18, {"37", "C"}, "…|310.15 Kelvin|98.6 °Fahrenheit|…"},
      {18,
       {"212", "F"},
       "…|100 °Celsius|373.15 Kelvin|212 °Fahrenheit|80 °Réaumur|671.67 °Rankine|60 °Rømer|0 °Delisle|33 °Newton"},
      {572,
       {"255", "128", "0"},
       "…|HSV-Modell|Hue = 30°|Saturation = 100%|Value = 100%|HSL-Modell|Hue = 30°|Saturation = 256|Lightness = 128|"
       "YIQ-Modell|Luminanz = 151|CO-Balance = 117|MG-Balance = -13|…|Chrominanz U = -75|Chrominanz V = 91"},
      {572, {"255", "0", "255"}, "…|Hue = 300°|…"},
      {318, {"590"}, "Wellenlänge 590 nm|Rot = 255|Grün = 223|Blau = 0|…|Wellenlänge 570 nm|…"},
  });
}

// Absolute zero in each scale that the calculator takes (published values): there it gives 0 K and 0 °Rankine, and a
// hundredth of a degree colder is refused with the range of that scale (the page names the input "Temperatur").
TEST(Units, NoTemperatureLiesBelowAbsoluteZero) {
  const struct {
    const char* scale;
    const char* zero;
    const char* colder;
    const char* refusal;
  } scales[] = {
      {"C", "-273.15", "-273.16", "Eingabe 1: erlaubt sind Werte von -273.15 bis 10^299."},
      {"K", "0", "-0.01", "Eingabe 1: erlaubt sind Werte von 0 bis 10^299."},
      {"F", "-459.67", "-459.68", "Eingabe 1: erlaubt sind Werte von -459.67 bis 10^299."},
      {"R", "-218.52", "-218.53", "Eingabe 1: erlaubt sind Werte von -218.52 bis 10^299."},
  };
  for (const auto& [scale, zero, colder, refusal] : scales) {
    support::expectResults({
        {18, {zero, scale}, "…|-273.15 °Celsius|0 Kelvin|-459.67 °Fahrenheit|-218.52 °Réaumur|0 °Rankine|…"},
        {18, {colder, scale}, (std::string(refusal) + "|Fehlerhafte Eingabe").c_str()},
        {18, {"-1e300", scale}, (std::string(refusal) + "|Fehlerhafte Eingabe").c_str()},
        {18, {"1e308", scale}, (std::string(refusal) + "|Fehlerhafte Eingabe").c_str()},
        // The largest temperature taken is written in every scale; one above it is refused before any line.
        {18, {"1e300", scale}, (std::string(refusal) + "|Fehlerhafte Eingabe").c_str()},
    });
    const std::vector<std::string> largest = support::calculate(18, {"1e299", scale});
    EXPECT_EQ(largest.size(), 9u) << scale;
    EXPECT_THAT(largest, testing::Not(testing::Contains("Fehlerhafte Eingabe"))) << scale;
  }
}

TEST(NumberWords, AreListed) {
  support::expectResults({
      {235, {"1", "e", "e"}, "2|two|4|four|6|six|30|thirty|…|66|…|2000|…"},
      {235, {"1", "i", "x"}, "5|fünf|6|sechs|8|acht|…"},
      {526, {"1"}, "1|een|2|twee|3|dree|…|65|fiefunsösstig|…|101|…"},
      {527, {"120"}, "120|untoze|…|220|totoze"},
      {530, {"21"}, "21|zwanzigeins|…|121|einshundertzwanzigeins"},
      {530, {"2021"}, "2021|zweitausend|zwanzigeins|…"},
  });
  EXPECT_EQ(support::calculate(235, {"1", "e", "d"}, 5).back(), "Abbruch");
}

}  // namespace

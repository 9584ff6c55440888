// The expected values come from PyEphem or from published almanacs.

#include <gtest/gtest.h>

#include <cstdio>

#include "astro/earth/places.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "support/calculation.h"

namespace {

using support::calculate;

/// Expects the result to contain `before` and then a number or a time of day, which counts in minutes.
struct Reading {
  int number;
  std::initializer_list<const char*> inputs;
  const char* before;
  double value, tolerance;
};

constexpr double at(int hour, double minute) { return 60 * hour + minute; }

double leadingValue(const std::string& text) {
  int hour = 0, minute = 0, second = 0;
  const bool isTime = std::sscanf(text.c_str(), "%d:%d:%d", &hour, &minute, &second) >= 2 ||
                      platform::contains(text.substr(0, 9), "Uhr");
  if (!isTime) return std::stod(text);
  std::sscanf(text.c_str(), "%d.%d", &hour, &minute);
  return at(hour, minute + second / 60.0);
}

void expectReadings(std::initializer_list<Reading> readings) {
  for (const auto& [number, inputs, before, value, tolerance] : readings) {
    const std::string lines = platform::join(calculate(number, {inputs.begin(), inputs.end()}), " ");
    const std::string text = platform::join(platform::splitWords(lines), " ");
    const std::size_t found = text.find(before);
    ASSERT_NE(found, text.npos) << number << " lacks " << before;
    EXPECT_NEAR(leadingValue(text.substr(found + std::string(before).size())), value, tolerance) << number << before;
  }
}

class Astronomy : public testing::Test {
  void SetUp() override {
    platform::fixClock({.year = 2024});
    astro::setObserver({"Berlin, D", {52.52, 13.405}, 1});
  }
  void TearDown() override { astro::setObserver(previous_); }

  astro::Place previous_ = astro::observer();
};

TEST_F(Astronomy, FindsThePhasesOfTheMoon) {
  expectReadings({
      {368, {"2024"}, "Vollmond am ... 27.11.2023 um ", at(10, 16), 2},
      {368, {"2024"}, " 11.1.2024 um ", at(12, 57), 2},
      {368, {"2024"}, "29.1.2025 um ", at(13, 36), 2},
      {393, {"2000", "2100"}, "13.6.2014 um ", at(5, 11), 2},
      {516, {"2024"}, "31.5.2026 um ", at(9, 45), 2},
      {596, {"2024"}, "30.12.2024 um ", at(23, 27), 2},
      {586, {"2024"}, "19.08.2024 um ", at(19, 26), 2},
      {603, {"24", "12"}, "24.12.2026 um ", at(2, 28), 2},
      {603, {"24", "12"}, "24.12.2030 um ", at(18, 32), 2},
      {528, {"2024"}, "11.01.2024 ", at(11, 57) + at(7, 46), 30},
      {528, {"1900"}, "01.01.1900 ", at(13, 52) + at(7, 46), 30},
  });
  EXPECT_EQ(calculate(368, {"2024"}).size(), 2 * 15 + 3u);
  EXPECT_EQ(calculate(393, {"2000", "2100"}).size(), 9u);
  EXPECT_EQ(calculate(516, {"2024"}).size(), 26u);
  support::expectResults({
      {509, {"1923"}, "Neumond 17.01.1923|Lunation 1|…"},
      {509, {""}, "Neumond 11.01.2024|Lunation 1250|…"},
      {586, {"1500"}, "Berechnung erst ab 1600 möglich"},
      {19, {"2024"}, "Frühlingsanfang|…|Sommeranfang|…|Herbstanfang|…|Winteranfang|…"},
  });
}

TEST_F(Astronomy, FindsTheTurningPointsOfTheMoonsOrbit) {
  expectReadings({
      {574, {"2016"}, "14.11.2016 ", at(11, 22), 10},
      {575, {"2020"}, "24.03.2020 ", at(15, 23), 10},
      {481, {"2024"}, "01. Januar ", 404668, 10},
      {593, {"2025"}, "Zeitpunkt 7.3.2025 ", at(15, 43), 3},
      {593, {"2024"}, "Deklination ", 28.2174, 0.002},
      {594, {"2024"}, "absteigend 4.1.2024 ", at(18, 52), 3},
      {594, {"2024"}, "aufsteigend 17.1.2024 ", at(14, 4), 3},
  });
  support::expectResults({
      {575, {"2020"}, "…|Extremapogäum|…"},
      {574, {"2034"}, "…|Extremperigäum|…"},
      {593, {"1599"}, "Berechnung nur von 1600 bis 2400 möglich"},
      {594, {"2401"}, "Berechnung nur von 1600 bis 2400 möglich"},
  });
  for (const char* year : {"1600", "1999", "2400"}) {
    EXPECT_NEAR(calculate(593, {year}).size() / 3, 13.5, 0.5) << year;
    EXPECT_NEAR(calculate(594, {year}).size() / 2, 26.5, 0.5) << year;
  }
}

TEST_F(Astronomy, FollowsTheSunThroughTheYear) {
  expectReadings({
      {19, {"2024"}, "20. März ", at(3, 6.4), 1.5},
      {19, {"2024"}, "UT 20. Juni ", at(22, 51), 1.5},
      {19, {"2024"}, "MEZ 92 Tage ", at(17, 44.7), 0.3},
      {42, {"3", "11"}, "Zeitgleichung ", 16.45, 0.02},
      {42, {"11", "2"}, "Zeitgleichung ", -14.18, 0.02},
      {440, {"2024"}, "Perihel 03.01.2024 ", at(0, 39), 30},
      {440, {"2024"}, "Aphel 05.07.2024 ", at(5, 6), 30},
      {542, {"1.5.2024"}, "Deklination ", 15.15, 0.02},
      {542, {"1.5.2024"}, "Rektaszension 2h 34min ", 35, 5},
  });
  support::expectResults({
      {482, {"2024"}, "01. Januar 147.102 Mill. km|32' 32\"|…"},
  });
}

TEST_F(Astronomy, KnowsWhenItIsLight) {
  expectReadings({
      {512, {"21.6.2024"}, "Sonnenaufgang ", at(4, 43.2), 0.5},
      {512, {"21.6.2024"}, "Morgenweite ", 42.27, 0.05},
      {512, {"21.6.2024"}, "Monduntergang ", at(3, 21), 0.5},
      {512, {"4.1.2024"}, "Mondaufgang ", at(0, 15.9), 0.5},  // still 3 January at Greenwich
  });
  support::expectResults({
      {512, {"3.1.2024"}, "…|Mondaufgang -|Azimut -|Morgenweite -|…"},
      {45, {"50"}, "Kürzeste bürgerliche Dämmerung|15. März|28. September|…"},
      {45, {"0"}, "…|21. März|23. September"},
      {45, {"45,9"}, "…|Kürzeste nautische Dämmerung|09. März|04. Oktober|…"},
      {45, {"45°54'"}, "…|Kürzeste nautische Dämmerung|09. März|04. Oktober|…"},
      {541, {"50"}, "geografische Breite = 50°||Equilux am|17.03.2024|Equilux am|25.09.2024"},
      {541, {"0"}, "…|Equilux nicht möglich"},
  });
}

// In Tromsø the Moon rises at 00:09 and at 23:58 of summer time on 16 June 2031, and sets twice on 22 June.
TEST_F(Astronomy, ListsEveryRiseAndSetOfTheDayFarNorth) {
  astro::setObserver({"Tromsø, Norwegen", {69.65, 18.96}, 1});
  const auto clocksOf = [](std::string_view date, std::string_view event) {
    std::vector<std::string> clocks;
    for (const std::string& line : calculate(512, {std::string(date)})) {
      if (line.starts_with(event)) clocks.push_back(line.substr(event.size(), 5));
    }
    return clocks;
  };
  EXPECT_EQ(clocksOf("16.6.2031", "Mondaufgang\t"), (std::vector<std::string>{"00:09", "23:58"}));
  EXPECT_EQ(clocksOf("22.6.2031", "Monduntergang\t").size(), 2u);
  EXPECT_EQ(clocksOf("16.6.2031", "Sonnenaufgang\t"), std::vector<std::string>{"-"});  // the midnight sun
}

TEST_F(Astronomy, MeasuresTheEarthAndItsMotion) {
  expectReadings({
      {50, {"50", "9"}, "Rechtswert X = 3500000 Hochwert Y = ", 5540279.542, 0.002},  // the meridian arc, by quadrature
      {525, {"-1.47", "6263"}, "Erdmittelpunkt ", 6384.4, 0.05},
      {525, {"45", "0"}, "Erdmittelpunkt ", 6367.49, 0.05},
      {204, {"2000"}, "Meeus ", 365.24219, 1e-5},
      {204, {"3000"}, "Chapront ", 365.24213, 1e-5},
      {544, {"10.4.1987"}, "Länge ", -3.788, 0.5},
      {544, {"10.4.1987"}, "Schiefe ", 9.443, 0.1},
      {523, {"21", "6"}, "Breite ", 0.17, 0.03},
      {523, {"21", "6"}, "Länge ", 6.29, 0.03},
      {524, {"21", "6"}, "Breite 0° ekliptische Länge ", 269.82, 0.03},
  });
  support::expectResults({
      {50, {"50", "2"}, "…|Meridiankennziffer 119|…|Meridiankennziffer 0|…"},
      {543, {"2000"}, "Jahr 2000|Neigung der Erdachse|23°26'21\".448|…"},
      {551, {"2024"}, "01.01.2024 6:40:36 SZ|…"},
  });
}

TEST_F(Astronomy, RecoversTheDistanceOfEveryModelStar) {
  for (int star = 1; star <= 49; ++star) {
    expectReadings({{88, {std::to_string(star).c_str()}, "berechnete Entfernung ", 47.5, 6}});
  }
  support::expectResults({
      {88, {"50"}, "Berechnung nur für die Sterne 1 bis 49 möglich"},
      {88, {"0"}, "Berechnung nur für die Sterne 1 bis 49 möglich"},
  });
}

}  // namespace

#include "topics/recreation/recreations/constellation_chart.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace topics::recreation {
namespace {

ChartStar at(double ra, double dec, double raMotion = 0, double decMotion = 0) {
  return {.ra = ra, .dec = dec, .raMotion = raMotion, .decMotion = decMotion};
}

// The letters are numbered in the order of the Symbol font's a to z. A name after the comma is not searched, and a
// constellation's abbreviation is no letter.
TEST(ConstellationChart, LettersAreFoundAsWordsOfTheDesignation) {
  const std::pair<std::string_view, int> kCases[] = {{"Ori Alpha,Beteigeuze", 1},
                                                     {"And Beta,Mirach", 2},
                                                     {"UMa Eta,Alkaid", 8},
                                                     {"Tau Alpha,Aldebaran", 1},
                                                     {"Tau Tau", 20},
                                                     {"Sco Psi", 25},
                                                     {"Vel Phi", 10},
                                                     {"Ori Zeta,Alnitak", 26},
                                                     {"Cyg 61", 0},
                                                     {"Ori HIP 26727", 0},
                                                     {"Lyr 12,Al Pi", 0},
                                                     {"Cas Ypsilon", 21}};
  for (const auto& [designation, letter] : kCases) {
    std::vector<bool> taken;
    EXPECT_EQ(greekLetterNumber(designation, taken), letter) << designation;
  }
  std::vector<bool> taken;
  EXPECT_EQ(greekLetterNumber("Cen Alpha", taken), 1);
  EXPECT_EQ(greekLetterNumber("Cen Alpha", taken), 0);  // the second α Centauri keeps no letter
  EXPECT_EQ(greekLetter(1), "α");
  EXPECT_EQ(greekLetter(3), "χ");
  EXPECT_EQ(greekLetter(17), "θ");
  EXPECT_EQ(greekLetter(6), "");
}

TEST(ConstellationChart, TheStarTableHoldsThePublishedProperMotions) {
  // Hipparcos (new reduction): Sirius moves -546.01 mas/yr along its parallel and -1223.07 mas/yr in declination,
  // Arcturus -2000.06 mas/yr in declination.
  const std::vector<ChartStar> dog = constellationStars("CMa", astro::starRecords(), astro::stars());
  ASSERT_FALSE(dog.empty());
  const ChartStar& sirius = dog.front();
  EXPECT_EQ(sirius.letter, 1);
  EXPECT_NEAR(sirius.magnitude, -1.44, 0.01);
  EXPECT_NEAR(sirius.absoluteMagnitude, 1.45, 0.06);
  EXPECT_NEAR(sirius.decMotion, -1223.07e5 / 3.6e6, 0.01);
  EXPECT_NEAR(sirius.raMotion * 15 * std::cos(sirius.dec * std::numbers::pi / 180), -546.01e5 / 3.6e6, 0.01);
  EXPECT_EQ(sirius.colorClass, 3);

  const std::vector<ChartStar> herdsman = constellationStars("Boo", astro::starRecords(), astro::stars());
  EXPECT_NEAR(herdsman.front().decMotion, -2000.06e5 / 3.6e6, 0.01);
  for (const std::string_view abbreviation : {"Cen", "Cyg", "Pup"}) {
    EXPECT_LE(constellationStars(abbreviation, astro::starRecords(), astro::stars()).size(), kMostChartStars);
  }
  // Every chart has stars at two places at least, also the Table Mountain, whose brightest star has magnitude 5.1.
  for (const astro::Constellation& constellation : astro::constellations()) {
    const std::vector<ChartStar> chart =
        constellationStars(constellation.names[2], astro::starRecords(), astro::stars());
    ASSERT_GE(chart.size(), 2u) << constellation.names[0];
    EXPECT_TRUE(std::ranges::any_of(chart, [&](const ChartStar& star) {
      return star.ra != chart[0].ra && star.dec != chart[0].dec;
    })) << constellation.names[0];
  }
  // Pegasus and Andromeda share Alpheratz; the great square belongs to Pegasus all the same.
  const std::vector<ChartStar> horse = constellationStars("Peg", astro::starRecords(), astro::stars());
  EXPECT_FALSE(figureLines(horse, astro::constellationFigureCorners()).empty());
}

TEST(ConstellationChart, AConstellationAcross0hIsDrawnInOnePieceWithTheHoursGrowingToTheLeft) {
  const std::vector<astro::StarRecord> records = {
      {.designation = "Psc Alpha", .rightAscension = 23.5, .declination = 5},
      {.designation = "Psc Beta", .rightAscension = 1.5, .declination = 10},
      {.designation = "Pse Gamma", .rightAscension = 12, .declination = 0}};
  const std::vector<ChartStar> stars = constellationStars("Psc", records, {});
  ASSERT_EQ(stars.size(), 2u);
  EXPECT_DOUBLE_EQ(stars[0].ra, -0.5);
  const ChartFrame frame(stars, 800, 600, 2000, {});
  EXPECT_FALSE(frame.polar());
  // 22h, 23h, 0h, 1h from right to left.
  EXPECT_GT(frame.column(-2), frame.column(-1));
  EXPECT_GT(frame.column(-1), frame.column(0));
  EXPECT_GT(frame.column(0), frame.column(1));
  EXPECT_LT(frame.row(10), frame.row(5));
}

TEST(ConstellationChart, ProperMotionMovesTheStarsOfPlainChartsOnly) {
  const std::vector<ChartStar> stars = {at(14, 20, 0.5, -30), at(15, 30), at(13, 10)};
  const ChartFrame past(stars, 800, 600, -8000, {});
  EXPECT_EQ(past.place(stars[0]), past.place(14 - 0.05, 20 + 3));
  EXPECT_EQ(ChartFrame(stars, 800, 600, 2000, {}).place(stars[0]), past.place(14, 20));

  const std::vector<ChartStar> polar = {at(2.5, 89.3, 0.5, -30), at(15, 74), at(16, 77)};
  const ChartFrame north(polar, 800, 600, -8000, {});
  EXPECT_TRUE(north.polar());
  EXPECT_EQ(north.place(polar[0]), north.place(2.5, 89.3));
}

// Stars, circles and labels share one mapping: a star lies on the circle of its declination, 0h to the right, and 6h
// at the top round the north pole, at the bottom round the south pole.
TEST(ConstellationChart, PolarChartsPutStarsOnTheCirclesOfTheirDeclination) {
  const std::vector<ChartStar> little = {at(2.5, 89.3), at(15, 74), at(16, 77)};
  const ChartFrame north(little, 800, 600, 2000, {});
  ASSERT_TRUE(north.polar() && north.northern());
  EXPECT_EQ(north.rim(), 74);
  const ui::Vec2 middle(400, 300);
  for (const double dec : {74.0, 80.0, 85.0}) {
    for (const double ra : {0.0, 5.0, 13.0}) {
      const ui::Vec2 p = north.place(ra, dec);
      EXPECT_NEAR(std::hypot(p.x - middle.x, p.y - middle.y), north.radius(dec), 1);
    }
  }
  EXPECT_GT(north.place(0, 80).x, middle.x);
  EXPECT_LT(north.place(6, 80).y, middle.y);
  EXPECT_GT(north.place(18, 80).y, middle.y);
  EXPECT_EQ(north.radius(74), std::nearbyint(160 * 600 / 360.0));

  const std::vector<ChartStar> octant = {at(21.7, -77.4), at(22.8, -81.4), at(14.4, -83.7), at(1, -85)};
  const ChartFrame south(octant, 800, 600, 2000, {});
  ASSERT_TRUE(south.polar() && !south.northern());
  EXPECT_GT(south.place(6, -80).y, middle.y);
  EXPECT_GT(south.place(0, -80).x, middle.x);
  EXPECT_LT(south.radius(-85), south.radius(-80));
}

TEST(ConstellationChart, AChartOfOneStarShowsTheSkyAroundIt) {
  const ChartFrame one({at(5, -75)}, 800, 600, 2000, {5, -75});
  const ui::Vec2 p = one.place(5, -75);
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  const ChartFrame none({}, 800, 600, 2000, {5.5, -77});
  EXPECT_TRUE(std::isfinite(none.column(5)) && std::isfinite(none.row(-77)));
}

TEST(ConstellationChart, StarRadiiRoundHalfToEven) {
  EXPECT_EQ(starRadius(0, 8), 5);
  EXPECT_EQ(starRadius(15, 4), 2);  // 2.5
  EXPECT_EQ(starRadius(14, 8), 2);  // 1.5
  EXPECT_EQ(starRadius(-1.44, 8), 5);
}

TEST(ConstellationChart, AFigureLineBelongsWhereMostOfItsCornersAreStars) {
  const std::vector<ChartStar> stars = {at(1, 10), at(2, 20), at(3, 15)};
  const auto corner = [](double ra, double dec) { return astro::directionOf(ra * 15, dec); };
  const std::vector<astro::SkyPath> corners = {{corner(1, 10), corner(2, 20), corner(3, 15)},  // the whole figure
                                               {corner(2, 20), corner(8, 40)},                 // to a neighbour's star
                                               {corner(3, 15), corner(2.0001, 20), corner(9, 50)}};
  const auto lines = figureLines(stars, corners);
  EXPECT_THAT(lines, testing::ElementsAre(testing::ElementsAre(0, 1, 2), testing::ElementsAre(2, 1, -1)));
}

}  // namespace
}  // namespace topics::recreation

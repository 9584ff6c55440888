#include "topics/science/science_topics/gravitation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/error.h"

namespace topics::science {
namespace {

void run(std::vector<BodyState>& bodies, double dt, double time, bool fixedCentre = false) {
  for (long n = std::lround(time / dt); n > 0; --n) gravitationStep(bodies, dt, fixedCentre);
}

TEST(Gravitation, TheEarthGoesRoundTheSunInAYear) {
  // The sun fixed, the Earth at 1 AU with its mean speed; a sidereal year is 31.558 million seconds.
  std::vector<BodyState> bodies =
      deriveState({{.name = "Sonne", .masse = 1.989, .exponent = 30},
                   {.name = "Erde", .abstand = 149.6, .geschwx = 29.78, .masse = 5.972, .exponent = 24}});
  EXPECT_DOUBLE_EQ(bodies[0].m, 19890);
  EXPECT_DOUBLE_EQ(bodies[1].posy, 149.6);
  run(bodies, 0.001, 31.558 / 2, true);
  EXPECT_NEAR(bodies[1].posy, -149.6, 1.5);  // half a year later on the other side
  run(bodies, 0.001, 31.558 / 2, true);
  EXPECT_NEAR(bodies[1].posx, 0, 2.0);
  EXPECT_NEAR(bodies[1].posy, 149.6, 1.5);
  EXPECT_DOUBLE_EQ(bodies[0].posx, 0);  // the fixed centre has not moved
}

TEST(Gravitation, ThreeBodiesFollowTheFigureEight) {
  // The periodic orbit of three equal masses found by Chenciner and Montgomery, period 6.3259 in units with G = m = 1,
  // here with 100 million km and 2·10³⁰ kg as units.
  const double l = 100, v = std::sqrt(kGravitation * 20000 / l), t = l / v;
  const double x = 0.97000436 * l, y = -0.24308753 * l, u = -0.93240737 * v, w = -0.86473146 * v;
  std::vector<BodyState> bodies = {{x, y, -u / 2, -w / 2, 20000}, {-x, -y, -u / 2, -w / 2, 20000}, {0, 0, u, w, 20000}};
  const std::vector<BodyState> start = bodies;
  run(bodies, 0.0005, 6.3259 * t);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(bodies[k].posx, start[k].posx, 2) << k;
    EXPECT_NEAR(bodies[k].posy, start[k].posy, 2) << k;
  }
}

TEST(Gravitation, BodiesThatMeetStopTheRun) {
  std::vector<BodyState> bodies = {{0, 0, 0, 0, 1}, {0, 0, 1, 0, 1}};
  const std::vector<BodyState> before = bodies;
  EXPECT_THROW(gravitationStep(bodies, 0.001, false), platform::Error);
  EXPECT_EQ(bodies[1].vx, before[1].vx);
}

TEST(Gravitation, MotionFilesKeepTheirSystem) {
  const MotionSystem system{
      .zeiteinheit = 0.001,
      .massstab = 250,
      .festeszentrum = true,
      .bodies = {{.name = "Erde", .masse = 5.972, .exponent = 24},
                 {.name = "Mond", .abstand = 0.3844, .geschwx = 1.022, .masse = 7.342, .exponent = 22, .winkel = 30}}};
  const platform::Lines lines = writeMotionData(system);
  ASSERT_EQ(lines.size(), 3u + 2 * 7);
  EXPECT_EQ(lines[0], " 1.00000000000000E-0003");
  EXPECT_EQ(lines[2], "1");
  const MotionSystem back = readMotionData(lines);
  EXPECT_EQ(back.festeszentrum, true);
  ASSERT_EQ(back.bodies.size(), 2u);
  EXPECT_EQ(back.bodies[1].name, "Mond");
  EXPECT_DOUBLE_EQ(back.bodies[1].abstand, 0.3844);
  EXPECT_DOUBLE_EQ(back.bodies[1].winkel, 30);
  EXPECT_EQ(back.bodies[1].exponent, 22);
}

TEST(Gravitation, DamagedMotionFilesAreRefused) {
  platform::Lines eleven = {"0.001", "100", "0"};
  for (int k = 0; k < 11; ++k) eleven.insert(eleven.end(), {"K", "1", "0", "1", "0", "0", "26"});
  for (const platform::Lines& lines :
       {platform::Lines{}, platform::Lines{"0.001", "100"}, platform::Lines{"abc", "100", "0"},
        platform::Lines{"0.001", "100", "0", "Erde", "1", "2"},
        platform::Lines{"0.001", "100", "0", "Erde", "1", "x", "1", "0", "0", "24"}, eleven}) {
    EXPECT_THROW(readMotionData(lines), platform::Error) << lines.size();
  }
  // A time step of 0 would never move anything; the writer writes the centre as 1 or 0 and the power of ten whole.
  for (const platform::Lines& lines :
       {platform::Lines{"0", "100", "0"}, platform::Lines{"0.001", "-1", "0"}, platform::Lines{"0.001", "1e308", "0"},
        platform::Lines{"0.001", "100", "2"},
        platform::Lines{"0.001", "100", "0", "Erde", "1", "0", "1", "0", "0", "24.5"},
        platform::Lines{"0.001", "100", "0", "Erde", "1", "0", "1", "0", "0", "24", "", "Mond"}}) {
    EXPECT_THROW(readMotionData(lines), platform::Error) << lines.size();
  }
}

TEST(Gravitation, AMotionFileIsRefusedWhereTheGridWouldRefuseItsValues) {
  // Lines of a body: name, distance (millions of km), speed x, mass, angle, speed y, power of ten of the mass.
  const auto body = [](std::string abstand, std::string vx, std::string masse, std::string winkel, std::string vy) {
    return platform::Lines{"0.001", "100", "0", "Erde", abstand, vx, masse, winkel, vy, "24"};
  };
  struct Case {
    platform::Lines lines;
    std::string named;
  };
  for (const auto& [lines, named] :
       std::vector<Case>{{body("150", "0", "-1", "0", "0"), "Zeile 7 der Bewegungsdaten: Die Masse"},
                         {body("-0.5", "0", "1", "0", "0"), "Zeile 5 der Bewegungsdaten: Der Abstand"},
                         {body("150", "0", "2e9", "0", "0"), "Die Masse"},
                         {body("1.6e11", "0", "1", "0", "0"), "Der Abstand"},
                         {body("150", "-2e9", "1", "0", "0"), "Die Geschwindigkeit x"},
                         {body("150", "0", "1", "1e300", "0"), "Der Winkel"},
                         {body("150", "0", "1", "0", "-1e10"), "Die Geschwindigkeit y"}}) {
    try {
      readMotionData(lines);
      ADD_FAILURE() << named;
    } catch (const platform::Error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(named));
    }
  }
  EXPECT_THROW(readMotionData({"2e9", "100", "0"}), platform::Error);  // a time unit the field would refuse
  // The ends of the grid's ranges are taken: 10^9 astronomical units of 150 million km, a mass of 0, negative speeds.
  const MotionSystem edge = readMotionData(body("1.5e11", "-1e9", "0", "-1e9", "1e9"));
  ASSERT_EQ(edge.bodies.size(), 1u);
  EXPECT_DOUBLE_EQ(edge.bodies[0].abstand, 1.5e11);
  EXPECT_DOUBLE_EQ(edge.bodies[0].geschwx, -1e9);
}

TEST(Gravitation, ExamplesAreFoundByTheirKey) {
  const platform::Lines list = {"[a]", "0.002", "50", "1",   "Sonne", "0",  "0", "2",
                                "0",   "0",     "30", "[b]", "0.1",   "10", "0", "[ende]"};
  const MotionSystem a = exampleSystem(list, "[a]");
  EXPECT_DOUBLE_EQ(a.zeiteinheit, 0.002);
  ASSERT_EQ(a.bodies.size(), 1u);
  EXPECT_EQ(exampleSystem(list, "[b]").bodies.size(), 0u);
  EXPECT_THROW(exampleSystem(list, "[c]"), platform::Error);
}

}  // namespace
}  // namespace topics::science

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/analysis/workbench/polyhedron_nets.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {
namespace {

using support::Override;

constexpr double kDegree = std::numbers::pi / 180;

PolyhedronNet net(std::string_view name) {
  std::optional<PolyhedronNet> net = readNet(base::textlisteladen("wfktnetz"), name);
  if (!net) throw std::invalid_argument(std::string(name));
  return *net;
}

int distinctPoints(const PolyhedronNet& net) {
  std::vector<base::Vec3> points;
  for (const base::Vec3& p : net.vertices) {
    if (std::none_of(points.begin(), points.end(), [&](const base::Vec3& q) { return base::norm(p - q) < 1e-3; })) {
      points.push_back(p);
    }
  }
  return static_cast<int>(points.size());
}

TEST(PolyhedronNets, TurnByTheRightHandRule) {
  const base::Vec3 turned = turnedAbout({1, 0, 0}, {0, 0, 0}, {0, 0, 2}, std::numbers::pi / 2);
  EXPECT_NEAR(turned.x, 0, 1e-12);
  EXPECT_NEAR(turned.y, 1, 1e-12);
  EXPECT_NEAR(turned.z, 0, 1e-12);
  // About an axis off the origin, and about one without length, which stays put.
  const base::Vec3 off = turnedAbout({2, 1, 5}, {1, 1, 0}, {1, 3, 0}, std::numbers::pi);
  EXPECT_NEAR(off.x, 0, 1e-12);
  EXPECT_NEAR(off.z, -5, 1e-12);
  EXPECT_EQ(turnedAbout({2, 1, 5}, {1, 1, 0}, {1, 1, 0}, 1.0), (base::Vec3{2, 1, 5}));
}

// Folded, the corners of the net meet in the vertices of the solid, V = E - F + 2 by Euler, and every edge is as long
// as in the flat net. Each hinge turns by 180 degrees less the dihedral angle.
TEST(PolyhedronNets, EveryNetOfTheListFoldsIntoItsSolid) {
  const std::vector<std::string> list = base::textlisteladen("wfktnetz");
  const std::vector<std::string> names = netNames(list);
  ASSERT_GE(names.size(), 10u);
  for (const std::string& name : names) {
    PolyhedronNet solid = net(name);
    ASSERT_EQ(solid.hinges.size() + 1, solid.faces.size()) << name;
    int corners = 0;
    for (const auto& face : solid.faces) corners += static_cast<int>(face.size());
    const int edges = corners / 2, faces = static_cast<int>(solid.faces.size());
    const PolyhedronNet flat = solid;
    foldAll(solid);
    EXPECT_EQ(distinctPoints(solid), edges - faces + 2) << name;
    for (const auto& face : solid.faces) {
      for (std::size_t i = 0; i < face.size(); ++i) {
        const int a = face[i] - 1, b = face[(i + 1) % face.size()] - 1;
        EXPECT_NEAR(base::norm(solid.vertices[a] - solid.vertices[b]), base::norm(flat.vertices[a] - flat.vertices[b]),
                    1e-3)
            << name;
      }
    }
  }
  const double tetrahedron = 180 - std::acos(1.0 / 3) / kDegree;  // 70.53 degrees between two faces
  for (const auto& [name, angle] : std::vector<std::pair<std::string, double>>{{"Würfel", 90},
                                                                               {"Tetraeder", tetrahedron},
                                                                               {"Oktaeder", 180 - 109.4712206},
                                                                               {"Ikosaeder", 180 - 138.1896852}}) {
    for (const NetHinge& hinge : net(name).hinges) EXPECT_NEAR(hinge.angle / kDegree, angle, 1e-3) << name;
  }
}

TEST(PolyhedronNets, TheCompleteFoldTakesItsStepsAndComesBackFlat) {
  EXPECT_EQ(completeFoldSteps(20), 20);
  EXPECT_EQ(completeFoldSteps(4), 100);
  EXPECT_EQ(completeFoldSteps(0.2), 200);
  EXPECT_EQ(completeFoldSteps(1.9), 200);
  const PolyhedronNet flat = net("Dodekaeder");
  PolyhedronNet moving = flat;
  std::vector<double> done(moving.hinges.size(), 0);
  for (int s = 1; s <= 7; ++s) completeFoldStep(moving, done, s, 7, false);
  EXPECT_EQ(distinctPoints(moving), 20);
  done.assign(moving.hinges.size(), 0);
  for (int s = 1; s <= 7; ++s) completeFoldStep(moving, done, s, 7, true);
  for (std::size_t v = 0; v < flat.vertices.size(); ++v) {
    EXPECT_NEAR(base::norm(moving.vertices[v] - flat.vertices[v]), 0, 1e-3);
  }
}

// The last step of a hinge is the rest of its angle; a step wider than the angle turns it at once.
TEST(PolyhedronNets, TheAnimationEndsEachHingeAtItsAngle) {
  for (const double step : {4.0, 7.0, 100.0}) {
    PolyhedronNet cube = net("Würfel");
    FoldState state;
    int steps = 0;
    while (!animationStep(cube, state, step * kDegree)) ++steps;
    ++steps;
    EXPECT_EQ(steps, 5 * static_cast<int>(std::ceil(90 / step - 1e-9))) << step;
    EXPECT_EQ(distinctPoints(cube), 8) << step;
    nextPhase(state, 5);
    EXPECT_EQ(state.phase, FoldState::kUnfolding);
    EXPECT_EQ(state.hinge, 5);
    while (!animationStep(cube, state, step * kDegree)) {
    }
    EXPECT_EQ(distinctPoints(cube), distinctPoints(net("Würfel")));
  }
}

TEST(PolyhedronNets, ShuffledHingesFoldTheSameSolid) {
  PolyhedronNet cube = net("Ikosaeder");
  kantenmischen(cube);
  foldAll(cube);
  EXPECT_EQ(distinctPoints(cube), 12);
}

TEST(PolyhedronNets, ABrokenSectionIsRefused) {
  const std::vector<std::string> list{"A", "[A", "10", "-", "3", "0,0", "1,0", "0,1", "-", "1", "1,2,7", "-", "0"};
  EXPECT_FALSE(readNet(list, "A"));
  EXPECT_FALSE(readNet(list, "B"));
  std::vector<std::string> good = list;
  good[10] = "1,2,3";
  ASSERT_TRUE(readNet(good, "A"));
  EXPECT_EQ(readNet(good, "A")->faces.size(), 1u);
}

class PolyhedronNetPage : public testing::Test {
 protected:
  PolyhedronNetPage() {
    const Override<int> preselection(base::seitenwahl, 7);
    driver.open<Tfphase>();
  }

  ui::Driver driver;
};

TEST_F(PolyhedronNetPage, OpensOnTheFirstSolidAndKeepsItWhileMoving) {
  EXPECT_EQ(driver.text("Polyedernetz - Würfel"), "Polyedernetz - Würfel");
  driver.click("Netz erzeugen");
  EXPECT_TRUE(driver.hasRunningTimer());
  EXPECT_FALSE(driver.info("vollständig falten").enabled);
  driver.set("Polyeder", "Ikosaeder");
  driver.tick(3);
  EXPECT_TRUE(driver.has("Polyedernetz - Würfel"));
  driver.click("Stopp");
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.set("Polyeder", "Oktaeder");
  EXPECT_TRUE(driver.has("Polyedernetz - Oktaeder"));
  EXPECT_TRUE(driver.info("vollständig falten").enabled);
}

TEST_F(PolyhedronNetPage, StopsAfterEachPhaseWhenAsked) {
  driver.set("Faltwinkel", "20");
  driver.set("Pause", "0");
  driver.click("Stopp nach Falten");
  driver.click("Netz erzeugen");
  driver.tick(5 * 5);  // five hinges, 90 degrees in steps of 20
  EXPECT_FALSE(driver.hasRunningTimer());
  EXPECT_TRUE(driver.has("Netz erzeugen"));
  driver.click("Netz erzeugen");
  driver.tick(5 * 5);
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.click("vollständig falten");
  EXPECT_TRUE(driver.info("vollständig falten").enabled);
}

}  // namespace
}  // namespace topics::analysis

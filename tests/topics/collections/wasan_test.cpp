#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <regex>
#include <string>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/ui/buttons.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "terms/term.h"
#include "topics/collections/mixed/mixed_window.h"
#include "topics/collections/mixed/wasan_figures.h"

namespace topics::collections {
namespace {

/// A radius of the legend, "r = (Ö2 - 1)/2" in the characters of the Symbol font, as a term: "(WURZEL(2)-1)/2".
std::string termOf(std::string formula) {
  formula = std::regex_replace(formula, std::regex("^r (=|\xC2\xBB) "), "");
  formula = std::regex_replace(formula, std::regex("\xC3\x96([0-9]+)"), "WURZEL($1)");
  formula = std::regex_replace(formula, std::regex("([0-9])(W|\\()"), "$1*$2");
  return std::regex_replace(formula, std::regex(","), ".");
}

// The legend gives each radius as a formula where one is known and else to four decimals; either must be the radius
// with which the figure is drawn.
TEST(WasanFigures, TheLegendGivesTheRadiiOfTheFigures) {
  const std::vector<std::string> legend = base::textlisteladen("wasan");
  ASSERT_EQ(legend.size(), 6u * kWasanProblems);
  for (int problem = 1; problem <= kWasanProblems; ++problem) {
    EXPECT_EQ(legend[6 * (problem - 1)], "Problem " + std::to_string(problem));
    for (const WasanShape& shape : wasanFigure(problem)) {
      if (shape.kind != WasanShape::Kind::Circles || shape.colour == 0) continue;
      const std::string& formula = legend[6 * (problem - 1) + shape.colour - 1];
      EXPECT_NEAR(terms::termwert(termOf(formula), 0), shape.radius, 6e-5) << problem << ": " << formula;
    }
  }
}

// Where two circles of a figure touch, the distance of their centres is the sum of their radii, or the difference
// where one lies inside the other; so the catalogue is checked by the tangencies it is made of.
TEST(WasanFigures, CirclesOfTheFirstProblemTouchEachOtherAndTheSides) {
  const std::span<const WasanShape> figure = wasanFigure(1);
  ASSERT_EQ(figure.size(), 5u);
  const auto distance = [](ui::Vec2 a, ui::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
  // Colour 3 inside colour 2; colour 4 touches the colour-2 half discs and the top side, colour 5 both of them.
  EXPECT_NEAR(distance(figure[0].points[0], figure[1].points[0]), figure[0].radius - figure[1].radius, 1e-12);
  EXPECT_NEAR(distance(figure[0].points[0], figure[2].points[0]), figure[0].radius + figure[2].radius, 1e-12);
  EXPECT_NEAR(figure[2].points[0].y, figure[2].radius, 1e-12);
  EXPECT_NEAR(distance(figure[0].points[0], figure[3].points[0]), figure[0].radius + figure[3].radius, 1e-12);
  EXPECT_NEAR(distance(figure[2].points[0], figure[3].points[0]), figure[2].radius + figure[3].radius, 1e-12);
  EXPECT_NEAR(distance(figure[0].points[0], figure[4].points[0]), figure[0].radius + figure[4].radius, 1e-12);
  EXPECT_TRUE(wasanFigure(0).empty());
  EXPECT_TRUE(wasanFigure(32).empty());
}

TEST(WasanPage, ShowsTheRadiiAndHidesAColourOnRequest) {
  const support::Override<int> page(base::seitenwahl, Tfsortier::kWasan);
  ui::Driver driver;
  driver.open<Tfsortier>();
  const WasanSquare square(812, 660);
  EXPECT_EQ(square.side, 600);
  EXPECT_EQ(square.left, 106);
  EXPECT_EQ(square.top, 30);
  EXPECT_EQ(driver.text("Radius 2"), "r = 1/2");
  driver.select("Muster", 5);
  EXPECT_EQ(driver.text("Radius 5"),
            "r = 5\xC3\x96"
            "2 - 7");
  driver.click("Farbe 3 zeigen");
  driver.click("Mittelpunkte");
  EXPECT_EQ(driver.items("Muster").size(), 31u);
}

TEST(WasanPage, AChosenColourStaysForTheNextWindow) {
  const support::Override<int> page(base::seitenwahl, Tfsortier::kWasan);
  const std::array<ui::Color, 6> saved = wasanFarben;
  {
    ui::Driver driver;
    driver.open<Tfsortier>();
    driver.answerColorDialog(ui::Color(10, 20, 30));
    driver.click("Farbe 3");
  }
  EXPECT_EQ(wasanFarben[2], ui::Color(10, 20, 30));
  ui::Driver driver;
  driver.open<Tfsortier>();
  EXPECT_EQ(static_cast<ui::ColorButton*>(driver.info("Farbe 3").control)->color(), ui::Color(10, 20, 30));
  wasanFarben = saved;
}

}  // namespace
}  // namespace topics::collections

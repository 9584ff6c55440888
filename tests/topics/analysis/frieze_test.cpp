#include "topics/analysis/workbench/frieze.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {
namespace {

using testing::ElementsAre;
using ui::Point;

// The start motif of a page 568 pixels high: h = 284.
const std::vector<Point> kMotif = {{30, 234}, {70, 234}, {70, 334}, {20, 334}};

TEST(Frieze, TranslatesTheMotifByItsWidthAndAGap) {
  const Frieze strip = frieze(kMotif, FriezeGroup::p1, 800);
  EXPECT_EQ(strip.dy, 0);
  ASSERT_EQ(strip.copies.size(), 14u);  // x = 0, 60, ..., 780
  EXPECT_EQ(strip.copies[0], kMotif);
  EXPECT_THAT(strip.copies[2], ElementsAre(Point{150, 234}, Point{190, 234}, Point{190, 334}, Point{140, 334}));
  // A step of one pixel puts a copy at every column.
  EXPECT_EQ(frieze(kMotif, FriezeGroup::p1, 800, Point{1, 130}).copies.size(), 801u);
}

/// The point reflected in c: a half-turn about c.
Point turned(Point p, Point twiceCentre) { return {twiceCentre.x - p.x, twiceCentre.y - p.y}; }

TEST(Frieze, EachGroupUsesItsOwnIsometries) {
  // Box centre (a, b) = (45, 284), w = 50, h = 100; so dh = 60, dv = 110, and the strips that add copies below
  // move down by h/2 = 50.
  const int a = 45, b = 284, dv = 110;
  const Frieze p2 = frieze(kMotif, FriezeGroup::p2, 100);
  EXPECT_EQ(p2.dy, 50);
  // The second copy is the first turned about (a, b - dv/2), both moved down by dy.
  for (std::size_t i = 0; i < kMotif.size(); ++i) {
    EXPECT_EQ(p2.copies[1][i], turned(p2.copies[0][i], {2 * a, 2 * (b + 50) - dv}));
  }
  const Frieze p11m = frieze(kMotif, FriezeGroup::p11m, 100);
  for (std::size_t i = 0; i < kMotif.size(); ++i) {
    // Mirrored in the horizontal line y = b - dv/2 + dy.
    EXPECT_EQ(p11m.copies[1][i].x, p11m.copies[0][i].x);
    EXPECT_EQ(p11m.copies[1][i].y + p11m.copies[0][i].y, 2 * (b + 50) - dv);
  }
  const Frieze p1m1 = frieze(kMotif, FriezeGroup::p1m1, 100);
  EXPECT_EQ(p1m1.dy, 0);
  for (std::size_t i = 0; i < kMotif.size(); ++i) {
    // The odd copy is the motif mirrored in x = a, moved by dh.
    EXPECT_EQ(p1m1.copies[1][i], (Point{2 * a - kMotif[i].x + 60, kMotif[i].y}));
  }
  const Frieze p11g = frieze(kMotif, FriezeGroup::p11g, 130);
  for (std::size_t i = 0; i < kMotif.size(); ++i) {
    // A glide reflection: mirrored in y = b and moved on by dh; twice that is a translation by 2 dh.
    EXPECT_EQ(p11g.copies[1][i], (Point{kMotif[i].x + 60, 2 * b - kMotif[i].y}));
    EXPECT_EQ(p11g.copies[2][i], (Point{kMotif[i].x + 120, kMotif[i].y}));
  }
  const Frieze p2mg = frieze(kMotif, FriezeGroup::p2mg, 190);
  ASSERT_EQ(p2mg.copies.size(), 4u);
  for (std::size_t i = 0; i < kMotif.size(); ++i) {
    // The fourth copy, at 3 dh = 180, is the motif turned about (a + 90, b).
    EXPECT_EQ(p2mg.copies[3][i], turned(kMotif[i], {2 * a + 180, 2 * b}));
  }
  EXPECT_EQ(frieze(kMotif, FriezeGroup::p2mm, 100).copies.size(), 4u);
}

TEST(Frieze, ColoursRepeatAfter32Copies) {
  EXPECT_EQ(friezeColour(0), (ui::Color{255, 255, 0}));
  EXPECT_EQ(friezeColour(1), (ui::Color{247, 247, 8}));
  EXPECT_EQ(friezeColour(33), friezeColour(1));
}

TEST(MotifEditor, AddsMovesAndRemovesPoints) {
  MotifEditor editor(kMotif);
  editor.mouseDown({200, 100}, false, 50);  // beside the points: a new one, stored without dy
  EXPECT_EQ(editor.points().back(), (Point{200, 50}));
  editor.mouseDown({70, 384}, false, 50);  // the handle of (70, 334), drawn 50 lower
  editor.mouseMove({90, 400}, 50);
  editor.mouseUp({95, 410}, 50);
  EXPECT_EQ(editor.points()[2], (Point{95, 360}));
  editor.mouseMove({0, 0}, 50);  // released: nothing follows the mouse
  EXPECT_EQ(editor.points()[2], (Point{95, 360}));
  for (int i = 0; i < 10; ++i) editor.mouseDown({300 + 20 * i, 20}, false, 0);
  EXPECT_EQ(editor.points().size(), MotifEditor::kMostPoints);
  MotifEditor three({{10, 10}, {50, 10}, {30, 40}});
  three.mouseDown({10, 10}, true, 0);
  EXPECT_EQ(three.points().size(), 3u);
  MotifEditor four(kMotif);
  four.mouseDown({30, 234}, true, 0);
  EXPECT_THAT(four.points(), ElementsAre(Point{70, 234}, Point{70, 334}, Point{20, 334}));
}

TEST(FriezePage, StartsWithTheMotifAndItsCopiesAndEditsIt) {
  const support::Override<int> preselection(base::seitenwahl, 10);
  ui::Driver driver;
  driver.open<Tfphase>();
  EXPECT_TRUE(driver.has("Beispiel p2mg"));
  driver.click("p11g");
  driver.mouse("Fries", {400, 40});
  driver.set("automatischer Abstand", "0");
  driver.set("Abstand horizontal", "1");
  EXPECT_EQ(driver.message(), "");
}

}  // namespace
}  // namespace topics::analysis

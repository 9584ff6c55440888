#include "topics/functions/parametric/ddd_file.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "platform/error.h"
#include "platform/ui/bitmap.h"
#include "support/override.h"
#include "topics/functions/parametric/parametric_surface.h"

namespace topics::functions {
namespace {

TEST(DddFile, WritesAndReadsAllSettings) {
  const support::Override<bool> comma(base::dezimalkomma, true);
  SurfaceSettings s;
  s.x = "U";
  s.y = "V";
  s.z = "SIN(U+T)";
  s.uCount = 12;
  s.angleZ = 270;
  s.scale = 52.5;
  s.colorPair = 8;
  const std::vector<std::string> lines = linesOf(s);
  ASSERT_EQ(lines.size(), kSettingsLines);
  EXPECT_EQ(lines[19], "52,5");  // the scale follows the decimal comma, and is read back with it
  const SurfaceSettings back = settingsOf(lines);
  EXPECT_EQ(back.z, "SIN(U+T)");
  EXPECT_EQ(back.uCount, 12);
  EXPECT_EQ(back.angleZ, 270);
  EXPECT_DOUBLE_EQ(back.scale, 52.5);
  EXPECT_EQ(back.colorPair, 8);
}

TEST(DddFile, RefusesShortAndDamagedFiles) {
  std::vector<std::string> lines = linesOf({});
  EXPECT_THROW(settingsOf({lines.begin(), lines.begin() + 22}), platform::Error);
  for (const auto& [line, bad] : {std::pair{12, "0"}, {13, "61"}, {14, "abc"}, {18, "3"}, {19, "0"}, {22, "9"}}) {
    std::vector<std::string> damaged = lines;
    damaged[line] = bad;
    EXPECT_THROW(settingsOf(damaged), platform::Error) << line;
  }
}

TEST(DddFile, FindsAnExampleByTheNumberInItsName) {
  std::vector<std::string> lines = {"Zweites (2)", "Erstes (1)", "Ohne Nummer"};
  for (const char* name : {"Erstes (1)", "Zweites (2)"}) {
    SurfaceSettings s;
    s.x = name;
    lines.push_back("[");
    for (const std::string& line : linesOf(s)) lines.push_back(line);
  }
  const SurfaceExamples examples = examplesOf(lines);
  EXPECT_EQ(examples.names.size(), 3u);
  EXPECT_EQ(examples.example("Zweites (2)").x, "Zweites (2)");
  EXPECT_EQ(examples.example("Erstes (1)").x, "Erstes (1)");
  EXPECT_THROW(examples.example("Ohne Nummer"), platform::Error);
  EXPECT_THROW(examples.example("Drittes (3)"), platform::Error);
}

TEST(ParametricSurface, OneSubdivisionLeavesTheBackgroundAlone) {
  ParametricSurface s;
  s.formulas = {*compileFormula("U"), *compileFormula("V"), *compileFormula("0")};
  s.uCount = 1;
  ui::Bitmap picture(100, 100);
  drawParametricSurface(picture.canvas(), s, 0);
  EXPECT_EQ(picture.pixel(50, 50), ui::kWhite);
  s.uCount = 20;
  s.uFrom = s.vFrom = -1;
  s.projection = Projection::Orthogonal;
  s.scale = 40;
  drawParametricSurface(picture.canvas(), s, 0);
  EXPECT_NE(picture.pixel(50, 50), ui::kWhite);  // the plane z = 0 seen from above covers the middle
}

}  // namespace
}  // namespace topics::functions

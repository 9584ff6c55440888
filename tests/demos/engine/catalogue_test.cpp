#include "demos/engine/catalogue.h"

#include <gmock/gmock.h>

#include "platform/error.h"

namespace demos {
namespace {

Catalogue catalogueOf(std::string_view lines) { return Catalogue(platform::split(lines, '|')); }

TEST(Catalogue, ReadsNamesFlagsDirectivesAndDescription) {
  const Catalogue catalogue = catalogueOf(
      "head|Null|Eins|[1|01000000011|#1|9|-3|1|50|Breite|#2|5|0|1|2|Höhe|unknown|#4|2|x|0|1|0|Tiefe|#L1|neun|"
      "#8|vier|#8b|fünf|#C4|#R|a|b||||#R2|#Sa|#M|#H|7|[|Text||#G|[");
  EXPECT_FALSE(catalogue.has(0)) << "it has no block";
  EXPECT_FALSE(catalogue.has(2));

  Switches switches;
  const CatalogueBlock block = catalogue.block(1, switches);
  const ControlPanel& controls = block.controls;
  EXPECT_EQ(block.name, "Eins");
  EXPECT_THAT(controls.sliders[1], testing::FieldsAre("Breite", "neun", true, 9, -3, 9, 1));
  EXPECT_FALSE(controls.sliders[2].visible);
  EXPECT_THAT(controls.sliders[4], testing::FieldsAre("Tiefe", "", true, 0, 0, 0, 1));
  EXPECT_TRUE(controls.checks[4].checked && controls.checks[5].checked && controls.checks[5].visible);
  EXPECT_FALSE(controls.checks[1].visible);
  EXPECT_TRUE(controls.radios[2].checked && !controls.radios[1].checked);
  EXPECT_FALSE(controls.radios[1].visible) << "the flags line is too short";
  EXPECT_THAT(switches, testing::FieldsAre(false, true, true));
  EXPECT_EQ(block.helpContext, 7);
  EXPECT_THAT(block.description, testing::ElementsAre("Text", " ", "#G"));
}

TEST(Catalogue, RefusesABlockWithoutEnd) {
  Switches switches;
  EXPECT_THROW(catalogueOf("head|Null|[0|00000000000|#1|5").block(0, switches), platform::Error);
}

}  // namespace
}  // namespace demos

#include "topics/tasks/catalogue/catalogue.h"

#include <gmock/gmock.h>

#include <set>

#include "base/resources.h"
#include "platform/error.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

using testing::ElementsAre;

const platform::Lines kCatalogue = {
    "never read", "Erste", "", "Erste", "[0", "110011", "#2", "54", "a", "1", "b", "2", "", "", "", "", "", "",
    "kein Schlüsselwort", "#3", "19", "Feld", "#C1", "#8", "Kopf", "70", "#R1", "40", "x", "y", "z", "", "[", "#H",
    "12", "[", "Zeile eins", "", "[1", "100000", "#1",
    // The last argument of a directive is the current line: a caption "[" ends the directives.
    "300", "#4", "[", "kommt in die Beschreibung", "[2", "1111", "["};

TEST(Catalogue, NamesComeBeforeTheFirstSectionAndTheFirstOfTwoEqualNamesCounts) {
  const Catalogue catalogue(kCatalogue);
  EXPECT_THAT(catalogue.names(), ElementsAre("Erste", " ", "Erste"));
  EXPECT_EQ(catalogue.taskOf("Erste"), 0);
  EXPECT_EQ(catalogue.taskOf(" "), 1);
  EXPECT_EQ(catalogue.taskOf("Zweite"), -1);
}

TEST(Catalogue, ASectionGivesPanelsDirectivesAndDescription) {
  const TaskSection section = Catalogue(kCatalogue).section(0);
  EXPECT_THAT(section.panels, ElementsAre(true, true, false, false, true, true));
  ASSERT_TRUE(section.parameters);
  EXPECT_EQ(section.parameterHeight, 54);
  EXPECT_EQ((*section.parameters)[0], "a");
  EXPECT_EQ((*section.parameters)[3], "2");
  EXPECT_EQ(section.checkHeight, 19);
  EXPECT_EQ(section.checkCaptions[0], "Feld");
  EXPECT_THAT(section.checkedBoxes, ElementsAre(1));
  EXPECT_EQ(section.header, "Kopf");
  EXPECT_EQ(section.tabWidth, 70);
  EXPECT_EQ(section.choiceHeight, 40);
  // The ending "[" is the last caption of "#R1", so "#H" lies in the description.
  EXPECT_FALSE(section.helpContext);
  EXPECT_THAT(section.description, ElementsAre("#H", "12"));

  const TaskSection second = Catalogue(kCatalogue).section(1);
  EXPECT_EQ(second.descriptionHeight, 300);
  EXPECT_EQ(second.checkCaptions[1], "[");
  EXPECT_THAT(second.description, ElementsAre("kommt in die Beschreibung"));
}

TEST(Catalogue, DamagedSectionsRaiseAConversionError) {
  const Catalogue catalogue(kCatalogue);
  EXPECT_THROW(catalogue.section(2), platform::ConversionError);  // flags too short
  EXPECT_THROW(catalogue.section(7), platform::ConversionError);  // no section
  EXPECT_THROW(Catalogue({"", "A", "[0", "111111", "#1", "hoch", "["}).section(0), platform::ConversionError);
  EXPECT_THROW(Catalogue({"", "A", "[0", "111111", "#1"}).section(0), platform::ConversionError);
}

TEST(Catalogue, EveryTaskWithARoutineHasASectionAndANameOfItsOwn) {
  const Catalogue catalogue(base::textlisteladen("aktivn"));
  ASSERT_EQ(catalogue.names().size(), 40u);
  std::set<std::string> names(catalogue.names().begin(), catalogue.names().end());
  EXPECT_EQ(names.size(), 40u);
  for (int task = 0; task < 40; ++task) {
    if (!findTask(task)) continue;
    const TaskSection section = catalogue.section(task);
    EXPECT_TRUE(section.parameters) << task;
    EXPECT_FALSE(section.description.empty()) << task;
  }
}

}  // namespace
}  // namespace topics::tasks

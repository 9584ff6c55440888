#include <gmock/gmock.h>

#include "base/number_text.h"
#include "base/resources.h"
#include "task_support.h"

namespace topics::tasks {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

std::vector<std::string> linesStartingWith(const TaskRun& run, const std::string& label) {
  std::vector<std::string> found;
  for (const std::string& line : run.lines())
    if (line.starts_with(label + "\t")) found.push_back(line);
  return found;
}

// 3 + 4i has the modulus 5, the angle atan(4/3) = 53.13°, and the square roots ±(2 + i).
TEST(ComplexCalculator, FunctionsOfOneNumber) {
  const TaskRun run = runTask(6, {"3", "4", "1", "-2"}, {1});
  EXPECT_EQ(run.lines()[0], "Komplexe Zahl a\t3.00000000 +4.00000000 i\t5 · CIS(53.13°)");
  EXPECT_THAT(run.lines(), Contains("Absoluter Betrag |a|\t5"));
  EXPECT_THAT(run.lines(), Contains("Winkelform\t5 · CIS(53.13°)"));
  EXPECT_THAT(linesStartingWith(run, "Konjugierte Zahl")[0], HasSubstr("3.00000000 -4.00000000 i"));
  const auto roots = linesStartingWith(run, "Wurzel(a)");
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_THAT(roots[0], HasSubstr("\t2.00000000 +1.00000000 i\t"));
  EXPECT_THAT(roots[1], HasSubstr("\t-2.00000000 -1.00000000 i\t"));
  EXPECT_EQ(linesStartingWith(run, "3.Wurzel(a)").size(), 3u);
  EXPECT_EQ(linesStartingWith(run, "4.Wurzel(b)").size(), 4u);
  // ln(3 + 4i) = ln 5 + i·atan(4/3); a·b = (3 + 4i)(1 − 2i) = 11 − 2i.
  EXPECT_THAT(linesStartingWith(run, "Logarithmus LN(a)")[0], HasSubstr("1.60943791 +0.92729522 i"));
  EXPECT_THAT(linesStartingWith(run, "a·b")[0], HasSubstr("11.00000000 -2.00000000 i"));
  // Without the box the polar form is in radians.
  EXPECT_THAT(runTask(6, {"3", "4", "1", "-2"}).lines()[0], testing::EndsWith("5.00000000 · CIS(0.92729522)"));
  // The fields take terms.
  EXPECT_THAT(runTask(6, {"2*PI", "0", "0", "0"}).lines()[0], HasSubstr("6.28318531 +0.00000000 i"));
}

TEST(ComplexCalculator, ZeroNumbers) {
  const TaskRun zeros = runTask(6, {"0", "0", "0", "0"});
  EXPECT_EQ(std::count(zeros.lines().begin(), zeros.lines().end(), "Zahl ist (0,0)"), 2);
  std::vector<std::string> labels;
  bool after = false;
  for (const std::string& line : zeros.lines()) {
    if (after && line != " ") labels.push_back(line.substr(0, line.find('\t')));
    if (line == "Operationen mit a und b") after = true;
  }
  EXPECT_THAT(labels, testing::ElementsAre("a+b", "a-b", "a·b", "a²+b²"));

  // b = 0: no a/b, b/a = 0, and no root of degree 1/0.
  const TaskRun bZero = runTask(6, {"2", "0", "0", "0"});
  EXPECT_TRUE(linesStartingWith(bZero, "a/b").empty());
  EXPECT_THAT(linesStartingWith(bZero, "b/a")[0], HasSubstr("0.00000000 +0.00000000 i"));
  EXPECT_TRUE(linesStartingWith(bZero, "a^(1/b)").empty());
  EXPECT_EQ(linesStartingWith(bZero, "b^(1/a)").size(), 1u);
  for (const std::string& line : bZero.lines()) {
    EXPECT_THAT(line, Not(HasSubstr("nan")));
    EXPECT_THAT(line, Not(HasSubstr("inf")));
  }
}

/// The survivors at each age, from the list itself.
std::vector<double> table(const std::string& name) {
  std::vector<double> survivors;
  for (const std::string& line : base::textlisteladen(name))
    survivors.push_back(base::textzuzahl(line.substr(line.find('\t') + 1)));
  return survivors;
}

TEST(LifeTables, ModelTablesAreComplete) {
  for (const char* name : {"lebenw", "lebenm"}) {
    const std::vector<double> survivors = table(name);
    ASSERT_EQ(survivors.size(), 101u) << name;
    EXPECT_EQ(survivors[0], 100000);
    for (std::size_t age = 1; age < survivors.size(); ++age) {
      EXPECT_GT(survivors[age], 0) << name << age;
      EXPECT_LE(survivors[age], survivors[age - 1]) << name << age;
    }
  }
}

// The remaining lifetime is the sum of the shares that survive each further year, plus half a year for the year of
// death.
TEST(LifeTables, PersonsAndYearRows) {
  const std::vector<double> women = table("lebenw"), men = table("lebenm");
  const TaskRun run = runTask(38, {"99", "60"}, {}, 2);  // a man and a woman
  EXPECT_EQ(run.lines()[0], "Person 1");
  EXPECT_EQ(run.lines()[1], "Von 100000 leben im Alter von 99 noch \t" + base::zahlzutext(men[99], 1, 0));
  EXPECT_EQ(run.lines()[2], "Mittlere Lebenserwartung im Alter von 99 ... \t" +
                                base::zahlzutext(men[100] / men[99] + 0.5, 1, 1) + " Jahre");
  EXPECT_EQ(run.lines()[5], "Von 100000 leben im Alter von 60 noch \t" + base::zahlzutext(women[60], 1, 0));
  ASSERT_EQ(run.lines().size(), 17u + 1u);  // one year row at 99
  const double q1 = men[100] / men[99], q2 = women[61] / women[60];
  EXPECT_EQ(run.lines().back(),
            "1\t" + base::zahlzutext(100 * q1 * q2, 1, 2) + " %\t" + base::zahlzutext(100 * (1 - q1) * (1 - q2), 1, 2) +
                " %\t" + base::zahlzutext(100 * (q1 * (1 - q2) + (1 - q1) * q2), 1, 2) + " %\t" +
                base::zahlzutext(100 * (1 - q1 * q2), 1, 2) + " %\t" + base::zahlzutext(100 * q1 * (1 - q2), 1, 2) +
                " %\t" + base::zahlzutext(100 * q2 * (1 - q1), 1, 2) + " %");
  EXPECT_EQ(run.lines()[16], "n\tp1\tp2\tp3\tp4\tp5\tp6");
}

TEST(LifeTables, AgesAreBroughtIntoRange) {
  EXPECT_EQ(runTask(38, {"100", "100"}).lines().size(), 17u);  // the head line alone
  EXPECT_EQ(runTask(38, {"60", "100"}).lines().size(), 17u);
  const TaskRun youngest = runTask(38, {"0", "30"});
  EXPECT_THAT(youngest.lines()[1], StartsWith("Von 100000 leben im Alter von 1 noch"));
  EXPECT_EQ(youngest.field(1), "1");
  EXPECT_THAT(runTask(38, {"500", "30"}).lines()[1], StartsWith("Von 100000 leben im Alter von 100 noch"));
  // The same table and age: each is as likely to outlive the other.
  const TaskRun same = runTask(38, {"70", "70"}, {}, 3);
  const std::string row = same.lines()[17 + 9];
  const auto fields = [&] {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t tab; (tab = row.find('\t', from)) != std::string::npos; from = tab + 1)
      parts.push_back(row.substr(from, tab - from));
    parts.push_back(row.substr(from));
    return parts;
  }();
  ASSERT_EQ(fields.size(), 7u);
  EXPECT_EQ(fields[5], fields[6]);
}

}  // namespace
}  // namespace topics::tasks

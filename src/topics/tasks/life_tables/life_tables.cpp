// Two persons and two life tables: survivors, remaining lifetime, and year by year who is likely to outlive whom.

#include <algorithm>
#include <array>

#include "base/number_text.h"
#include "base/resources.h"
#include "platform/error.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

constexpr int kOldest = 100;

/// The survivors out of 100000 at each age 0 to 100.
using LifeTable = std::array<int, kOldest + 1>;

LifeTable loadTable(const std::string& name) {
  const platform::Lines lines = base::textlisteladen(name);
  if (lines.size() < kOldest + 1)
    throw platform::Error("Die Sterbetafel \"" + name + "\" hat nicht für jedes Alter von 0 bis 100 eine Zeile.");
  LifeTable table{};
  for (int age = 0; age <= kOldest; ++age) {
    const std::string& line = lines[age];
    const std::size_t tab = line.find('\t');
    table[age] = base::textzuganz(tab == std::string::npos ? line : line.substr(tab + 1, 255));
    if (table[age] <= 0 || (age > 0 && table[age] > table[age - 1]))
      throw platform::Error("Die Sterbetafel \"" + name + "\" ist beim Alter " + std::to_string(age) + " beschädigt.");
  }
  return table;
}

/// The age typed into a field, brought into 1 to 100 and shown as used.
int ageOf(TaskRun& run, int field) { return run.feldbegrenzen(field, 1, kOldest); }

/// The mean years still to live at that age. Each year that a person survives counts in full, and the year of death
/// counts half on average, so at 99 someone who may live a year more has more than half a year left.
double remainingLifetime(const LifeTable& table, int age) {
  double years = 0.5;
  for (int k = age + 1; k <= kOldest; ++k) years += static_cast<double>(table[k]) / table[age];
  return years;
}

void personBlock(TaskRun& run, const std::string& heading, const LifeTable& table, int age) {
  run.add(heading);
  run.add("Von 100000 leben im Alter von " + std::to_string(age) + " noch \t" + std::to_string(table[age]));
  run.add("Mittlere Lebenserwartung im Alter von " + std::to_string(age) + " ... \t" +
          base::zahlzutext(remainingLifetime(table, age), 1, 1) + " Jahre");
}

std::string percent(double p) { return "\t" + base::zahlzutext(100 * p, 1, 2) + " %"; }

void probabilityRows(TaskRun& run, const LifeTable& first, int a1, const LifeTable& second, int a2) {
  for (int n = 1; a1 + n <= kOldest && a2 + n <= kOldest; ++n) {
    const double q1 = static_cast<double>(first[a1 + n]) / first[a1];
    const double q2 = static_cast<double>(second[a2 + n]) / second[a2];
    run.add(std::to_string(n) + percent(q1 * q2) + percent((1 - q1) * (1 - q2)) +
            percent(q1 * (1 - q2) + (1 - q1) * q2) + percent(1 - q1 * q2) + percent(q1 * (1 - q2)) +
            percent(q2 * (1 - q1)));
  }
}

void sterbetafeln(TaskRun& run) {
  const LifeTable women = loadTable("lebenw");
  const LifeTable men = loadTable("lebenm");
  // The four buttons: woman and woman, woman and man, man and woman, man and man.
  const LifeTable& first = run.choice() < 2 ? women : men;
  const LifeTable& second = run.choice() % 2 == 0 ? women : men;
  const int a1 = ageOf(run, 1), a2 = ageOf(run, 2);

  personBlock(run, "Person 1", first, a1);
  run.add(" ");
  personBlock(run, "Person 2", second, a2);
  run.add("");
  run.add("n Jahre im voraus berechnet, ist die Wahrscheinlichkeit, dass ...");
  for (const char* legend : {"  p1 = beide noch leben", "  p2 = keiner mehr lebt", "  p3 = genau einer noch lebt",
                             "  p4 = höchstens noch einer lebt", "  p5 = in den n Jahren Partner 1 überlebt 2",
                             "  p6 = in den n Jahren Partner 2 überlebt 1"})
    run.add(legend);
  run.add("");
  run.add("n\tp1\tp2\tp3\tp4\tp5\tp6");
  probabilityRows(run, first, a1, second, a2);
}

const TaskRegistration registration({.task = 38, .run = sterbetafeln});

}  // namespace
}  // namespace topics::tasks

#include "topics/explanations/fourteen_topics/schickard.h"

#include <gmock/gmock.h>

namespace topics::explanations {
namespace {

TEST(Schickard, TheSwitchesTurnRoundAndTheAddingMachineCarries) {
  SchickardMachine machine;
  machine.a[0] = 9;
  SchickardMachine::plus(machine.a, 0);
  EXPECT_EQ(machine.a[0], 0);
  EXPECT_EQ(machine.a[1], 0);
  SchickardMachine::minus(machine.a, 0);
  EXPECT_EQ(machine.a[0], 9);

  machine.sum = {9, 9, 9, 0, 0, 0, 0};
  machine.addierwerkplus(0);
  EXPECT_EQ(machine.total(), 1000);
  machine.addierwerkminus(0);
  EXPECT_EQ(machine.total(), 999);
  machine.sum = {};
  machine.addierwerkminus(0);
  EXPECT_EQ(machine.total(), 0);
}

int run(SchickardDemonstration& demonstration, SchickardMachine& machine) {
  int ticks = 1;
  while (demonstration.step(machine)) ++ticks;
  return ticks;
}

TEST(Schickard, TwelveTimesThreeTakesSixteenTicks) {
  SchickardMachine machine;
  SchickardDemonstration demonstration(12, 3);
  for (int i = 0; i < 7; ++i) demonstration.step(machine);
  EXPECT_TRUE(machine.slider[3]);
  EXPECT_EQ(demonstration.pointer(), 7);  // the units of the adding machine
  SchickardMachine rest = machine;
  EXPECT_EQ(run(demonstration, rest) + 7, 16);
  EXPECT_EQ(rest.total(), 36);
}

TEST(Schickard, TheDemonstrationMultipliesAnyFactorsUpTo999) {
  for (const auto& [a, b] : {std::pair{999, 999}, std::pair{570, 748}, std::pair{101, 10}, std::pair{7, 1}}) {
    SchickardMachine machine;
    SchickardDemonstration demonstration(a, b);
    run(demonstration, machine);
    EXPECT_EQ(machine.total(), a * b) << a << " · " << b;
  }
}

}  // namespace
}  // namespace topics::explanations

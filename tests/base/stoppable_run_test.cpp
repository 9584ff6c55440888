#include "base/stoppable_run.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/driver.h"

namespace base {
namespace {

/// A button that counts to a limit, polling after each step, and a label that shows how far it has got.
struct Counter : ui::Form {
  static constexpr int kSteps = 1000;

  Counter() : ui::Form("Zähler") {}

  void count(int limit) {
    run_.run([&] {
      for (counted = 0; counted < limit; ++counted) {
        captions.push_back(start.caption());
        if (!run_.poll(static_cast<double>(counted) / limit, "Zählen")) return;
        progress.push_back(label.caption());
        if (counted == stopAt) run_.stop();
      }
    });
  }

  ui::Button start{*this, "Zählen", [this] { count(kSteps); }};
  ui::Label label{*this, "bereit"};
  StoppableRun run_{start, label};
  int counted = 0;
  int stopAt = -1;
  std::vector<std::string> captions;
  std::vector<std::string> progress;
};

TEST(StoppableRun, SaysAbbruchWhileRunningAndRestoresButtonAndLabel) {
  ui::Driver driver;
  Counter& counter = driver.open<Counter>();
  driver.click("Zählen");
  EXPECT_EQ(counter.counted, Counter::kSteps);
  EXPECT_THAT(counter.captions, testing::Each(std::string("Abbruch")));
  // The label shows the share whenever the window works, which it does at the first poll and then now and then.
  EXPECT_EQ(counter.progress.front(), "Zählen 0 %");
  EXPECT_THAT(counter.progress.back(), testing::MatchesRegex("Zählen [1-9][0-9] %"));
  EXPECT_EQ(counter.start.caption(), "Zählen");
  EXPECT_EQ(counter.label.caption(), "");
  EXPECT_FALSE(counter.run_.running());
}

TEST(StoppableRun, StopIsNoticedAtTheNextPoll) {
  ui::Driver driver;
  Counter& counter = driver.open<Counter>();
  counter.stopAt = 3;
  driver.click("Zählen");
  EXPECT_EQ(counter.counted, 4);
  EXPECT_FALSE(counter.run_.stop()) << "nothing runs any more";
}

TEST(StoppableRun, AnExceptionEndsTheRunAndReachesTheCaller) {
  ui::Driver driver;
  Counter& counter = driver.open<Counter>();
  EXPECT_THROW(counter.run_.run([] { throw std::runtime_error("kaputt"); }), std::runtime_error);
  EXPECT_EQ(counter.start.caption(), "Zählen");
  EXPECT_FALSE(counter.run_.running());
}

}  // namespace
}  // namespace base

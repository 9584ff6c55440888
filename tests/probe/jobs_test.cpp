// The jobs of the tests over all windows run as many at a time as the process has processors to run them on.

#include "probe/jobs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/processors.h"
#include "platform/text.h"

namespace probe {
namespace {

/// Pins the calling thread, and so the processes it starts, to the first `count` processors it may use.
class Pinned {
 public:
  explicit Pinned(int count) {
    sched_getaffinity(0, sizeof before_, &before_);
    cpu_set_t some;
    CPU_ZERO(&some);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
      if (CPU_ISSET(cpu, &before_)) {
        CPU_SET(cpu, &some);
        ++taken;
      }
    }
    sched_setaffinity(0, sizeof some, &some);
  }
  ~Pinned() { sched_setaffinity(0, sizeof before_, &before_); }
  Pinned(const Pinned&) = delete;
  Pinned& operator=(const Pinned&) = delete;

 private:
  cpu_set_t before_;
};

std::int64_t nanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// Each job leaves a mark as it starts, waits (for a few seconds at most) until `together` have started, so that jobs
/// that may run side by side do, and stays a moment longer, so that more that may would show. Returns the most that
/// ran at once.
int mostAtOnce(std::size_t jobs, std::size_t together) {
  const platform::TemporaryFolder marks;
  std::vector<std::pair<std::int64_t, int>> changes;  // +1 at a start, -1 at an end
  runJobs(
      jobs, 0,
      [&](std::size_t index) {
        fmt::print("start {}\n", nanoseconds());
        platform::writeFile(marks.path(std::to_string(index)), "");
        const auto started = [&] {
          const auto files = std::filesystem::directory_iterator(marks.path());
          return static_cast<std::size_t>(std::distance(begin(files), end(files)));
        };
        for (int wait = 0; wait < 500 && started() < std::min(together, jobs); ++wait) {
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        fmt::print("end {}\n", nanoseconds());
      },
      [&](std::size_t, const JobResult& result) {
        ASSERT_EQ(result.failure, "");
        for (const std::string& line : platform::splitLines(result.output)) {
          const platform::Lines words = platform::splitWords(line);
          changes.emplace_back(platform::toInt64(words.at(1)), words.at(0) == "start" ? 1 : -1);
        }
      });
  std::ranges::sort(changes);
  int running = 0, most = 0;
  for (const auto& [time, change] : changes) most = std::max(most, running += change);
  return most;
}

/// Gives the environment variable another value, or none, for the length of a test.
class Environment {
 public:
  Environment(const char* name, const char* value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Environment() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> before_;
};

TEST(Jobs, RunAsManyAtOnceAsTheProcessMayUseProcessors) {
  const Environment alone("PROBE_SEATS", nullptr);  // the seats of other runs' jobs are theirs
  for (const int pinned : {1, 2, 3}) {
    if (pinned > platform::usableProcessors()) break;
    const Pinned pin(pinned);
    EXPECT_EQ(mostAtOnce(static_cast<std::size_t>(3 * pinned), static_cast<std::size_t>(pinned)), pinned)
        << "pinned to " << pinned;
  }
}

TEST(Jobs, HandOutTheSharesThatEndedJobsLeave) {
  // Each job reports the work it leaves, which goes to further jobs: 1 leaves 2 and 3, each of those one more.
  std::vector<int> work = {1};
  std::vector<int> ran;
  runGrowingJobs([&] { return work.size(); }, 2, [&](std::size_t index) { fmt::print("{}\n", work[index]); },
                 [&](std::size_t index, const JobResult& result) {
                   ASSERT_EQ(result.failure, "");
                   const int done = platform::toInt(platform::trim(result.output));
                   ran.push_back(done);
                   if (done == 1) work.insert(work.end(), {2, 3});
                   if (done == 2 || done == 3) work.push_back(done + 2);
                   EXPECT_EQ(done, work[index]);
                 });
  std::ranges::sort(ran);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(Jobs, TakeNoSeatOfTheSharedPoolThatAnotherRunHolds) {
  if (platform::usableProcessors() < 2) GTEST_SKIP() << "one processor";
  const Pinned pin(2);
  const platform::TemporaryFolder pool;
  const Environment shared("PROBE_SEATS", pool.path().c_str());
  // Another run's job sits on the first of the two seats.
  const int held = open(pool.path("seat-0").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(mostAtOnce(2, 2), 1);
  close(held);
  EXPECT_EQ(mostAtOnce(2, 2), 2);
}

}  // namespace
}  // namespace probe

#include "probe/jobs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/format.h"
#include "platform/processors.h"
#include "platform/sandbox.h"

namespace probe {
namespace {

void setTimer(int which, double seconds) {
  const auto microseconds = static_cast<long>(seconds * 1e6);
  const itimerval timer{.it_value = {microseconds / 1'000'000, microseconds % 1'000'000}};
  setitimer(which, &timer, nullptr);
}

/// The folder of seat files that the runs of several processes share, from the environment: ctest runs the probe's
/// tests side by side, and their jobs together take no more seats than the machine has processors.
constexpr const char* kSeatsVariable = "PROBE_SEATS";

/// The files of the seats taken by this process, which its jobs do not inherit: a seat is free again when the job
/// that took it has ended and this process has closed its file.
std::vector<int>& seatFiles() {
  static std::vector<int> files;
  return files;
}

/// A seat of the shared pool, held by a lock on its file while a job of any process sits on it.
class Seat {
 public:
  Seat() = default;
  explicit Seat(int file) : file_(file) { seatFiles().push_back(file); }
  Seat(Seat&& other) noexcept : file_(std::exchange(other.file_, -1)) {}
  Seat& operator=(Seat&& other) noexcept {
    std::swap(file_, other.file_);
    return *this;
  }
  ~Seat() {
    if (file_ < 0) return;
    std::erase(seatFiles(), file_);
    close(file_);  // releases the lock
  }

 private:
  int file_ = -1;
};

/// One of the pool's seats that no job holds, or none while every one is taken. Without a pool every seat is free.
std::optional<Seat> freeSeat(const std::string& pool, std::size_t seats) {
  if (pool.empty()) return Seat();
  for (std::size_t k = 0; k < seats; ++k) {
    const std::string path = pool + "/seat-" + std::to_string(k);
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) throw std::runtime_error("cannot open the seat " + path);
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return Seat(file);
    close(file);
  }
  return std::nullopt;
}

/// The shared pool where the environment names one, created where missing; empty where there is none.
std::string seatPool() {
  const char* folder = std::getenv(kSeatsVariable);
  if (!folder || !*folder) return {};
  std::filesystem::create_directories(folder);
  return folder;
}

/// The child's side. What it prints and why it failed go to files in `folder`, which also holds its sandbox.
[[noreturn]] void work(const platform::TemporaryFolder& folder, const std::function<void()>& job) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The parent holds the seats; runs of the job's own sit on the job's seat.
  for (const int file : seatFiles()) close(file);
  unsetenv(kSeatsVariable);
  setenv("TMPDIR", folder.path().c_str(), true);
  if (!std::freopen(folder.path("output").c_str(), "w", stdout)) _exit(1);
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  dup2(STDOUT_FILENO, STDERR_FILENO);
  try {
    const platform::Sandbox sandbox;
    job();
    _exit(0);
  } catch (const std::exception& error) {
    platform::writeFile(folder.path("failure"), error.what());
    _exit(1);
  }
}

std::string failureOf(int status, const platform::TemporaryFolder& folder) {
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    return signal == SIGPROF || signal == SIGALRM ? "hang" : fmt::format("crash: {}", strsignal(signal));
  }
  if (WEXITSTATUS(status) == 0) return {};
  if (platform::fileExists(folder.path("failure"))) return platform::readFile(folder.path("failure"));
  return fmt::format("crash: exit status {}", WEXITSTATUS(status));
}

/// How long each job of a run took and how long seats stood empty while jobs still ran, printed at the end where
/// the environment asks for it (PROBE_JOB_TIMES): whether the jobs were shared out well.
class JobTimes {
 public:
  JobTimes(std::size_t seats, const std::function<std::string(std::size_t)>& name)
      : seats_(seats), name_(name), report_(std::getenv("PROBE_JOB_TIMES")) {}
  JobTimes(const JobTimes&) = delete;
  JobTimes& operator=(const JobTimes&) = delete;
  ~JobTimes() {
    if (!report_ || seconds_.empty()) return;
    const auto longest = std::ranges::max_element(seconds_);
    double work = 0;
    for (const double s : seconds_) work += s;
    const auto index = static_cast<std::size_t>(longest - seconds_.begin());
    const std::string longestName = name_ ? name_(index) : "#" + std::to_string(index);
    std::fprintf(stderr,
                 "%zu jobs on %zu seats: %.1f s for %.1f s of work, the longest %s %.1f s, seats empty %.1f s\n",
                 seconds_.size(), seats_, now() - begun_, work, longestName.c_str(), *longest, empty_);
  }

  void started(std::size_t index, std::size_t running) {
    account(running);
    if (seconds_.size() <= index) seconds_.resize(index + 1);
    seconds_[index] = -now();
  }
  void ended(std::size_t index, std::size_t running) {
    account(running);
    seconds_[index] += now();
  }

 private:
  static double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  /// Adds the seat-seconds left empty since the last change while `running` jobs ran.
  void account(std::size_t running) {
    const double t = now();
    empty_ += static_cast<double>(seats_ - std::min(seats_, running)) * (t - last_);
    last_ = t;
  }

  std::vector<double> seconds_;
  std::size_t seats_;
  const std::function<std::string(std::size_t)>& name_;
  bool report_;
  double begun_ = now(), last_ = now(), empty_ = 0;
};

struct Running {
  std::size_t index = 0;
  std::unique_ptr<platform::TemporaryFolder> folder;
  Seat seat;
};

/// How long to wait for a seat of the shared pool before looking again.
constexpr auto kSeatWait = std::chrono::milliseconds(20);

}  // namespace

void runJobs(std::size_t count, int parallel, const std::function<void(std::size_t)>& job,
             const std::function<void(std::size_t, const JobResult&)>& done,
             const std::function<std::string(std::size_t)>& name) {
  runGrowingJobs([count] { return count; }, parallel, job, done, name);
}

void runGrowingJobs(const std::function<std::size_t()>& jobCount, int parallel,
                    const std::function<void(std::size_t)>& job,
                    const std::function<void(std::size_t, const JobResult&)>& done,
                    const std::function<std::string(std::size_t)>& name) {
  const auto seats = static_cast<std::size_t>(parallel > 0 ? parallel : platform::usableProcessors());
  const std::string pool = seatPool();
  std::map<pid_t, Running> running;
  JobTimes times(seats, name);
  for (std::size_t next = 0, count = jobCount(); next < count || !running.empty(); count = jobCount()) {
    std::optional<Seat> seat;
    if (next < count && running.size() < seats) seat = freeSeat(pool, seats);
    if (seat) {
      times.started(next, running.size());
      auto folder = std::make_unique<platform::TemporaryFolder>();
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child < 0) throw std::runtime_error("cannot start a process");
      if (child == 0) work(*folder, [&] { job(next); });
      running[child] = {next++, std::move(folder), std::move(*seat)};
      continue;
    }
    // Every seat of the pool is taken by the jobs of other runs: wait for one of them, or of ours, to end.
    const bool waitForOurs = next >= count || running.size() >= seats;
    int status = 0;
    const pid_t pid = waitpid(-1, &status, waitForOurs ? 0 : WNOHANG);
    if (pid == 0 || (pid < 0 && !waitForOurs)) {
      std::this_thread::sleep_for(kSeatWait);
      continue;
    }
    if (auto ended = running.extract(pid)) {
      Running& job = ended.mapped();
      job.seat = Seat();  // free for the next job of any run
      times.ended(job.index, running.size() + 1);
      done(job.index, {failureOf(status, *job.folder), platform::readFile(job.folder->path("output"))});
    }
  }
}

void feedWatchdog(double seconds) {
  setTimer(ITIMER_PROF, seconds);
  setTimer(ITIMER_REAL, 10 * seconds);
}

std::vector<std::string> failingJobs(std::size_t count, const std::function<std::string(std::size_t)>& name,
                                     const std::function<void(std::size_t)>& check, double watchdogSeconds,
                                     std::string_view separator) {
  std::vector<std::string> failures;
  runJobs(
      count, 0,
      [&](std::size_t index) {
        feedWatchdog(watchdogSeconds);
        check(index);
      },
      [&](std::size_t index, const JobResult& result) {
        if (!result.failure.empty()) failures.push_back(name(index) + std::string(separator) + result.failure);
      },
      name);
  std::ranges::sort(failures);
  return failures;
}

}  // namespace probe

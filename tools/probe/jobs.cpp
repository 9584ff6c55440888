#include "probe/jobs.h"

#include <sys/prctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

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

/// The child's side. What it prints and why it failed go to files in `folder`, which also holds its sandbox.
[[noreturn]] void work(const platform::TemporaryFolder& folder, const std::function<void()>& job) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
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

struct Running {
  std::size_t index = 0;
  std::unique_ptr<platform::TemporaryFolder> folder;
};

}  // namespace

void runJobs(std::size_t count, int parallel, const std::function<void(std::size_t)>& job,
             const std::function<void(std::size_t, const JobResult&)>& done) {
  const auto seats = static_cast<std::size_t>(parallel > 0 ? parallel : platform::usableProcessors());
  std::map<pid_t, Running> running;
  for (std::size_t next = 0; next < count || !running.empty();) {
    if (next < count && running.size() < seats) {
      auto folder = std::make_unique<platform::TemporaryFolder>();
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child < 0) throw std::runtime_error("cannot start a process");
      if (child == 0) work(*folder, [&] { job(next); });
      running[child] = {next++, std::move(folder)};
      continue;
    }
    int status = 0;
    if (const auto ended = running.extract(wait(&status))) {
      const auto& [index, folder] = ended.mapped();
      done(index, {failureOf(status, *folder), platform::readFile(folder->path("output"))});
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
      });
  std::ranges::sort(failures);
  return failures;
}

}  // namespace probe

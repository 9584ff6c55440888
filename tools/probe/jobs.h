#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace probe {

struct JobResult {
  std::string failure;  ///< Empty if the job succeeded.
  std::string output;   ///< All that it printed, up to its last moment.
};

/// Runs `job(0)` to `job(count - 1)`, each in a process and sandbox of its own, `parallel` at a time (0: one for each
/// processor the process may run on), and calls `done` as each ends. A job fails by throwing, by crashing or by letting
/// the watchdog bite. The caller must not have started the user interface.
/// `name` names a job where the environment asks for the times of the jobs (`PROBE_JOB_TIMES`).
void runJobs(std::size_t count, int parallel, const std::function<void(std::size_t)>& job,
             const std::function<void(std::size_t, const JobResult&)>& done,
             const std::function<std::string(std::size_t)>& name = {});

/// The same where `done` may add jobs, which `count()` then counts: a job that finds more work than one share reports
/// it, and the rest is handed out in further shares as seats come free.
void runGrowingJobs(const std::function<std::size_t()>& count, int parallel,
                    const std::function<void(std::size_t)>& job,
                    const std::function<void(std::size_t, const JobResult&)>& done,
                    const std::function<std::string(std::size_t)>& name = {});

/// Gives the running job so many seconds of processor time from now on, however busy the machine is. One that waits
/// without computing is given ten times as long.
void feedWatchdog(double seconds);

/// Runs `check(0)` to `check(count - 1)` as jobs, each given `watchdogSeconds` at its start, and returns the failures
/// sorted, each after the `name` of its job and `separator`: what a test over all windows expects to be empty, so that
/// it reports every window that fails at once.
std::vector<std::string> failingJobs(std::size_t count, const std::function<std::string(std::size_t)>& name,
                                     const std::function<void(std::size_t)>& check, double watchdogSeconds,
                                     std::string_view separator = ": ");

}  // namespace probe

// Long work shows that it works: after every command of every window, a computation that runs longer than half a
// second shows a sign within that half second (a progress text, a bar, a stop button, anything the window changes) and
// then lets the window work at least as often. Each window is tried as it opens and with its ranges at their ends, the
// first at its lowest and the others at their highest, which makes the longest work of most.
//
// The time is the processor time of the program's thread, which the load of the machine hardly changes, without the
// time that the test itself takes to look at the window; and messages are pumped by time, as for a user.
// The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <regex>
#include <stdexcept>

#include "platform/format.h"
#include "platform/text.h"
#include "probe/commands.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"
#include "probe/sweep.h"
#include "shell/automation.h"
#include "terms/term_state.h"

namespace probe {
namespace {

using Kind = ui::ControlKind;

/// Code built with the sanitizers runs several times slower, so its limits grow alike, as the sweep's watchdog does.
#ifdef __SANITIZE_ADDRESS__
constexpr double kSlowerBuild = 4;
#else
constexpr double kSlowerBuild = 1;
#endif
/// How long work may go without a sign, in seconds of processor time.
constexpr double kLongest = 0.5 * kSlowerBuild;
/// How long a computation that shows its signs is watched before it is stopped.
constexpr double kWatched = 0.8 * kSlowerBuild;
/// Items of a list that count for a change: a list that grows shows it in its first lines or in a text beside it.
constexpr int kItemsLookedAt = 40;

double processorSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
}

/// Commands that print, save, copy, show help or close: none starts a computation in the window.
bool startsNothing(std::string_view caption) {
  static const std::regex words("speicher|druck|kopier|hilfe|zwischenablage|beenden|schließen|^\\?", std::regex::icase);
  return std::regex_search(std::string(caption), words);
}

/// The buttons and menu commands of the top window, as lines of the probe; a menu command only where no button has its
/// caption.
std::vector<std::string> commandsOf(const ui::Driver& driver) {
  std::vector<std::string> lines, captions;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.enabled && (control.kind == Kind::Button || control.kind == Kind::SpeedButton) &&
        !startsNothing(control.caption)) {
      lines.push_back(fmt::format("click {}", control.number));
      captions.push_back(control.caption);
    }
  }
  for (const ui::MenuInfo& item : driver.menuItems()) {
    if (item.enabled && item.visible && !item.path.empty() && !startsNothing(item.path) &&
        std::ranges::count(captions, item.caption) == 0)
      lines.push_back("menu " + inQuotes(item.path));
  }
  return lines;
}

/// The choices of the radio buttons that are not chosen, as lines of the probe: each may choose longer work.
std::vector<std::string> choicesOf(const ui::Driver& driver) {
  std::vector<std::string> lines;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (!control.enabled) continue;
    if (control.kind == Kind::RadioButton && control.content != "1")
      lines.push_back(fmt::format("click {}", control.number));
    for (int item = 0; control.kind == Kind::RadioGroup && item < std::ssize(control.items); ++item) {
      if (item != control.index) lines.push_back(fmt::format("set {} item:{}", control.number, item));
    }
  }
  return lines;
}

/// Lines that set the fields with a range to its ends: the first to its lowest, the others to their highest.
std::vector<std::string> rangeEnds(const ui::Driver& driver) {
  std::vector<std::string> lines;
  for (const ui::ControlInfo& control : driver.controls()) {
    const ui::FieldRule& rule = control.rule;
    const bool ranged = rule.takes == ui::Takes::WholeNumber && rule.min > -1e15 && rule.max < 1e15;
    if (!control.enabled || !control.editable || control.kind != Kind::Edit || !ranged) continue;
    lines.push_back(fmt::format("set {} {:.0f}", control.number, lines.empty() ? rule.min : rule.max));
  }
  return lines;
}

/// One window, opened afresh whenever a command has left it stuck.
class Trial {
 public:
  explicit Trial(const Subject& subject) : subject_(subject) { reopen(); }

  /// Presses `command` and returns what went wrong, if anything.
  std::string press(const std::string& command) {
    if (stuck_) reopen();
    ui::Driver& driver = stage_->driver;
    const ui::Form* window = driver.topWindow();
    const std::string before = driver.dump(kItemsLookedAt);
    driver.setPatience({.pumps = 1, .milliseconds = 60'000});
    const double start = processorSeconds();
    double lookingTime = 0;
    const auto now = [&] { return processorSeconds() - start - lookingTime; };
    if (!tryLine(command)) return {};
    std::string fault;
    bool signShown = false;
    double lastPump = 0;
    while (driver.busy() && fault.empty()) {
      const double at = now();
      const double looking = processorSeconds();
      const bool changed = driver.topWindow() != window || driver.dump(kItemsLookedAt) != before;
      lookingTime += processorSeconds() - looking;
      if (!signShown && at > kLongest)
        fault = fmt::format("{} shows its first sign after {:.2f} s", command, at);
      else if (at - lastPump > kLongest)
        fault = fmt::format("{} lets the window work after {:.2f} s", command, at - lastPump);
      signShown = signShown || changed;
      lastPump = at;
      if (at > kWatched) break;
      feedWatchdog(kWatchdogSeconds);
      driver.finish();
    }
    if (fault.empty() && !driver.busy() && now() - lastPump > kLongest) {
      fault = signShown ? fmt::format("{} works {:.2f} s after its last sign", command, now() - lastPump)
                        : fmt::format("{} works {:.2f} s without a sign", command, now());
    }
    settle(window);
    return fault;
  }

  /// Opens the window afresh and brings it into a state: the lines that set its fields and choices.
  void prepare(std::vector<std::string> state) {
    state_ = std::move(state);
    reopen();
  }

  ui::Driver& driver() { return stage_->driver; }

 private:
  void reopen() {
    stage_.reset();
    stage_ = std::make_unique<Stage>();
    stage_->driver.setPumpingByTime(true);
    subject_.open(*stage_);
    stage_->driver.setPatience({.milliseconds = 5000});
    stage_->driver.finish();
    for (const std::string& line : state_) {
      tryLine(line);
      settle(stage_->driver.topWindow());
    }
    stuck_ = stage_->driver.busy();
  }

  bool tryLine(const std::string& line) {
    try {
      execute(stage_->driver, line);
    } catch (const ui::DriverError&) {
      return false;
    }
    return true;
  }

  /// Stops what runs, and closes what the command has opened, so that the next command finds the window as it was.
  void settle(const ui::Form* window) {
    ui::Driver& driver = stage_->driver;
    driver.setPatience({.pumps = 400, .milliseconds = 3000});
    for (int round = 0; round < 6 && (driver.busy() || driver.topWindow() != window); ++round) {
      if (stage_->subjectClosed()) break;
      tryLine("key Esc");
      driver.finish();
    }
    stuck_ = driver.busy() || stage_->subjectClosed() || driver.topWindow() != window;
  }

  const Subject& subject_;
  std::unique_ptr<Stage> stage_;
  std::vector<std::string> state_;
  bool stuck_ = false;
};

/// A share of the work on one window: its commands in one state, as it opens or with its ranges at their ends, and
/// in the states of some of its choices, so that the choices of a window that has many are tried side by side.
struct Share {
  std::size_t window = 0;
  bool atEnds = false;
  std::size_t from = 0;  ///< the first choice; at 0 the state itself as well
};

/// Choices tried by one share.
constexpr std::size_t kChoicesPerShare = 3;

/// What the first share of a window finds: how many choices it has as it opens, and with its ranges at their ends.
constexpr std::string_view kStateLine = "choices {} at the ends {}\n";
constexpr std::size_t kNoEnds = std::size_t(-1);

void tryShare(const Subject& subject, const Share& share) {
  auto& trial = *new Trial(subject);  // lives until its process ends, whatever state a fault leaves
  std::vector<std::string> faults;
  const auto pressAll = [&](const std::string& state) {
    for (const std::string& command : commandsOf(trial.driver())) {
      feedWatchdog(kWatchdogSeconds);
      if (std::string fault = trial.press(command); !fault.empty())
        faults.push_back(fmt::format("{}: {}", state, fault));
    }
  };
  const std::vector<std::string> ends = rangeEnds(trial.driver());
  std::vector<std::string> state = share.atEnds ? ends : std::vector<std::string>{};
  if (!state.empty()) trial.prepare(state);
  const std::vector<std::string> choices = choicesOf(trial.driver());
  if (share.from == 0) pressAll(state.empty() ? "as it opens" : platform::join(state, ", "));
  for (std::size_t k = share.from; k < std::min(choices.size(), share.from + kChoicesPerShare); ++k) {
    state.push_back(choices[k]);
    trial.prepare(state);
    pressAll(platform::join(state, ", "));
    state.pop_back();
  }
  // The first share counts the choices of both states, so that all the other shares can be handed out at once.
  if (!share.atEnds && share.from == 0) {
    std::size_t atTheEnds = kNoEnds;
    if (!ends.empty()) {
      trial.prepare(ends);
      atTheEnds = choicesOf(trial.driver()).size();
    }
    fmt::print(fmt::runtime(kStateLine), choices.size(), atTheEnds);
  }
  if (!faults.empty()) throw std::runtime_error(platform::join(faults, "; "));
}

/// The shares that follow the first one of a window, from the line it printed: the rest of its choices, and its
/// ranges at their ends with their choices.
std::vector<Share> followingShares(const Share& share, const std::string& output) {
  if (share.atEnds || share.from != 0) return {};
  std::size_t choices = 0, atTheEnds = kNoEnds;
  for (const std::string& line : platform::splitLines(output)) {
    if (std::sscanf(line.c_str(), "choices %zu at the ends %zu", &choices, &atTheEnds) == 2) break;
  }
  std::vector<Share> next;
  for (std::size_t from = kChoicesPerShare; from < choices; from += kChoicesPerShare)
    next.push_back({share.window, false, from});
  if (atTheEnds == kNoEnds) return next;
  for (std::size_t from = 0; from == 0 || from < atTheEnds; from += kChoicesPerShare)
    next.push_back({share.window, true, from});
  return next;
}

/// Valid terms that take seconds to search on -10..10, for the term slots that windows share: fast oscillations, one of
/// them with normal distributions nested deep.
constexpr std::string_view kSlowTerms[] = {
    "SIN(EXP(X^2))",
    "GSUMME(GSUMME(GSUMME(GSUMME(X))))*SIN(EXP(X^2))-0.5",
    "COS(EXP(X^2)/3)+X/10",
};

/// Leaves slow terms in every shared term slot and parameters that keep them defined, as a user may have left them in
/// another window.
void fillSharedTermsWithSlowOnes() {
  for (int slot = 1; slot <= terms::kSlotCount; ++slot)
    terms::termspeicher.terme[slot] = kSlowTerms[(slot - 1) % std::size(kSlowTerms)];
  terms::termspeicher.P = 3;
  terms::termspeicher.Q = 2;
  terms::termspeicher.R = 0.5;
}

/// Opens the window with slow terms in the shared slots and returns what went wrong, if anything: whatever the window
/// computes as it opens must come after it shows, and let it work.
std::string openingFault(const Subject& subject) {
  auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
  stage.useWorkbench([](shell::Workbench&) {});
  fillSharedTermsWithSlowOnes();
  ui::Driver& driver = stage.driver;
  driver.setPumpingByTime(true);
  driver.setPatience({.pumps = 1, .milliseconds = 60'000});
  const double start = processorSeconds();
  const auto now = [&] { return processorSeconds() - start; };
  try {
    subject.open(stage);
  } catch (const ui::DriverError&) {
    if (!driver.busy()) throw;  // one that does not open at all is another test's failure
  }
  bool shown = false;
  for (double lastPump = 0;;) {
    const double at = now();
    if (!shown && at > kLongest) return fmt::format("shows its window after {:.2f} s", at);
    if (at - lastPump > kLongest) return fmt::format("lets the window work after {:.2f} s", at - lastPump);
    shown = shown || !stage.subjectClosed();
    lastPump = at;
    if (at > kWatched) return {};
    const bool wasBusy = driver.busy();
    feedWatchdog(kWatchdogSeconds);
    driver.finish();
    if (!wasBusy && !driver.busy()) {
      if (now() - lastPump <= kLongest) return {};
      return fmt::format("works {:.2f} s after it shows, without letting the window work", now() - lastPump);
    }
  }
}

TEST(FirstSign, LongWorkShowsASignWithinHalfASecond) {
  const std::vector<Subject> windows = windowSubjects("FIRST_SIGN_FILTER");
  std::vector<Share> shares;
  for (std::size_t w = 0; w < windows.size(); ++w) shares.push_back({w});
  std::vector<std::string> failures;
  runGrowingJobs([&] { return shares.size(); }, 0,
                 [&](std::size_t index) {
                   feedWatchdog(kWatchdogSeconds);
                   tryShare(windows[shares[index].window], shares[index]);
                 },
                 [&](std::size_t index, const JobResult& result) {
                   const Share share = shares[index];
                   if (!result.failure.empty()) failures.push_back(windows[share.window].name + ": " + result.failure);
                   for (const Share& next : followingShares(share, result.output)) shares.push_back(next);
                 },
                 [&](std::size_t index) { return windows[shares[index].window].name; });
  std::ranges::sort(failures);
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

// A window that computes as it opens does so after it shows, with its signs, also for the slowest terms that another
// window may have left in the shared slots.
TEST(FirstSign, WindowsShowBeforeTheyComputeWhatTheSharedTermsHold) {
  std::vector<Subject> topics = windowSubjects("FIRST_SIGN_FILTER");
  std::erase_if(topics, [](const Subject& subject) {
    return std::ranges::none_of(subject.tags, [](const std::string& tag) { return tag.starts_with("program:"); });
  });
  const std::vector<std::string> failures = failingWindows(topics, [](const Subject& window) {
    feedWatchdog(kWatchdogSeconds);
    if (std::string fault = openingFault(window); !fault.empty()) throw std::runtime_error(fault);
  });
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

}  // namespace
}  // namespace probe

// No command loses what the user has made without asking. Every window is used as a user would, with a fixed seed,
// until it holds unsaved work: clicks and drags in its pictures, text typed into its fields and tables, keys, a press
// of its buttons. Then each command it offers but save, print, copy and help is pressed on that state: its buttons,
// menu items, choices and Enter. A command after which the window no longer holds the work, without having asked,
// lost it unasked; a question where nothing is at stake asks in vain; and "Nein" keeps the work.
// The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <span>
#include <stdexcept>

#include "base/tool_window.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/sandbox.h"
#include "platform/text.h"
#include "probe/commands.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"
#include "probe/sweep.h"

namespace probe {
namespace {

using Kind = ui::ControlKind;

constexpr std::string_view kQuestion = "nicht gespeichert";
/// Actions that a user may take before the window holds something of theirs; most hold it after one or two.
constexpr int kMakingSteps = 24;
/// The choices of one list or spin edit that are tried: the ends and the next one.
constexpr int kChoicesOfOne = 3;

/// Commands that keep or copy the work, or only show something: save, print, copy and help.
bool keepsOrShows(std::string_view caption) {
  static const std::regex words("speicher|druck|kopier|hilfe|zwischenablage|^\\?", std::regex::icase);
  return std::regex_search(std::string(caption), words);
}

/// Commands that end a game or task by the user's own choice, as showing its solution or breaking it off does.
bool endsByChoice(std::string_view caption) {
  static const std::regex words("lösung|lösen|abbruch|aufgeben", std::regex::icase);
  return std::regex_search(std::string(caption), words);
}

/// Commands after which a window rightly holds nothing: the moves of games whose buttons or lists are their moves,
/// which may lead back to the start or end the game, and what takes the work into the window's own store.
struct Taking {
  std::string_view window;
  std::string_view captions;  ///< A pattern of the whole caption; Enter is "Enter".
};
constexpr Taking kTakings[] = {
    {"Rally", "horizontal|vertikal"},
    {"Rubik-Würfel", "vorn|hinten|oben|unten|links|rechts|waagerecht|senkrecht|\\d\\.\\w+"},  // turns
    {"Mathematik-Quiz", "[A-D1-3]"},
    {"Mathematische Begriffe", "[A-ZÄÖÜ]"},
    {"Domino-Puzzle", "Verwendete Domino-Steine[\\s\\S]*"},  // a click takes a stone back
    {"Mathematiker raten", "Enter"},
    {"Figuren setzen", "nächstes Level"},  // the score goes on to the next level                         // the default
                                           // button takes the answer into the tree
};

/// Tables whose losses wait for a decision on what in them is the user's: a value typed into a result column or into a
/// matrix that the grid shows in place of the one typed, and the columns that a smaller matrix drops.
constexpr Taking kUndecided[] = {
    {"Wahlauswertung", "Berechnung|Nichtwähler einrechnen|Enter"},
    {"Matrizenrechnung und Determinanten", ".*"},  // what was typed into a product or an inverse shown there
    {"Matrizenmultiplikation", "Matrix [AB] .*"},
};

bool listed(std::span<const Taking> list, std::string_view window, std::string_view caption) {
  return std::ranges::any_of(list, [&](const Taking& taking) {
    return taking.window == window && std::regex_match(std::string(caption), std::regex(std::string(taking.captions)));
  });
}

/// Every file of the user's folders with its size and time: what a command has written there shows as a change.
std::string filesWritten() {
  namespace fs = std::filesystem;
  std::string listing;
  std::error_code error;
  for (fs::recursive_directory_iterator it(platform::homeFolder(), error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    listing += fmt::format("{} {} {}\n", it->path().string(), it->file_size(error),
                           it->last_write_time(error).time_since_epoch().count());
  }
  return listing;
}

/// The window under test, opened afresh whenever a command has changed what it holds.
class Trial {
 public:
  Trial(const Subject& subject, std::uint64_t seed) : subject_(subject), random_(seed) { reopen(); }

  /// Uses the window until it holds unsaved work, and returns whether it does.
  bool make() {
    for (int step = 0; step < kMakingSteps && !holds(); ++step) {
      const std::string line = nextMaking();
      if (line.empty()) return false;
      if (!tryLine(line)) continue;
      making_.push_back(line);
      settle(making_);
      if (stage_->subjectClosed()) return false;
    }
    return holds();
  }

  /// What the window offers to do now, as lines of the probe.
  std::vector<std::string> commands() const {
    std::vector<std::string> lines;
    for (const ui::ControlInfo& control : driver().controls()) {
      if (!control.enabled || keepsOrShows(control.caption)) continue;
      const auto choose = [&](int count) {
        for (const int item : {0, control.index + 1, count - 1}) {
          if (item != control.index && item >= 0 && item < count &&
              std::ranges::find(lines, fmt::format("set {} item:{}", control.number, item)) == lines.end())
            lines.push_back(fmt::format("set {} item:{}", control.number, item));
        }
      };
      switch (control.kind) {
        case Kind::Button:
        case Kind::SpeedButton:
        case Kind::CheckBox: lines.push_back(fmt::format("click {}", control.number)); break;
        case Kind::RadioButton:
          if (control.content != "1") lines.push_back(fmt::format("click {}", control.number));
          break;
        case Kind::RadioGroup:
          for (int item = 0; item < std::ssize(control.items); ++item) {
            if (item != control.index) lines.push_back(fmt::format("set {} item:{}", control.number, item));
          }
          break;
        case Kind::ComboBox:
        case Kind::List: choose(static_cast<int>(std::ssize(control.items))); break;
        case Kind::SpinEdit:
          for (const double value : {control.min, control.max}) {
            if (fmt::format("{:.0f}", value) != control.content)
              lines.push_back(fmt::format("set {} {:.0f}", control.number, value));
          }
          break;
        default: break;
      }
    }
    // A menu of many items, such as one of topics, is a choice like a list: its ends and one between are tried.
    std::map<std::string, std::vector<std::string>> menus;
    for (const ui::MenuInfo& item : driver().menuItems()) {
      if (item.enabled && item.visible && !item.path.empty() && !keepsOrShows(item.path))
        menus[item.path.substr(0, item.path.rfind(" > ") + 1)].push_back(item.path);
    }
    for (const auto& [menu, paths] : menus) {
      for (std::size_t i = 0; i < paths.size(); ++i) {
        if (paths.size() <= kChoicesOfOne || i == 0 || i == paths.size() / 2 || i + 1 == paths.size())
          lines.push_back("menu " + inQuotes(paths[i]));
      }
    }
    lines.push_back("key Enter");
    return lines;
  }

  /// Presses a command on the state that make() left, and returns what went wrong, if anything.
  std::string press(const std::string& command) {
    if (changed_) reopen();
    const bool held = holds();
    const std::string before = driver().dump(), files = filesWritten();
    const std::string caption = captionOf(command);
    const std::string label = labelOf(command);
    if (!tryLine(command)) return {};
    std::vector<std::string> answers;
    const bool asked = settle(answers);
    const bool closed = stage_->subjectClosed();
    const bool kept = !closed && holds();
    changed_ = closed || !kept || driver().dump() != before;
    const std::string what = label.empty() ? inQuotes(command) : fmt::format("{} ({})", inQuotes(command), label);
    if (asked && !held) return what + " asks where nothing is at stake";
    if (asked && !kept) return "\"Nein\" after " + what + " loses the work";
    if (endsByChoice(caption) || listed(kTakings, subject_.name, caption) ||
        listed(kUndecided, subject_.name, caption) || filesWritten() != files)
      return {};
    if (held && !kept) return fmt::format("{} {} the work without asking", what, closed ? "closes on" : "loses");
    return {};
  }

  std::string making() const { return platform::join(making_, "; "); }

  /// Whether the window tells what it holds, as every window of the frame does.
  bool judged() const { return dynamic_cast<const base::ToolWindow*>(form_) != nullptr; }

 private:
  ui::Driver& driver() const { return stage_->driver; }

  bool holds() const {
    // The window is judged as the user sees it, on top; one that has gone may have left its place to another.
    if (stage_->subjectClosed() || driver().topWindow() != form_) return false;
    const auto* window = dynamic_cast<const base::ToolWindow*>(form_);
    return window && window->holdsUnsavedWork && window->holdsUnsavedWork();
  }

  /// The control that a line of the probe acts on, if it names one by its number.
  std::optional<ui::ControlInfo> controlOf(const std::string& line) const {
    const std::vector<std::string> words = platform::split(line, ' ');
    if (words.size() < 2 || (words[0] != "click" && words[0] != "set")) return std::nullopt;
    const std::optional<int> number = platform::parseInt(words[1]);
    if (!number || !driver().has(*number)) return std::nullopt;
    return driver().info(*number);
  }

  /// The caption of the control or menu item that a line acts on.
  std::string captionOf(const std::string& line) const {
    if (line.starts_with("menu ")) return line.substr(5);
    if (line == "key Enter") return "Enter";
    const std::optional<ui::ControlInfo> control = controlOf(line);
    return control ? control->caption : "";
  }

  std::string labelOf(const std::string& line) const {
    const std::optional<ui::ControlInfo> control = controlOf(line);
    return control ? fmt::format("{} \"{}\"", ui::kindName(control->kind), control->caption) : "";
  }

  /// A fresh window, used as make() used it, with the clock and the chance as they were.
  void reopen() {
    if (!stage_ || !stage_->subjectClosed()) {
      stage_.reset();
      stage_ = std::make_unique<Stage>();
    }
    platform::Sandbox::rewind();
    subject_.open(*stage_);
    form_ = driver().topWindow();
    driver().finish();
    for (const std::string& line : making_) tryLine(line);
    changed_ = false;
  }

  /// Runs a line, which may refer to a control that has gone since.
  bool tryLine(const std::string& line) {
    try {
      execute(driver(), line);
    } catch (const ui::DriverError&) {
      return false;
    }
    driver().finish();
    return true;
  }

  /// Answers the questions and closes the dialogs that an action has opened, and adds what it did to `lines`. Returns
  /// whether the question before lost work came.
  bool settle(std::vector<std::string>& lines) {
    bool asked = false;
    for (int round = 0; round < 8 && !stage_->subjectClosed(); ++round) {
      std::string answer;
      if (const std::string message = driver().message(); !message.empty()) {
        asked = asked || message.find(kQuestion) != std::string::npos;
        answer = message.find(kQuestion) != std::string::npos ? "click Nein" : "key Esc";
      } else if (driver().topWindow() != form_) {
        answer = "key Esc";
      } else {
        break;
      }
      if (!tryLine(answer)) driver().close();
      lines.push_back(answer);
    }
    return asked;
  }

  /// One more thing a user might do to make something: draw, drag, type, press a key or a button.
  std::string nextMaking() {
    std::vector<std::string> lots;
    const auto add = [&](int weight, std::string line) { lots.insert(lots.end(), weight, std::move(line)); };
    for (const ui::ControlInfo& control : driver().controls()) {
      if (!control.enabled) continue;
      const auto anywhere = [&] {
        return ui::Point{random_.below(std::max(control.size.width, 1)),
                         random_.below(std::max(control.size.height, 1))};
      };
      switch (control.kind) {
        case Kind::PaintBox:
          if (control.takesMouse) {
            const ui::Point from = anywhere(), to = anywhere();
            add(6, fmt::format("mouse {} {} {}", control.number, from.x, from.y));
            add(4, fmt::format("mouse {} {} {} {} {}", control.number, from.x, from.y, to.x, to.y));
          }
          break;
        case Kind::Edit:
        case Kind::Memo:
          if (control.editable) {
            static constexpr std::string_view kTexts[] = {"12", "3", "Mein eigener Text"};
            add(3, fmt::format("set {} {}", control.number, inQuotes(kTexts[random_.below(3)])));
          }
          break;
        case Kind::Grid:
          if (control.editable && control.columns > control.fixedColumns && control.rows > control.fixedRows) {
            add(3, fmt::format("cell {} {} {} {}", control.number,
                               random_.between(control.fixedColumns, control.columns - 1),
                               random_.between(control.fixedRows, control.rows - 1), random_.between(1, 9)));
          }
          break;
        case Kind::Button:
        case Kind::SpeedButton:
          if (!keepsOrShows(control.caption) && control.caption != "Beenden")
            add(1, fmt::format("click {}", control.number));
          break;
        default: break;
      }
    }
    static constexpr std::string_view kKeys[] = {"Left", "Right", "Up", "Down", "5", "a"};
    add(2, fmt::format("key {}", kKeys[random_.below(std::ssize(kKeys))]));
    return lots[random_.below64(std::ssize(lots))];
  }

  const Subject& subject_;
  platform::Random random_;
  std::unique_ptr<Stage> stage_;
  const ui::Form* form_ = nullptr;
  std::vector<std::string> making_;
  bool changed_ = false;
};

/// The seed of the users' actions; LOSING_SEED tries others.
std::uint64_t seed() {
  const char* given = std::getenv("LOSING_SEED");
  return given ? std::strtoull(given, nullptr, 10) : 86;
}

TEST(Losing, NoCommandLosesTheUsersWorkUnasked) {
  std::vector<Subject> windows = allSubjects();
  std::erase_if(windows, [](const Subject& subject) { return subject.kind != SubjectKind::Window; });
  if (const char* only = std::getenv("LOSING_FILTER"))
    std::erase_if(windows, [&](const Subject& subject) { return !matches(subject, only); });
  std::vector<std::string> failures;
  runJobs(
      windows.size(), 0,
      [&](std::size_t index) {
        feedWatchdog(kWatchdogSeconds);
        Trial& trial = *new Trial(
            windows[index], seed() ^ std::hash<std::string>()(windows[index].name));  // lives until its process ends
        if (!trial.judged()) return;  // a window of its own kind, which says nothing of what it holds
        const bool made = trial.make();
        const std::vector<std::string> commands = trial.commands();
        fmt::print("{} {} commands after {}\n", made ? "held" : "held nothing", commands.size(), trial.making());
        std::vector<std::string> faults;
        for (const std::string& command : commands) {
          feedWatchdog(kWatchdogSeconds);
          fmt::print("pressing {}\n", command);
          std::fflush(stdout);
          if (std::string fault = trial.press(command); !fault.empty()) faults.push_back(std::move(fault));
        }
        if (!faults.empty()) {
          throw std::runtime_error(fmt::format("{} (after {}): {}", made ? "held" : "held nothing", trial.making(),
                                               platform::join(faults, "; ")));
        }
      },
      [&](std::size_t index, const JobResult& result) {
        if (!result.failure.empty()) failures.push_back(windows[index].name + ": " + result.failure);
        if (std::getenv("LOSING_VERBOSE")) fmt::print("{}: {}", windows[index].name, result.output);
      },
      [&](std::size_t index) { return windows[index].name; });
  std::ranges::sort(failures);
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

}  // namespace
}  // namespace probe

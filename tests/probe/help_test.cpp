// Every window, every page of a window with pages and every demonstration opens a help page of its own with F1, and
// every help page is that of a topic, which the searches find, or of a dialog.
// The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <cstdio>
#include <map>
#include <set>

#include "base/launch.h"
#include "pages/help_viewer.h"
#include "platform/format.h"
#include "platform/text.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"
#include "support/finding.h"

namespace probe {
namespace {

constexpr std::string_view kRequestMark = "help request: ";

/// Dialogs that a program's menus open, each with a help number of its own.
const std::map<std::string, std::vector<std::string>> kDialogs = {
    {"qindor", {"Einstellungen", "Themenliste"}},
    {"qindorc", {"Druckeinstellung"}},
};

/// Presses F1 and prints what it asks for, instead of showing it.
void pressF1(ui::Driver& driver) {
  base::setHelpViewer([](const base::HelpRequest& request) {
    fmt::print("{}{} {}\n", kRequestMark, request.context, request.demo ? std::to_string(*request.demo) : "-");
    std::fflush(stdout);
  });
  driver.key("F1");
}

constexpr std::string_view kChoiceMark = "help of choice: ";
/// At most so many items of each choice are tried; no radio group or choice of subjects is longer.
constexpr int kItemsTried = 40;
/// The help pages of windows that no menu item opens, which no topic needs to open either.
const std::set<std::string> kPagesOfInnerWindows = {"Hilfe: Berechnungen im Lexikon", "Hilfe: Bestenliste"};

int helpContextOf(ui::Driver& driver) {
  int context = 0;
  base::setHelpViewer([&context](const base::HelpRequest& request) { context = request.context; });
  driver.key("F1");
  return context;
}

/// Chooses an item of a radio group, choice or tab, or a radio button; false if that is not one.
bool choose(ui::Driver& driver, const ui::ControlInfo& choice, int item) {
  switch (choice.kind) {
    case ui::ControlKind::RadioGroup:
    case ui::ControlKind::ComboBox:
    case ui::ControlKind::Tabs: driver.select(choice.number, item); return true;
    case ui::ControlKind::RadioButton: driver.click(choice.number); return true;
    default: return false;
  }
}

/// Chooses each item of each choice in turn and prints the help page that F1 then asks for.
void tryChoices(ui::Driver& driver) {
  const ui::Form* window = driver.topWindow();
  for (const ui::ControlInfo& choice : driver.controls()) {
    const int items = choice.kind == ui::ControlKind::RadioButton ? 1 : static_cast<int>(choice.items.size());
    for (int item = 0; item < std::min(items, kItemsTried); ++item) {
      if (driver.topWindow() != window || !driver.has(choice.number) || !driver.info(choice.number).enabled) break;
      try {
        if (!choose(driver, choice, item)) break;
      } catch (const ui::DriverError&) {
        break;
      }
      if (driver.topWindow() != window) break;
      const std::string name = choice.kind == ui::ControlKind::RadioButton ? choice.caption : choice.items[item];
      fmt::print("{}{}\t{}\t{}\n", kChoiceMark, helpContextOf(driver), choice.caption, name);
      std::fflush(stdout);
    }
  }
}

void visit(const Subject& subject, bool choices) {
  auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
  subject.open(stage);
  pressF1(stage.driver);
  if (const auto dialogs = kDialogs.find(subject.name); dialogs != kDialogs.end()) {
    for (const std::string& item : dialogs->second) {
      stage.driver.menu(item);
      pressF1(stage.driver);
      stage.driver.key("Esc");
    }
  }
  if (choices) tryChoices(stage.driver);
}

struct Request {
  int context = 0;
  std::optional<int> demo;
};

std::vector<Request> requestsIn(const std::string& output) {
  std::vector<Request> requests;
  for (const std::string& line : platform::splitLines(output)) {
    if (!line.starts_with(kRequestMark)) continue;
    const platform::Lines words = platform::splitWords(line.substr(kRequestMark.size()));
    requests.push_back({platform::toInt(words.at(0)), platform::parseInt(words.at(1))});
  }
  return requests;
}

/// The topics of the caption table that open each help page, by the page's index.
using TopicsOfPages = std::map<int, std::set<std::string>>;

/// The programs that open a window of a sibling program, as its captions do.
const std::map<std::string, int> kSiblingPrograms = {{"qindorc", 91}, {"qindorx", 98}, {"qindorf", 121}};
/// The pages of windows that serve every topic, or none: the main window, its dialogs and the demonstrations'; and
/// the page that the windows searching an interval share, reached by a link from each of their pages.
const std::set<std::string> kPagesOfNoTopic = {"Hilfe: Zorvanix",         "Hilfe: Einstellungen",
                                               "Hilfe: Liste der Themen", "Hilfe: Druckeinstellung",
                                               "Hilfe: Demonstrationen",  "Hilfe: Suche in einem Intervall"};

void addTopic(TopicsOfPages& topics, const pages::HelpPages& help, const std::string& name, const Request& request) {
  const std::optional<int> page = help.indexFor({.context = request.context, .demo = request.demo});
  if (!page) return;
  static const std::vector<shell::CaptionEntry> table = shell::captionTable();
  const auto sibling = kSiblingPrograms.find(name);
  for (const shell::CaptionEntry& entry : table) {
    if (entry.caption == name || (sibling != kSiblingPrograms.end() && entry.program == sibling->second))
      topics[*page].insert(entry.caption);
  }
}

/// The title of a help page, and each of its words.
std::vector<std::string> namingWords(const pages::Page& page) {
  constexpr std::string_view kHelpMark = "Hilfe: ";
  std::string_view title = page.title;
  if (title.starts_with(kHelpMark)) title.remove_prefix(kHelpMark.size());
  std::vector<std::string> words = support::wordsOf(title);
  words.emplace_back(title);
  return words;
}

/// What the searches miss of the topics that open the page: for each word of its title, the searches that find none.
std::vector<std::string> missedWords(const support::TopicFinder& finder, const pages::Page& page,
                                     const std::set<std::string>& topics) {
  std::vector<std::string> missed;
  for (const std::string& word : namingWords(page)) {
    for (const std::string& spelling : {word, platform::toLower(word)}) {
      std::set<std::string> searches{"F2", "F6"};
      for (const std::string& topic : topics) {
        const std::string missedBy = finder.missedBy(topic, spelling);
        if (!platform::contains(missedBy, "F2")) searches.erase("F2");
        if (!platform::contains(missedBy, "F6")) searches.erase("F6");
      }
      if (!searches.empty())
        missed.push_back(
            fmt::format("\"{}\" ({})", spelling, platform::join({searches.begin(), searches.end()}, ", ")));
    }
  }
  return missed;
}

/// The help page that a choice of a window shows.
struct ChoiceHelp {
  std::string window;
  int program = 0;
  int context = 0;
  std::string choice, item;
};

std::vector<ChoiceHelp> choiceHelpIn(const Subject& subject, const std::string& output) {
  const std::string tag = subject.tags.empty() ? "" : subject.tags.front();
  const int program = tag.starts_with("program:") ? platform::toInt(tag.substr(tag.find(':') + 1)) : -1;
  std::vector<ChoiceHelp> found;
  for (const std::string& line : platform::splitLines(output)) {
    if (!line.starts_with(kChoiceMark)) continue;
    const platform::Lines fields = platform::split(line.substr(kChoiceMark.size()), '\t');
    found.push_back({subject.name, program, platform::toInt(fields.at(0)), fields.at(1), fields.at(2)});
  }
  return found;
}

// Every help page that names a subject is reached by search: a page that a window shows for one of its choices, as
// "Japanische Zahlenrätsel" does for each of its puzzles, is also the page of a topic, whose caption the searches find.
TEST(HelpPages, EveryWindowOpensAPageOfItsOwn) {
  std::vector<Subject> windows;
  std::set<std::string> visited;
  for (Subject& subject : allSubjects()) {
    if (subject.kind != SubjectKind::Window) continue;
    visited.insert(subject.name);
    windows.push_back(std::move(subject));
  }
  pages::HelpPages help;
  int demonstrationPages = 0;
  std::set<int> ofTopics;
  TopicsOfPages topicsOfPages;
  std::vector<ChoiceHelp> ofChoices;
  runJobs(
      windows.size(), 0, [&](std::size_t index) { visit(windows[index], true); },
      [&](std::size_t index, const JobResult& result) {
        const std::string& name = windows[index].name;
        ASSERT_EQ(result.failure, "") << name << "\n" << result.output;
        const std::vector<Request> requests = requestsIn(result.output);
        const std::size_t expected = 1 + (kDialogs.contains(name) ? kDialogs.at(name).size() : 0);
        ASSERT_EQ(requests.size(), expected) << name << ": F1 asks for no page";
        addTopic(topicsOfPages, help, name, requests.front());
        for (const Request& request : requests) {
          ofTopics.insert(request.context);
          if (request.demo && help.hasDemo(*request.demo)) {
            ++demonstrationPages;
          } else {
            EXPECT_TRUE(help.hasHelpNumber(request.context) && !request.demo)
                << name << ": no help page has " << (request.demo ? "demo: " : "help: ")
                << request.demo.value_or(request.context);
          }
        }
        for (ChoiceHelp& choice : choiceHelpIn(windows[index], result.output)) ofChoices.push_back(std::move(choice));
      });
  EXPECT_GT(demonstrationPages, 0);

  // The other captions of the windows whose choices show a page that none of their visited captions opens.
  std::set<int> programs;
  for (const ChoiceHelp& choice : ofChoices) {
    if (!ofTopics.contains(choice.context)) programs.insert(choice.program);
  }
  std::vector<Subject> others;
  for (const shell::CaptionEntry& entry : shell::captionTable()) {
    if (programs.contains(entry.program) && !visited.contains(entry.caption)) others.push_back(topicSubject(entry));
  }
  runJobs(
      others.size(), 0, [&](std::size_t index) { visit(others[index], false); },
      [&](std::size_t index, const JobResult& result) {
        ASSERT_EQ(result.failure, "") << others[index].name << "\n" << result.output;
        for (const Request& request : requestsIn(result.output)) {
          ofTopics.insert(request.context);
          addTopic(topicsOfPages, help, others[index].name, request);
        }
      });

  for (const ChoiceHelp& choice : ofChoices) {
    EXPECT_TRUE(ofTopics.contains(choice.context))
        << choice.window << ": " << choice.choice << " \"" << choice.item << "\" shows help page " << choice.context
        << ", which no topic opens";
  }
  std::map<int, std::vector<int>> numbersOfPage;
  for (const auto& [number, page] : help.helpNumbers()) numbersOfPage[page].push_back(number);
  for (const auto& [page, numbers] : numbersOfPage) {
    const std::string& keyword = help.store().keywords().at(page);
    if (kPagesOfInnerWindows.contains(keyword)) continue;
    EXPECT_TRUE(std::ranges::any_of(numbers, [&](int number) { return ofTopics.contains(number); }))
        << "\"" << keyword << "\" (help: " << numbers.front() << ") is opened by no topic";
  }

  // The topics that open a page are found by the words of its title.
  const support::TopicFinder finder;
  std::vector<std::string> unfound;
  for (int index = 0; index < help.store().size(); ++index) {
    const pages::Page page = help.store().page(index);
    if (kPagesOfInnerWindows.contains(page.keyword) || kPagesOfNoTopic.contains(page.keyword)) continue;
    const auto topics = topicsOfPages.find(index);
    if (topics == topicsOfPages.end()) {
      unfound.push_back(page.keyword + ": opened by no topic that was tried");
      continue;
    }
    if (const std::vector<std::string> missed = missedWords(finder, page, topics->second); !missed.empty()) {
      unfound.push_back(fmt::format("{} ({}): {}", page.keyword,
                                    platform::join({topics->second.begin(), topics->second.end()}, ", "),
                                    platform::join(missed, ", ")));
    }
  }
  EXPECT_THAT(unfound, testing::IsEmpty()) << platform::join(unfound, "\n");
}

}  // namespace
}  // namespace probe

// Every window, every page of a window with pages and every demonstration opens a help page of its own with F1.
// The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <cstdio>
#include <map>

#include "base/launch.h"
#include "pages/help_viewer.h"
#include "platform/format.h"
#include "platform/text.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"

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

void visit(const Subject& subject) {
  auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
  subject.open(stage);
  pressF1(stage.driver);
  const auto dialogs = kDialogs.find(subject.name);
  if (dialogs == kDialogs.end()) return;
  for (const std::string& item : dialogs->second) {
    stage.driver.menu(item);
    pressF1(stage.driver);
    stage.driver.key("Esc");
  }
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

TEST(HelpPages, EveryWindowOpensAPageOfItsOwn) {
  std::vector<Subject> windows;
  for (Subject& subject : allSubjects()) {
    if (subject.kind == SubjectKind::Window) windows.push_back(std::move(subject));
  }
  const pages::HelpPages help;
  int demonstrationPages = 0;
  runJobs(
      windows.size(), 0, [&](std::size_t index) { visit(windows[index]); },
      [&](std::size_t index, const JobResult& result) {
        const std::string& name = windows[index].name;
        ASSERT_EQ(result.failure, "") << name << "\n" << result.output;
        const std::vector<Request> requests = requestsIn(result.output);
        const std::size_t expected = 1 + (kDialogs.contains(name) ? kDialogs.at(name).size() : 0);
        ASSERT_EQ(requests.size(), expected) << name << ": F1 asks for no page";
        for (const Request& request : requests) {
          if (request.demo && help.hasDemo(*request.demo)) {
            ++demonstrationPages;
          } else {
            EXPECT_TRUE(help.hasHelpNumber(request.context) && !request.demo)
                << name << ": no help page has " << (request.demo ? "demo: " : "help: ")
                << request.demo.value_or(request.context);
          }
        }
      });
  EXPECT_GT(demonstrationPages, 0);
}

}  // namespace
}  // namespace probe

// Every window that prints text keeps its printed lines inside the page and leaves none of them out.
// The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <cstdio>

#include "base/text_output.h"
#include "platform/format.h"
#include "platform/text.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"

namespace probe {
namespace {

constexpr std::string_view kPrintedMark = "printed text: ", kFaultMark = "print fault: ";

/// The characters of a text without its blanks and tabs, which the page may place differently.
std::string ink(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ' && c != '\t') kept += c;
  }
  return kept;
}

/// A line of one character drawn across, which the print shortens to the page.
bool isRule(std::string_view line) {
  return line.size() >= 3 && line.find_first_not_of(line.front()) == std::string_view::npos &&
         std::string_view("-_=*.").find(line.front()) != std::string_view::npos;
}

/// What is wrong with the print: a row that runs past the right edge, or a line whose text the rows do not hold.
std::vector<std::string> faultsOf(const base::PrintedText& text) {
  std::vector<std::string> faults;
  std::string printed, given;
  for (const base::PrintedRow& row : text.rows) {
    for (const base::PrintedField& field : row) {
      const int right = field.x + ui::textWidth(text.font, field.text);
      if (field.x < 0 || right > text.room)
        faults.push_back(fmt::format("„{}“ reaches {} of {}", field.text, right, text.room));
      if (row.size() > 1 || !isRule(field.text)) printed += ink(field.text);
    }
  }
  for (const std::string& line : text.lines) {
    if (!isRule(line)) given += ink(line);
  }
  if (printed != given) {
    const auto differ = std::ranges::mismatch(printed, given);
    faults.push_back(fmt::format("the rows do not hold every line: „{}“ is printed where „{}“ is given",
                                 std::string(differ.in1, std::min(differ.in1 + 40, printed.end())),
                                 std::string(differ.in2, std::min(differ.in2 + 40, given.end()))));
  }
  return faults;
}

/// The lines of each list that the print shows the first two of, but not all.
std::vector<std::string> missingListLines(const ui::Driver& driver, const base::PrintedText& text) {
  std::vector<std::string> faults;
  const auto printed = [&](const std::string& item) {
    return std::ranges::any_of(text.lines, [&](const std::string& line) { return ink(line) == ink(item); });
  };
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.kind != ui::ControlKind::List || control.items.size() < 2) continue;
    if (!printed(control.items[0]) || !printed(control.items[1])) continue;
    for (const std::string& item : control.items) {
      if (!ink(item).empty() && !printed(item)) faults.push_back(fmt::format("„{}“ of the list is not printed", item));
    }
  }
  return faults;
}

void visit(const Subject& subject) {
  auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
  subject.open(stage);
  if (!stage.driver.has("Drucken")) return;
  stage.driver.click("Drucken");
  const std::optional<base::PrintedText>& text = base::lastPrintedText();
  if (!text) return;
  fmt::print("{}{}\n", kPrintedMark, text->rows.size());
  std::vector<std::string> faults = faultsOf(*text);
  for (std::string& fault : missingListLines(stage.driver, *text)) faults.push_back(std::move(fault));
  for (const std::string& fault : faults) fmt::print("{}{}\n", kFaultMark, fault);
  std::fflush(stdout);
}

TEST(PrintedText, StaysInsideThePageAndLeavesNoLineOut) {
  std::vector<Subject> windows;
  for (Subject& subject : allSubjects()) {
    if (subject.kind == SubjectKind::Window) windows.push_back(std::move(subject));
  }
  int printing = 0;
  runJobs(
      windows.size(), 0, [&](std::size_t index) { visit(windows[index]); },
      [&](std::size_t index, const JobResult& result) {
        const std::string& name = windows[index].name;
        EXPECT_EQ(result.failure, "") << name << "\n" << result.output;
        for (const std::string& line : platform::splitLines(result.output)) {
          if (line.starts_with(kPrintedMark)) ++printing;
          if (line.starts_with(kFaultMark)) ADD_FAILURE() << name << ": " << line.substr(kFaultMark.size());
        }
      });
  EXPECT_GT(printing, 50);  // the windows whose print is text
}

}  // namespace
}  // namespace probe

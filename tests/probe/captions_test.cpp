// Every caption of the menu and the keyword list opens its window on what it names, and with the number it names.
// The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/caption_numbers.h"
#include "base/menu_choice.h"
#include "platform/format.h"
#include "platform/text.h"
#include "probe/inspection.h"
#include "probe/jobs.h"
#include "probe/subjects.h"
#include "probe/sweep.h"

namespace probe {
namespace {

/// Captions that name an item of their window in other words, with that item.
const std::map<std::string, std::string> kNamedInOtherWords = {
    {"Langtons Ameise", "Ameisen"},
    {"Ameisen auf dem Torus", "Ameisen"},
    {"Turmiten", "Turmite"},
    {"Ameise mit mehreren Farben", "Turmite"},
    {"Regel 30", "Zellularautomat"},
    {"Regel 90", "Zellularautomat"},
    {"DLA", "Aggregation"},
    {"Diffusionsbegrenzte Aggregation", "Aggregation"},
    {"Chirikov-Abbildung", "Standardabbildung"},
    {"Sierpinski-Dreieck durch Zufall", "Chaosspiel"},
    {"Barnsley-Farn", "Farn"},
    {"Mondfinsternis", "Mondfinsternisse"},
    {"Van-der-Waals-Gleichung", "Reales Gas"},
    {"Apfelmännchen", "Mandelbrotmenge"},
    {"Elektronenkonfiguration", "Elektronenbelegung"},
    {"Umkehrkurve", "Umkehrkurve zu f1"},
    {"Evolute einer Funktion", "Evolute"},
};

constexpr int kTriangleWorkbench = 25;
constexpr int kWorkbenchTopics = 66;

/// The items of a list, choice or radio group, and which of them are chosen. A radio button is a choice of one.
struct Choice {
  std::string name;
  std::vector<std::string> items;
  std::set<int> chosen;
};

std::vector<Choice> choicesOf(const ui::Driver& driver) {
  std::vector<Choice> choices;
  for (const ui::ControlInfo& control : driver.controls()) {
    const std::string name = fmt::format("{} \"{}\"", ui::kindName(control.kind), control.caption);
    switch (control.kind) {
      case ui::ControlKind::List:
      case ui::ControlKind::ComboBox:
      case ui::ControlKind::RadioGroup: choices.push_back({name, control.items, {control.index}}); break;
      case ui::ControlKind::CheckList: {
        // An item counts as chosen when it is ticked, as the topics of a check list are.
        std::set<int> chosen(control.checked.begin(), control.checked.end());
        chosen.insert(control.index);
        choices.push_back({name, control.items, chosen});
        break;
      }
      case ui::ControlKind::RadioButton:
        choices.push_back({name, {control.caption}, control.content == "1" ? std::set{0} : std::set<int>{}});
        break;
      default: break;
    }
  }
  return choices;
}

/// An item's text, or its first field when it has tab stops; a count in it may be written as a word ("vier" for "4").
bool itemIs(const std::string& item, std::string_view name) {
  return base::namesItem(name, item) || base::namesItem(name, platform::split(item, '\t').front());
}

/// What is wrong with the window that a caption has opened: the first control that offers the item that the caption
/// names, in reading order, has to show it.
std::string faultOf(const std::string& caption, const ui::Driver& driver) {
  const auto otherWords = kNamedInOtherWords.find(caption);
  for (const Choice& choice : choicesOf(driver)) {
    for (int i = 0; i < std::ssize(choice.items); ++i) {
      const bool named = itemIs(choice.items[i], caption) ||
                         (otherWords != kNamedInOtherWords.end() && itemIs(choice.items[i], otherWords->second));
      if (!named) continue;
      if (choice.chosen.contains(i)) return {};
      return fmt::format("{} has \"{}\" but does not show it", choice.name, choice.items[i]);
    }
  }
  if (otherWords != kNamedInOtherWords.end()) return fmt::format("the window has no item \"{}\"", otherWords->second);
  return {};
}

bool holdsNumber(ui::ControlKind kind) {
  using enum ui::ControlKind;
  return kind == Edit || kind == SpinEdit || kind == RealSpinEdit || kind == TrackBar || kind == ComboBox;
}

/// Where the caption names a number of the window's (its sides, rule, order, …), the control that sets it, by its own
/// caption or by the label before it, has to show that number: as its value, or a slider in the label of its value
/// before its caption.
std::string numberFault(const std::string& caption, const ui::Driver& driver) {
  const std::vector<ui::ControlInfo> controls = driver.controls();
  for (const base::NamedNumber& number : base::namedNumbers(caption)) {
    for (auto control = controls.begin(); control != controls.end(); ++control) {
      if (!base::setsCount(control->caption, number.kind)) continue;
      auto field = control;
      if (field->kind == ui::ControlKind::Label) {
        field = std::find_if(field + 1, controls.begin() + std::min(std::ssize(controls), field - controls.begin() + 4),
                             [](const ui::ControlInfo& next) { return holdsNumber(next.kind); });
      }
      if (field == controls.end() || !holdsNumber(field->kind)) continue;
      const bool valueLabel = control != controls.begin() && control->kind == ui::ControlKind::Label &&
                              field->kind == ui::ControlKind::TrackBar &&
                              platform::parseInt((control - 1)->caption) == number.value;
      if (platform::parseInt(field->content) == number.value || valueLabel) break;
      return fmt::format("{} \"{}\" shows {}, not {}", ui::kindName(field->kind), control->caption, field->content,
                         number.value);
    }
  }
  return {};
}

/// Whether the workbench shows this topic of its menu "Themen" in its heading, or what is wrong.
std::string workbenchShows(const ui::Driver& driver, const std::string& topic) {
  const std::vector<ui::MenuInfo> menu = driver.menuItems();
  if (std::ranges::none_of(menu, [&](const ui::MenuInfo& item) {
        return item.path.starts_with("Themen >") && base::sameName(item.caption, topic);
      })) {
    return "the menu \"Themen\" has no such topic";
  }
  const std::vector<ui::ControlInfo> controls = driver.controls();
  if (std::ranges::none_of(controls, [&](const ui::ControlInfo& control) {
        return control.kind == ui::ControlKind::Label && base::sameName(control.caption, topic);
      })) {
    return "no label shows it";
  }
  return {};
}

/// The captions of the windows of this program, and for the workbench's pages the topic that the first names.
struct Opening {
  shell::CaptionEntry entry;
  std::string topic;
};

std::vector<Opening> openings() {
  const std::vector<int> withWindow = shell::windowPrograms();
  std::vector<Opening> result;
  std::map<int, std::string> topics;
  for (const shell::CaptionEntry& entry : shell::captionTable()) {
    if (!std::ranges::binary_search(withWindow, entry.program)) continue;
    std::string topic;
    if (entry.program == kTriangleWorkbench && entry.page > 0)
      topic = topics.emplace(entry.page, entry.caption).first->second;
    result.push_back({entry, topic});
  }
  return result;
}

TEST(Captions, EachOpensItsWindowOnWhatItNames) {
  const std::vector<Opening> captions = openings();
  std::vector<std::string> failures;
  runJobs(
      captions.size(), 0,
      [&](std::size_t index) {
        const auto& [entry, topic] = captions[index];
        feedWatchdog(kWatchdogSeconds);
        auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
        topicSubject(entry).open(stage);
        inspect(stage.driver, Tolerate::Notices);
        std::string fault = faultOf(entry.caption, stage.driver);
        if (fault.empty()) fault = numberFault(entry.caption, stage.driver);
        if (fault.empty()) fault = numberWithAPoint(stage.driver);
        if (const std::string wrong = topic.empty() ? "" : workbenchShows(stage.driver, topic); !wrong.empty()) {
          fault = fmt::format("the workbench does not show \"{}\": {}", topic, wrong);
        }
        if (!fault.empty()) throw std::runtime_error(fault);
      },
      [&](std::size_t index, const JobResult& result) {
        if (!result.failure.empty()) failures.push_back(captions[index].entry.caption + ": " + result.failure);
      });
  std::ranges::sort(failures);
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

TEST(Captions, LeadToEveryTopicOfTheTriangleWorkbench) {
  std::set<int> pages;
  for (const Opening& opening : openings()) {
    if (opening.entry.program == kTriangleWorkbench) pages.insert(opening.entry.page);
  }
  std::set<int> expected;
  for (int page = 0; page <= kWorkbenchTopics; ++page) expected.insert(page);
  EXPECT_EQ(pages, expected);
}

}  // namespace
}  // namespace probe

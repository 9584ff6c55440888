#include "probe/window_faults.h"

#include "platform/text.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"
#include "probe/sweep.h"

namespace probe {

ui::Driver& openHurried(const shell::CaptionEntry& entry) {
  auto& stage = *new Stage;
  stage.driver.setPatience(kHurry);
  topicSubject(entry).open(stage);
  return stage.driver;
}

std::vector<int> controlsWhere(ui::Driver& driver, const std::function<bool(const ui::ControlInfo&)>& wanted) {
  std::vector<int> numbers;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (wanted(control)) numbers.push_back(control.number);
  }
  return numbers;
}

void answerMessages(ui::Driver& driver) {
  for (int boxes = 0; !driver.messages().empty() && boxes < 5; ++boxes) driver.key("Enter");
}

std::vector<std::string> faultsInEveryWindow(
    const std::function<std::vector<std::string>(const shell::CaptionEntry&)>& faultsOf) {
  const std::vector<shell::CaptionEntry> captions = windowPages();
  return failingJobs(
      captions.size(), [&](std::size_t index) { return captions[index].caption; },
      [&](std::size_t index) {
        const std::vector<std::string> faults = faultsOf(captions[index]);
        if (!faults.empty()) throw std::runtime_error(platform::join(faults, "; "));
      },
      kWatchdogSeconds);
}

}  // namespace probe

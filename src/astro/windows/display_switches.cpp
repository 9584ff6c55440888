#include "astro/windows/display_switches.h"

namespace astro {

DisplaySwitches::DisplaySwitches(ui::Menu& menu, ui::Container& buttonBar, ui::Handler onChange,
                                 const ui::Options& buttonOptions)
    : menu_(menu), buttonBar_(buttonBar), onChange_(std::move(onChange)), buttonOptions_(buttonOptions) {}

void DisplaySwitches::add(std::string_view caption, std::function<bool()> isOn, ui::Handler flip,
                          std::string_view button) {
  const ui::Handler onClick = [this, flip = std::move(flip)] {
    flip();
    refresh();
    onChange_();
  };
  Switch added{std::move(isOn), &menu_.add(caption, onClick)};
  if (!button.empty()) {
    added.button = std::make_unique<ui::SpeedButton>(buttonBar_, button, onClick, ui::hint(caption) | buttonOptions_);
  }
  switches_.push_back(std::move(added));
  refresh();
}

void DisplaySwitches::addFlag(std::string_view caption, bool& flag, std::string_view button) {
  add(
      caption, [&flag] { return flag; }, [&flag] { flag = !flag; }, button);
}

void DisplaySwitches::addCycle(std::string_view caption, int& mode, std::string_view button) {
  add(
      caption, [&mode] { return mode != 0; }, [&mode] { mode = (mode + 1) % 4; }, button);
}

void DisplaySwitches::refresh() {
  for (const Switch& each : switches_) {
    each.item->setChecked(each.isOn());
    if (each.button) each.button->setDown(each.isOn());
  }
}

}  // namespace astro

#pragma once

#include <memory>
#include <vector>

#include "platform/ui/controls.h"

namespace astro {

/// The entries of a menu that turn the layers of a map on and off. Those given a button text also get a button.
class DisplaySwitches {
 public:
  DisplaySwitches(ui::Menu& menu, ui::Container& buttonBar, ui::Handler onChange,
                  const ui::Options& buttonOptions = {});

  void add(std::string_view caption, std::function<bool()> isOn, ui::Handler flip, std::string_view button = {});
  void addFlag(std::string_view caption, bool& flag, std::string_view button = {});
  /// Steps through 0 (off), 1, 2 and 3.
  void addCycle(std::string_view caption, int& mode, std::string_view button = {});

  /// Brings ticks and buttons up to date after the state has been changed elsewhere.
  void refresh();

 private:
  struct Switch {
    std::function<bool()> isOn;
    ui::MenuItem* item;
    std::unique_ptr<ui::SpeedButton> button;
  };

  ui::Menu& menu_;
  ui::Container& buttonBar_;
  ui::Handler onChange_;
  ui::Options buttonOptions_;
  std::vector<Switch> switches_;
};

}  // namespace astro

#pragma once

#include <array>
#include <string>

#include "platform/ui/field_rule.h"

namespace demos {

/// A track bar with its caption and its value label.
struct Slider {
  std::string caption;
  std::string text;  ///< The value label; renewed whenever the position changes.
  bool visible = false;
  // Change these three through `Scene::setSlider` and `Scene::setRange`.
  int position = 0;
  int min = 0;
  int max = 0;
  int frequency = 1;  ///< Distance of the tick marks.
};

/// A check box or a radio button.
struct Option {
  std::string caption;
  bool checked = false;
  bool enabled = true;
  bool visible = false;
};

/// An input field with its label.
struct Field {
  std::string caption;
  std::string text;
  bool visible = false;
  ui::FieldRule rule{};  ///< What it takes, as `Program::fields` declares it.
  /// The program put this value in place of what was typed, and the field says so.
  bool valueUsed = false;
};

inline constexpr std::array kSliderNumbers{1, 2, 3, 4, 6, 7, 8};
inline constexpr int kCheckCount = 6;
inline constexpr int kRadioCount = 7;
inline constexpr int kFieldCount = 4;
inline constexpr char kButtonCaption[] = "Darstellung";

/// What the control panel shows. The catalogue fills it in and the window mirrors it. Controls are numbered from 1,
/// so the first entry of each array is unused, and so is slider 5.
struct ControlPanel {
  std::array<Slider, kSliderNumbers.back() + 1> sliders;
  std::array<Option, kCheckCount + 1> checks;
  std::array<Option, kRadioCount + 1> radios;
  std::array<Field, kFieldCount + 1> fields;
  std::string buttonCaption = kButtonCaption;
  bool hasButton = false;
  bool hasSimulation = false;
  bool hasResults = false;
  int resultsHeight = 150;
  bool hasTableSwitch = false;
  bool tableShown = false;
  bool hasGridSwitch = true;
  bool hasMillimetreSwitch = true;
  bool hasAxesSwitch = false;
};

/// The user's choice of backdrop. It lasts from one program to the next unless the catalogue decides.
struct Switches {
  bool gitteran = false;
  bool millimetergitteran = false;
  bool achsenschalter = false;
};

}  // namespace demos

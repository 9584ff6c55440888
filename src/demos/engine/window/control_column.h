#pragma once

#include <deque>
#include <functional>

#include "demos/engine/demonstration.h"
#include "platform/ui/buttons.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_box.h"
#include "platform/ui/panels.h"

namespace demos {

/// The control panel at the right of the picture. It shows a demonstration's controls and passes on what the user
/// does with them.
class ControlColumn : public ui::SidePanel {
 public:
  static constexpr int kWidth = 224;

  explicit ControlColumn(ui::Container& parent);

  /// From now on it serves this demonstration.
  void attach(Demonstration& demonstration);
  /// Brings all controls up to date, without events.
  void update();

  /// Milliseconds between two steps of the simulation.
  int delay() const { return Rx1.value(); }
  int stepSize() const { return rx2.value(); }
  void changeStepSize(int by) { rx2.setValue(rx2.value() + by); }

  ui::Handler onChange;  ///< The user has changed the demonstration.
  ui::Handler onSimulation;
  ui::Handler onSpeed;

 private:
  /// A track bar with a spin button for single steps.
  struct SliderRow {
    SliderRow(ControlColumn& column, int number);
    void update(const Slider& slider);

    int number;
    ui::Column area;
    ui::Panel labels{area, ui::padding(0)};
    ui::Label value{labels, "", ui::dockRight() | ui::textColor(ui::theme::kAccent) | ui::bold() | ui::alignRight()};
    ui::Label caption{labels, "", ui::dockClient()};
    ui::Panel controls{area, ui::padding(0)};
    ui::SpinButton spin;
    ui::TrackBar bar;
  };

  /// Applies what the user has done, unless it is `update` that sets the controls.
  void pass(const std::function<void(Demonstration&)>& action);
  void typed(int field);
  void updateFields(const ControlPanel& panel);
  void updateOptions(const ControlPanel& panel);

  Demonstration* demonstration_ = nullptr;
  bool einrichtunglaeuft_ = false;

  /// Scrolls when the window is too low for all controls.
  ui::ScrollBox content_{*this, ui::dockClient() | ui::padding(8) | ui::spacing(8)};
  ui::Column sliderArea_{content_, ui::spacing(4)};
  ui::Column P25{content_, ui::spacing(4)};  // input fields
  ui::CheckBox CB7{content_, "Tabelle anzeigen"};
  ui::Button D1{content_, kButtonCaption};
  ui::Column P28{content_, ui::spacing(4)};  // simulation
  ui::Button D2{P28, "Simulation", [this] { onSimulation(); }};
  ui::SpinEdit Rx1{P28, "Verzögerung", {1, 50, 20}, [this] { onSpeed(); }};
  ui::SpinEdit rx2{P28, "Schrittweite", {0, 20, 1}, [this] { onSpeed(); }};
  ui::Column P13{content_, ui::spacing(2)};  // radio buttons
  ui::Column P19{content_, ui::spacing(2)};  // check boxes
  ui::Separator separator_{content_};
  ui::Heading P26{content_, "Ergebnisse"};
  ui::ListBox LB2{content_, ui::name("Ergebnisse") | ui::grow(0) | ui::fontSize(8)};
  ui::Heading P16{content_, "Beschreibung"};
  ui::Memo M2{content_, ui::name("Beschreibung") | ui::readOnly() | ui::borderless() | ui::fontSize(8) |
                            ui::background(ui::theme::kPanel)};

  std::deque<SliderRow> sliders_;
  std::deque<ui::Edit> fields_;
  std::deque<ui::RadioButton> radios_;
  std::deque<ui::CheckBox> checks_;
};

}  // namespace demos

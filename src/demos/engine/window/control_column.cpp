#include "demos/engine/window/control_column.h"

#include <algorithm>

#include "base/field_reading.h"

namespace demos {
namespace {

/// Every frame updates every control, so only real changes may reach the layout.
void mirror(ui::Control& control, bool visible, std::string_view caption) {
  if (control.visible() != visible) control.setVisible(visible);
  if (control.caption() != caption) control.setCaption(caption);
}

void mirror(ui::Control& control, bool visible) { mirror(control, visible, control.caption()); }

template <typename Box>
void mirrorOption(Box& box, const Option& option) {
  mirror(box, option.visible, option.caption);
  if (box.enabled() != option.enabled) box.setEnabled(option.enabled);
  if (box.checked() != option.checked) box.setChecked(option.checked);
}

bool anyVisible(const auto& controls) {
  return std::ranges::any_of(controls, [](const auto& control) { return control.visible; });
}

}  // namespace

ControlColumn::SliderRow::SliderRow(ControlColumn& column, int number)
    : number(number),
      area(column.sliderArea_, ui::spacing(0)),
      spin(
          controls, [this](int by) { bar.setValue(bar.value() + by); }, ui::dockRight()),
      bar(controls, "", {}, {}, ui::dockClient()) {
  constexpr int kPageStep = 5;
  bar.setPageStep(kPageStep);
  bar.onChange = [this, &column] {
    column.pass([this](Demonstration& shown) { shown.setSlider(this->number, bar.value()); });
  };
}

void ControlColumn::SliderRow::update(const Slider& slider) {
  mirror(area, slider.visible);
  mirror(caption, true, slider.caption);
  mirror(value, true, slider.text);
  if (bar.hint() != slider.caption) bar.setHint(slider.caption);
  if (bar.min() != slider.min || bar.max() != slider.max) bar.setRange(slider.min, slider.max);
  bar.setValue(slider.position);
}

ControlColumn::ControlColumn(ui::Container& parent) : SidePanel(parent, ui::dockRight(kWidth) | ui::padding(0)) {
  for (const int number : kSliderNumbers) sliders_.emplace_back(*this, number);
  for (int number = 1; number <= kFieldCount; ++number) {
    fields_.emplace_back(
        P25, "", "", [this, number] { typed(number); }, number == 1 ? ui::upperCase() : ui::Options());
  }
  for (int number = 1; number <= kRadioCount; ++number) {
    radios_.emplace_back(P13, "", false,
                         [this, number] { pass([number](Demonstration& shown) { shown.selectRadio(number); }); });
  }
  for (int number = 1; number <= kCheckCount; ++number) {
    checks_.emplace_back(P19, "", false, [this, number] {
      pass([&](Demonstration& shown) { shown.setCheck(number, checks_[number - 1].checked()); });
    });
  }
  CB7.onChange = [this] { pass([this](Demonstration& shown) { shown.showTable(CB7.checked()); }); };
  D1.onClick = [this] { pass(&Demonstration::pressButton); };
}

void ControlColumn::attach(Demonstration& demonstration) {
  demonstration_ = &demonstration;
  M2.setLines(demonstration.block().description);
  LB2.setHeight(demonstration.controls().resultsHeight);
  update();
}

void ControlColumn::pass(const std::function<void(Demonstration&)>& action) {
  if (einrichtunglaeuft_ || !demonstration_) return;
  action(*demonstration_);
  onChange();
}

void ControlColumn::typed(int field) {
  if (einrichtunglaeuft_ || !demonstration_) return;
  base::detail::unmarkRetyped(fields_[field - 1], fields_[field - 1].text());
  demonstration_->setField(field, fields_[field - 1].text());
  if (demonstration_->program().liveFields) onChange();
}

void ControlColumn::update() {
  const ControlPanel& panel = demonstration_->controls();
  einrichtunglaeuft_ = true;
  mirror(sliderArea_, anyVisible(panel.sliders));
  for (SliderRow& row : sliders_) row.update(panel.sliders[row.number]);
  updateFields(panel);
  updateOptions(panel);
  mirror(D1, panel.hasButton, demonstration_->experimentRuns() ? "Abbruch" : panel.buttonCaption);
  mirror(P28, panel.hasSimulation);
  mirror(D2, true, demonstration_->scene().simulationlaeuft ? "Stopp" : "Simulation");
  mirror(P26, panel.hasResults);
  mirror(LB2, panel.hasResults);
  if (LB2.items() != demonstration_->results()) LB2.setItems(demonstration_->results());
  einrichtunglaeuft_ = false;
}

void ControlColumn::updateFields(const ControlPanel& panel) {
  mirror(P25, anyVisible(panel.fields));
  for (int number = 1; number <= kFieldCount; ++number) {
    const Field& field = panel.fields[number];
    ui::Edit& edit = fields_[number - 1];
    mirror(edit, field.visible, field.caption);
    if (edit.fieldRule() != field.rule) edit.setFieldRule(field.rule);
    if (edit.text() == field.text) continue;
    field.valueUsed ? base::showValueUsed(edit, field.text) : edit.setText(field.text);
  }
}

void ControlColumn::updateOptions(const ControlPanel& panel) {
  mirror(P13, anyVisible(panel.radios));
  for (int number = 1; number <= kRadioCount; ++number) mirrorOption(radios_[number - 1], panel.radios[number]);
  mirror(P19, anyVisible(panel.checks));
  for (int number = 1; number <= kCheckCount; ++number) mirrorOption(checks_[number - 1], panel.checks[number]);
  mirror(CB7, panel.hasTableSwitch);
  CB7.setChecked(panel.tableShown);
}

}  // namespace demos

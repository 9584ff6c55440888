#include "plot/window/sections.h"

#include <algorithm>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "plot/axes.h"
#include "plot/navigation.h"
#include "plot/options.h"
#include "terms/term.h"

namespace plot {
namespace {

using terms::termspeicher;

constexpr double kShiftShare = 0.2;
constexpr double kZoomShare = 0.1;
constexpr double kSmallestUnit = 0.1;
/// A parameter stays where the terms and the label of P still show it with its digits.
constexpr double kLargestParameter = 1e6;

std::string fieldText(double value) { return base::zahlzutext(value, 1, 3); }

/// A unit below the smallest is raised to it, and the field shows it.
double unitFrom(ui::Edit& field) {
  const double unit = base::readNumber(field);
  if (unit >= kSmallestUnit) return unit;
  base::showValueUsed(field, fieldText(kSmallestUnit));
  return kSmallestUnit;
}

/// A bound that the window had to mend is shown as the value drawn, and the field says so.
void showMended(ui::Edit& field, double typed, double drawn) {
  if (drawn != typed) base::showValueUsed(field, base::distinctNumberText(drawn));
}

}  // namespace

FlagBox::FlagBox(ui::Container& parent, std::string_view caption, bool& flag, ui::Handler changed)
    : CheckBox(parent, caption, flag, [this, &flag, changed = std::move(changed)] {
        flag = checked();
        changed();
      }) {}

TextField::TextField(ui::Container& parent, std::string_view caption, std::string& text, ui::Handler changed,
                     const ui::Options& look)
    : Edit(parent, caption, text, look) {
  onChange = [this, &text, changed = std::move(changed)] {
    text = this->text();
    changed();
  };
}

StepField::StepField(ui::Container& parent, std::string_view caption, ui::Handler changed)
    : RealSpinEdit(parent, caption, {kSmallest, kLargest, grafikgeschwindigkeit, kSmallest, 3}) {
  onChange = [this, changed = std::move(changed)] {
    grafikgeschwindigkeit = value();
    changed();
  };
}

void StepField::update() {
  if (value() != grafikgeschwindigkeit) setValue(grafikgeschwindigkeit);
}

Section::Section(ui::Container& parent, PlotView& view)
    : Column(parent), view_(view), repaint_([&view] { view.invalidate(); }) {}

IntervalSection::IntervalSection(ui::Container& parent, PlotView& view)
    : Section(parent, view),
      E12(names_, "x-Achse", options.xName, repaint_, ui::width(36)),
      E5(names_, "y-Achse", options.yName, repaint_, ui::width(36)),
      CB2(bounds_, "automat. Einheiten", options.automatischeeinheiten, [this] { applyUnits(); }) {
  E10.setText(fieldText(options.einheitx));
  E11.setText(fieldText(options.einheity));
  for (ui::Edit* field : {&E6, &E7, &E8, &E9, &E10, &E11}) field->onEnter = D1.onClick;
}

void IntervalSection::update() {
  bounds_.setVisible(base::xyintervall);
  if (shown_ == zeichenbereich.interval()) return;
  shown_ = zeichenbereich.interval();
  E6.setText(fieldText(shown_->xmin));
  E7.setText(fieldText(shown_->xmax));
  E8.setText(fieldText(shown_->ymin));
  E9.setText(fieldText(shown_->ymax));
}

void IntervalSection::zoomIn() {
  if (!view_.widen(-kZoomShare, -kZoomShare)) base::fehlermeldung(kIntervalTooSmall);
}

void IntervalSection::zoomOut() { view_.widen(kZoomShare, kZoomShare); }

void IntervalSection::shift(double xShare, double yShare) {
  view_.show(shifted(zeichenbereich, xShare * kShiftShare, yShare * kShiftShare));
}

void IntervalSection::applyBounds() {
  const Interval typed{base::readNumber(E6), base::readNumber(E7), base::readNumber(E8), base::readNumber(E9)};
  const bool unitsTyped = !options.automatischeeinheiten;
  const double unitX = unitsTyped ? unitFrom(E10) : options.einheitx;
  const double unitY = unitsTyped ? unitFrom(E11) : options.einheity;
  // The bounds beyond ±200 and a span too narrow are mended, and the fields show the interval drawn; a bound taken as
  // typed stays as typed.
  const Interval drawn = fromTypedBounds(typed);
  showMended(E6, typed.xmin, drawn.xmin);
  showMended(E7, typed.xmax, drawn.xmax);
  showMended(E8, typed.ymin, drawn.ymin);
  showMended(E9, typed.ymax, drawn.ymax);
  view_.show(drawn);
  shown_ = drawn;
  options.einheitx = unitX;
  options.einheity = unitY;
  repaint_();
}

void IntervalSection::applyUnits() {
  if (!options.automatischeeinheiten) {
    const double unitX = unitFrom(E10);
    options.einheity = unitFrom(E11);
    options.einheitx = unitX;
  }
  repaint_();
}

LookSection::LookSection(ui::Container& parent, PlotView& view, const ui::Handler& sectionsChanged)
    : Section(parent, view),
      TB4(*this, "Breite", {1, 5, options.lineWidth}),
      CB3(*this, "weitere Optionen", options.moreOptions, [this] { showMoreOptions(); }) {
  TB4.onChange = [this] {
    options.lineWidth = TB4.value();
    repaint_();
  };
  addSwitches(sectionsChanged);
  addColorButtons();
  addMoreOptions();
  tb5->onChange = [this, sectionsChanged] {
    options.sizePercent = tb5->value();
    sectionsChanged();
  };
  showMoreOptions();
}

void LookSection::addSwitches(const ui::Handler& sectionsChanged) {
  const auto addPair = [this](const char* first, bool& firstFlag, const char* second, bool& secondFlag) {
    constexpr int kFirstColumn = 88;
    ui::Row& row = rows_.emplace_back(switches_);
    flags_.emplace_back(row, first, firstFlag, repaint_).setWidth(kFirstColumn);
    flags_.emplace_back(row, second, secondFlag, repaint_);
  };
  addPair("Achsen", options.axes, "... breiter", base::achsenbreit);
  addPair("Raster", options.grid, "mm", options.millimeterGrid);
  addPair("Terme", options.showTerms, "Nummern", options.numbered);
  addPair("Winkel", options.degrees, "Bogenmaß", options.radians);
  flags_.emplace_back(switches_, "Koordinatenrahmen", options.frame, repaint_);
  flags_.emplace_back(switches_, "farbige Funktionen", options.colored, repaint_);
  flags_.emplace_back(switches_, "Darstellungsbereich", base::xyintervall, sectionsChanged);
  flags_.emplace_back(switches_, "Definitionsbereich", options.restricted, sectionsChanged);
  flags_.emplace_back(switches_, "Parametersteuerung", options.parameterControls, sectionsChanged);
  flags_.emplace_back(switches_, "Animationssteuerung", options.animationControls, sectionsChanged);
  flags_.emplace_back(switches_, "Verlauf der Funktion", options.trace, [sectionsChanged] {
    options.verlaufx = 0;
    sectionsChanged();
  });
}

void LookSection::addColorButtons() {
  for (const int entry : kUserColorEntries) {
    ui::ColorButton& button =
        colors_.emplace_back(colorRow_, "", farbtabelle[entry], nullptr, ui::hint("Farbe festlegen") | ui::width(36));
    button.onChange = [this, &button, entry] {
      farbtabelle[entry] = button.color();
      repaint_();
    };
  }
}

void LookSection::addMoreOptions() {
  flags_.emplace_back(more_, "farbige Quadranten", options.coloredQuadrants, repaint_);
  flags_.emplace_back(more_, "dichte Darstellung", options.dense, repaint_);
  flags_.emplace_back(more_, "Punktmodus", options.pointMode, repaint_);
  CB5.emplace(more_, "logarithm. x-Achse", logarithmicX(), [this] { applyAxisMode(); });
  CB6.emplace(more_, "logarithm. y-Achse", logarithmicY(), [this] { applyAxisMode(); });
  tb5.emplace(more_, "Größe", ui::Range{20, 100, options.sizePercent, 5}, nullptr, ui::readOnly());
  tb5->setSuffix(" %");
  if (base::achsenmodus != 0) CB3.setChecked(true);
}

void LookSection::showMoreOptions() {
  more_.setVisible(options.moreOptions);
  if (options.moreOptions) return;
  tb5->setValue(100);
  CB5->setChecked(false);
  CB6->setChecked(false);
}

void LookSection::applyAxisMode() {
  base::achsenmodus = (CB5->checked() ? 1 : 0) + (CB6->checked() ? 2 : 0);
  repaint_();
}

DomainSection::DomainSection(ui::Container& parent, PlotView& view)
    : Section(parent, view),
      E3(bounds_, "", options.lowerBound,
         ui::name("definiert von") | ui::upperCase() | ui::width(68) | ui::takesNumber() |
             ui::messageName("Definitionsbereich von")),
      E4(bounds_, "", options.upperBound,
         ui::name("definiert bis") | ui::upperCase() | ui::width(68) | ui::takesNumber() |
             ui::messageName("Definitionsbereich bis")) {
  E3.onEnter = E4.onEnter = B4.onClick;
}

void DomainSection::apply() {
  base::readNumber(E3);
  base::readNumber(E4);
  options.lowerBound = E3.text();
  options.upperBound = E4.text();
  repaint_();
}

TraceSection::TraceSection(ui::Container& parent, PlotView& view) : Section(parent, view) {
  rx1.onStep = [this](int direction) {
    options.verlaufx += direction * grafikgeschwindigkeit;
    repaint_();
  };
}

void TraceSection::update() {
  const terms::TermValue y = terms::Term(termspeicher.terme[1]).evaluate(options.verlaufx);
  L6.setCaption("x = " + base::zahlzutext(options.verlaufx, 1, 4));
  L9.setCaption("y = " + (y.usable() ? base::zahlzutext(y.value, 1, 4) : "–"));
  r6.update();
}

ParameterSection::ParameterRow::ParameterRow(ui::Container& parent, const std::string& name, double& value,
                                             const ui::Handler& changed, std::function<void(const std::string&)> report)
    : Row(parent),
      value_(value),
      report_(std::move(report)),
      field_(*this, name + " =", fieldText(value),
             ui::grow() | ui::takesNumber(-kLargestParameter, kLargestParameter) | ui::messageName(name)),
      arrows_(*this, {}, ui::hint("Parameter " + name + " ändern")) {
  field_.onChange = [this, changed] { typed(changed); };
  arrows_.onStep = [this, changed](int direction) {
    value_ += direction * grafikgeschwindigkeit;
    changed();
  };
}

void ParameterSection::ParameterRow::typed(const ui::Handler& changed) {
  if (updating_) return;
  const base::FieldReading reading = base::readFieldText(field_.text(), field_.fieldRule(), base::fieldName(field_));
  report_(reading.refusal);
  if (!reading.taken()) {
    refusedAt_ = value_;
    return;
  }
  value_ = reading.value;
  changed();
}

void ParameterSection::ParameterRow::update() {
  const base::FieldReading shown = base::readFieldText(field_.text(), field_.fieldRule(), {});
  if (shown.taken() && shown.value == value_) return;
  // A refused text stays, with its refusal, until the value is changed otherwise, as by the arrows or an animation.
  if (!shown.taken() && refusedAt_ == value_) return;
  refusedAt_.reset();
  report_({});
  // The field shows three decimals, which must not become the value.
  updating_ = true;
  field_.setText(fieldText(value_));
  updating_ = false;
}

ParameterSection::ParameterSection(ui::Container& parent, PlotView& view)
    : Section(parent, view),
      p_(*this, "p", termspeicher.P, repaint_, [this](const std::string& refusal) { report(refusal); }),
      q_(*this, "q", termspeicher.Q, repaint_, [this](const std::string& refusal) { report(refusal); }) {}

void ParameterSection::report(const std::string& refusal) {
  if (refusal_.text() != refusal) refusal_.setText(refusal);
  if (refusal_.visible() != !refusal.empty()) refusal_.setVisible(!refusal.empty());
}

void ParameterSection::update() {
  p_.update();
  q_.update();
  r1.update();
}

AnimationSection::AnimationSection(ui::Container& parent, PlotView& view, ui::Handler startOrStop)
    : Section(parent, view), b1(buttons_, "Animation", std::move(startOrStop), ui::grow()) {
  S2.onClick = [this] {
    options.richtung = -options.richtung;
    repaint_();
  };
}

void AnimationSection::update() {
  b1.setCaption(animationRunning ? "Stopp" : "Animation");
  L2.setCaption("p = " + base::zahlzutext(termspeicher.P, 1, 3));
  r2.update();
}

}  // namespace plot

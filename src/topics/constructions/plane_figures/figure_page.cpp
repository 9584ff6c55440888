#include "topics/constructions/plane_figures/figure_page.h"

#include <cmath>
#include <cstdlib>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/panels.h"

namespace topics::constructions {
namespace {

/// How near the mouse must come to the origin to drag it.
constexpr int kOriginReach = 8;
constexpr ui::Color kDerivedText{70, 90, 150};
/// Sizes beyond this count as not given: the picture could not show them, nor their squares stay finite.
constexpr double kLargestSize = 1e6;

}  // namespace

void GivenFields::add(ui::Edit& field) {
  if (field.fieldRule().takes == ui::Takes::Unknown) field.apply(ui::takesNumberAbove(0, kLargestSize));
  field.apply(ui::filledWhenEmpty());
  const int i = static_cast<int>(fields_.size());
  fields_.push_back({&field});
  field.onChange = [this, i] {
    if (writing_) return;
    fields_[i].derived = false;
    fields_[i].edit->setTextColor(ui::theme::kText);
  };
}

std::optional<std::string> GivenFields::refusal() const {
  for (const Field& field : fields_) {
    if (field.derived) continue;
    const base::FieldReading reading =
        base::readFieldText(field.edit->text(), field.edit->fieldRule(), base::fieldName(*field.edit));
    if (!reading.taken()) return reading.refusal;
  }
  return std::nullopt;
}

double GivenFields::given(int i) const {
  const Field& field = fields_.at(i);
  if (field.derived) return 0;
  const base::FieldReading reading = base::readFieldText(field.edit->text(), field.edit->fieldRule(), {});
  return reading.taken() ? reading.value : 0;
}

double GivenFields::shown(int i) const {
  const ui::Edit& field = *fields_.at(i).edit;
  const base::FieldReading reading = base::readFieldText(field.text(), field.fieldRule(), {});
  return reading.taken() ? reading.value : 0;
}

void GivenFields::write(int i, std::string_view text) {
  Field& field = fields_.at(i);
  // A value typed there that the figure was not solved from gives way to the one the figure has, and the field says
  // so; an empty field only receives its value.
  const bool typed = !field.derived && !platform::trim(field.edit->text()).empty() && field.edit->text() != text;
  writing_ = true;
  if (typed) {
    base::showValueUsed(*field.edit, text);
  } else {
    field.edit->setText(text);
  }
  writing_ = false;
  field.derived = true;
  field.edit->setTextColor(kDerivedText);
}

void GivenFields::reset() {
  for (Field& field : fields_) {
    field.derived = false;
    field.edit->setTextColor(ui::theme::kText);
  }
}

void GivenFields::clear() {
  for (Field& field : fields_) field.edit->clear();
}

FigurePage::FigurePage(base::PageWindow& window, int panelWidth)
    : Page(window),
      side_(*this, ui::dockRight(panelWidth)),
      P10(side_, ui::dockClient()),
      PB1(
          *this, [this] { paint(); }, ui::dockClient() | ui::name("Abbildung")) {
  onRepaint = [this] { redraw(); };
  onEnter = [this] { calculate(); };
  window.setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { draw(canvas); }));
  PB1.onMouseDown = [this](const ui::MouseEvent& event) { mouseDown(event); };
  PB1.onMouseMove = [this](const ui::MouseEvent& event) { mouseMove(event); };
  PB1.onMouseUp = [this](const ui::MouseEvent& event) { mouseUp(event); };
}

Sheet FigurePage::sheet() const {
  return {.massstab = figures().vergroesserung() * kUnitPixels,
          .origin = ui::Point{PB1.width() / 2, PB1.height() / 2} + originShift_.value_or(startShift(PB1.size())),
          .width = PB1.width(),
          .height = PB1.height()};
}

void FigurePage::draw(ui::Canvas& canvas) {
  const auto saved = canvas.save();
  const Sheet current = sheet();
  drawSheet(canvas, current, sheetOptions);
  message_.reset();
  drawFigure(canvas, current);
}

void FigurePage::calculate() {
  reportPending_ = true;
  PB1.invalidate();
}

ui::Options coordinate(std::string_view name) {
  return ui::takesNumber(-kLargestSize, kLargestSize) | ui::messageName(name);
}

std::optional<std::string> firstRefusal(std::initializer_list<const ui::Edit*> fields) {
  for (const ui::Edit* field : fields) {
    const base::FieldReading reading = base::readFieldText(field->text(), field->fieldRule(), base::fieldName(*field));
    if (!reading.taken()) return reading.refusal;
  }
  return std::nullopt;
}

double takenNumber(const ui::Edit& field) {
  const base::FieldReading reading = base::readFieldText(field.text(), field.fieldRule(), {});
  return reading.taken() ? reading.value : 0;
}

bool FigurePage::refusesInput(const std::optional<std::string>& refusal, ui::Canvas& canvas, const Sheet& sheet) {
  if (!refusal) return false;
  ergebniszeile(canvas, 0, *refusal, ui::kRed);
  ursprungskreis(canvas, sheet);
  report(*refusal);
  return true;
}

void FigurePage::centreOrigin() {
  originShift_.reset();
  redraw();
}

void FigurePage::paint() {
  draw(PB1.canvas());
  if (reportPending_ && message_) {
    reportPending_ = false;
    ui::showMessage(*message_);
  }
  reportPending_ = false;
}

void FigurePage::mouseDown(const ui::MouseEvent& event) {
  const Sheet current = sheet();
  if (figureMouseDown(event, current)) return;
  if (event.button == ui::MouseButton::Left && originDraggable() &&
      std::abs(event.x - current.origin.x) < kOriginReach && std::abs(event.y - current.origin.y) < kOriginReach) {
    ursprungziehen_ = true;
  }
}

void FigurePage::mouseMove(const ui::MouseEvent& event) {
  const Sheet current = sheet();
  if (figureMouseMove(event, current)) return;
  if (ursprungziehen_) {
    originShift_ = event.position() - ui::Point{PB1.width() / 2, PB1.height() / 2};
    redraw();
    return;
  }
  const bool overOrigin =
      std::abs(event.x - current.origin.x) < kOriginReach && std::abs(event.y - current.origin.y) < kOriginReach;
  PB1.setCursor(overOrigin ? ui::Cursor::Hand : ui::Cursor::Default);
}

void FigurePage::mouseUp(const ui::MouseEvent& event) {
  const Sheet current = sheet();
  ursprungziehen_ = false;
  figureMouseUp(event, current);
}

}  // namespace topics::constructions

#include "topics/algebra/workbench/task_panels.h"

#include <cmath>
#include <string>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "topics/algebra/workbench/written_arithmetic.h"

namespace topics::algebra {
namespace {

std::string variable(int j) { return "x" + std::to_string(j + 1); }

/// A coefficient of the system as typed, with comma or point; nothing when it is no number.
std::optional<double> coefficientOf(const ui::Edit& edit) {
  const std::string text(platform::trim(edit.text()));
  constexpr double kLargest = 1e15;
  if (text.empty()) return 0.0;
  const std::optional<double> value = base::feldzahlgeprueft(text);
  if (value && std::abs(*value) > kLargest) return std::nullopt;
  return value;
}

}  // namespace

WrittenArithmeticTask::WrittenArithmeticTask(ui::Container& parent) : TaskPanel(parent, ui::dockClient()) {}

void WrittenArithmeticTask::PB8P() {
  ui::Canvas& canvas = PB8.canvas();
  canvas.clear();
  if (RG1.index() == 0) {
    drawMultiplication(canvas, E57.text(), E58.text());
  } else {
    drawDivision(canvas, E57.text(), E58.text());
  }
}

void WrittenArithmeticTask::RG1Click() {
  const bool multiplication = RG1.index() == 0;
  L41.setCaption(multiplication ? "Schriftliche Multiplikation zweier Zahlen"
                                : "Schriftliche Division zweier natürlicher Zahlen");
  E57.setText(multiplication ? "145,8" : "1458");
  E58.setText(multiplication ? "14,03" : "143");
  PB8.invalidate();
}

namespace {

/// A coefficient or right-hand side of the system; an empty one is 0.
ui::Options coefficient(const std::string& name) {
  return ui::width(90) | ui::name(name) | ui::takesNumber(-1e15, 1e15) | ui::mayBeEmpty() | ui::messageName(name);
}

}  // namespace

RowOperationsTask::EquationRow::EquationRow(ui::Container& parent, int i, const ui::Handler& changed)
    : row(parent),
      terms{Term{ui::Edit{row, "", "", changed, coefficient(fmt::format("a{}1", i + 1))}, ui::Label{row, "x1 +"}},
            Term{ui::Edit{row, "", "", changed, coefficient(fmt::format("a{}2", i + 1))}, ui::Label{row, "x2 +"}},
            Term{ui::Edit{row, "", "", changed, coefficient(fmt::format("a{}3", i + 1))}, ui::Label{row, "x3 +"}},
            Term{ui::Edit{row, "", "", changed, coefficient(fmt::format("a{}4", i + 1))}, ui::Label{row, "x4 ="}}},
      c(row, "", "", changed, coefficient(fmt::format("c{}", i + 1))) {}

RowOperationsTask::RowOperationsTask(ui::Container& parent)
    : TaskPanel(parent, ui::dockClient()),
      rows_{EquationRow{top_, 0, [this] { a11Enter(); }}, EquationRow{top_, 1, [this] { a11Enter(); }},
            EquationRow{top_, 2, [this] { a11Enter(); }}, EquationRow{top_, 3, [this] { a11Enter(); }}},
      K60x{ui::Label{solution_, "x1 = ", ui::bold() | ui::width(160) | ui::name("x1")},
           ui::Label{solution_, "x2 = ", ui::bold() | ui::width(160) | ui::name("x2")},
           ui::Label{solution_, "x3 = ", ui::bold() | ui::width(160) | ui::name("x3")},
           ui::Label{solution_, "x4 = ", ui::bold() | ui::width(160) | ui::name("x4")}} {
  D0xC();
  undo_ = system_;
}

void RowOperationsTask::a11Enter() {
  if (showing_) return;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) system_.a[i][j] = coefficientOf(rows_[i].terms[j].a).value_or(0);
    system_.c[i] = coefficientOf(rows_[i].c).value_or(0);
  }
}

int RowOperationsTask::number(const ui::Edit& edit, std::string_view name) const {
  const ui::FieldRule rule{.takes = ui::Takes::WholeNumber, .min = -1e6, .max = 1e6};
  const base::FieldReading reading = base::readFieldText(edit.text(), rule, name);
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return static_cast<int>(reading.whole);
}

void RowOperationsTask::transform(const std::function<FourSystem(const FourSystem&)>& change) {
  for (const EquationRow& row : rows_) {
    // Each field is named by its own rule before the system changes.
    for (const ui::Edit* edit : {&row.terms[0].a, &row.terms[1].a, &row.terms[2].a, &row.terms[3].a, &row.c}) {
      base::readOptionalNumber(*edit);
    }
  }
  a11Enter();
  const FourSystem changed = change(system_);
  undo_ = system_;
  system_ = changed;
  show();
}

void RowOperationsTask::D0xC() {
  system_ = randomSystem();
  show();
}

void RowOperationsTask::D1xC() {
  system_ = undo_;
  show();
}

void RowOperationsTask::show() {
  // Each field written would read the whole system, the fields not yet written among it.
  showing_ = true;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) rows_[i].terms[j].a.setText(coefficientText(system_.a[i][j]));
    rows_[i].c.setText(coefficientText(system_.c[i]));
    K60x[i].setCaption(variable(i) + " = " + solvedValue(system_, i).value_or(""));
  }
  showing_ = false;
  a11Enter();  // the system goes on with the values as shown, to five decimals
}

}  // namespace topics::algebra

#include "numbers/calculators/big_float_window.h"

#include <algorithm>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/launch.h"
#include "base/number_text.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dialogs.h"

namespace numbers {
namespace {

constexpr int kHelpContext = 526;
constexpr int kButtonWidth = 160;
constexpr int kMaxDigits = 4000;
/// Shown beyond the number of digits asked for.
constexpr int kExtraDigits = 10;
/// Keep the rounding of an intermediate value out of the result.
constexpr int kGuardDigits = 24;

using Number = const TBigFloat&;

TBigFloat guarded(Number x) { return x.withPrecision(x.precision() + kGuardDigits); }
TBigFloat root(Number x, Number y) { return x.power(guarded(y).reciprocal()).rounded(x.precision()); }
TBigFloat logarithmToBase(Number x, Number y) { return (guarded(x).ln() / guarded(y).ln()).rounded(x.precision()); }

struct NamedOperation {
  std::string_view caption;
  TOpBox::Operation apply;
};

constexpr NamedOperation kOperations[] = {
    {"x + y", [](Number x, Number y) { return x + y; }},
    {"x - y", [](Number x, Number y) { return x - y; }},
    {"x · y", [](Number x, Number y) { return x * y; }},
    {"x / y", [](Number x, Number y) { return x / y; }},
    {"x²", [](Number x, Number) { return x.square(); }},
    {"Wurzel x", [](Number x, Number) { return x.sqrt(); }},
    {"x ^ y", [](Number x, Number y) { return x.power(y); }},
    {"x^(1/y)", root},
    {"exp x", [](Number x, Number) { return x.exp(); }},
    {"ln x", [](Number x, Number) { return x.ln(); }},
    {"lg x", [](Number x, Number) { return x.lg(); }},
    {"log(y) x", logarithmToBase},
    {"1 / x", [](Number x, Number) { return x.reciprocal(); }},
    {"π", [](Number x, Number) { return TBigFloat::pi(x.precision()); }},
};

}  // namespace

TOpBox::Operand::Operand(ui::Table& table, std::string_view name, std::string_view preset)
    : name(name),
      label(table, fmt::format("{} =", name)),
      // Decimal numbers of up to 4000 digits, far beyond the doubles; read() refuses what is none.
      edit(table, {}, base::defaultNumberShown(preset), ui::grow() | ui::name(name) | ui::takesText()),
      clear(
          table, [this] { edit.clear(); }, ui::hint(fmt::format("{} löschen", name))) {
  clear.setCaption("✕");
}

std::optional<TBigFloat> TOpBox::Operand::read(int digits) const {
  if (platform::trim(edit.text()).empty()) {
    ui::showError(fmt::format("{} ist leer: bitte eine Zahl eingeben.", name));
    return std::nullopt;
  }
  // With the decimal comma, points group thousands here as in every other field: "1.000,5" is 1000,5.
  const base::DigitGroups groups = base::readDigitGroups(edit.text());
  if (!groups.ambiguous.empty()) {
    ui::showError(base::ambiguityText(platform::trim(edit.text()), groups.ambiguous, name));
    return std::nullopt;
  }
  const auto [value, error] = TBigFloat::fromText(groups.text, digits);
  if (error.empty() && !groups.malformed) return value;
  ui::showError(fmt::format("{} ist für {} keine Zahl ({}).", base::quoted(edit.text()), name,
                            error.empty() ? "Zahlenfehler" : error));
  return std::nullopt;
}

TOpBox::TOpBox() : Form("Fließkommaberechnung") {
  setSize(682, 597);
  ResultN.setPlaceholder("Das Ergebnis erscheint, sobald Sie eine Operation wählen.");
  menuBar().add(
      "Beenden", [this] { close(); }, "Esc");
  menuBar().add("Kopieren", [this] { ui::clipboard::setText(ResultN.text()); });
  menuBar().add(
      "?", [] { base::hilfeaufrufen(kHelpContext); }, "F1");
  for (const NamedOperation& operation : kOperations) addButton(operation.caption, [&] { calculate(operation.apply); });
  addButton("Ergebnis nach x", [this] { takeResult(x_); });
  addButton("Ergebnis nach y", [this] { takeResult(y_); });
}

void TOpBox::addButton(std::string_view caption, ui::Handler onClick) {
  buttons_.emplace_back(operations_, caption, std::move(onClick), ui::width(kButtonWidth));
}

void TOpBox::calculate(Operation operation) {
  const int digits = std::min(rx1.value() + kExtraDigits, kMaxDigits);
  lastResult_.clear();
  ResultN.clear();  // a refused operand leaves no result of the last one
  const std::optional<TBigFloat> x = x_.read(digits);
  if (!x) return;
  const std::optional<TBigFloat> y = y_.read(digits);
  if (!y) return;
  try {
    lastResult_ = operation(*x, *y).toText(base::dezimalkomma ? ',' : '.');
  } catch (const platform::MathError& error) {
    ui::showError(error.what());
    return;
  }
  ResultN.setText(lastResult_);
}

void TOpBox::takeResult(Operand& operand) {
  // After a refused or failed operation there is none, and the operand keeps what the user typed.
  if (lastResult_.empty())
    return ui::showMessage(fmt::format("Es gibt kein Ergebnis, das nach {} übernommen werden könnte.", operand.name));
  operand.edit.setText(lastResult_);
  calculate([](Number x, Number) { return x; });
}

}  // namespace numbers

#include "numbers/calculators/long_calculator_window.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/field_reading.h"
#include "base/launch.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menu.h"

namespace numbers {
namespace {

constexpr int kHelpContext = 371;
constexpr std::string_view kBadInput = "Basis beachten.";

struct OperationButton {
  std::string_view caption;
  LongOperation operation;
  std::string_view hint;
  std::string_view key = {};
};

constexpr OperationButton kButtons[] = {
    {"a + b", LongOperation::Sum, "Summe"},
    {"a - b", LongOperation::Difference, "Differenz"},
    {"a · b", LongOperation::Product, "Produkt"},
    {"a / b", LongOperation::Quotient, "ganzzahliger Quotient"},
    {"a mod b", LongOperation::Remainder, "Rest der Division"},
    {"ggT", LongOperation::Gcd, "größter gemeinsamer Teiler"},
    {"kgV", LongOperation::Lcm, "kleinstes gemeinsames Vielfaches"},
    {"a^b", LongOperation::Power, "Potenz"},
    {"a²", LongOperation::Square, "Quadrat von a (Taste Q)", "Q"},
    {"√", LongOperation::SquareRoot, "ganzzahlige Wurzel aus a (Taste W)", "W"},
    {"a!", LongOperation::Factorial, "Fakultät (Taste !)", "!"},
    {"a#", LongOperation::Primorial, "Produkt der Primzahlen bis a"},
    {"a über b", LongOperation::Binomial, "Binomialkoeffizient"},
    {"V(a,b)", LongOperation::Variations, "Variationen ohne Wiederholung"},
};

std::string digitCountText(std::size_t count) {
  return base::anzahltext(static_cast<std::int64_t>(count), "Ziffer", "Ziffern");
}

}  // namespace

Trechla::NumberField::NumberField(ui::Container& parent, std::string_view title, const ui::Options& options)
    : header(parent), heading(header, title), memo(parent, ui::name(title) | options) {
  memo.onChange = [this] {
    const auto isDigit = [](char character) {
      return platform::isDigit(character) || (character >= 'A' && character <= 'F');
    };
    digits.setCaption(digitCountText(std::ranges::count_if(memo.text(), isDigit)));
  };
}

void Trechla::NumberField::write(std::string_view text) {
  memo.setText(text);
  written = memo.text();
}

Trechla::Trechla() : Form("Langarithmetik", {1023, 727}) {
  setMinimumSize({780, 560});
  addButtons();
  addMenu();
  Me3.memo.setPlaceholder("Erste ganze Zahl, auch mit Tausenden von Ziffern");
  Me2.memo.setPlaceholder("Zweite ganze Zahl");
  Me1.memo.setPlaceholder("Das Ergebnis erscheint, sobald Sie eine Rechenoperation wählen.");
  onKeyDown = [this](ui::KeyEvent& event) { pressKey(event); };
  onShow = [this] { Me3.memo.setFocus(); };
  onCloseQuery = [this] { return mayClose(); };
}

// The operands are kept in no file, and numbers of thousands of digits are typed or pasted with some effort.
void Trechla::replace(NumberField& field, const std::string& text) {
  if (field.typed() && !ui::confirmLoss("Die eingegebene Zahl ist nicht gespeichert und geht dabei verloren.\n\n"
                                        "Trotzdem fortfahren?",
                                        "Nicht gespeichert")) {
    return;
  }
  field.write(text);
}

bool Trechla::mayClose() const {
  return (!Me3.typed() && !Me2.typed()) ||
         ui::confirmLoss(
             "Die eingegebenen Zahlen sind nicht gespeichert und gehen beim Schließen verloren.\n\n"
             "Fenster trotzdem schließen?",
             "Nicht gespeichert");
}

void Trechla::addButtons() {
  for (const OperationButton& button : kButtons) {
    operationButtons_.emplace_back(
        operations_, button.caption, [this, &button] { calculate(button.operation); },
        ui::hint(button.hint) | ui::grow());
  }
}

void Trechla::addMenu() {
  ui::Menu& menu = menuBar();
  menu.add(
      "Ende", [this] { close(); }, "Esc");
  menu.add("Einfügen", [this] { pasteIntoA(); });
  menu.add("Kopieren", [this] { ui::clipboard::setText(Me1.memo.text()); });
  menu.add(
      "?", [] { base::hilfeaufrufen(kHelpContext); }, "F1");
}

// These keys are no digits, so they may be taken from the memos.
void Trechla::pressKey(ui::KeyEvent& event) {
  if (event.key != ui::Key::Character || event.ctrl || event.alt) return;
  const auto* const button = std::ranges::find(kButtons, platform::toUpper(event.text), &OperationButton::key);
  if (button == std::end(kButtons)) return;
  event.handled = true;
  calculate(button->operation);
}

void Trechla::calculate(LongOperation operation) {
  Me1.memo.clear();  // a refused operand leaves no result of the last calculation
  const mp_int a = readOperand(Me3, "a");
  const mp_int b = usesSecondOperand(operation) ? readOperand(Me2, "b") : mp_int(0);
  ergebniszeigen(calculateLong(operation, a, b, rx1.value()));
}

mp_int Trechla::readOperand(NumberField& field, std::string_view name) {
  if (platform::trim(field.memo.text()).empty()) {
    base::showValueUsed(field.memo, "0");
    field.written = field.memo.text();
  }
  std::string text = platform::trim(field.memo.text());
  if (rx1.value() == 10) {
    // Decimal digits are grouped as in every field of a whole number: "1.000.000" is a million, "1.000" is ambiguous.
    const base::DigitGroups groups = base::readDigitGroups(text);
    if (!groups.ambiguous.empty()) throw platform::ConversionError(base::ambiguityText(text, groups.ambiguous, name));
    if (!groups.malformed) text = groups.text;
  }
  const std::optional<mp_int> value = readLongOperand(text, rx1.value());
  if (!value) {
    throw platform::ConversionError(fmt::format("{} ist für {} keine Zahl zur Basis {}. {}",
                                                base::quoted(platform::trim(field.memo.text())), name, rx1.value(),
                                                kBadInput));
  }
  return *value;
}

void Trechla::ergebniszeigen(const LongResult& result) {
  Me1.memo.setText(result.text);
  if (!result.isNumber) {
    Me1.digits.setCaption(digitCountText(0));
  } else if (CB1.checked()) {
    Me3.write(result.text);  // as the option says, without asking
  }
}

void Trechla::swapOperands() {
  base::swapTexts(Me3.memo, Me2.memo);
  std::swap(Me3.written, Me2.written);
}

void Trechla::pasteIntoA() {
  const std::string text = platform::trim(ui::clipboard::text());
  if (text.empty()) return;
  const std::optional<mp_int> number = mp_int::parse(text);
  if (!number)
    return ui::showMessage(fmt::format("{} aus der Zwischenablage ist keine ganze Zahl.", base::quoted(text)));
  Me3.memo.setText(number->toString());
}

}  // namespace numbers

#include "numbers/calculators/positional_window.h"

#include "base/number_text.h"
#include "platform/format.h"

namespace numbers {
namespace {

using enum PositionalCalculator::Operator;

constexpr int kMaxLogLines = 1000;
constexpr int kDroppedLogLines = 501;
constexpr int kKeyHeight = 32;
constexpr int kDigitKeyWidth = 56;
constexpr int kOperatorKeyWidth = 118;

struct OperatorKey {
  std::string_view caption;
  std::string_view key;
  PositionalCalculator::Operator op;
};

constexpr OperatorKey kOperatorKeys[] = {
    {"Add +", "+", kAdd}, {"Sub -", "-", kSubtract}, {"Mul *", "*", kMultiply},  {"Div /", "/", kDivide},
    {"ggT", "G", kGcd},   {"kgV", "K", kLcm},        {"Mod %", "%", kRemainder},
};

}  // namespace

Tposrechner::Tposrechner() : ToolWindow("Rechner in verschiedenen Positionssystemen", 626) {
  addDigitButtons();
  addOperatorButtons();
  changeBase();
  setOutput(base::outputOf(M1));
  setEnterAction([this] { showStep(calculator_.calculate()); });
  onKeyDown = [this](ui::KeyEvent& event) { onKey(event); };
  M1.setPlaceholder(
      "Wählen Sie eine Basis von 2 bis 16 und rechnen Sie wie mit einem Taschenrechner. Jeder Schritt wird hier "
      "protokolliert.");
  E1.setPlaceholder("Ziffern anklicken oder tippen");
}

void Tposrechner::addDigitButtons() {
  for (const char digit : PositionalCalculator::kDigits) {
    digitButtons_.emplace_back(
        digitPad_, std::string(1, digit), [this, digit] { enterDigit(digit); },
        ui::size(kDigitKeyWidth, kKeyHeight) | ui::bold());
  }
}

void Tposrechner::addOperatorButtons() {
  const auto add = [this](std::string_view caption, ui::Handler onClick) -> ui::Button& {
    return operatorButtons_.emplace_back(operatorPad_, caption, std::move(onClick),
                                         ui::size(kOperatorKeyWidth, kKeyHeight));
  };
  for (const OperatorKey& key : kOperatorKeys) add(key.caption, [this, &key] { showStep(calculator_.press(key.op)); });
  add("X²", [this] { showStep(calculator_.square()); });
  add("CE", [this] { clear(); });
  add("Berechnung", [this] { showStep(calculator_.calculate()); }).setDefault();
}

void Tposrechner::onKey(ui::KeyEvent& event) {
  // Digits typed into the base are the base's.
  if (event.key != ui::Key::Character || event.ctrl || event.alt || rx1.focused()) return;
  event.handled = true;
  const std::string key = platform::toUpper(event.text);
  if (key.size() == 1) enterDigit(key.front());
  if (key == "Q") showStep(calculator_.square());
  for (const OperatorKey& candidate : kOperatorKeys) {
    if (candidate.key == key) showStep(calculator_.press(candidate.op));
  }
}

void Tposrechner::enterDigit(char digit) {
  calculator_.enterDigit(digit);
  showStep({});
}

void Tposrechner::changeBase() {
  calculator_ = PositionalCalculator(rx1.value());
  applyOptions();
  for (ui::Button& button : digitButtons_) button.setEnabled(calculator_.isDigit(button.caption().front()));
  showStep({});
}

void Tposrechner::clear() {
  calculator_.clear();
  showStep({});
}

void Tposrechner::applyOptions() {
  calculator_.showDigitCount = C1.checked();
  calculator_.showDecimal = C3.checked();
}

void Tposrechner::showStep(const platform::Lines& lines) {
  for (const std::string& line : lines) M1.add(line);
  if (M1.lineCount() > kMaxLogLines) {
    const platform::Lines all = M1.lines();
    M1.setLines({all.begin() + kDroppedLogLines, all.end()});
  }
  if (!lines.empty()) M1.scrollToEnd();
  E1.setText(calculator_.input());
  L2.setCaption(base::anzahltext(static_cast<std::int64_t>(calculator_.input().size()), "Stelle", "Stellen"));
}

}  // namespace numbers

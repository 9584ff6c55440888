#include "numbers/calculators/complex_window.h"

#include <algorithm>
#include <numbers>

#include "base/field_reading.h"
#include "base/launch.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/clipboard.h"

namespace numbers {
namespace {

using Calculator = ComplexCalculator;
using enum Calculator::Function;
using enum Calculator::Operator;
using enum Calculator::Part;

constexpr int kHelpContext = 264;
constexpr int kWidth = 420;
constexpr int kHeight = 404;
constexpr int kMargin = 12;
constexpr int kKeyGap = 5;
constexpr int kRowPitch = 35;
constexpr extended kMaxShownModulus = 1e8;

struct Key {
  std::string_view caption;
  void (*action)(Calculator&);
  std::string_view characters = {};  ///< that press it from the keyboard
};

template <int digit>
constexpr Key digitKey() {
  constexpr std::string_view caption = std::string_view("0123456789").substr(digit, 1);
  return {caption, [](Calculator& c) { c.typeDigit(digit); }, caption};
}

void clearAll(Calculator& c) {
  c.clearPending();
  c.clearEntry();
}

constexpr std::string_view kOff = "OFF";
constexpr std::string_view kEquals = "=";

/// The keypad, row by row: two rows of seven keys, then rows of six. "=" also fills the last place.
constexpr int kNarrowKeys = 14;
constexpr Key kKeys[] = {
    {"x²", [](Calculator& c) { c.apply(kSquare); }, "Q"},
    {"√", [](Calculator& c) { c.apply(kSquareRoot); }, "W"},
    {"( [ ...", [](Calculator& c) { c.openBracket(); }},
    {"... ] )", [](Calculator& c) { c.closeBracket(); }},
    {"π", [](Calculator& c) { c.enter(std::numbers::pi_v<extended>); }},
    {"1/x", [](Calculator& c) { c.apply(kReciprocal); }, "R"},
    {kOff, [](Calculator& c) { c.clearPending(); }},

    {"+/-", [](Calculator& c) { c.changeSign(); }},
    {"sin", [](Calculator& c) { c.apply(kSin); }},
    {"cos", [](Calculator& c) { c.apply(kCos); }},
    {"exp", [](Calculator& c) { c.apply(kExp); }},
    {"ln", [](Calculator& c) { c.apply(kLn); }},
    {"M in", [](Calculator& c) { c.storeInMemory(); }},
    {"X - M", [](Calculator& c) { c.exchangeWithMemory(); }},

    digitKey<7>(),
    digitKey<8>(),
    digitKey<9>(),
    {"MR", [](Calculator& c) { c.enter(c.memory()); }},
    {"C", [](Calculator& c) { c.clearEntry(); }},
    {"CE", clearAll},

    digitKey<4>(),
    digitKey<5>(),
    digitKey<6>(),
    {"Re", [](Calculator& c) { c.selected = kReal; }},
    {"Im", [](Calculator& c) { c.selected = kImaginary; }},
    {"M +", [](Calculator& c) { c.addToMemory(); }},

    digitKey<1>(),
    digitKey<2>(),
    digitKey<3>(),
    {"*", [](Calculator& c) { c.press(kMultiply); }, "*"},
    {":", [](Calculator& c) { c.press(kDivide); }, ":/"},
    {kEquals, [](Calculator& c) { c.equals(); }},

    digitKey<0>(),
    {".", [](Calculator& c) { c.typePoint(); }, ".,"},
    {"EXP", [](Calculator& c) { c.beginExponent(); }, "E"},
    {"+", [](Calculator& c) { c.press(kAdd); }, "+"},
    {"-", [](Calculator& c) { c.press(kSubtract); }, "-"},
};

ui::Options placeOfKey(int index) {
  const bool narrow = index < kNarrowKeys;
  const int columns = narrow ? 7 : 6;
  const int place = narrow ? index : index - kNarrowKeys;
  const int row = place / columns + (narrow ? 0 : 2);
  const auto edge = [columns](int column) { return kMargin + column * (kWidth - 2 * kMargin + kKeyGap) / columns; };
  const int left = edge(place % columns);
  const int rows = kKeys[index].caption == kEquals ? 2 : 1;
  return ui::at(left, kMargin + row * kRowPitch, edge(place % columns + 1) - left - kKeyGap,
                rows * kRowPitch - kKeyGap);
}

}  // namespace

Trechko::PartDisplay::PartDisplay(ui::Panel& panel, int top, std::string_view name)
    : marker(panel, {}, ui::at(110, top, 80) | ui::textColor(ui::theme::kAccent) | ui::bold()),
      title(panel, name, ui::at(kMargin, top) | ui::textColor(ui::kNavy)),
      mantissa(panel, {},
               ui::at(kMargin, top + 19, 288) | ui::alignRight() | ui::bold() | ui::fontSize(18) |
                   ui::name(fmt::format("{} Mantisse", name))),
      exponent(panel, {},
               ui::at(301, top + 17, 70) | ui::alignRight() | ui::bold() | ui::fontSize(14) |
                   ui::name(fmt::format("{} Exponent", name))) {}

void Trechko::PartDisplay::show(const EntryPart& part, bool selected) {
  marker.setCaption(selected ? "Eingabe" : "");
  mantissa.setCaption(part.mantissaText());
  exponent.setCaption(part.exponentText());
}

Trechko::Trechko() : Form("Taschenrechner für komplexe Zahlen") {
  setSize(kWidth, kHeight);
  addMenus();
  addKeypad();
  onKeyDown = [this](ui::KeyEvent& event) { onKey(event); };
  refresh();
}

void Trechko::addMenus() {
  menuBar().add(
      "Ende", [this] { press(kOff); }, "Esc");
  ui::Menu& edit = menuBar().addMenu("Bearbeiten");
  edit.add("Kopieren", [this] { ui::clipboard::setText(calculator_.copyText()); });
  edit.add("Einfügen", [this] { paste(); });
  menuBar().add(
      "?", [] { base::hilfeaufrufen(kHelpContext); }, "F1");
}

void Trechko::addKeypad() {
  for (int index = 0; index < std::ssize(kKeys); ++index) {
    const std::string_view caption = kKeys[index].caption;
    ui::Button& button = keys_.emplace_back(
        P8, caption, [this, caption] { press(caption); }, placeOfKey(index));
    button.setBold(caption.size() == 1 && platform::isDigit(caption.front()));
    button.setDefault(caption == kEquals);
  }
}

void Trechko::press(std::string_view caption) {
  std::ranges::find(kKeys, caption, &Key::caption)->action(calculator_);
  refresh();
  if (caption == kOff) close();
}

void Trechko::onKey(ui::KeyEvent& event) {
  if (event.ctrl || event.alt) return;
  std::string_view caption;
  if (event.key == ui::Key::Enter) caption = kEquals;
  if (event.key == ui::Key::Tab) caption = calculator_.selected == kReal ? "Im" : "Re";
  for (const Key& key : kKeys) {
    if (event.text.size() == 1 && platform::contains(key.characters, platform::toUpper(event.text)))
      caption = key.caption;
  }
  event.handled = !caption.empty();
  if (event.handled) press(caption);
}

void Trechko::paste() {
  const std::string text = ui::clipboard::text();
  if (text.empty()) return;
  // The entry stays as it was, rather than turning into a 0 that the user might take for the pasted number.
  if (!calculator_.paste(text)) {
    throw platform::ConversionError(fmt::format(
        "{} aus der Zwischenablage ist keine komplexe Zahl. Einfügen lassen sich Realteil;Imaginärteil oder eine "
        "reelle Zahl, etwa {};-2.",
        base::quoted(platform::trim(text)), base::zahlzutext(1.5, 1, 1)));
  }
  refresh();
}

void Trechko::refresh() {
  real_.show(calculator_.entry(kReal), calculator_.selected == kReal);
  imaginary_.show(calculator_.entry(kImaginary), calculator_.selected == kImaginary);
  if (calculator_.bracketJustOpened()) real_.exponent.setCaption("(...");
  L2.setCaption(calculator_.memory() != Calculator::Complex() ? "M" : "");
  L5.setCaption(calculator_.failed() ? "Fehler" : "");
  showPolarForm();
}

void Trechko::showPolarForm() {
  const Calculator::Complex z = calculator_.value() + Calculator::Complex(0, 0);  // no -0, which would give -180°
  const extended modulus = std::abs(z);
  const bool shown = modulus < kMaxShownModulus && calculator_.entry(kReal).exponent() <= 0 &&
                     calculator_.entry(kImaginary).exponent() <= 0;
  L12.setCaption(shown ? base::zahlzutext4(static_cast<double>(modulus)) : "-");
  L14.setCaption(shown && modulus != 0 ? base::winkelzutext(static_cast<double>(std::arg(z)), 1, 3) : "-");
}

}  // namespace numbers

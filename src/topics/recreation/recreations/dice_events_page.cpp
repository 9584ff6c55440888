#include "topics/recreation/recreations/dice_events_page.h"

#include <algorithm>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/format.h"
#include "platform/ui/canvas.h"
#include "topics/recreation/recreations/dice_events.h"
#include "topics/recreation/recreations/recreations_window.h"

namespace topics::recreation {
namespace {

constexpr int kCell = 40;
const ui::Color kEventA{255, 255, 0};
const ui::Color kEventB{0, 0, 255};

std::vector<std::string> eventNames(std::string_view target) {
  return {fmt::format("Würfelsumme beträgt {}", target),
          "Würfelsumme ist gerade",
          "Würfelsumme ist größer als 7",
          "Mindestens eine Zahl ist eine 2",
          "Ein Pasch wurde gewürfelt",
          "Zwei Primzahlen wurden gewürfelt",
          "Höchstens 1 Primzahl wurde gewürfelt",
          "ein Ergebnis wurde gewürfelt"};
}

std::string frequency(int count, int total) {
  return fmt::format("= {}/{} = {}", count, total, base::zahlzutext(double(count) / total, 1, 6));
}

}  // namespace

DiceEventsPage::DiceEventsPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::vectorOutput(PB4, [this](ui::Canvas& canvas) { PB4Paintwmf(canvas); }));
  Rx6.setValue(6);
  Rx7.setValue(6);
  E9Change();
  RG5.setIndex(0);
  RG3.setIndex(1);
  showCounts();
}

void DiceEventsPage::E9Change() {
  // Both lists name the target, since the edit cannot stand beside an item of a radio group.
  const base::FieldReading target = targetSum();
  const std::string shown = target.taken() ? std::to_string(target.whole) : base::quoted(E9.text());
  RG5.setItems(eventNames(shown));
  RG3.setItems(eventNames(shown));
  PB4.invalidate();
}

base::FieldReading DiceEventsPage::targetSum() const {
  return base::readFieldText(E9.text(), E9.fieldRule(), "Würfelsumme");
}

void DiceEventsPage::showCounts() {
  const base::FieldReading target = targetSum();
  if (!target.taken()) {
    for (ui::Label* label : {&L32, &L33, &L34, &L35, &L45, &L44}) label->setCaption("-");
    return;
  }
  const EventCounts n = countEvents(Rx6.value(), Rx7.value(), RG5.index(), RG3.index(), static_cast<int>(target.whole));
  L32.setCaption(frequency(n.a, n.total));
  L33.setCaption(frequency(n.b, n.total));
  L34.setCaption(frequency(n.both, n.total));
  L35.setCaption(frequency(n.either, n.total));
  L45.setCaption(frequency(n.aOnly, n.total));
  L44.setCaption(frequency(n.bOnly, n.total));
}

void DiceEventsPage::PB4Paintwmf(ui::Canvas& canvas) {
  const base::FieldReading typed = targetSum();
  if (!typed.taken()) {
    // The picture follows every keystroke, so a sum that is no whole number is named in it.
    canvas.clear();
    canvas.font = {.name = "Verdana", .size = 12, .color = {192, 0, 0}};
    canvas.textBlock({10, 10}, canvas.width() - 20, typed.refusal);
    showCounts();
    return;
  }
  const int m = Rx6.value(), k = Rx7.value(), target = static_cast<int>(typed.whole);
  // Cells of 40 pixels, smaller where the window leaves no room for 15 of them.
  const int cell = std::clamp(std::min((canvas.width() - 60) / m, (canvas.height() - 50) / k), 12, kCell);
  const int x0 = (canvas.width() - cell * m) / 2, y0 = (canvas.height() - cell * k) / 3;
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 14.0 * cell / kCell;
  canvas.font.bold = true;
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush::clear();
  for (int c = 0; c <= m; ++c) {
    canvas.line(x0 + cell * c, y0, x0 + cell * c, y0 + cell * k);
    if (c > 0) canvas.textOut(x0 + cell * c - cell / 2, y0 + cell * k + cell / 4, std::to_string(c), ui::Anchor::Top);
  }
  for (int r = 0; r <= k; ++r) {
    canvas.line(x0, y0 + cell * r, x0 + cell * m, y0 + cell * r);
    if (r > 0) {
      canvas.textOut(x0 - cell / 2, y0 + cell * r - cell / 2, std::to_string(k - r + 1), ui::Anchor::Center);
    }
  }
  const int inset = cell / 10, circleInset = cell / 5;
  for (int i = 1; i <= m; ++i) {
    for (int r = 1; r <= k; ++r) {
      const int j = k - r + 1, left = x0 + cell * (i - 1), top = y0 + cell * (r - 1);
      if (diceEvent(RG5.index(), i, j, target)) {
        canvas.brush = ui::Brush(kEventA);
        canvas.rectangle(left + inset, top + inset, left + cell - inset + 1, top + cell - inset + 1);
      }
      if (diceEvent(RG3.index(), i, j, target)) {
        canvas.brush = ui::Brush(kEventB);
        canvas.ellipse(left + circleInset, top + circleInset, left + cell - circleInset + 1,
                       top + cell - circleInset + 1);
      }
    }
  }
  showCounts();
}

const base::PageRegistration<DiceEventsPage> registration(
    {.program = Taform1::kProgram, .page = 4, .title = "Additionssatz", .helpContext = 497});

}  // namespace topics::recreation

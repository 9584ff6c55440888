#include "topics/recreation/recreations/number_cards_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/menu_choice.h"
#include "base/output.h"
#include "platform/ui/canvas.h"
#include "topics/recreation/recreations/recreations_window.h"

namespace topics::recreation {
namespace {

const ui::Color kCardOn{255, 208, 255};
const ui::Color kCardOff{255, 255, 224};

}  // namespace

NumberCardsPage::NumberCardsPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::vectorOutput(pb12, [this](ui::Canvas& canvas) { pb12Paintwmf(canvas); }));
  pb12.onMouseDown = [this](const ui::MouseEvent& event) { pb12MD(event); };
  base::checkMenuButton(std::array{&R1, &R2});
}

void NumberCardsPage::R1Click() {
  on_ = {};
  pb12.invalidate();
}

void NumberCardsPage::pb12MD(const ui::MouseEvent& event) {
  if (const std::optional<int> card = cardAt(kind(), pb12.width(), pb12.height(), {event.x, event.y})) {
    switchCard(kind(), on_, *card);
  }
  pb12.invalidate();
}

void NumberCardsPage::pb12Paintwmf(ui::Canvas& canvas) {
  L82.setCaption(kind() == CardKind::Binary ? "von 0 bis 63" : "von 0 bis 80");
  canvas.clear();
  canvas.font.name = "Verdana";
  const std::vector<ui::Rect> cards = cardRectangles(kind(), canvas.width(), canvas.height());
  for (int card = 1; card <= std::ssize(cards); ++card) drawCard(canvas, card, cards[card - 1]);
  L83.setCaption("Ergebnis " + std::to_string(cardSum(kind(), on_)));
}

void NumberCardsPage::drawCard(ui::Canvas& canvas, int card, const ui::Rect& r) const {
  const CardGame game = cardGame(kind());
  const double cellWidth = (r.right - r.left - 1) / game.perRow, cellHeight = (r.bottom - r.top - 1) / game.cellRows;
  // The numbers keep their size unless a small window leaves too little room for two digits.
  const double largest = kind() == CardKind::Binary ? 16 : 15;
  canvas.font.size = std::clamp(std::min(cellWidth / 1.9, cellHeight / 1.6) * 0.75, 6.0, largest);
  canvas.font.color = ui::kBlack;
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush(on_[card] ? kCardOn : kCardOff);
  canvas.rectangle(r.left, r.top, r.right, r.bottom);
  const std::vector<int> numbers = cardNumbers(kind(), card);
  for (int k = 0; k < std::ssize(numbers); ++k) {
    const std::string text = std::to_string(numbers[k]);
    const int row = k / game.perRow, column = k % game.perRow;
    canvas.textOut(std::nearbyint(r.left + column * cellWidth + cellWidth / 2 - canvas.textWidth(text) / 2.0),
                   std::nearbyint(r.top + row * cellHeight + cellHeight / 2 - canvas.textHeight() / 2.0), text);
  }
  canvas.brush = ui::Brush::clear();
  canvas.font.size = 12;
  canvas.font.color = {0, 0, 255};
  canvas.textOut(r.left, r.bottom + 2, "Karte " + std::to_string(card));
}

const base::PageRegistration<NumberCardsPage> registration(
    {.program = Taform1::kProgram, .page = 14, .title = "Binärkartenspiel", .helpContext = 756});

}  // namespace topics::recreation

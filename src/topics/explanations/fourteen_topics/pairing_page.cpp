#include "topics/explanations/fourteen_topics/pairing_page.h"

#include <fmt/format.h>

#include "base/drawing.h"
#include "base/globals.h"
#include "base/output.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace topics::explanations {
namespace {

constexpr int kFirstEquation = 10;
/// The menu's sub-choice for the linear equations, which stand at the end of the list.
constexpr int kLinearChoice = 15, kLinearExercise = 14;
constexpr ui::Color kPageGrey{240, 240, 240};

}  // namespace

PairingPage::PairingPage(base::PageWindow& window) : TopicPage(window) {
  PB2.apply(ui::dockClient());
  LB7.setItems({exerciseTypes().begin(), exerciseTypes().end()});
  LB7.onClick = [this] { LB7C(); };
  PB2.onMouseDown = [this](const ui::MouseEvent& event) { PB2MD(event); };
  onRepaint = [this] { PB2.invalidate(); };
  window.setOutput(base::outputOf(PB2));
  const int choice = base::unterwahl == kLinearChoice ? kLinearExercise : base::unterwahl;
  // From a caption without a sub-choice the page starts with the first kind, so that it shows cards at once.
  LB7.setIndex(choice >= 0 && choice < kExerciseTypes ? choice : 0);
  LB7C();
  D11C();
}

PairingPage::Layout PairingPage::layout() const {
  const int W = PB2.width(), H = PB2.height();
  const int h = std::max((H - 16) / kRows, 1), w = std::max((W - 16) / kColumns, 1);
  return {w, h, (W - kColumns * w) / 2, (H - kRows * h) / 2};
}

void PairingPage::LB7C() {
  L4.setCaption(LB7.index() >= kFirstEquation
                    ? "Es werden 12 Gleichungen\nund Lösungen angezeigt\nvon denen genau 10 Paare\nbilden."
                    : "Es werden 24 Zahlen\nangezeigt von denen\ngenau 10 Paare bilden.");
}

void PairingPage::D11C() {
  if (LB7.index() < 0) {
    ui::showMessage("Bitte wählen Sie zuerst einen Aufgabentyp.");
    return;
  }
  drill_.start(LB7.index(), platform::randomSource());
  D11.setEnabled(false);
  D13.setEnabled(true);
  PB2.invalidate();
}

void PairingPage::reportResult(int found, int errors) {
  D13.setEnabled(false);
  D11.setEnabled(true);
  ui::showMessage(fmt::format("{} mit {} Fehlern gefunden!\nDas entspricht einer Note {}!",
                              found == kPairs ? "Alle Paare" : fmt::format("{} Paare", found), errors,
                              note(errors + kPairs - found)));
}

void PairingPage::D13C() {
  const int found = drill_.found(), errors = drill_.errors();
  drill_.cancel();
  PB2.invalidate();
  reportResult(found, errors);
}

void PairingPage::PB2MD(const ui::MouseEvent& event) {
  const Layout l = layout();
  if (event.x < l.x0 || event.y < l.y0) return;
  const int column = (event.x - l.x0) / l.w, row = (event.y - l.y0) / l.h;
  if (column >= kColumns || row >= kRows) return;
  drill_.click(row * kColumns + column);
  PB2.invalidate();
  if (drill_.finished()) reportResult(drill_.found(), drill_.errors());
}

void PairingPage::drawCard(ui::Canvas& canvas, const Card& card, const ui::Box& box, int number) const {
  canvas.pen = {ui::kBlack};
  const double middle = (box.top + box.bottom) / 2, centre = (box.left + box.right) / 2;
  switch (card.state) {
    case CardState::Shown: canvas.brush = ui::Color(255 - 10 * number, 255 - 10 * number, 10 * number); break;
    case CardState::Selected: canvas.brush = kPageGrey; break;
    default: canvas.brush = ui::kWhite;
  }
  canvas.rectangle(box);
  if (card.state == CardState::Selected) {
    canvas.brush = ui::kYellow;
    canvas.ellipse(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1);
  }
  if (card.state == CardState::Empty) return;
  const bool equations = card.kind >= CardKind::NormalForm && card.kind != CardKind::LinearSolution;
  canvas.brush = ui::Brush::clear();
  canvas.font = {.size = equations || card.kind == CardKind::Roots ? 22.0 : 20.0, .bold = true};
  canvas.font.color = card.state == CardState::Done ? ui::Color(208, 208, 208) : ui::kBlack;
  const CardText text = zellentext(card);
  // A long equation shrinks until it fits its card.
  while (canvas.font.size > 8 && canvas.textWidth(text.text) > box.right - box.left - 8) canvas.font.size -= 1;
  const double width = canvas.textWidth(text.text);
  canvas.textOut(centre - width / 2, middle - 20, text.text);
  if (!text.base.empty()) {
    const double size = canvas.font.size;
    canvas.font.size = 8;
    canvas.textOut(centre + width / 2, middle + 6, text.base);
    canvas.font.size = size;
  }
  if (card.state == CardState::Selected && drill_.errorShown()) {
    canvas.font = {.size = 15, .color = ui::kBlue, .bold = true};
    base::schriftdrehen(canvas, 45);
    canvas.textOut(box.left - 2, middle + 2, "Fehler");
  }
}

void PairingPage::PB2P() {
  ui::Canvas& canvas = PB2.canvas();
  canvas.clear(kPageGrey);
  const Layout l = layout();
  for (int k = 0; k < kCards; ++k) {
    const int row = k / kColumns, column = k % kColumns;
    const ui::Box box(l.x0 + column * l.w, l.y0 + row * l.h, l.x0 + (column + 1) * l.w + 1, l.y0 + (row + 1) * l.h + 1);
    drawCard(canvas, drill_.cards()[k], box, k + 1);
  }
  showCounters();
}

void PairingPage::showCounters() {
  L8.setCaption(fmt::format("{} von\n{} Paaren erkannt", drill_.found(), kPairs));
  L3.setCaption(fmt::format("{} Fehler", drill_.errors()));
}

const base::PageRegistration<PairingPage> registration(
    {.program = Tphyf2::kProgram, .page = 7, .title = "Zahlen zuordnen", .helpContext = 592});

}  // namespace topics::explanations

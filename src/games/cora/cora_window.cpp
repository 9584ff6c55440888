#include "games/cora/cora_window.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"

namespace games {
namespace {

constexpr int kHelpContext = 417;
constexpr int kPitch = 41;  ///< the cells' pitch at full size, in pixels
constexpr ui::Color kGreyCell{240, 128, 240};

constexpr std::string_view kRules =
    "Auf dem Spielfeld sind abwechselnd weiße Felder anzuklicken.\n\n"
    "Ziel ist es, durch das Auswählen eines Feldes drei nebeneinander oder übereinander liegende graue Felder zu "
    "erreichen. Die drei Felder können auch \"über Eck\" verlaufen.\n"
    "Nach so einem Gewinnzug muss der Spieler bzw. Computer einen weiteren Zug durchführen.\n\n"
    "Sieger ist, wer am Ende die Mehrzahl der Felder eingenommen hat.";

}  // namespace

Tcoramain::Tcoramain() : ToolWindow({.title = "Cora", .helpContext = kHelpContext, .outputMenu = "Abbildung"}) {
  holdsUnsavedWork.add([this] { return played_ && cora_.weissefelder() > 0; });  // none is left at the end
  rx1.setValue(Cora::kGroesste);
  replaceOnChange(rx1, [this] { neuesspiel(); });
  CB1.onChange = [this] { img.invalidate(); };
  Me1.setCaption(kRules);
  img.onMouseDown = [this](const ui::MouseEvent& mouse) { iMD(mouse); };
  img.setCursor(ui::Cursor::Hand);
  setOutput(base::outputOf(img));
  setEnterAction(replacing([this] { neuesspiel(); }));
  neuesspiel();
}

void Tcoramain::neuesspiel() {
  played_ = false;
  cora_.neuesspiel(rx1.value());
  spielerpunkte_ = computerpunkte_ = 0;
  punkteanzeigen();
  if (CB1.checked()) computerzieht();
  img.invalidate();
}

void Tcoramain::punkteanzeigen() {
  lbl1.setCaption("Spieler     : " + std::to_string(spielerpunkte_));
  lbl2.setCaption("Computer : " + std::to_string(computerpunkte_));
}

void Tcoramain::computerzieht() {
  // The search runs to its end without handling messages, so no click can come between.
  do {
    const Cora::Zug zug = cora_.computerzugsuchen();
    const int won = cora_.ziehen(zug.zelle, Cora::kComputer);
    computerpunkte_ += won;
    if (won == 0) break;
    punkteanzeigen();
  } while (cora_.weissefelder() > 0);
  img.invalidate();
}

double Tcoramain::scale() const {
  const int side = cora_.coragroesse() * kPitch + 1;
  return std::min(img.width() - 8.0, img.height() - 8.0) / side;
}

ui::Vec2 Tcoramain::origin() const {
  const double side = (cora_.coragroesse() * kPitch + 1) * scale();
  return {std::trunc((img.width() - side) / 2), std::trunc((img.height() - side) / 2)};
}

void Tcoramain::iMD(const ui::MouseEvent& mouse) {
  played_ = true;
  if (mouse.button == ui::MouseButton::Right || mouse.right) return;
  const ui::Vec2 at = (ui::Vec2{double(mouse.x), double(mouse.y)} - origin()) / scale();
  if (at.x < 0 || at.y < 0) return;
  const CoraZelle z{static_cast<int>(at.y) / kPitch + 1, static_cast<int>(at.x) / kPitch + 1};
  if (!cora_.aufdembrett(z)) return;
  if (cora_.feld(z) == Cora::kWeiss) {
    const int won = cora_.ziehen(z, Cora::kSpieler);
    spielerpunkte_ += won;
    punkteanzeigen();
    img.invalidate();
    if (won == 0 && cora_.weissefelder() > 0) computerzieht();
  }
  if (cora_.weissefelder() == 0) announceResult();
}

void Tcoramain::announceResult() {
  const std::string score = std::to_string(spielerpunkte_) + " : " + std::to_string(computerpunkte_);
  img.repaint();
  ui::showMessage(spielerpunkte_ > computerpunkte_    ? "Gratulation! Sie gewinnen mit " + score
                  : spielerpunkte_ == computerpunkte_ ? "Unentschieden! " + score
                                                      : "Schade! Sie verlieren mit " + score);
}

void Tcoramain::paint() {
  ui::Canvas& canvas = img.canvas();
  const int n = cora_.coragroesse();
  const auto saved = canvas.save();
  canvas.translate(origin());
  canvas.scale(scale());
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.rectangle(0, 0, n * kPitch + 1, n * kPitch + 1);
  for (int k = 0; k <= n; ++k) {
    canvas.line(k * kPitch + 0.5, 0, k * kPitch + 0.5, n * kPitch + 0.5);
    canvas.line(0, k * kPitch + 0.5, n * kPitch + 0.5, k * kPitch + 0.5);
  }
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) feldzeichnen(canvas, {r, c});
  }
}

void Tcoramain::feldzeichnen(ui::Canvas& canvas, CoraZelle z) const {
  const double x = (z.spalte - 1) * kPitch, y = (z.zeile - 1) * kPitch;
  canvas.pen = {ui::kBlack, 1};
  switch (cora_.feld(z)) {
    case Cora::kSpieler:
    case Cora::kComputer:
      canvas.brush = ui::Brush(cora_.feld(z) == Cora::kSpieler ? ui::Color{0, 0, 255} : ui::Color{255, 0, 0});
      canvas.ellipse(x + 4, y + 4, x + 38, y + 38);
      break;
    case Cora::kGrau:
      canvas.brush = ui::Brush(kGreyCell);
      canvas.roundRect({x + 2, y + 2, x + 40, y + 40}, 5);
      break;
    default: break;
  }
}

}  // namespace games

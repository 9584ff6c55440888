#include "topics/recreation/recreations/genaille_rods_page.h"

#include <algorithm>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/recreation/recreations/recreations_window.h"

namespace topics::recreation {
namespace {

constexpr int kRodWidth = 56;

}  // namespace

GenailleRodsPage::GenailleRodsPage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { D8C(); };
  window.setOutput(base::outputOf(PB5));
  D8C();
}

void GenailleRodsPage::D8C() {
  L40.setCaption("");  // a refused factor leaves no product of the last ones
  const std::optional<std::string> factor = firstFactor(E3.text());
  if (!factor) {
    ui::showMessage(base::quoted(E3.text()) + " ist für Faktor keine ganze Zahl aus Ziffern.");
    return;
  }
  const int multiplier = secondFactor(base::readWholeNumber(E4));
  // Both fields show the factors the rods are laid for.
  if (*factor != E3.text()) base::showValueUsed(E3, *factor);
  if (E4.text() != std::to_string(multiplier)) base::showValueUsed(E4, std::to_string(multiplier));
  multiplier_ = multiplier;
  factor_ = *factor;
  L40.setCaption(std::to_string(std::stoll(factor_) * multiplier_));
  PB5.invalidate();
}

void GenailleRodsPage::PB5Paint() {
  ui::Canvas& canvas = PB5.canvas();
  const int d = multiplier_, cells = d * (d + 1) / 2 + 1;
  // Rods of the full width, narrower where a small window would cut off the last of them.
  const int rodCount = static_cast<int>(factor_.size());
  rods_.w = std::clamp(static_cast<int>((canvas.width() - 6 - 2 * rodCount) / (rodCount + 1.5)), 24, kRodWidth);
  rods_.h = std::max(1, canvas.height() / (cells + 1));
  const int w = rods_.w, h = rods_.h;
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = d <= 7 ? 9 : 8;
  drawIndexRod(canvas, cells);
  int x = w / 2 + 2;
  for (const char c : factor_) {
    x += w + 2;
    int y = h / 2;
    canvas.pen = {ui::kBlack};
    canvas.brush = ui::Brush(ui::kWhite);
    canvas.rectangle(x, y, x + w, y + h);
    canvas.brush = ui::Brush::clear();
    canvas.textRect({double(x), double(y), double(x + w), double(y + h)}, std::string(1, c));
    y += h;
    for (int r = 1; r <= d; ++r) {
      y += (r - 1) * h;
      rods_.draw(canvas, c - '0', r, x, y);
    }
  }
}

void GenailleRodsPage::drawIndexRod(ui::Canvas& canvas, int cells) const {
  const int w = rods_.w, h = rods_.h, xL = w / 2, y0 = h / 2, tw = (2 * w) / 3;
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.rectangle(xL, y0, xL + w, y0 + cells * h);
  canvas.brush = ui::Brush::clear();
  canvas.textRect({double(xL), double(y0), double(xL + w), double(y0 + h)}, "Index");
  int yb = h + h / 2;
  for (int r = 1; r <= multiplier_; ++r) {
    canvas.brush = ui::Brush::clear();
    canvas.rectangle(xL, yb, xL + w, yb + r * h);
    canvas.textRect({double(xL), double(yb), double(xL + tw), double(yb + r * h)}, std::to_string(r));
    for (int q = 0; q < r; ++q) {
      canvas.textRect({double(xL + tw), double(yb + q * h), double(xL + w), double(yb + (q + 1) * h)},
                      std::to_string(q));
    }
    yb += r * h;
  }
  canvas.line(xL + tw, h + h / 2, xL + tw, cells * h + h / 2 - 1);
}

const base::PageRegistration<GenailleRodsPage> registration(
    {.program = Taform1::kProgram, .page = 6, .title = "Genailles Multiplizierstäbchen", .helpContext = 513});

}  // namespace topics::recreation

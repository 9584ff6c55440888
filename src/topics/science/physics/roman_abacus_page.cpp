#include "topics/science/physics/roman_abacus_page.h"

#include <algorithm>
#include <string>

#include "base/field_reading.h"
#include "base/output.h"
#include "base/picture_note.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "topics/science/physics/physics_window.h"

namespace topics::science {
namespace {

constexpr int kFrameWidth = 580, kFrameHeight = 430, kBead = 26;
constexpr int kColumnX[] = {409, 346, 285, 222, 160, 100, 37};  // ones on the right
constexpr const char* kOneSymbols[] = {"I", "X", "C", "M", "((|))", "(((|)))", "|X|"};
constexpr const char* kFiveSymbols[] = {"V", "L", "D", "D)", "D))", "D)))", "|D|"};
constexpr ui::Color kBronze{176, 128, 64}, kDarkBronze{110, 70, 30}, kSlot{60, 36, 16}, kBeadColor{230, 200, 120},
    kDigit{255, 244, 200};

int jitter(int n) {
  static constexpr int kJitter[] = {-1, 0, 1, -1, 1};
  return kJitter[n % 5];
}

void drawBead(ui::Canvas& canvas, double x, double y) {
  canvas.pen = ui::Pen{kDarkBronze};
  canvas.brush = ui::Brush::radialGradient({x + kBead * 0.35, y + kBead * 0.35}, kBead * 0.7, ui::kWhite, kBeadColor);
  canvas.ellipse(x, y, x + kBead, y + kBead);
}

}  // namespace

RomanAbacusPage::RomanAbacusPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB7));
  Memo2.setText(platform::joinLines(base::textlisteladen("rabakus")));
  // Column 7 leftmost; the fives above the ones.
  for (int column = 6; column >= 0; --column) {
    for (const bool five : {true, false}) {
      const int amount = five ? 5 : 1;
      beads_.push_back(std::make_unique<ui::Button>(
          five ? fives_ : ones_, five ? kFiveSymbols[column] : kOneSymbols[column],
          [this, column, amount] {
            refusal_.clear();
            abacus_.addBead(column, amount);
            PB7.invalidate();
          },
          ui::width(64)));
    }
  }
  abacus_.solutio = RomanAbacus::digitsOf(1234);  // the abacus opens on a number
}

void RomanAbacusPage::run(void (RomanAbacus::*operation)()) {
  refusal_.clear();
  (abacus_.*operation)();
  PB7.invalidate();
}

void RomanAbacusPage::E3Change() {
  if (platform::trim(E3.text()).empty()) return;
  refusal_.clear();
  try {
    const std::int64_t typed = base::readWholeNumber(E3);
    abacus_.solutio = RomanAbacus::magnitudeDigitsOf(typed);
    // The register shows the number laid; where that is not the one typed, the field says so.
    const std::int64_t laid = RomanAbacus::valueOf(abacus_.solutio);
    if (laid != typed) base::showValueUsed(E3, std::to_string(laid));
  } catch (const platform::ConversionError& refusal) {
    refusal_ = refusal.what();
  }
  PB7.invalidate();
}

void RomanAbacusPage::drawFrame(ui::Canvas& canvas, int x0, int y0) const {
  canvas.pen = ui::Pen{kDarkBronze, 2};
  canvas.brush = ui::Brush::linearGradient({double(x0), double(y0)}, kBronze, {double(x0), double(y0 + kFrameHeight)},
                                           kDarkBronze);
  canvas.roundRect({double(x0), double(y0), double(x0 + kFrameWidth), double(y0 + kFrameHeight)}, 24);
  canvas.pen = ui::kNoPen;
  canvas.brush = kSlot;
  const auto slot = [&](int x, int top, int bottom) {
    canvas.roundRect({x0 + x + kBead / 2.0 - 3, double(y0 + top), x0 + x + kBead / 2.0 + 3, double(y0 + bottom)}, 6);
  };
  for (const int x : kColumnX) {
    slot(x, 30, 115);
    slot(x, 150, 382);
  }
  slot(468, 30, 115);
  slot(468, 150, 382);
  slot(528, 112, 175);
  slot(528, 191, 250);
  slot(528, 272, 348);
}

void RomanAbacusPage::PB7P() {
  ui::Canvas& canvas = PB7.canvas();
  canvas.clear();
  // The frame keeps its own measures and is made smaller where the box is smaller.
  const double zoom = std::min({1.0, PB7.width() / (kFrameWidth + 10.0), PB7.height() / (kFrameHeight + 10.0)});
  const auto saved = canvas.save();
  canvas.scale(zoom);
  const int x0 = static_cast<int>((PB7.width() / zoom - kFrameWidth) / 2),
            y0 = static_cast<int>((PB7.height() / zoom - kFrameHeight) / 2 - 2);
  drawFrame(canvas, x0, y0);
  if (!refusal_.empty()) {
    // No beads for a number nobody typed; the field keeps the text so that it can be mended.
    canvas.font = {.name = "Verdana", .size = 9, .color = kDigit, .bold = true};
    canvas.brush = ui::Brush::clear();
    base::writeNote(canvas, x0 + 60, y0 + kFrameHeight / 2.0 - 20, kFrameWidth - 120, refusal_);
    E1.setText("");
    return;
  }
  canvas.font.name = "Verdana";
  canvas.font.size = 12;
  canvas.font.color = kDigit;
  canvas.font.bold = true;
  canvas.brush = ui::Brush::clear();
  for (int k = 1; k <= 7; ++k) {
    const int d = abacus_.solutio[k - 1], X = x0 + kColumnX[k - 1];
    drawBead(canvas, X + jitter(k), y0 + (d > 4 ? 85 : 32));
    for (int j = 1; j <= d % 5; ++j) drawBead(canvas, X + jitter(k + j), y0 + 124 + 28 * j);
    for (int j = 1; j <= 4 - d % 5; ++j) drawBead(canvas, X + jitter(k + j), y0 + 354 - 28 * j);
    canvas.brush = ui::Brush::clear();
    canvas.textOut(X + 12, y0 + 400, std::to_string(d));
  }
  const int rest = abacus_.rest;
  drawBead(canvas, x0 + 468 + jitter(3), y0 + (rest >= 6 ? 85 : 32));
  for (int j = 1; j <= rest % 6; ++j) drawBead(canvas, x0 + 468 + jitter(j), y0 + 124 + 28 * j);
  for (int j = 1; j <= 5 - rest % 6; ++j) drawBead(canvas, x0 + 468 + jitter(j), y0 + 354 - 28 * j);
  drawBead(canvas, x0 + 528, y0 + (abacus_.semis() ? 114 : 147));
  drawBead(canvas, x0 + 528, y0 + (abacus_.quadrans() ? 193 : 222));
  const int unciae = abacus_.unciae();
  drawBead(canvas, x0 + 528, y0 + (unciae == 0 ? 292 : 274));
  drawBead(canvas, x0 + 528, y0 + (unciae == 2 ? 302 : 320));
  canvas.font.color = ui::kBlack;

  E1.setText(RomanAbacus::romanNumeral(abacus_.solutio));
  E2.setText(RomanAbacus::romanNumeral(abacus_.memoria));
  E3.setText(std::to_string(RomanAbacus::valueOf(abacus_.solutio)));
}

const base::PageRegistration<RomanAbacusPage> registration(
    {.program = Tphy2::kProgram, .page = Tphy2::kRomanAbacus, .title = "Römischer Abakus", .helpContext = 569});

}  // namespace topics::science

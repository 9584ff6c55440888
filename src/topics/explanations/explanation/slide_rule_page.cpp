#include "topics/explanations/explanation/slide_rule_page.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/explanations/explanation/explanation_window.h"

namespace topics::explanations {
namespace {

constexpr ui::Color kCursorYellow{255, 255, 64}, kSlideYellow{255, 255, 192}, kStockCyan{192, 255, 255},
    kDarkRed{128, 0, 0}, kGrey{128, 128, 128}, kBlue{0, 0, 255}, kPointerRed{220, 0, 0};
constexpr int kStepPixels = 2, kStepMs = 5;

int whole(double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

SlideRulePage::SlideRulePage(base::PageWindow& window) : Page(window), Timer3(window, [this] { Timer3Timer(); }) {
  window.setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { PB1Paintwmf(canvas); }));
  stopComputation = [this] { return stopCalculation(); };
  if (base::unterwahl == 1) RG1.setIndex(0);
  RG1Click();
  SG1.setCell(1, 0, "Obere Skale");
  SG1.setCell(2, 0, "Untere Skale");
  SG1.setCell(0, 3, "Läufer");
  SG1.setColumnWidth(0, 104);
  SG1.setDefaultColumnWidth(96);
  SG1.setGridLines(false);
  PB1.onResize = [this] {
    if (!touched_) showExample();
  };
  PB1.onMouseDown = [this](const ui::MouseEvent& event) { PB1MD(event); };
  PB1.onMouseMove = [this](const ui::MouseEvent& event) { PB1MM(event); };
  PB1.onMouseUp = [this](const ui::MouseEvent& event) {
    PB1MM(event);
    grab_ = Grab::None;
  };
  PB1.onDoubleClick = [this] { P11.setVisible(!P11.visible()); };
}

void SlideRulePage::showExample() {
  zungenlage_ = whole(scaleLength() * scalePosition(logarithmic(), 2));
  laeuferlage_ = whole(scaleLength() * scalePosition(logarithmic(), logarithmic() ? 6 : 5)) - 20;
}

void SlideRulePage::PB1Paintwmf(ui::Canvas& canvas) {
  const int H = PB1.height(), L = scaleLength();
  const int T = (H - 60) / 4;
  canvas.clear();
  drawCursor(canvas, T);
  drawScale(canvas, zungenlage_, 20, true, T);
  drawScale(canvas, 0, T + 22, false, T);
  drawScale(canvas, zungenlage_ + L, H / 2, true, T);
  drawScale(canvas, zungenlage_ - L, H / 2, true, T);
  drawScale(canvas, 0, H / 2 + 2 + T, false, T);
  canvas.pen = ui::Pen{kBlue};
  canvas.line(laeuferlage_ + 60, 18, laeuferlage_ + 60, H / 2 + 2 * T + 6);
  showReadings();
  if (rechnung_) drawPointer(canvas, T);
}

void SlideRulePage::drawCursor(ui::Canvas& canvas, int T) const {
  const int k = laeuferlage_, H = PB1.height();
  canvas.pen = ui::Pen{kBlue};
  canvas.brush = kCursorYellow;
  canvas.roundRect({double(k - 5), 10, double(k + 125), double(H / 2 + 2 * T + 14)}, 10);
  canvas.brush = ui::kWhite;
  canvas.roundRect({double(k + 5), 20, double(k + 115), double(H / 2 + 2 * T + 4)}, 10);
}

void SlideRulePage::drawScale(ui::Canvas& canvas, int o, int y, bool slide, int T) const {
  const int W = PB1.width(), L = scaleLength();
  const bool log = logarithmic();
  canvas.font.name = "Verdana";
  canvas.font.size = 9;
  canvas.pen = ui::Pen{kGrey};
  canvas.brush = slide ? kSlideYellow : kStockCyan;
  canvas.roundRect({double(o + 20), double(y), double(o + W - 20), double(y + T + 2)}, 10);
  canvas.pen = ui::Pen{kDarkRed};
  canvas.brush = ui::Brush::clear();
  canvas.font.color = kDarkRed;
  const auto length = [T](int c) { return whole(T * c / 120.0); };
  const auto label = [&](double x, int labelClass, const std::string& text) {
    const int len = length(labelClass);
    canvas.textOut(x, slide ? y + T - len : y + len - 12, text);
  };
  for (const ScaleMark& mark : scaleMarks(log)) {
    const double x = o + 40 + L * scalePosition(log, mark.value);
    if (mark.tickClass > 0) {
      const int len = length(mark.tickClass);
      if (slide) {
        canvas.line(x, y + T, x, y + T - len);
      } else {
        canvas.line(x, y, x, y + len);
      }
    }
    if (!mark.label.empty()) label(x - mark.labelShift, mark.labelClass, mark.label);
  }
  label(o + 46, 115, slide ? "Skale C" : "Skale D");
  label(o + 36, 98, log ? "1" : "0");
  label(o + W - 50, 98, "10");
  canvas.font.color = ui::kBlack;
}

/// The result pointer: a red flag whose staff stands on the value.
void SlideRulePage::drawPointer(ui::Canvas& canvas, int T) const {
  const int L = scaleLength(), H = PB1.height();
  double m = scalePosition(logarithmic(), zeigerwert());
  int top = T + 26;
  if (rechnung_->carry && zungeAmZiel_) {
    m -= 1;
    top = H / 2 + T + 26;
  }
  const double x = whole(L * m + 40);
  canvas.pen = ui::Pen{kPointerRed, 2};
  canvas.brush = kPointerRed;
  canvas.line(x, top, x, top + 34);
  canvas.polygon({{x, double(top)}, {x + 16, top + 7.0}, {x, top + 14.0}});
  canvas.brush = ui::Brush::clear();
}

void SlideRulePage::showReadings() {
  const bool log = logarithmic();
  const SlideRuleReadings r = readSlideRule({log, scaleLength(), zungenlage_, laeuferlage_});
  SG1.setCell(0, 1, log ? "obere Einheit" : "obere Null");
  SG1.setCell(0, 2, log ? "untere Einheit" : "untere Null");
  SG1.setRow(1, {SG1.cell(0, 1), log ? "1" : "0", base::zahlzutext2(r.stockAtIndex)});
  SG1.setRow(2, {SG1.cell(0, 2), base::zahlzutext2(r.slideAtEnd), log ? "1" : "0"});
  SG1.setRow(3, {"Läufer", base::zahlzutext2(r.slideAtCursor), base::zahlzutext2(r.stockAtCursor)});
  // The task is read from the table, as the user reads it.
  L27.setCaption(slideRuleTask(log, base::feldzahl(SG1.cell(2, 1)), base::feldzahl(SG1.cell(1, 3)),
                               base::feldzahl(SG1.cell(2, 3))));
}

void SlideRulePage::PB1MD(const ui::MouseEvent& event) {
  touched_ = true;
  const int T = (PB1.height() - 60) / 4, H = PB1.height();
  if (PB1.canvas().pixel(event.x, event.y) == kCursorYellow) {
    grab_ = Grab::Cursor;
    ziehabstand_ = event.x - laeuferlage_;
  } else if ((event.y >= 21 && event.y < T + 22) || (event.y > H / 2 && event.y < H / 2 + T + 2)) {
    grab_ = Grab::Slide;
    ziehabstand_ = event.x - zungenlage_;
  }
}

void SlideRulePage::PB1MM(const ui::MouseEvent& event) {
  if (grab_ == Grab::None || rechnung_) return;
  if (grab_ == Grab::Slide) {
    zungenlage_ = event.x - ziehabstand_;
    laeuferzuletzt_ = false;
  } else {
    laeuferlage_ = std::clamp(event.x - ziehabstand_, -20, std::max(-20, PB1.width() - 100));
    laeuferzuletzt_ = true;
  }
  PB1.invalidate();
}

void SlideRulePage::fineAdjust(int step) {
  if (rechnung_) return;
  touched_ = true;
  (laeuferzuletzt_ ? laeuferlage_ : zungenlage_) += step;
  PB1.invalidate();
}

void SlideRulePage::D5C() {
  if (rechnung_) return;
  touched_ = true;
  zungenlage_ = 0;
  laeuferlage_ = 145;
  PB1.invalidate();
}

void SlideRulePage::RG1Click() {
  D6.setCaption(logarithmic() ? "a · b" : "a + b");
  PB1.invalidate();
}

void SlideRulePage::D6C() {
  if (rechnung_) return;
  const double a = base::readNumber(E5), b = base::readNumber(E4);
  rechnung_ = slideRuleMoves(logarithmic(), a, b, scaleLength());
  if (!rechnung_) {
    ui::showMessage("Auf logarithmischen Skalen wird nur mit Zahlen ungleich 0 multipliziert.");
    return;
  }
  touched_ = true;
  D6.setEnabled(false);
  zungeAmZiel_ = false;
  startlage_ = zungenlage_;
  schritte_ = 0;
  Timer3.start(kStepMs);
}

void SlideRulePage::D9C() {
  E5.setText(base::fixedDecimals(platform::randomReal() * 10, 2));
  E4.setText(base::fixedDecimals(platform::randomReal() * 6, 2));
  D6C();
}

/// Moves the slide, then the cursor, two pixels towards its target.
void SlideRulePage::Timer3Timer() {
  int& part = zungeAmZiel_ ? laeuferlage_ : zungenlage_;
  const double target = zungeAmZiel_ ? rechnung_->cursorTarget : rechnung_->slideTarget;
  ++schritte_;
  if (kStepPixels * schritte_ > whole(std::abs(target - startlage_))) {
    part = whole(target);
    if (!zungeAmZiel_) {
      zungeAmZiel_ = true;
      startlage_ = laeuferlage_;
      schritte_ = 0;
    } else {
      stopCalculation();
      return;
    }
  } else {
    part = startlage_ + (target > startlage_ ? 1 : -1) * kStepPixels * schritte_;
  }
  PB1.invalidate();
}

bool SlideRulePage::stopCalculation() {
  if (!rechnung_) return false;
  Timer3.stop();
  PB1.repaint();  // the pointer stays where the computation has left it
  rechnung_.reset();
  D6.setEnabled(true);
  return true;
}

const base::PageRegistration<SlideRulePage> registration(
    {.program = TForm24::kProgram, .page = TForm24::kSlideRule, .title = "Rechenstab", .helpContext = 324});

}  // namespace topics::explanations

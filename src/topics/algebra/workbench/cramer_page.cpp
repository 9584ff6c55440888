#include "topics/algebra/workbench/cramer_page.h"

#include <algorithm>

#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "platform/format.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/algebra/workbench/algebra_window.h"

namespace topics::algebra {
namespace {

/// Each determinant takes a column at least this wide in the picture of the determinants.
constexpr int kLeastColumn = 220;

std::string entry(double x) { return base::zahlzutext(x, 1, 4); }

}  // namespace

CramerPage::CramerPage(base::PageWindow& window) : AlgebraPage(window, kPictureTools) {
  bereichsfaktor = 1;
  onEnter = [this] { B16C(); };
  onRepaint = [this] { PB4.invalidate(); };
  protocolText = [this] { return protocol(); };
  // 2X + Y = 5 and X - Y = 1 meet in (2 | 1).
  B16C();
}

TwoEquations CramerPage::system() const {
  return {fieldNumber(E12, Blank::Zero), fieldNumber(E13, Blank::Zero), fieldNumber(E14, Blank::Zero),
          fieldNumber(E15, Blank::Zero), fieldNumber(E16, Blank::Zero), fieldNumber(E17, Blank::Zero)};
}

void CramerPage::B16C() {
  // A refused coefficient leaves no solution of the last system on screen.
  L54.setCaption("");
  for (Shown& determinant : determinants_) {
    determinant.entries = {};
    determinant.value.clear();
  }
  PB1.invalidate();
  const TwoEquations s = system();
  const CramerDeterminants det = cramerDeterminants(s);
  const std::string solution = cramerSolution(det);
  determinants_[0].entries = {entry(s.a1), entry(s.b1), entry(s.a2), entry(s.b2)};
  determinants_[1].entries = {entry(s.c1), entry(s.b1), entry(s.c2), entry(s.b2)};
  determinants_[2].entries = {entry(s.a1), entry(s.c1), entry(s.a2), entry(s.c2)};
  const double values[] = {det.d, det.dx, det.dy};
  for (int i = 0; i < 3; ++i) determinants_[i].value = "= " + base::zahlzutext(values[i], 1, 4);
  L54.setCaption(solution);
  PB1.invalidate();
  PB4.invalidate();
}

void CramerPage::fillPlotList(bool shortened) const {
  auto& slots = terms::termspeicher.terme;
  slots[1].clear();
  slots[2].clear();
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  TwoEquations s;
  try {
    s = system();
  } catch (const platform::ConversionError&) {
    return;  // no lines while a coefficient is no number; the button says why
  }
  const LineOfEquation lines[] = {lineOf(s.a1, s.b1, s.c1, shortened), lineOf(s.a2, s.b2, s.c2, shortened)};
  for (int i = 0; i < 2; ++i) {
    if (lines[i].vertical) {
      base::zeichenlistetext("#G");
      base::zeichenlistezahl(lines[i].x);
    } else {
      slots[i + 1] = lines[i].term;
      base::zeichenlistefunktion(lines[i].term);
    }
  }
}

void CramerPage::B17C() {
  B16C();
  fillPlotList(false);
  plot::showPlotWindow();
}

void CramerPage::PB1P() {
  ui::Canvas& canvas = PB1.canvas();
  canvas.clear();
  const int rowHeight = canvas.textHeight("0") + 6;
  canvas.font.bold = true;
  int column = kLeastColumn;
  for (const Shown& shown : determinants_) {
    column = std::max(column, canvas.textWidth(shown.name) + 30);
    for (const std::string& text : shown.entries) column = std::max(column, 2 * canvas.textWidth(text) + 90);
  }
  const int second = (column - 60) / 2;  // where the second entry of a row begins
  for (int i = 0; i < 3; ++i) {
    const Shown& shown = determinants_[i];
    const double x = column * i;
    canvas.font.bold = true;
    canvas.textOut(x + 5, 0, shown.name);
    canvas.font.bold = false;
    const double top = rowHeight + 4, bottom = top + 2 * rowHeight + 4;
    canvas.pen = {ui::kBlack, 3};
    canvas.line(x + 5, top, x + 5, bottom);
    canvas.line(x + column - 50, top, x + column - 50, bottom);
    canvas.pen = {ui::kBlack, 1};
    for (int k = 0; k < 4; ++k) {
      canvas.textOut(x + 14 + second * (k % 2), top + 2 + rowHeight * (k / 2), shown.entries[k]);
    }
    canvas.textOut(x + 5, bottom + 4, shown.value);
  }
}

void CramerPage::PB4P() {
  const base::KeptPlotList kept;  // the plot window may be drawing from the list
  fillPlotList(true);
  drawPagePicture(PB4.canvas(), 8, 10);
}

platform::Lines CramerPage::protocol() const {
  platform::Lines lines{"Gleichungssystem", E12.text() + " X + " + E13.text() + " Y = " + E14.text(),
                        E15.text() + " X + " + E16.text() + " Y = " + E17.text(), ""};
  for (const Shown& shown : determinants_) {
    lines.push_back(shown.name);
    lines.push_back("\t" + shown.entries[0] + "\t" + shown.entries[1]);
    lines.push_back("\t" + shown.entries[2] + "\t" + shown.entries[3]);
    lines.push_back("Wert " + shown.value);
  }
  lines.insert(lines.end(), {"Lösungsmenge", L54.caption()});
  return lines;
}

const base::PageRegistration<CramerPage> registration(
    {.program = TFalgebra::kProgram, .page = 5, .title = "Cramersche Regel", .helpContext = 358});

}  // namespace topics::algebra

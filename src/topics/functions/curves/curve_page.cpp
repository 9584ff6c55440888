#include "topics/functions/curves/curve_page.h"

#include <numbers>

#include "base/dialogs.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/packed_file.h"
#include "base/plot_list.h"
#include "base/user_files.h"
#include "platform/ui/dialogs.h"
#include "plot/kinds/context.h"
#include "plot/programs.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

constexpr int kXSlot = 6, kYSlot = 7, kRadiusSlot = 8;
constexpr int kMalformedTerm = 14;
constexpr char kLibraryFile[] = "mkurv.c00";

/// The bits of the plot command for the first four options of the list.
constexpr int kOptionBits[] = {1, 2, 4, 8};
enum Option { kFamily, kDerivative, kSpecialPoints, kMarkedPoints, kPlusMinus, kXMirror };

std::string libraryPath() { return base::nutzerordner + kLibraryFile; }

double fieldOr(const ui::Edit& field, double fallback) {
  return base::feldzahlgeprueft(field.text()).value_or(fallback);
}

}  // namespace

CurvePage::CurvePage(base::PageWindow& window, bool startWithTable) : CurvesPage(window, {}) {
  onEnter = [this] { B1C(); };
  onRepaint = [this] { PB3.invalidate(); };
  LB1.onDoubleClick = [this] { B1C(); };
  LB2.setTabStops({90, 210, 330, 450});
  onResize = [this] {
    for (ui::Edit* field : {&E1, &E2, &E4}) field->setWidth(std::max(200, width() - 260));
  };
  loadLibraryNames();
  // An example that shows at once what the page is for: the astroid.
  E3.setText("Astroide");
  E1.setText("3*COS(K)^3");
  E2.setText("3*SIN(K)^3");
  E4.setText("2*(1+COS(W))");
  if (startWithTable) {
    R11.setChecked(true);
    RG1Click();
    B4C();
  }
}

PlaneCurve CurvePage::curve() const { return {.polar = R2.checked(), .x = E1.text(), .y = E2.text(), .r = E4.text()}; }

std::vector<LibraryCurve> CurvePage::library() const {
  const auto lines = base::loadUserList(libraryPath(), {}, "Die Kurvenbibliothek bleibt leer.");
  return lines ? curvesOf(*lines) : std::vector<LibraryCurve>{};
}

void CurvePage::saveLibrary(const std::vector<LibraryCurve>& curves) const {
  base::stringsverpacktspeichern(linesOf(curves), libraryPath());
}

void CurvePage::loadLibraryNames() {
  std::vector<std::string> names;
  for (const LibraryCurve& entry : library()) names.push_back(entry.name);
  LB1.setItems(std::move(names));
}

void CurvePage::LB1Click() {
  if (LB1.index() < 0) return;
  const std::string name = LB1.currentItem();
  E3.setText(name);
  const std::vector<LibraryCurve> curves = library();
  if (const LibraryCurve* entry = findCurve(curves, name)) {
    E1.setText(entry->curve.polar ? "" : entry->curve.x);
    E2.setText(entry->curve.polar ? "" : entry->curve.y);
    E4.setText(entry->curve.polar ? entry->curve.r : "");
    (entry->curve.polar ? R2 : R1).setChecked(true);
  }
  PB3.invalidate();
}

void CurvePage::B2C() {
  if (E3.text().empty()) {
    ui::messageBox("Bitte geben Sie der Kurve einen Namen.", ui::MessageKind::Warning);
    return;
  }
  std::vector<LibraryCurve> curves = library();
  curves.push_back({E3.text(), curve()});
  saveLibrary(curves);
  LB1.add(E3.text());
}

void CurvePage::B3C() {
  if (LB1.index() < 0) return;
  if (ui::confirm("Eintrag löschen?")) {
    const std::string name = LB1.currentItem();
    LB1.remove(LB1.index());
    std::vector<LibraryCurve> curves = library();
    std::erase_if(curves, [&, removed = false](const LibraryCurve& entry) mutable {
      if (removed || entry.name != name) return false;
      return removed = true;
    });
    saveLibrary(curves);
    if (LB1.count() > 0) LB1.setIndex(0);
  }
  LB1Click();
}

bool CurvePage::termsReadable(bool withMessage) const {
  if (R2.checked()) return true;
  bool readable = true;
  for (const ui::Edit* field : {&E1, &E2}) {
    const terms::Term term(plot::replaceName(field->text(), "K", "X"));
    if (term.evaluate(1.0001).status != terms::kMalformed) continue;
    readable = false;
    if (withMessage) base::fehlermeldung(kMalformedTerm);
  }
  return readable;
}

void CurvePage::fillPlotList(bool withXMirror) {
  auto& memory = terms::termspeicher;
  memory.P = fieldOr(E8, 1);
  memory.Q = fieldOr(E9, 2);
  memory.R = fieldOr(E10, 0.2);
  if (memory.R <= 0) memory.R = 0.25;
  int points = 10;
  if (const auto n = base::feldzahlgeprueft(E11.text()); n && *n >= 1 && *n <= 1000) points = static_cast<int>(*n);
  const bool polar = R2.checked();
  memory.terme[kXSlot] = E1.text();
  memory.terme[kYSlot] = E2.text();
  memory.terme[kRadiusSlot] = E4.text();
  const double a = fieldOr(E5, -std::numbers::pi), b = fieldOr(E6, std::numbers::pi);
  double step = fieldOr(E7, 0.01);
  if (step <= 0) step = 0.01;
  int bits = 0;
  for (int option = kFamily; option <= kMarkedPoints; ++option) {
    if (C1.checked(option)) bits |= kOptionBits[option];
  }
  const auto block = [&](std::string_view tag) {
    base::zeichenlistetext(tag);
    base::zeichenlistetext(" ");
    for (const double value : {a, b, step}) base::zeichenlistezahl(value);
    base::zeichenlisteganzzahl(bits);
    base::zeichenlisteganzzahl(points);
  };
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  block(polar ? "#P" : "#K");
  if (C1.checked(kPlusMinus)) block(polar ? "#W" : "#n");
  if (withXMirror && C1.checked(kXMirror)) block(polar ? "#W" : "#ö");
}

void CurvePage::B1C() {
  termsReadable(true);
  fillPlotList(true);
  plot::showPlotWindow();
}

void CurvePage::PB3Paint() {
  fillPlotList(false);
  ui::Canvas& canvas = PB3.canvas();
  canvas.clear();
  if (termsReadable(false)) drawCurvePreview(canvas, 6);
}

void CurvePage::RG1Click() {
  const bool table = R11.checked();
  PB3.setVisible(!table);
  kurvwert.setVisible(table);
  window().setOutput(table ? base::textOutput([this] { return report(); }) : base::Output{});
}

void CurvePage::B4C() {
  auto& memory = terms::termspeicher;
  memory.P = fieldOr(E8, 1);
  memory.Q = fieldOr(E9, 2);
  memory.R = fieldOr(E10, 0.2);
  if (memory.R <= 0) memory.R = 0.25;
  if (!termsReadable(true)) return;
  const std::optional<double> start = base::feldzahlgeprueft(E12.text()), end = base::feldzahlgeprueft(E13.text());
  if (!start || !end) {
    ui::messageBox("Start- und Endwert der Tabelle müssen Zahlen sein.", ui::MessageKind::Warning);
    return;
  }
  const ValueTable table = curveValueTable(curve(), *start, *end, fieldOr(E14, 0.2));
  LB2.setHeader(table.header);
  LB2.setItems(table.rows);
}

std::vector<std::string> CurvePage::report() const {
  std::vector<std::string> lines{"Kurve " + E3.text()};
  if (R1.checked()) {
    lines.push_back("X = f(K) = " + E1.text());
    lines.push_back("Y = f(K) = " + E2.text());
  } else {
    lines.push_back("Polarkoordinaten R = f(P,W) = " + E4.text());
  }
  for (const std::string& line : {std::string(" "), std::string("Wertetabelle"),
                                  "von " + E12.text() + " bis " + E13.text(), std::string(" "), LB2.header()}) {
    lines.push_back(line);
  }
  for (const std::string& row : LB2.items()) lines.push_back(row);
  return lines;
}

const base::PageRegistration<CurvePage> curves(
    {.program = TForm20::kProgram, .page = 0, .title = "Mathematische Kurven", .helpContext = 336}, false);
const base::PageRegistration<CurvePage> table(
    {.program = TForm20::kProgram, .page = 1, .title = "Wertetabelle einer Kurve", .helpContext = 336}, true);

}  // namespace topics::functions

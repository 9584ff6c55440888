#include "topics/functions/curves/curve_page.h"

#include <numbers>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/packed_file.h"
#include "base/plot_list.h"
#include "base/user_files.h"
#include "platform/error.h"
#include "platform/text.h"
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

/// A picture or table with more steps than this would keep the window busy for minutes.
constexpr double kMostSteps = 100000;

/// The number in a field as the preview reads it while the user types: nothing for text that is none.
std::optional<double> typed(const ui::Edit& field) {
  const base::FieldReading reading = base::readFieldText(field.text(), field.fieldRule(), {});
  return reading.taken() ? std::optional(reading.value) : std::nullopt;
}

/// The number in a field as a button reads it: by the one reader, which names the field.
std::optional<double> strict(const ui::Edit& field) { return base::readNumber(field); }

void checkSteps(double from, double to, double step) {
  if (std::abs(to - from) / step > kMostSteps)
    throw platform::ConversionError("Mit dieser Schrittweite wären es mehr als 100000 Schritte.");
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
  return curvesOf(base::userListOrDelivered("mkurv", base::kTermLibraryLimits,
                                            "Es gilt die mitgelieferte Kurvenbibliothek.", {}, base::curveLibraryFlaw));
}

void CurvePage::saveLibrary(const std::vector<LibraryCurve>& curves) const {
  base::saveUserList(libraryPath(), linesOf(curves), base::kTermLibraryLimits, {}, base::curveLibraryFlaw);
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
  const std::string name = platform::asOneLine(E3.text());  // a name is one line of the library
  if (name.empty()) {
    ui::messageBox("Bitte geben Sie der Kurve einen Namen.", ui::MessageKind::Warning);
    return;
  }
  std::vector<LibraryCurve> curves = library();
  curves.push_back({name, curve()});
  saveLibrary(curves);
  LB1.add(name);
}

void CurvePage::B3C() {
  if (LB1.index() < 0) return;
  if (ui::confirmLoss("Eintrag löschen?")) {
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

bool CurvePage::fillPlotList(bool withXMirror, const FieldValue& value) {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  const std::optional<double> p = value(E8), q = value(E9), r = value(E10), n = value(E11), from = value(E5),
                              to = value(E6), by = value(E7);
  if (!p || !q || !r || !n || !from || !to || !by) return false;
  auto& memory = terms::termspeicher;
  memory.P = *p;
  memory.Q = *q;
  memory.R = *r;
  const int points = static_cast<int>(*n);
  const bool polar = R2.checked();
  memory.terme[kXSlot] = E1.text();
  memory.terme[kYSlot] = E2.text();
  memory.terme[kRadiusSlot] = E4.text();
  const double a = *from, b = *to, step = *by > 0 ? *by : 0.01;
  if (std::abs(b - a) / step > kMostSteps) return false;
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
  block(polar ? "#P" : "#K");
  if (C1.checked(kPlusMinus)) block(polar ? "#W" : "#n");
  if (withXMirror && C1.checked(kXMirror)) block(polar ? "#W" : "#ö");
  return true;
}

void CurvePage::B1C() {
  termsReadable(true);
  if (!fillPlotList(true, strict)) checkSteps(base::readNumber(E5), base::readNumber(E6), base::readNumber(E7));
  plot::showPlotWindow();
}

void CurvePage::PB3Paint() {
  // While a field holds no number, or the steps are too many, the preview stays empty; "Darstellung" says why.
  const bool filled = fillPlotList(false, typed);
  ui::Canvas& canvas = PB3.canvas();
  canvas.clear();
  if (filled && termsReadable(false)) drawCurvePreview(canvas, 6);
}

void CurvePage::RG1Click() {
  const bool table = R11.checked();
  PB3.setVisible(!table);
  kurvwert.setVisible(table);
  window().setOutput(table ? base::textOutput([this] { return report(); }) : base::Output{});
}

void CurvePage::B4C() {
  LB2.clear();  // a refused entry leaves no table of the last one
  auto& memory = terms::termspeicher;
  memory.P = base::readNumber(E8);
  memory.Q = base::readNumber(E9);
  memory.R = base::readNumber(E10);
  if (!termsReadable(true)) return;
  const double start = base::readNumber(E12), end = base::readNumber(E13), step = base::readNumber(E14);
  checkSteps(start, end, step);
  const ValueTable table = curveValueTable(curve(), start, end, step);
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

#include "topics/functions/curves/conic_page.h"

#include <cmath>
#include <numbers>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "platform/text.h"
#include "plot/options.h"
#include "plot/programs.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

constexpr int kEquationSlot = 5, kXSlot = 6, kYSlot = 7, kAsymptoteSlot = 8;
constexpr int kAsymptotes = 16;

/// What a field holds, or the sentence that says why it holds no number, which the page shows in its status line:
/// the fields are read while the user types.
base::FieldReading reading(const ui::Edit& field) {
  return base::readFieldText(field.text(), field.fieldRule(), base::fieldName(field));
}

}  // namespace

ConicPage::ConicPage(base::PageWindow& window) : CurvesPage(window, {}) {
  onEnter = [this] { analyse(); };
  onRepaint = [this] { PB2.invalidate(); };
  protocolText = [this] { return report(); };
  LB3.setTabStops({190});
  // An example that shows at once what the page is for: an ellipse turned by 45°.
  E15.setText("1");
  E16.setText("1");
  E17.setText("1");
  E20.setText("-3");
  B6C();
}

std::optional<std::array<double, 6>> ConicPage::coefficients() {
  std::array<double, 6> c{};
  const std::array<const ui::Edit*, 6> fields{&E15, &E16, &E17, &E18, &E19, &E20};
  // An empty coefficient is 0, as in writing.
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const base::FieldReading value = reading(*fields[k]);
    if (!value.taken()) {
      L30.setCaption(value.refusal);
      return std::nullopt;
    }
    c[k] = value.empty ? 0 : value.value;
  }
  return c;
}

bool ConicPage::B6C() {
  // A refused entry leaves no analysis of the last conic on screen.
  L28.setCaption("");
  LB3.clear();
  const std::optional<std::array<double, 6>> c = coefficients();
  if (!c || !fillPlotList(*c)) return false;
  const ConicAnalysis conic = analyseConic(*c);
  auto& slots = terms::termspeicher.terme;
  slots[kXSlot] = conic.x;
  slots[kYSlot] = conic.y;
  slots[kAsymptoteSlot] = conic.asymptote;
  plot::kegelschnittpunkte = conic.points;
  L28.setCaption(conic.equation);
  L30.setCaption(conic.name);
  LB3.setItems(conic.lines);
  return true;
}

bool ConicPage::fillPlotList(const std::array<double, 6>& c) {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  const base::FieldReading from = reading(E21), to = reading(E22), by = reading(E23), n = reading(E24);
  for (const base::FieldReading* value : {&from, &to, &by, &n}) {
    if (!value->taken()) {
      L30.setCaption(value->refusal);
      return false;
    }
  }
  const ConicAnalysis conic = analyseConic(c);
  terms::termspeicher.terme[kEquationSlot] =
      typedConicEquation({E15.text(), E16.text(), E17.text(), E18.text(), E19.text(), E20.text()}, c);
  int bits = 0;
  if (C2.checked(0)) bits |= 4;
  if (C2.checked(1)) bits |= 8;
  if (C2.checked(2) && c[1] == 0) bits |= kAsymptotes;
  const int points = n.value >= 1 && n.value <= 1000 ? static_cast<int>(n.value) : 10;
  base::zeichenlistetext("#k");
  base::zeichenlistetext(" ");
  base::zeichenlistezahl(from.value);
  base::zeichenlistezahl(to.value);
  base::zeichenlistezahl(by.value);
  base::zeichenlisteganzzahl(bits);
  base::zeichenlisteganzzahl(points);
  base::zeichenlisteganzzahl(static_cast<int>(conic.type));
  base::zeichenlistezahl(conic.theta);
  base::zeichenlistetext(conic.name);
  return true;
}

void ConicPage::analyse() {
  if (!B6C()) throw platform::ConversionError(L30.caption());
}

void ConicPage::B5C() {
  analyse();
  plot::showPlotWindow();
}

void ConicPage::PB2Paint() {
  ui::Canvas& canvas = PB2.canvas();
  canvas.clear();
  if (B6C()) drawCurvePreview(canvas, 6);
}

std::vector<std::string> ConicPage::report() {
  B6C();
  std::vector<std::string> lines{L20.caption()};
  const std::array<const ui::Edit*, 6> fields{&E15, &E16, &E17, &E18, &E19, &E20};
  for (std::size_t k = 0; k < fields.size(); ++k)
    lines.push_back(std::string(1, "ABCDEF"[k]) + " = " + fields[k]->text());
  lines.push_back(L27.caption());
  lines.push_back(L28.caption());
  lines.push_back(L29.caption() + ": " + L30.caption());
  for (const std::string& line : LB3.items()) lines.push_back(line);
  return lines;
}

const base::PageRegistration<ConicPage> registration(
    {.program = TForm20::kProgram, .page = 2, .title = "Kurven 2.Ordnung, Kegelschnitte", .helpContext = 338});

}  // namespace topics::functions

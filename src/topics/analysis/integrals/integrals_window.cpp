#include "topics/analysis/integrals/integrals_window.h"

#include <algorithm>
#include <cmath>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/packed_file.h"
#include "base/place_text.h"
#include "base/plot_list.h"
#include "base/resources.h"
#include "base/user_files.h"
#include "platform/error.h"
#include "platform/format.h"
#include "plot/programs.h"
#include "terms/term.h"
#include "terms/term_state.h"
#include "topics/analysis/integrals/antiderivative.h"
#include "topics/analysis/integrals/integration.h"
#include "topics/analysis/solids/solids_window.h"

namespace topics::analysis {
namespace {

// What the check list CL1 offers to plot.
enum PlotItem {
  kPlotF,
  kPlotG,
  kPlotAntiderivativeF,
  kPlotAntiderivativeG,
  kFillArea,
  kIntersections,
  kAreaToYAxis,
  kGToXAxis,
  kAreaUnderBoth
};

/// The window opens on the region between the parabola 4 - x² and the x axis, unless f comes from another window.
constexpr std::string_view kExampleF = "4-X^2";

std::string& slot(int k) { return terms::termspeicher.terme[k]; }

/// A term that has no value anywhere between a and b (such as 1/0) bounds no area.
void checkDefined(const std::string& term, std::string_view name, double a, double b) {
  constexpr int kSamples = 200;
  const terms::Term f(term);
  for (int i = 0; i <= kSamples; ++i)
    if (f.evaluate(a + (b - a) * i / kSamples).usable()) return;
  throw platform::ConversionError(fmt::format("{} = {} hat zwischen {} und {} keinen Wert.", name, base::quoted(term),
                                              base::zahlzutext(a, 1, 6), base::zahlzutext(b, 1, 6)));
}

/// Whether a term can stand in its slot: readable, and referring to lower slots only. The message names the field.
void checkSlotTerm(const std::string& term, int k, std::string_view name) {
  for (int later = k; later <= 5; ++later) {
    if (term.find(fmt::format("F{}", later)) != std::string::npos) throw platform::Error(base::errorText(2));
  }
  terms::termwert(term, 1.0001);
  if (terms::termspeicher.termstatus == terms::kMalformed) {
    throw platform::Error(
        fmt::format("{} ist für {} kein gültiger Term. {}", base::quoted(term), name, terms::termfehlertext(term)));
  }
}

/// What the output says of an antiderivative: the text, or that none was found for a term.
std::string antiderivativeText(const ui::Edit& term, const ui::Edit& antiderivative) {
  return term.text().empty() || !antiderivative.text().empty() ? antiderivative.text() : std::string(kNotFound);
}

bool isUsableTerm(const std::string& term, int k) {
  try {
    checkSlotTerm(term, k, "");
    return true;
  } catch (const platform::Error&) {
    return false;
  }
}

}  // namespace

TFintegra::TFintegra() : ToolWindow({.title = "Integralrechnung", .helpContext = kHelpContext}) {
  const std::string f = slot(1), g = slot(2);
  // g may be left empty: f alone bounds a region with the x axis.
  const bool fromOtherWindow = !f.empty() && isUsableTerm(f, 1) && (g.empty() || isUsableTerm(g, 2));
  E13.setText(fromOtherWindow ? f : kExampleF);
  E14.setText(fromOtherWindow ? g : "");
  CL1.setChecked(kPlotF, true);
  CL1.setChecked(kFillArea, true);
  LB1.setIndex(0);
  LB2.setIndex(0);
  LB3.setTabWidth(260);
  R1.setColumns(2);
  for (ui::Edit* input : {&E7, &E8, &E17, &E18}) input->onChange = [this] { forgetResults(); };
  E13.onChange = [this] {
    forgetResults();
    forgetAntiderivative(E1, formedF_);
  };
  E14.onChange = [this] {
    forgetResults();
    forgetAntiderivative(E2, formedG_);
  };
  for (ui::ListBox* choice : {&LB1, &LB2}) choice->onClick = [this] { forgetReport(); };
  setEnterAction([this] { B3C(); });
  setCloseAction([this] {
    if (search_.stop()) return;
    if (onSketchPage()) {
      S8C();
    } else {
      close();
    }
  });
  offerOutput();
  setFirstWork([this] { firstAreas(); });
}

void TFintegra::firstAreas() {
  B1C();
  if (searchStopped_) return;  // the user wants nothing more computed
  // Between the first and the last intersection point, the region that f and g enclose.
  if (intersections_.size() >= 2) {
    LB1.setIndex(1);
    LB2.setIndex(LB2.count() - 1);
  }
  B4C();
}

void TFintegra::offerOutput() {
  if (onSketchPage()) {
    setOutput(base::vectorOutput(PB1, [this](ui::Canvas& canvas) { drawSketch(canvas); }));
  } else {
    setOutput(base::textOutput([this] { return ergebnistabelle(); }));
  }
}

void TFintegra::readParameters() {
  terms::termspeicher.P = base::readNumber(E7);
  terms::termspeicher.Q = base::readNumber(E8);
}

void TFintegra::forgetResults() {
  LB1.setItems({"von a ="});
  LB2.setItems({"bis b ="});
  LB1.setIndex(0);
  LB2.setIndex(0);
  intersections_.clear();
  missingPoints_.setCaption("");
  LB1.setHint("");
  LB2.setHint("");
  forgetReport();
}

void TFintegra::forgetReport() {
  LB3.clear();
  L6.setCaption("");
  L7.setCaption("");
}

void TFintegra::forgetAntiderivative(ui::Edit& antiderivative, const std::string& formed) {
  if (antiderivative.text() != formed) return;
  antiderivative.setText("");
  antiderivative.setPlaceholder("");
}

void TFintegra::B1C() {
  if (search_.stop()) return;
  stammfunktionenbilden();
  schnittpunktesuchen();
}

void TFintegra::stammfunktionenbilden() {
  // Where the table knows no answer, the field stays empty and says so in grey, so that it can be typed in.
  const auto form = [](const ui::Edit& term, ui::Edit& antiderivative, int k, std::string& formed) {
    slot(k) = term.text();
    if (term.text().empty()) return;
    checkSlotTerm(term.text(), k, base::fieldName(term));
    const std::string answer = stammfunktionsuchen(term.text());
    formed = answer == kNotFound ? "" : base::shownTerm(answer);
    antiderivative.setText(formed);
    antiderivative.setPlaceholder(answer == kNotFound ? kNotFound : "");
  };
  form(E13, E1, 1, formedF_);
  form(E14, E2, 2, formedG_);
}

void TFintegra::schnittpunktesuchen() {
  LB1.setItems({"von a ="});
  LB2.setItems({"bis b ="});
  LB1.setIndex(0);
  LB2.setIndex(0);
  intersections_.clear();
  missingPoints_.setCaption("");
  LB1.setHint("");
  LB2.setHint("");
  slot(1) = E13.text();
  slot(2) = E14.text();
  if (E13.text().empty()) return;
  const double a = base::readNumber(E17), b = base::readNumber(E18);
  const auto [from, to] = searchInterval(a, b);
  // Two bounds that both lie at or beyond 100 on one side leave nothing to search.
  if (a != b && !(from < to)) {
    missingPoints_.setCaption("Schnittpunkte werden nur zwischen -100 und 100 gesucht.");
    return;
  }
  Intersections found;
  searchStopped_ = false;
  search_.run([&] {
    found = intersectionPoints(slot(1), slot(2), from, to, [this](double done) {
      searchStopped_ = !search_.poll(done, "Suche der Schnittpunkte");
      return !searchStopped_;
    });
  });
  intersections_ = found.x;
  // A bound beyond ±100 is not searched to: the user is told where the points were looked for.
  std::string remark = found.remark;
  if (from != std::min(a, b) || to != std::max(a, b)) {  // beyond ±100 or at 0: the search went elsewhere
    remark = fmt::format("Schnittpunkte gesucht zwischen {} und {}.{}", base::zahlzutext(from, 1, 6),
                         base::zahlzutext(to, 1, 6), remark.empty() ? "" : " " + remark);
  }
  missingPoints_.setCaption(remark);
  const std::vector<std::string> texts = base::placeTexts(found.listed);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const std::string entry = intersectionEntry(found, texts[k], found.x[k]);
    LB1.add(entry);
    LB2.add(entry);
  }
  // Where the remark is cut at a small size, the lists still tell what their mark means.
  LB1.setHint(found.together);
  LB2.setHint(found.together);
}

double TFintegra::intervallgrenze(const ui::ListBox& choice, const ui::Edit& typed) const {
  const int index = choice.index();
  if (index > 0 && index <= static_cast<int>(intersections_.size())) return intersections_[index - 1];
  // A bound may be a term such as PI/2, and a number may have a decimal comma.
  return base::readNumber(typed);
}

TFintegra::Bounds TFintegra::grenzenlesen() {
  slot(1) = E13.text();
  slot(2) = E14.text();
  Bounds bounds{intervallgrenze(LB1, E17), intervallgrenze(LB2, E18)};
  if (bounds.a > bounds.b) std::swap(bounds.a, bounds.b);
  return bounds;
}

void TFintegra::B4C() {
  if (search_.stop()) return;
  // A refused entry leaves no areas of the last one on screen.
  forgetReport();
  readParameters();
  stammfunktionenbilden();
  const Bounds bounds = grenzenlesen();
  integralauswertung(bounds);
}

void TFintegra::integralauswertung(const Bounds& bounds) {
  if (E13.text().empty()) throw platform::Error("Bitte zuerst die Funktion f(x) eingeben.");
  checkDefined(slot(1), "f(x)", bounds.a, bounds.b);
  if (!slot(2).empty()) checkDefined(slot(2), "g(x)", bounds.a, bounds.b);
  const platform::Lines labels = base::textlisteladen("integration");
  IntegrationReport report;
  search_.run([&] {
    report = topics::analysis::integralauswertung(slot(1), slot(2), bounds.a, bounds.b, labels,
                                                  [this](double done) { return search_.poll(done, "Integration"); });
  });
  if (slot(2).empty()) slot(2) = "0";
  LB3.setItems(report.lines);
  L6.setCaption(report.absoluteArea);
  L7.setCaption(report.orientedArea);
}

void TFintegra::B3C() {
  if (search_.stop()) return;
  readParameters();
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  const auto area = [this](std::string_view tag, bool withG) {
    const Bounds bounds = grenzenlesen();
    base::zeichenlistetext(tag);
    base::zeichenlistetext(slot(1));
    if (withG) base::zeichenlistetext(slot(2));
    base::zeichenlistezahl(bounds.a);
    base::zeichenlistezahl(bounds.b);
  };
  if (CL1.checked(kFillArea)) area("#V", true);
  if (CL1.checked(kAreaToYAxis)) area("#v", false);
  if (CL1.checked(kGToXAxis)) area("#\xC3\xA1", true);       // #á
  if (CL1.checked(kAreaUnderBoth)) area("#\xC3\xAD", true);  // #í
  const auto graph = [this](int item, const ui::Edit& term, int k) {
    if (!CL1.checked(item) || term.text().empty()) return;
    checkSlotTerm(term.text(), k, base::fieldName(term));
    base::zeichenlistefunktion(term.text());
    slot(k) = term.text();
  };
  graph(kPlotF, E13, 1);
  graph(kPlotG, E14, 2);
  graph(kPlotAntiderivativeF, E1, 1);
  graph(kPlotAntiderivativeG, E2, 2);
  if (CL1.checked(kIntersections)) {
    // The dots sit on the graph of slot 1, which is f's even when F has been drawn.
    slot(1) = E13.text();
    base::zeichenlistetext("#M");
    base::zeichenlistetext("...");
    for (const double x : intersections_) base::zeichenlistezahl(x);
    base::zeichenlistetext("...");
  }
  plot::showPlotWindow();
}

void TFintegra::storeInLibrary(const ui::Edit& term, const ui::Edit& antiderivative, int termSlot,
                               int antiderivativeSlot) {
  slot(termSlot) = term.text();
  slot(antiderivativeSlot) = antiderivative.text();
  if (term.text().empty()) return;
  if (antiderivative.text().empty()) throw platform::Error("Bitte zuerst eine Stammfunktion eintragen.");
  checkSlotTerm(antiderivative.text(), antiderivativeSlot, base::fieldName(antiderivative));
  const std::string path = base::nutzerordner + "minte.c00";
  std::vector<std::string> lines =
      base::loadUserList(path, kOwnLibraryLimits, "Die Bibliothek wird neu angelegt.", {}, ownLibraryFlaw)
          .value_or(std::vector<std::string>{});
  lines.push_back(term.text());
  lines.push_back(antiderivative.text());
  base::saveUserList(path, lines, kOwnLibraryLimits, {}, ownLibraryFlaw);
  ui::showMessage(
      fmt::format("{} hat nun die Stammfunktion {} in Ihrer Bibliothek.", term.text(), antiderivative.text()));
}

void TFintegra::S1C() { storeInLibrary(E13, E1, 1, 3); }
void TFintegra::S2C() { storeInLibrary(E14, E2, 2, 4); }

void TFintegra::S8C() {
  if (search_.stop()) return;
  readParameters();
  const bool sketch = !onSketchPage();
  P5.setVisible(sketch);
  P6.setVisible(!sketch);
  setTitle(sketch ? "Rotationskörper" : "Integralrechnung");
  offerOutput();
  if (sketch) PB1.invalidate();
}

platform::Lines TFintegra::ergebnistabelle() {
  stammfunktionenbilden();
  const Bounds bounds = grenzenlesen();
  platform::Lines lines = {
      "Funktion f(x)",
      E13.text(),
      "Stammfunktion F(x)",
      antiderivativeText(E13, E1),
      "Funktion g(x)",
      E14.text(),
      "Stammfunktion G(x)",
      antiderivativeText(E14, E2),
      fmt::format("Intervall von {} bis {}", base::zahlzutext(bounds.a, 1, 4), base::zahlzutext(bounds.b, 1, 4)),
      " ",
      "Ergebnisse",
      "Absolute Fläche " + L6.caption(),
      "Orientierte Fläche " + L7.caption()};
  const platform::Lines results = LB3.items();
  lines.insert(lines.end(), results.begin(), results.end());
  return lines;
}

void TFintegra::paintSketch() {
  ui::Canvas& canvas = PB1.canvas();
  try {
    drawSketch(canvas);
  } catch (const platform::Error& error) {
    canvas.clear();
    canvas.font.color = ui::theme::kAlert;
    canvas.textBlock({20, 20}, std::max(100, canvas.width() - 40), error.what());
  }
}

void TFintegra::drawSketch(ui::Canvas& canvas) {
  const Bounds bounds = grenzenlesen();
  if (!E13.text().empty()) checkSlotTerm(E13.text(), 1, base::fieldName(E13));
  if (!E14.text().empty()) checkSlotTerm(E14.text(), 2, base::fieldName(E14));
  const auto solid = static_cast<SketchSolid>(std::max(0, R1.index()));
  drawRevolutionSketch(canvas, {.radii = radiusTerms(solid, E13.text(), E14.text()),
                                .a = bounds.a,
                                .b = bounds.b,
                                .innerSurface = !E14.text().empty(),
                                .filled = C1.checked(),
                                .endFace = C2.checked(),
                                .color = Co1.color(),
                                .stretch = Rx1.value()});
}

void TFintegra::D6C() {
  readParameters();
  stammfunktionenbilden();
  const Bounds bounds = grenzenlesen();
  if (E13.text().empty() && E14.text().empty()) throw platform::Error(base::errorText(76));
  Troform::showForIntegral(bounds.a, bounds.b);
}

void TFintegra::paintAreaIcon(ui::PaintBox& box, bool oriented) {
  // A wave over the x axis, its area shaded: all of it in one colour for the absolute area, above and below the
  // axis in two for the oriented one.
  ui::Canvas& canvas = box.canvas();
  const int w = box.width(), h = box.height();
  const double axis = h / 2.0;
  canvas.pen = ui::kNoPen;
  for (int x = 2; x < w - 2; ++x) {
    const double y = axis - (h / 2.0 - 3) * std::sin((x - 2) * 2 * 3.14159265 / (w - 4));
    const bool above = y < axis;
    canvas.brush = ui::Brush(oriented && !above ? ui::Color(230, 120, 110) : ui::Color(120, 160, 230));
    canvas.rectangle(x, std::min(y, axis), x + 1, std::max(y, axis) + 1);
  }
  canvas.pen = {ui::kBlack, 1};
  canvas.line(1, axis, w - 1, axis);
}

}  // namespace topics::analysis

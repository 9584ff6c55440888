#include "topics/algebra/workbench/nonlinear_page.h"

#include <cmath>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "base/term_field.h"
#include "platform/error.h"
#include "platform/format.h"
#include "plot/mapping.h"
#include "terms/term_state.h"
#include "topics/algebra/workbench/algebra_window.h"

namespace topics::algebra {
namespace {

constexpr int kFirstSlot = 10, kSecondSlot = 9;
constexpr int kEquations = 4;

/// Why an equation typed in capitals is none of the system; nothing if it is one.
std::optional<std::string> equationFault(const std::string& text, const std::string& name) {
  // An equation without a variable, such as 1/0, is no equation of the system, whatever its value.
  const base::FieldReading reading = base::readFieldText(asTermInX(text), {.takes = ui::Takes::Term}, name);
  if (!reading.taken() && !(variablesOf(text).empty() && platform::contains(reading.refusal, "an keiner Stelle")))
    return base::unreadableTerm(text, name, asTermInX(text));
  if (variablesOf(text).empty()) return base::quoted(text) + " ist für " + name + " keine Gleichung in X, Y, U oder V.";
  return std::nullopt;
}

}  // namespace

NonlinearPage::NonlinearPage(base::PageWindow& window)
    : AlgebraPage(window, {.zoom = true, .grid = true, .millimeterGrid = true, .wheel = false}) {
  onEnter = [this] { B18C(); };
  onRepaint = [this] { PB11.invalidate(); };
  stopComputation = [this] { return stop(); };
  dataFile = {.description = "Nichtlineares Gleichungssystem",
              .extension = "nli",
              .load = [this](const platform::Lines& lines) { load(lines); },
              .save =
                  [this] {
                    return platform::Lines{E18.text(), E19.text(), E20.text(), E21.text()};
                  }};
  window.setOutput(base::vectorOutput(PB11, [this](ui::Canvas& canvas) { PB11Paintwmf(canvas, [] { return true; }); }));
  LB3.setTabWidth(90);
  // The first example at once: its solutions, and the regions whose borders meet in them.
  example({"X*SQRT(ABS(X))-Y*SQRT(ABS(Y))-X", "X^4+Y^4-12*X*Y", "", ""});
  auto& slots = terms::termspeicher.terme;
  slots[kFirstSlot] = E18.text();
  slots[kSecondSlot] = E19.text();
  // Within a hundredth of a second: no need to let the window work meanwhile.
  showSolutions(solveNonlinearSystem(equations(), [](double) { return true; }));
}

void NonlinearPage::showSolutions(const NonlinearResult& result) {
  std::string heads;
  for (const char c : result.variables) heads += std::string(1, c) + "\t";
  K72.setCaption(heads);
  LB3.setItems(result.lines);
  K70.setCaption("Status 100%");
}

std::vector<std::string> NonlinearPage::equations() const {
  const std::array<const ui::Edit*, 4> all{&E18, &E19, &E20, &E21};
  std::size_t given = 0;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (!platform::trim(all[i]->text()).empty()) given = i + 1;
  if (given == 0) throw platform::ConversionError("Bitte geben Sie bei Gleichung 1 eine Gleichung ein.");
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < given; ++i) {
    const std::string text = platform::toUpper(platform::trim(all[i]->text()));
    const std::string name = base::fieldName(*all[i]);
    if (text.empty()) throw platform::ConversionError("Bitte geben Sie bei " + name + " eine Gleichung ein.");
    if (const auto fault = equationFault(text, name)) throw platform::ConversionError(*fault);
    texts.push_back(text);
  }
  return texts;
}

bool NonlinearPage::stop() {
  const bool calculating = calculation_.stop();
  const bool drawing = drawing_.stop();
  return calculating || drawing;
}

void NonlinearPage::B18C() {
  if (stop()) return;
  LB3.clear();  // a refused system leaves no solutions of the last one
  K72.setCaption("");
  const std::vector<std::string> texts = equations();
  calculation_.run([&] {
    showSolutions(solveNonlinearSystem(texts, [&](double share) {
      K70.setCaption("Status " + base::zahlzutextp(std::floor(share * 100), 2, 0) + "%");
      return calculation_.poll();
    }));
  });
}

void NonlinearPage::B19C() {
  if (stop()) return;
  if (platform::trim(E18.text()).empty() || platform::trim(E19.text()).empty() || !platform::trim(E20.text()).empty() ||
      !platform::trim(E21.text()).empty()) {
    base::fehlermeldung(73);
    return;
  }
  auto& slots = terms::termspeicher.terme;
  slots[kFirstSlot] = E18.text();
  slots[kSecondSlot] = E19.text();
  drawing_.run([&] {
    PB11.canvas().clear();
    PB11Paintwmf(PB11.canvas(), [this] { return drawing_.poll(); });
  });
}

void NonlinearPage::example(const std::array<const char*, 4>& texts) {
  for (int i = 0; i < kEquations; ++i) fields()[i]->setText(texts[i]);
}

void NonlinearPage::PB11P() {
  // A drawing that runs is asked to stop; the picture then shows what it reached, and the next paint draws anew.
  if (drawing_.running()) {
    drawing_.stop();
    return;
  }
  PB11.canvas().clear();
  PB11Paintwmf(PB11.canvas(), [] { return true; });
}

bool NonlinearPage::PB11Paintwmf(ui::Canvas& canvas, const RowPoll& poll) {
  const base::KeptPlotList kept;
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  drawPagePicture(canvas);
  const double f = bereichsfaktor;
  plot::zeichenbereichsetzen(canvas.width(), canvas.height(), 6 * f, -6 * f, 8 * f, -8 * f);
  const auto& slots = terms::termspeicher.terme;
  const bool finished = drawSignRegions(canvas, slots[kFirstSlot], slots[kSecondSlot], B3.checked(), poll);
  plot::zeichenbereichzurueck();
  canvas.brush = ui::kWhite;  // readable above the coloured pixels
  canvas.font.color = ui::kBlue;
  canvas.textOut(10, 10, "Z = " + slots[kFirstSlot]);
  canvas.font.color = ui::kRed;
  canvas.textOut(10, 30, "Z = " + slots[kSecondSlot]);
  return finished;
}

void NonlinearPage::load(const platform::Lines& lines) {
  if (lines.size() > kEquations) {
    throw platform::Error(fmt::format("Eine Datei eines nichtlinearen Systems hat höchstens {} Zeilen.", kEquations));
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string text = platform::toUpper(platform::trim(lines[i]));
    if (text.empty()) continue;
    if (const auto fault = equationFault(text, base::fieldName(*fields()[i]))) {
      throw platform::Error(fmt::format("Zeile {} der Datei: {}", i + 1, *fault));
    }
  }
  for (int i = 0; i < kEquations; ++i) fields()[i]->setText(i < static_cast<int>(lines.size()) ? lines[i] : "");
}

const base::PageRegistration<NonlinearPage> registration(
    {.program = TFalgebra::kProgram, .page = 6, .title = "Nichtlineares Gleichungssystem", .helpContext = 359});

}  // namespace topics::algebra

#include "topics/analysis/curve_sketching/functions_page.h"

#include <algorithm>
#include <cmath>

#include "base/dialogs.h"
#include "platform/format.h"
#include "terms/term_state.h"
#include "topics/analysis/curve_sketching/curve_sketching_window.h"
#include "topics/analysis/curve_sketching/function_evaluation.h"
#include "topics/analysis/curve_sketching/function_fields.h"
#include "topics/analysis/curve_sketching/plot_commands.h"

namespace topics::analysis {
namespace {

std::vector<std::string> tabCaptions() { return {std::begin(kLibraryTabs), std::end(kLibraryTabs)}; }

}  // namespace

FunctionsPage::FunctionsPage(base::PageWindow& window)
    : Page(window),
      TC1(
          library_column_, tabCaptions(), [this] { TC1C(); }, ui::name("Register")) {
  onEnter = [this] { P13.B1C(); };
  P13.setDrawingDefault();
  resultText = [this] { return LB7.items(); };
  stopComputation = [this] { return run_.stop(); };
  LB7.setWrapsLines(true);  // long derivatives and where zeros may be missing are read whole
  P13.onDrawn = [this] {
    if (kategorie_ == 1) liste();
  };
  LB1.onClick = [this] { LB1C(); };
  LB1.onDoubleClick = [this] { P13.B1C(); };
  // Without a function from before, an example with points of intersection.
  if (P13.field(1).text().empty()) P13.field(1).setText("X^3-3*X");
  P13.field(2).setText("2*SIN(X)");
  TC1C();
  firstWork = [this] { D8C(); };
}

void FunctionsPage::D8C() {
  if (run_.stop()) return;
  LB7.clear();  // a refused entry leaves no evaluation of the last one
  EvaluationRequest request{.from = fieldNumber(E21, "Intervallanfang"),
                            .to = fieldNumber(E22, "Intervallende"),
                            .fromText = E21.text(),
                            .toText = E22.text(),
                            .keepGoing = [this](double done) {
                              LB7.setItems({fmt::format("Die Auswertung läuft: {} %", std::lround(done * 100))});
                              return run_.poll();
                            }};
  P13.useParameters();
  bool faulty = false;
  for (int k = 1; k <= 3; ++k) {
    request.functions[k - 1] = terms::termspeicher.terme[k] = P13.field(k).text();
    faulty = termfehlermelden(P13.field(k).text(), std::to_string(k)) || faulty;
  }
  if (faulty) return;  // a function that is no term has no evaluation
  if (slotReferenceFault()) {
    base::fehlermeldung(2);
    return;
  }
  platform::Lines lines;
  run_.run([&] { lines = evaluateFunctions(request); });
  LB7.setItems(std::move(lines));
}

void FunctionsPage::TC1C() {
  kategorie_ = std::max(0, TC1.index()) + 1;
  // The functions drawn last keep their order and are not edited by hand.
  const bool editable = kategorie_ >= 2;
  S3.setVisible(editable);
  S4.setVisible(editable);
  LB1.setSorted(editable);
  liste();
}

void FunctionsPage::liste() { LB1.setItems(library().section(kategorie_ - 1)); }

void FunctionsPage::LB1C() {
  if (LB1.index() < 0) return;
  P13.field(std::clamp(eingabefeld, 1, 6)).setText(LB1.currentItem());
}

void FunctionsPage::S4C() {
  if (!library().add(kategorie_ - 1, P13.field(1).text())) return;
  saveFunctionLibrary(library());
  liste();
}

void FunctionsPage::S3C() {
  if (LB1.index() < 0 || !library().remove(kategorie_ - 1, LB1.currentItem())) return;
  saveFunctionLibrary(library());
  liste();
}

const base::PageRegistration<FunctionsPage> registration(
    {.program = TFAnalysis::kProgram, .page = 0, .title = "Funktionsdarstellung", .helpContext = 782});

}  // namespace topics::analysis

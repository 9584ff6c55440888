#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/driver.h"
#include "terms/term_state.h"
#include "topics/simulations/graph_analyser/drawing_pass.h"
#include "topics/simulations/graph_analyser/graph_view.h"
#include "topics/simulations/graph_analyser/graph_window.h"

namespace {

/// Switches on every search, derived curve and line of the graph analyser.
void everything(ui::Driver& driver) {
  for (const char* box :
       {"1.Ableitung", "2.Ableitung", "Wendepkt.", "Wendetang.", "Schnittpkt.", "Pkt.anzeige", "Stammfkt.", "Punkt A (",
        "Punkt B (", "Tangente A", "Normale A", "Sekante AB", "Integral AB"})
    driver.click(box);
  driver.click("f2(x) =");
  for (const char* item :
       {"f1(-x) , Spiegelung an der y-Achse", "-f1(-x) , Spiegelung am Ursprung", "-f1(x) , Spiegelung an der x-Achse",
        "f1(x+p) , Verschiebung um -p längs der x-Achse", "f1(p·x) , Streckung um 1/p längs der x-Achse",
        "f1(x)+p , Verschiebung um p längs der y-Achse", "p·f1(x) , Streckung um p längs der y-Achse",
        "f1(f1(x)) , Nacheinanderausführung", "f1(x)+f2(x) ", "f1(x)-f2(x) ", "f1(x)·f2(x) ", "f1(x)/f2(x)",
        "Umkehrkurve zu f1(x) , Spiegelung an y=x", "Fläche f1(x) zur y-Achse", "Fläche f2(x) zur x-Achse",
        "mm-Raster"})
    driver.menu(item);
}

/// The picture drawn afresh at 1024 x 768 as it opens (zeros and extrema), and with everything switched on, and the
/// window rendered.
void repaintGraphs(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::simulations::TFGraf>();
  if (state.range(0) == 1) everything(driver);
  for (auto _ : state) {
    driver.click("Zeichnen");
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(repaintGraphs)->Name("graph analyser repaint/everything")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

/// Terms of f1 that a pupil animates, with everything switched on: the window's example, roots at the ends of a
/// domain, poles that move, poles that crowd, a gap, a growth, and steps.
constexpr std::array<const char*, 10> kAnimatedTerms = {
    "X*SIN(X+P)", "SQRT(X^2-P)",  "X^3/(X^2-P)",     "TAN(X)+P",   "TAN(P*X)",
    "SIN(P*X)/X", "EXP(P*X)/X^2", "(X^2-P^2)/(X-P)", "INT(P*X)/2", "1/(X-P)+LN(ABS(X))"};

/// The window with everything switched on and f1 typed.
void openWith(ui::Driver& driver, const char* f1) {
  driver.open<topics::simulations::TFGraf>();
  everything(driver);
  driver.set("f1", f1);
  driver.click("Zeichnen");
}

/// One step of the animation of P, which moves P by its step and searches and draws all again.
void animationStep(benchmark::State& state, const char* f1) {
  ui::Driver driver;
  openWith(driver, f1);
  driver.click("Animation");
  for (auto _ : state) {
    driver.tick();
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}

/// "Zeichnen" at the same P, as after a change of a setting that leaves the terms alone.
void repaintTerm(benchmark::State& state, const char* f1) {
  ui::Driver driver;
  openWith(driver, f1);
  for (auto _ : state) {
    driver.click("Zeichnen");
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}

/// A repaint after the window was made a pixel narrower, as while its border is dragged: the same P, other columns.
void resizedRepaint(benchmark::State& state, const char* f1) {
  ui::Driver driver;
  openWith(driver, f1);
  int width = 1024;
  for (auto _ : state) {
    if (--width < 824) width = 1024;
    driver.resize({width, 768});
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}

const bool kTermsRegistered = [] {
  for (const char* f1 : kAnimatedTerms) {
    benchmark::RegisterBenchmark((std::string("graph analyser/animation step/") + f1).c_str(), animationStep, f1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("graph analyser repaint/") + f1).c_str(), repaintTerm, f1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("graph analyser repaint/resized/") + f1).c_str(), resizedRepaint, f1)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace

namespace {

/// The coordinate system and the drawing pass alone, on a bitmap of the picture's size in a window of 1024 x 768,
/// with everything switched on: the work of one repaint without the rest of the window.
void drawingPass(benchmark::State& state) {
  using namespace topics::simulations;
  ui::Bitmap picture(772, 644);
  Ansichtsbereich view;
  view.grundeinstellung(picture.width(), picture.height());
  view.abbilden(picture.width(), picture.height());
  Zeichenauftrag auftrag;
  auftrag.terme = {"X*SIN(X+P)", "X^2/4-2"};
  auftrag.f2 = "X^2/4-2";
  auftrag.f2gewaehlt = true;
  auftrag.nullstellen = auftrag.extrema = auftrag.wendepunkte = auftrag.wendetangenten = auftrag.schnittpunkte = true;
  auftrag.punktanzeige = auftrag.stammfunktion = auftrag.umkehrkurve = true;
  auftrag.sonderkurven.fill(true);
  auftrag.summe = auftrag.differenz = auftrag.produkt = auftrag.quotient = true;
  auftrag.punktA = auftrag.tangenteA = auftrag.normaleA = auftrag.punktB = auftrag.sekanteAB = true;
  auftrag.integralAB = auftrag.flaecheZurYAchse = auftrag.flaecheZurXAchse = true;
  auftrag.achsen.mmRaster = true;
  terms::termspeicher.P = 1;
  for (auto _ : state) {
    picture.canvas().clear();
    kosystem(picture.canvas(), view, auftrag.achsen);
    benchmark::DoNotOptimize(zeichnen(picture.canvas(), view, auftrag));
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(drawingPass)->Name("graph analyser/drawing pass")->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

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

/// One step of the animation of P with everything switched on, which searches and draws all again.
void animationStep(benchmark::State& state) {
  ui::Driver driver;
  driver.open<topics::simulations::TFGraf>();
  everything(driver);
  driver.click("Animation");
  for (auto _ : state) {
    driver.tick();
    benchmark::DoNotOptimize(driver.screenshot());
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(animationStep)->Name("graph analyser/animation step")->Unit(benchmark::kMillisecond);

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

#include <benchmark/benchmark.h>

#include <array>

#include "base/globals.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "topics/collections/mixed/arrow_diagram_page.h"
#include "topics/collections/mixed/conformal_page.h"
#include "topics/collections/mixed/day_night_page.h"
#include "topics/collections/mixed/fourier_page.h"
#include "topics/collections/mixed/function_drill_page.h"
#include "topics/collections/mixed/kaleidocycle_page.h"
#include "topics/collections/mixed/mixed_window.h"
#include "topics/collections/mixed/pair_automaton_page.h"
#include "topics/collections/mixed/polar_curve_page.h"
#include "topics/collections/mixed/polygon_division_page.h"
#include "topics/collections/mixed/quipu.h"
#include "topics/collections/mixed/surface_study_page.h"
#include "topics/collections/mixed/taylor_page.h"
#include "topics/collections/mixed/wasan_page.h"

namespace {

/// The knot cords with seven summands of five places, at the size of their picture in a window of 1024 x 768.
void quipuPicture(benchmark::State& state) {
  const std::array<std::int64_t, 7> summands = {99999, 88888, 77777, 66666, 55555, 44444, 33333};
  ui::Bitmap picture(724, 733);
  for (auto _ : state) {
    picture.canvas().clear();
    topics::collections::drawQuipu(picture.canvas(), 724, 733, summands);
  }
  state.counters["limit_ms"] = 16;
}
BENCHMARK(quipuPicture)->Name("quipu repaint")->Unit(benchmark::kMillisecond);

/// The sine with all five of its Taylor polynomials, at the size of the picture in a window of 1024 x 768.
void taylorPicture(benchmark::State& state) {
  base::seitenwahl = topics::collections::Tfsortier::kTaylor;
  ui::Driver driver;
  topics::collections::Tfsortier& window = driver.open<topics::collections::Tfsortier>();
  driver.resize({1024, 768});
  driver.click("alle Taylorfunktionen");
  const auto& page = static_cast<const topics::collections::TaylorPage&>(window.page());
  ui::Bitmap picture(764, 733);
  for (auto _ : state) page.PB3Paintwmf(picture.canvas(), 764, 733);
  base::seitenwahl = -1;
  state.counters["limit_ms"] = 16;
}
BENCHMARK(taylorPicture)->Name("taylor repaint/all polynomials")->Unit(benchmark::kMillisecond);

/// The cellular automaton from random cells over the picture of a window of 1024 x 768.
void pairAutomatonPicture(benchmark::State& state) {
  base::seitenwahl = topics::collections::Tfsortier::kPairAutomaton;
  ui::Driver driver;
  topics::collections::Tfsortier& window = driver.open<topics::collections::Tfsortier>();
  driver.resize({1024, 768});
  const auto& page = static_cast<const topics::collections::PairAutomatonPage&>(window.page());
  ui::Bitmap picture(1024, 570);
  for (auto _ : state) page.pb8Paintwmf(picture.canvas(), 1024, 570);
  base::seitenwahl = -1;
  state.counters["limit_ms"] = 16;
}
BENCHMARK(pairAutomatonPicture)->Name("pair automaton repaint")->Unit(benchmark::kMillisecond);

/// The arrow diagram of its start example at the size of its picture in a window of 1024 x 768.
void arrowDiagramPicture(benchmark::State& state) {
  base::seitenwahl = topics::collections::Tfsortier::kArrowDiagram;
  ui::Driver driver;
  topics::collections::Tfsortier& window = driver.open<topics::collections::Tfsortier>();
  driver.resize({1024, 768});
  const auto& page = static_cast<const topics::collections::ArrowDiagramPage&>(window.page());
  ui::Bitmap picture(831, 733);
  for (auto _ : state) page.PB10Paintwmf(picture.canvas(), 831, 733);
  base::seitenwahl = -1;
  state.counters["limit_ms"] = 16;
}
BENCHMARK(arrowDiagramPicture)->Name("arrow diagram repaint")->Unit(benchmark::kMillisecond);

/// One step of the day-night simulation: the cached map with a new night shade, in a window of 1024 x 768.
void dayNightPicture(benchmark::State& state) {
  base::seitenwahl = topics::collections::Tfsortier::kDayNight;
  ui::Driver driver;
  topics::collections::Tfsortier& window = driver.open<topics::collections::Tfsortier>();
  driver.resize({1024, 768});
  auto& page = static_cast<topics::collections::DayNightPage&>(window.page());
  ui::Bitmap picture(1024, 640);
  for (auto _ : state) page.pb2Paint(picture.canvas(), 1024, 640);
  base::seitenwahl = -1;
  state.counters["limit_ms"] = 16;
}
BENCHMARK(dayNightPicture)->Name("day-night map repaint")->Unit(benchmark::kMillisecond);

/// One step of the kaleidocycle animation with 20 tetrahedra, at the size of its picture in a window of 1024 x 768.
void kaleidocyclePicture(benchmark::State& state) {
  base::seitenwahl = topics::collections::Tfsortier::kKaleidocycle;
  ui::Driver driver;
  topics::collections::Tfsortier& window = driver.open<topics::collections::Tfsortier>();
  driver.resize({1024, 768});
  driver.set("Tetraederzahl", 20);
  const auto& page = static_cast<const topics::collections::KaleidocyclePage&>(window.page());
  ui::Bitmap picture(823, 733);
  for (auto _ : state) page.pb16Paintwmf(picture.canvas(), 823, 733);
  base::seitenwahl = -1;
  state.counters["limit_ms"] = 16;
}
BENCHMARK(kaleidocyclePicture)->Name("kaleidocycle repaint")->Unit(benchmark::kMillisecond);

/// The spiral of 31 nested rings of a 32-gon, the ornament with the most shapes, in a window of 1024 x 768.
void polygonDivisionPicture(benchmark::State& state) {
  base::seitenwahl = topics::collections::Tfsortier::kPolygonDivision;
  ui::Driver driver;
  topics::collections::Tfsortier& window = driver.open<topics::collections::Tfsortier>();
  driver.resize({1024, 768});
  driver.set("Polygonecken", 32);
  driver.set("Teilungsart", 13);
  const auto& page = static_cast<const topics::collections::PolygonDivisionPage&>(window.page());
  ui::Bitmap picture(794, 733);
  for (auto _ : state) page.PB7Paintwmf(picture.canvas(), 794, 733);
  base::seitenwahl = -1;
  state.counters["limit_ms"] = 16;
}
BENCHMARK(polygonDivisionPicture)->Name("polygon division repaint/32 corners, kind 13")->Unit(benchmark::kMillisecond);

/// The 1024 samples of order 10 with the interpolation sum between them, at the size of the picture in a window of
/// 1024 x 768.
void fourierPicture(benchmark::State& state) {
  base::seitenwahl = topics::collections::Tfsortier::kFourier;
  ui::Driver driver;
  topics::collections::Tfsortier& window = driver.open<topics::collections::Tfsortier>();
  driver.resize({1024, 768});
  driver.set("Ordnung", 10);
  driver.click("Berechnung");
  driver.click("Zwischenwerte");
  const auto& page = static_cast<const topics::collections::FourierPage&>(window.page());
  ui::Bitmap picture(1024, 547);
  for (auto _ : state) page.Pb14Paintwmf(picture.canvas(), 1024, 547);
  base::seitenwahl = -1;
  state.counters["limit_ms"] = 16;
}
BENCHMARK(fourierPicture)->Name("fourier repaint/1024 samples with interpolation")->Unit(benchmark::kMillisecond);

/// "Berechnung" at order 10: 1024 samples listed, transformed and the coefficients listed, the picture drawn.
void fourierComputation(benchmark::State& state) {
  base::seitenwahl = topics::collections::Tfsortier::kFourier;
  ui::Driver driver;
  driver.open<topics::collections::Tfsortier>();
  driver.resize({1024, 768});
  driver.set("Ordnung", 10);
  for (auto _ : state) {
    driver.click("Berechnung");
    benchmark::DoNotOptimize(driver.screenshot());
  }
  base::seitenwahl = -1;
  state.counters["limit_ms"] = 100;
}
BENCHMARK(fourierComputation)->Name("fourier computation/order 10")->Unit(benchmark::kMillisecond);

/// Problem 22, the figure with the most circles, at the size of its picture in a window of 1024 x 768.
void wasanPicture(benchmark::State& state) {
  base::seitenwahl = topics::collections::Tfsortier::kWasan;
  ui::Driver driver;
  topics::collections::Tfsortier& window = driver.open<topics::collections::Tfsortier>();
  driver.resize({1024, 768});
  driver.select("Muster", 21);
  auto& page = static_cast<topics::collections::WasanPage&>(window.page());
  ui::Bitmap picture(792, 733);
  for (auto _ : state) page.PB11Paintx(picture.canvas(), 792, 733);
  base::seitenwahl = -1;
  state.counters["limit_ms"] = 16;
}
BENCHMARK(wasanPicture)->Name("wasan repaint/problem 22")->Unit(benchmark::kMillisecond);

/// Both planes of the circle figure under SIN(Z) with the rays about P, sampled most densely (dx = 0.1) and at the
/// default dx = 0.2, in a window of 1024 x 768.
void conformalPicture(benchmark::State& state) {
  base::seitenwahl = topics::collections::Tfsortier::kConformal;
  ui::Driver driver;
  topics::collections::Tfsortier& window = driver.open<topics::collections::Tfsortier>();
  driver.resize({1024, 768});
  driver.set("dx =", static_cast<int>(state.range(0)));
  driver.set("Anzeige", 2);
  const auto& page = static_cast<const topics::collections::ConformalPage&>(window.page());
  ui::Bitmap left(511, 625), right(511, 625);
  for (auto _ : state) {
    page.PB12Paintwmf(left.canvas(), 511, 625);
    page.PB13Paintwmf(right.canvas(), 511, 625);
  }
  base::seitenwahl = -1;
  state.counters["limit_ms"] = 16;
}
BENCHMARK(conformalPicture)->Name("conformal repaint/dx tenths")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

/// The cardioid over 3600 degrees, ten turns and the most that is drawn, on the fine polar grid, at the size of its
/// picture in a window of 1024 x 768.
void polarCurvePicture(benchmark::State& state) {
  base::seitenwahl = topics::collections::Tfsortier::kPolarCurves;
  ui::Driver driver;
  topics::collections::Tfsortier& window = driver.open<topics::collections::Tfsortier>();
  driver.resize({1024, 768});
  driver.set("° bis", static_cast<int>(state.range(0)));
  const auto& page = static_cast<const topics::collections::PolarCurvePage&>(window.page());
  ui::Bitmap picture(774, 733);
  for (auto _ : state) page.PB6Paintwmf(picture.canvas(), 774, 733);
  base::seitenwahl = -1;
  state.counters["limit_ms"] = 16;
}
BENCHMARK(polarCurvePicture)->Name("polar curve repaint/degrees")->Arg(360)->Arg(3600)->Unit(benchmark::kMillisecond);

/// The start surface over -5 to 5, one of the two pictures in a window of 1024 x 768, and over -25 to 25, the widest
/// interval.
void surfacePicture(benchmark::State& state) {
  base::seitenwahl = topics::collections::Tfsortier::kSurface;
  ui::Driver driver;
  topics::collections::Tfsortier& window = driver.open<topics::collections::Tfsortier>();
  driver.resize({1024, 768});
  driver.set("Intervall von", static_cast<int>(-state.range(0)));
  driver.set("bis", static_cast<int>(state.range(0)));
  const auto& page = static_cast<const topics::collections::SurfaceStudyPage&>(window.page());
  ui::Bitmap picture(512, 580);
  for (auto _ : state) page.d3zeichnenwmf(picture.canvas(), "SIN(1-X-SIN(Y))");
  base::seitenwahl = -1;
  state.counters["limit_ms"] = 16;
}
BENCHMARK(surfacePicture)->Name("surface repaint/half interval")->Arg(5)->Arg(25)->Unit(benchmark::kMillisecond);

/// The drill with the parabola and with the sine template, which are drawn anew at every repaint, in a window of
/// 1024 x 768.
void functionDrillPicture(benchmark::State& state) {
  base::seitenwahl = topics::collections::Tfsortier::kDrawingCurves;
  ui::Driver driver;
  topics::collections::Tfsortier& window = driver.open<topics::collections::Tfsortier>();
  driver.resize({1024, 768});
  driver.select("Funktionstyp", static_cast<int>(state.range(0)));
  auto& page = static_cast<topics::collections::FunctionDrillPage&>(window.page());
  ui::Bitmap picture(794, 690);
  for (auto _ : state) page.pb15Paintwmf(picture.canvas(), 794, 690);
  base::seitenwahl = -1;
  state.counters["limit_ms"] = 16;
}
BENCHMARK(functionDrillPicture)->Name("function drill repaint/type")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

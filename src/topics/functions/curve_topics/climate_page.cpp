// Two climate diagrams side by side: precipitation as bars, temperature as a curve, optionally on the scales of the
// Walter-Lieth diagram, where 10 °C match 20 mm.

#include <cmath>

#include "base/drawing.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/checked.h"
#include "platform/ui/controls.h"
#include "topics/functions/curve_topics/climate.h"
#include "topics/functions/curve_topics/topics_window.h"

namespace topics::functions {
namespace {

const std::vector<std::string> kTabs = {"Welt", "Deutschland", "Europa", "Asien", "Afrika", "Amerika", "Australien"};
constexpr char kMonths[] = "JFMAMJJASOND";
constexpr ui::Color kLightBlue{128, 128, 255}, kNavyBar{0, 0, 128}, kMaroonBar{128, 0, 0};

int rounded(double value) { return platform::roundClamped(value); }

/// The scales that both diagrams of one picture share.
struct Scales {
  double H;    ///< height of the picture
  int factor;  ///< of the precipitation labels
  double ps;   ///< precipitation scale
  bool walter;
};

class ClimatePage : public TopicPage {
 public:
  explicit ClimatePage(base::PageWindow& window) : TopicPage(window, {.zoom = false}) {
    stations_ = climateStations(base::textlisteladen("zklima"));
    onRepaint = [this] { PB6.invalidate(); };
    onEnter = [this] { PB6.invalidate(); };
    window.setOutput(base::outputOf(PB6));
    P40.onResize = [this] { P41.setWidth(P40.width() / 2); };
    // On a small window the lists leave the diagrams at least three fifths of the height.
    onResize = [this] { P40.setHeight(std::min(260, height() * 2 / 5)); };
    fill(TC3, LB11);
    fill(TC2, LB12);
    // Two contrasting climates at once: Central Europe and the summer rain of northern China.
    select(LB11, "Berlin");
    select(LB12, "Peking");
  }

 private:
  void fill(const ui::Tabs& tabs, ui::ListBox& list) {
    list.setItems(stationNames(stations_, std::max(0, tabs.index())));
    if (list.count() > 0) list.setIndex(0);
  }
  static void select(ui::ListBox& list, std::string_view name) {
    if (const int i = list.indexOf(name); i >= 0) list.setIndex(i);
  }
  void TC3C(const ui::Tabs& tabs, ui::ListBox& list) {
    fill(tabs, list);
    PB6.invalidate();
  }
  const ClimateStation* selected(const ui::ListBox& list) const {
    return list.index() < 0 ? nullptr : findStation(stations_, list.currentItem());
  }

  void PB6P();
  void klimadiagrammzeichnen(ui::Canvas& canvas, const ClimateStation& station, int x0, const Scales& scales) const;

  std::vector<ClimateStation> stations_;

  ui::Button S1{window().toolBar, "Tabellen", [this] { P40.setVisible(!P40.visible()); }};
  ui::CheckBox CB2{window().toolBar, "Walter-Diagramme", false, [this] { PB6.invalidate(); }};
  ui::Panel P40{*this, ui::dockBottom(260)};  // the two station lists
  ui::Panel P41{P40, ui::dockLeft(400)};
  ui::Tabs TC3{P41, kTabs, [this] { TC3C(TC3, LB11); }, ui::dockClient() | ui::tabsBelow()};
  ui::ListBox LB11{TC3, "", {}, [this] { PB6.invalidate(); }, ui::sorted() | ui::name("Station links")};
  ui::Panel P42{P40, ui::dockClient()};
  ui::Tabs TC2{P42, kTabs, [this] { TC3C(TC2, LB12); }, ui::dockClient() | ui::tabsBelow()};
  ui::ListBox LB12{TC2, "", {}, [this] { PB6.invalidate(); }, ui::sorted() | ui::name("Station rechts")};
  ui::PaintBox PB6{*this, [this] { PB6P(); }, ui::dockClient() | ui::name("Klimadiagramme")};
};

void ClimatePage::PB6P() {
  ui::Canvas& canvas = PB6.canvas();
  canvas.clear();
  const ClimateStation* left = selected(LB11);
  const ClimateStation* right = selected(LB12);
  if (!left || !right || canvas.height() < 200 || P41.width() < 200) return;
  canvas.font = {};
  canvas.font.size = P41.width() < 460 ? 8 : 10;
  int wettest = 0;
  for (const ClimateStation* station : {left, right}) {
    for (const int p : station->precipitation) wettest = std::max(wettest, p);
  }
  Scales scales{.H = static_cast<double>(canvas.height()),
                .factor = precipitationFactor(wettest),
                .ps = 0,
                .walter = CB2.checked()};
  scales.ps = scales.walter ? 1.333 * 434 / scales.H : scales.factor * 434 / scales.H;
  klimadiagrammzeichnen(canvas, *left, 20, scales);
  klimadiagrammzeichnen(canvas, *right, P41.width() + 20, scales);
}

void ClimatePage::klimadiagrammzeichnen(ui::Canvas& canvas, const ClimateStation& station, int x0,
                                        const Scales& scales) const {
  const int h2 = static_cast<int>(scales.H) / 2;
  const int W = P41.width() - 40;
  const int dx = rounded((W - 60) * 15.0 / 220);
  const int yb = h2 + 10;
  const double u = scales.H / 434, ps = scales.ps;
  const bool walter = scales.walter;
  canvas.brush = ui::kWhite;
  canvas.pen = {ui::kBlack};
  if (walter) {
    canvas.pen.style = ui::PenStyle::Dot;
    for (int i = 0; i <= 5; ++i) {
      const int y = rounded(yb - 24 * i * u);
      canvas.moveTo(x0 + 32, y);
      canvas.lineTo(x0 + W - 32, y);
    }
    canvas.pen.style = ui::PenStyle::Solid;
  }
  canvas.brush = ui::Brush::clear();
  canvas.font.color = ui::kBlack;
  canvas.textOut(x0 + 15, 2 * h2 - 50, station.name + " (gerundete Näherungswerte)");
  int sum = 0;
  for (const int p : station.precipitation) sum += p;

  canvas.pen = {ui::Color(0, 0, 255)};
  canvas.moveTo(x0 + 30, yb);
  canvas.lineTo(x0 + W - 30, yb);
  base::pfeilzeichnen(canvas, x0 + W - 30, 2 * h2 - 60, x0 + W - 30, 30);
  for (int i = 1; i <= 12; ++i) {
    const double p = station.precipitation[i - 1];
    const int left = x0 + 30 + i * dx, right = x0 + 30 + (i + 1) * dx;
    const auto bar = [&](ui::Color fill, double from, double to) {
      canvas.brush = fill;
      canvas.rectangle(left, rounded(from), right, rounded(to));
    };
    if (!walter || p <= 100) {
      bar(kLightBlue, yb, yb - 1.6 * p / ps);
    } else {
      const double top = yb - 160 / ps;
      bar(kLightBlue, yb, top);
      if (p <= 500) {
        bar(kNavyBar, top, top - 0.16 * (p - 100) / ps);
      } else {
        bar(kNavyBar, top, top - 64 / ps);
        bar(kMaroonBar, top - 64 / ps, top - 64 / ps - 0.016 * (p - 500) / ps);
      }
    }
  }

  const int f = walter ? 1 : temperatureFactor(station.temperature);
  const double ts = walter ? 1.65 * 434 / scales.H : f * 434 / scales.H;
  int temperatureSum = 0;
  for (const int t : station.temperature) temperatureSum += t;
  canvas.pen = {ui::Color(255, 0, 0)};
  base::pfeilzeichnen(canvas, x0 + 30, 2 * h2 - 60, x0 + 30, 30);
  canvas.moveTo(x0 + 30, yb);
  canvas.lineTo(x0 + W - 30, yb);
  canvas.pen = {ui::Color(255, 0, 0), 2};
  std::vector<ui::Point> curve;
  for (int i = 1; i <= 12; ++i) curve.push_back({x0 + 38 + i * dx, rounded(yb - 4 * station.temperature[i - 1] / ts)});
  canvas.polyline(curve);

  canvas.pen = {ui::kBlack};
  canvas.brush = ui::Brush::clear();
  canvas.font.color = ui::Color(255, 0, 0);
  canvas.textOut(x0 + 40, 35, "Temperatur in °C");
  if (walter) {
    for (int i = -4; i <= 5; ++i) canvas.textOut(x0 + 7, rounded(h2 + 5 - 24 * i * u), base::zahlzutextp0(10 * i));
  } else {
    for (int i = -2; i <= 4; ++i) {
      canvas.textOut(x0 + 7, rounded(h2 + 5 - 40 * i * u), base::zahlzutextp0(10 * i * f));
    }
  }
  canvas.font.color = ui::Color(0, 0, 255);
  canvas.textOut(x0 + W - 150, 35, "mm Niederschlag");
  for (int i = 0; i <= 4; ++i) {
    const int label = walter ? 25 * i : i * scales.factor * 25;
    canvas.textOut(x0 + W - 27, rounded(h2 + 5 - (walter ? 30 : 40) * i * u), base::zahlzutextp0(label));
  }
  if (walter) canvas.textOut(x0 + W - 27, rounded(h2 + 5 - 30 * 5 * u), "350");
  canvas.font.color = ui::kBlack;
  for (int i = 1; i <= 12; ++i) {
    canvas.textOut(x0 + 30 + i * dx, h2 + 24, std::string(1, kMonths[i - 1]));
    canvas.textOut(x0 + 30 + i * dx, h2 + 40, base::zahlzutext(station.temperature[i - 1], 1, 1));
  }
  const std::string mean = "Temperaturmittel " + base::zahlzutext(temperatureSum / 12.0, 1, 1) + " °C";
  const std::string rain = base::zahlzutextp0(sum) + " mm Jahresniederschlag";
  if (canvas.textWidth(mean + " | " + rain) <= W - 15) {
    canvas.textOut(x0 + 15, 2 * h2 - 30, mean + " | " + rain);
  } else {
    canvas.textOut(x0 + 15, 2 * h2 - 32, mean);
    canvas.textOut(x0 + 15, 2 * h2 - 32 + canvas.textHeight(), rain);
  }
}

const base::PageRegistration<ClimatePage> registration(
    {.program = Tphy1::kProgram, .page = 0, .title = "Klimadiagramme", .helpContext = 208});

}  // namespace
}  // namespace topics::functions

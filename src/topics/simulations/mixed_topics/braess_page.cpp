#include "topics/simulations/mixed_topics/braess_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/ui/canvas.h"
#include "terms/term_state.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

namespace {

constexpr ui::Color kCountryRoad{255, 0, 0};
constexpr ui::Color kMotorway{0, 0, 255};
constexpr ui::Color kNewRoad{0, 255, 0};

/// A coefficient of a road's time, named as "a von t(AB)" in a message; beyond a million minutes no time means much.
ui::Options coefficient(std::string_view caption, std::string_view letter) {
  const std::string road(caption.substr(0, caption.find(' ')));
  return ui::takesNumber(-1e6, 1e6) | ui::messageName(std::string(letter) + " von " + road);
}

std::string count(double thousands) { return base::fixedDecimals(1000 * thousands, 0); }
std::string minutes(double time) { return base::fixedDecimals(time, 0); }

// A road's pen grows by a pixel for every thousand drivers.
ui::Pen roadPen(ui::Color colour, double thousands) {
  return ui::Pen{colour, std::nearbyint(std::clamp(thousands, 0.0, 100.0)) + 1};
}

void stadtzeichnen(ui::Canvas& canvas, double x, double y, char letter) {
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = ui::Brush(ui::Color{255, 255, 0});
  canvas.ellipse(x - 9, y - 9, x + 10, y + 10);
  canvas.brush = ui::Brush::clear();
  const bool below = letter == 'A' || letter == 'C';
  canvas.textOut(x - 7, below ? y + 11 : y - 27, std::string(1, letter));
}

void centredText(ui::Canvas& canvas, double x, double y, const std::string& text) {
  canvas.textOut(x - std::nearbyint(canvas.textWidth(text) / 2.0), y, text);
}

}  // namespace

BraessPage::TimeRow::TimeRow(ui::Container& parent, std::string_view caption, std::string_view a, std::string_view b)
    : row(parent),
      label(row, caption, ui::width(62)),
      a(row, "", a, ui::width(56) | ui::name(std::string(caption) + " a") | coefficient(caption, "a")),
      x(row, "·x +"),
      b(row, "", b, ui::width(56) | ui::name(std::string(caption) + " b") | coefficient(caption, "b")) {}

BraessPage::BraessPage(base::PageWindow& window) : Page(window) {
  terms::termspeicher.Q = 6000;
  window.setOutput(base::outputOf(PB4));
  onEnter = [this] { PB4.invalidate(); };
  onRepaint = [this] { PB4.invalidate(); };
}

std::optional<BraessNetwork> BraessPage::readNetwork() {
  BraessNetwork network;
  const std::array<std::pair<TimeRow*, RoadTime*>, 5> roads = {
      {{&ab_, &network.ab}, {&ac_, &network.ac}, {&bd_, &network.bd}, {&cd_, &network.cd}, {&bc_, &network.bc}}};
  // The picture is drawn while the user types, so a refusal is written into it rather than into a message box.
  const auto read = [this](const ui::Edit& field) {
    const base::FieldReading reading = base::readFieldText(field.text(), field.fieldRule(), base::fieldName(field));
    if (!reading.taken()) {
      PB4.canvas().font = ui::Font{.name = "Verdana", .size = 12, .color = ui::Color{192, 0, 0}};
      PB4.canvas().textBlock({20, 20}, PB4.width() - 40, reading.refusal);
    }
    return reading;
  };
  for (const auto& [row, road] : roads) {
    const base::FieldReading a = read(row->a);
    if (!a.taken()) return {};
    const base::FieldReading b = read(row->b);
    if (!b.taken()) return {};
    *road = {a.value, b.value};
  }
  return network;
}

void BraessPage::PB4P() {
  const std::optional<BraessNetwork> network = readNetwork();
  if (!network) return;
  const double drivers = Rx5.value() / 1000.0;
  const std::optional<RouteFlows> without = braessEquilibrium(*network, drivers, false);
  const std::optional<RouteFlows> with = R1.checked() ? braessEquilibrium(*network, drivers, true) : std::nullopt;
  ui::Canvas& canvas = PB4.canvas();
  canvas.font = ui::Font{.name = "Verdana", .size = 12};
  if (!without || (R1.checked() && !with)) {
    canvas.font.color = ui::Color{192, 0, 0};
    canvas.textOut(20, 20, "Mit diesen Zeitfunktionen gibt es keine Verteilung, bei der alle benutzten Wege");
    canvas.textOut(20, 42, "gleich lange dauern. Die Fahrzeiten sollten mit dem Verkehr wachsen.");
    return;
  }
  drawNetwork(*network, *without, with.value_or(*without));
  listRoutes(*network, *without, with);
}

void BraessPage::drawNetwork(const BraessNetwork&, const RouteFlows& without, const RouteFlows& with) {
  ui::Canvas& canvas = PB4.canvas();
  const bool open = R1.checked();
  const RouteFlows& f = open ? with : without;
  const int u = PB4.width() / 5;
  const int v = PB4.height() / 3;
  const ui::Vec2 a{1.0 * u, 1.0 * v}, b{2.0 * u, 1.0 * v}, c{3.0 * u, 1.0 * v}, d{4.0 * u, 1.0 * v};
  const double abLoad = f.abd + f.abcd, acLoad = f.acd, bdLoad = f.abd, cdLoad = f.acd + f.abcd, bcLoad = f.abcd;
  canvas.pen = roadPen(kCountryRoad, abLoad);
  canvas.line(a, b);
  canvas.pen = roadPen(kCountryRoad, cdLoad);
  canvas.line(c, d);
  if (open) {
    canvas.pen = roadPen(kNewRoad, bcLoad);
    canvas.line(b, c);
  }
  const double r = u + v > 2 * v - 30 ? v - 40 : u;
  canvas.pen = roadPen(kMotorway, acLoad);
  canvas.arc({1.0 * u, v - r, 3.0 * u + 1, v + r + 1}, c, a);
  canvas.pen = roadPen(kMotorway, bdLoad);
  canvas.arc({2.0 * u, v - r, 4.0 * u + 1, v + r + 1}, b, d);
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.font = ui::Font{.name = "Verdana", .size = 12};
  stadtzeichnen(canvas, a.x, a.y, 'A');
  stadtzeichnen(canvas, b.x, b.y, 'B');
  stadtzeichnen(canvas, c.x, c.y, 'C');
  stadtzeichnen(canvas, d.x, d.y, 'D');
  centredText(canvas, 1.5 * u, v - 24, count(abLoad));
  centredText(canvas, 3.0 * u, v + r - 24, count(bdLoad));
  centredText(canvas, 3.5 * u, v - 24, count(cdLoad));
  centredText(canvas, 2.0 * u, v - r - 24, count(acLoad));
  if (open) centredText(canvas, 2.5 * u, v - 24, count(bcLoad));
}

void BraessPage::listRoutes(const BraessNetwork& network, const RouteFlows& without,
                            const std::optional<RouteFlows>& with) {
  ui::Canvas& canvas = PB4.canvas();
  const int x = PB4.width() / 2;
  const int y = 2 * (PB4.height() / 3);
  const auto heading = [&](int at, const std::string& text) {
    canvas.font = ui::Font{.name = "Verdana", .size = 12, .color = kMotorway};
    canvas.textOut(x - 40 - canvas.textWidth(text), at, text);
    canvas.font = ui::Font{.name = "Verdana", .size = 12};
  };
  const auto line = [&](int at, const std::string& route, double thousands, double time) {
    canvas.textOut(x, at, "auf " + route + " = " + count(thousands) + " (" + minutes(time) + " min)");
  };
  heading(y, "Autos ohne Benutzung BC");
  const RouteTimes before = routeTimes(network, without);
  line(y, "ABD", without.abd, before.abd);
  line(y + 25, "ACD", without.acd, before.acd);
  if (!with) return;
  heading(y + 50, "Autos mit Benutzung BC");
  const RouteTimes after = routeTimes(network, *with);
  line(y + 50, "ABD", with->abd, after.abd);
  line(y + 75, "ACD", with->acd, after.acd);
  line(y + 100, "ABCD", with->abcd, after.abcd);
}

const base::PageRegistration<BraessPage> registration({.program = Tpformx11::kProgram,
                                                       .page = Tpformx11::kBraess,
                                                       .title = "Braess-Paradoxon / Nash-Gleichgewicht",
                                                       .helpContext = 829});

}  // namespace topics::simulations

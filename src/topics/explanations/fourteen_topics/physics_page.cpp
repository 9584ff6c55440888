#include "topics/explanations/fourteen_topics/physics_page.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "base/drawing.h"
#include "base/field_reading.h"
#include "base/menu_choice.h"
#include "base/number_prefix.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/real_text.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/ui/canvas.h"

namespace topics::explanations {
namespace {

enum Diagram { kSpeeds, kRealGas, kRadiation, kElectrons };

constexpr std::array<std::pair<const char*, int>, 30> kGasConstants = {{
    {"Ammoniak", 481},
    {"Frigen22", 96},
    {"Phosgen", 82},
    {"Argon", 208},
    {"Helium", 2078},
    {"Propan", 185},
    {"Butan", 137},
    {"Kohlendioxid", 188},
    {"Propen", 194},
    {"Chlor", 115},
    {"Kohlenmonoxid", 297},
    {"Sauerstoff", 260},
    {"Chlorwasserstoff", 226},
    {"Krypton", 99},
    {"Schwefeldioxid", 127},
    {"Distickstoffmonoxid", 188},
    {"Luft", 287},
    {"Schwefelwasserstoff", 241},
    {"Ethan", 273},
    {"Methan", 518},
    {"Stickstoff", 297},
    {"Ethen", 294},
    {"Methylchlorid", 161},
    {"Stickstoffoxid", 277},
    {"Ethin", 316},
    {"Neon", 412},
    {"Wasserstoff", 4127},
    {"Frigen12", 67},
    {"Ozon", 173},
    {"Xenon", 63},
}};

/// a in MPa·cm⁶/mol² and b in cm³/mol.
constexpr std::array<std::tuple<const char*, const char*, const char*>, 28> kVanDerWaals = {{
    {"Ammoniak", "424000", "37.2"},
    {"Krypton", "231000", "39.4"},
    {"Argon", "136000", "32.2"},
    {"Methan", "229000", "42.7"},
    {"Bromwasserstoff", "460000", "44.0"},
    {"Neon", "21000", "16.9"},
    {"Butan", "1490000", "125.0"},
    {"Phosphorwasserstoff", "479000", "51.4"},
    {"Chlor", "655000", "56.0"},
    {"Propan", "930000", "90.0"},
    {"Chlorethan", "1186000", "91.5"},
    {"Sauerstoff", "137000", "31.6"},
    {"Chlormethan", "773000", "64.4"},
    {"Schwefeldioxid", "680000", "56.4"},
    {"Chlorwasserstoff", "361000", "39.7"},
    {"Schwefelwasserstoff", "458000", "42.8"},
    {"Ethan", "551000", "64.1"},
    {"Stickstoff", "136000", "38.5"},
    {"Ethen", "452000", "57.1"},
    {"Stickstoff(I)-oxid", "381000", "44.0"},
    {"Ethin", "441000", "50.8"},
    {"Stickstoff(II)-oxid", "140000", "28.3"},
    {"Helium", "3340", "24.0"},
    {"Wasserdampf", "555000", "31.0"},
    {"Kohlendioxid", "362000", "42.5"},
    {"Wasserstoff", "25000", "26.7"},
    {"Kohlenmonoxid", "147000", "39.5"},
    {"Xenon", "413000", "51.2"},
}};

constexpr ui::Color kGrey{128, 128, 128}, kSilver{192, 192, 192}, kFuchsia{255, 0, 255}, kDarkGreen{0, 192, 0};
constexpr std::array<ui::Color, 5> kSpeedColours = {{{0, 0, 240}, {0, 255, 255}, {255, 0, 0}, kFuchsia, kDarkGreen}};
constexpr std::array<ui::Color, 4> kRadiationColours = {{{255, 0, 0}, kFuchsia, kDarkGreen, {0, 128, 0}}};
constexpr ui::Color kElectronBlue{0, 0, 255};
/// The first scale of each diagram: the largest speed, the units per cm³, the largest wavelength.
constexpr std::array<double, 4> kFirstScale = {1000, 1, 1060, 1};
/// The electron views open on iron, whose 3d subshell is filled in part.
constexpr int kFirstElement = 26;

/// A frame of units stretched over the whole picture: diagrams from (120, 120) to (520, 480), the electron views
/// from (20, 55) to (460, 420).
struct Units {
  double left, top, width, height;
  int w, h;
  double x(double u) const { return std::round(w / width * (u - left)); }
  double y(double u) const { return std::round(h / height * (u - top)); }
  ui::Vec2 at(double u, double v) const { return {x(u), y(v)}; }
  void line(ui::Canvas& c, double x1, double y1, double x2, double y2) const { c.line(at(x1, y1), at(x2, y2)); }
  void text(ui::Canvas& c, double u, double v, std::string_view s) const { c.textOut(at(u, v), s); }
  void box(ui::Canvas& c, double x1, double y1, double x2, double y2) const { c.rectangle(x(x1), y(y1), x(x2), y(y2)); }
  void ellipse(ui::Canvas& c, double x1, double y1, double x2, double y2) const {
    c.ellipse(x(x1), y(y1), x(x2), y(y2));
  }
  void arrow(ui::Canvas& c, double x1, double y1, double x2, double y2) const {
    base::pfeilzeichnen(c, at(x1, y1), at(x2, y2));
  }
};

Units diagramUnits(const ui::Canvas& c) { return {120, 120, 400, 360, c.width(), c.height()}; }
Units electronUnits(const ui::Canvas& c) { return {20, 55, 440, 365, c.width(), c.height()}; }

void axes(ui::Canvas& canvas, const Units& u, std::string_view up, ui::Vec2 upAt, std::string_view right,
          ui::Vec2 rightAt) {
  canvas.pen = {ui::kBlack, 2};
  u.arrow(canvas, 150, 450, 150, 140);
  u.arrow(canvas, 150, 450, 500, 450);
  canvas.brush = ui::Brush::clear();
  u.text(canvas, upAt.x, upAt.y, up);
  u.text(canvas, rightAt.x, rightAt.y, right);
  canvas.pen = {ui::kBlack, 1};
}

ui::Pen dotted(ui::Color color) { return {color, 1, ui::PenStyle::Dot}; }

/// The level of each subshell in the scheme of the orbital view, in the order of the "[Schalen" lines: the line's
/// ends, its height and where its name stands.
struct Level {
  const char* name;
  int x1, x2, y, nameX, nameY;
};
constexpr std::array<Level, kSubshellCount> kLevels = {{
    {"1s", 40, 70, 400, 70, 392},    {"2s", 40, 70, 385, 72, 377},   {"2p", 70, 150, 368, 152, 360},
    {"3s", 40, 70, 349, 72, 341},    {"3p", 70, 150, 330, 152, 322}, {"3d", 150, 280, 292, 282, 284},
    {"4s", 40, 70, 311, 72, 303},    {"4p", 70, 150, 273, 152, 265}, {"4d", 150, 280, 235, 282, 227},
    {"4f", 270, 450, 178, 440, 170}, {"5s", 40, 70, 254, 72, 246},   {"5p", 70, 150, 216, 152, 208},
    {"5d", 150, 280, 159, 282, 151}, {"5f", 270, 450, 102, 440, 94}, {"6s", 40, 70, 197, 72, 189},
    {"6p", 70, 150, 140, 152, 132},  {"6d", 150, 280, 83, 282, 75},  {"7s", 40, 70, 121, 72, 113},
    {"7p", 70, 150, 64, 152, 56},
}};

int electronOffset(char letter) {
  switch (letter) {
    case 's': return 32;
    case 'p': return 62;
    case 'd': return 142;
    default: return 262;
  }
}

}  // namespace

PhysicsPage::PhysicsPage(base::PageWindow& window)
    : TopicPage(window), mchem_(base::textlisteladen("mchem")), elements_(base::textlisteladen("element")) {
  LB12.setTabWidth(150);
  for (const auto& [name, r] : kGasConstants) LB12.add(fmt::format("{}\t{}", name, r));
  LB5.setTabWidth(150);
  LB5.setVisibleFields(1);
  for (const auto& [name, a, b] : kVanDerWaals) LB5.add(fmt::format("{}\t{}\t{}", name, a, base::storedNumberShown(b)));
  LB13.setTabWidth(60);
  LB12.onClick = [this] { LB12C(); };
  LB5.onClick = [this] { LB5C(); };
  LB4.onClick = [this] { PB7.invalidate(); };
  I4.onPaint = [this] { drawKey(); };
  window.setOutput(base::vectorOutput(PB7, [this](ui::Canvas& canvas) { PB7Paintwmf(canvas); }));
  onRepaint = [this] { PB7.invalidate(); };
  zoomIn = [] { diagrammfaktor *= std::numbers::sqrt2; };
  zoomOut = [] { diagrammfaktor /= std::numbers::sqrt2; };
  zoomReset = [this] {
    if (RG3.index() != kElectrons) diagrammfaktor = kFirstScale[static_cast<std::size_t>(RG3.index())];
  };
  // A caption that names its diagram in other words, "Van-der-Waals-Gleichung", has the diagram as its sub-index.
  if (const int diagram = base::preselectedItem(RG3); diagram >= 0) RG3.setIndex(diagram);
  RG3C();
}

void PhysicsPage::RG3C() {
  const int d = std::max(RG3.index(), 0);
  for (ui::Column* panel : {&molekul, &realgas, &planck, &elektron}) panel->setVisible(false);
  window().setTitle(RG3.item(d));
  diagrammfaktor = kFirstScale[static_cast<std::size_t>(d)];
  switch (d) {
    case kSpeeds:
      LB12.setIndex(0);
      molekul.setVisible(true);
      LB12C();
      break;
    case kRealGas:
      LB5.setIndex(0);
      realgas.setVisible(true);
      LB5C();
      break;
    case kRadiation:
      planck.setVisible(true);
      D1C();
      break;
    default:
      LB4.setItems(elements_);
      LB4.setIndex(kFirstElement - 1);
      elektron.setVisible(true);
      PB7.invalidate();
  }
}

void PhysicsPage::LB12C() {
  if (LB12.index() < 0) return;
  const std::string& line = LB12.currentItem();
  gaskonstante = static_cast<int>(base::leadingNumber(line.substr(line.find('\t') + 1)).value_or(0));
  PB7.invalidate();
}

void PhysicsPage::LB5C() {
  if (LB5.index() < 0) return;
  const std::vector<std::string> fields = platform::split(LB5.currentItem(), '\t');
  vdw_.a = fields.size() > 1 ? base::leadingNumber(fields[1]).value_or(0) : 0;
  vdw_.b = fields.size() > 2 ? base::leadingNumber(base::kommazupunkt(fields[2])).value_or(0) : 0;
  PB7.invalidate();
}

std::optional<std::string> PhysicsPage::temperatureRefusal() const {
  for (const ui::Edit* field : {&Edit1, &E2, &E3, &E4}) {
    const base::FieldReading reading = base::readFieldText(field->text(), field->fieldRule(), base::fieldName(*field));
    if (!reading.taken()) return reading.refusal;
  }
  return std::nullopt;
}

void PhysicsPage::D1C() {
  LB13.clear();
  PB7.invalidate();
  if (const std::optional<std::string> refusal = temperatureRefusal()) throw platform::ConversionError(*refusal);
  const double t = radiationTemperature(base::readNumber(Edit1));
  std::vector<std::string> lines;
  for (int i = 51; i <= 380; ++i) {
    const double lambda = (i - 50) * diagrammfaktor / 330;
    const double intensity = planckIntensity(lambda, t);
    if (!(intensity > 1e-8)) continue;
    std::string value = base::zahlzutext(intensity, 1, 6);
    if (intensity <= 1e-5) value = base::scientificText(intensity, 3);
    lines.push_back(base::zahlzutextp0(lambda) + "\t" + value);
  }
  LB13.setItems(std::move(lines));
  PB7.invalidate();
}

void PhysicsPage::CB7C() {
  LB4.setSorted(CB7.checked());
  LB4.setItems(elements_);
  LB4.setIndex(0);
  PB7.invalidate();
}

int PhysicsPage::chosenElement() const {
  if (LB4.index() < 0) return 0;
  const auto at = std::find(elements_.begin(), elements_.end(), LB4.currentItem());
  return at == elements_.end() ? 0 : static_cast<int>(at - elements_.begin()) + 1;
}

void PhysicsPage::drawKey() {
  ui::Canvas& canvas = I4.canvas();
  canvas.clear(ui::theme::kPanel);
  for (std::size_t k = 0; k < kRadiationColours.size(); ++k) {
    canvas.pen = {kRadiationColours[k], 3};
    const double y = 12 + 29.0 * static_cast<double>(k);
    canvas.line(2, y, 14, y);
  }
}

void PhysicsPage::PB7Paintwmf(ui::Canvas& canvas) {
  canvas.clear(ui::kWhite);
  canvas.font = ui::Font{.size = 10, .bold = true};
  switch (RG3.index()) {
    case kSpeeds: molekulzeichnen(canvas); break;
    case kRealGas: realgaszeichnen(canvas); break;
    case kRadiation: planckzeichnen(canvas); break;
    default: elektronzeichnen(canvas);
  }
}

void PhysicsPage::molekulzeichnen(ui::Canvas& canvas) {
  const Units u = diagramUnits(canvas);
  axes(canvas, u, "dN/N", {126, 130}, "v", {500, 435});
  canvas.font.bold = false;
  const double r = gaskonstante, vmax = diagrammfaktor;
  if (r <= 0 || !(vmax > 0)) return;
  const double vp = mostProbableSpeed(300, r);
  L21.setCaption(fmt::format("Gaskonstante {} J/(kg*K)", gaskonstante));
  L23.setCaption("wahrscheinlichste " + base::zahlzutext(vp, 1, 1) + " m/s");
  L24.setCaption("mittlere quadratische " + base::zahlzutext(1.225 * vp, 1, 1) + " m/s");
  L25.setCaption("Mittelwert " + base::zahlzutext(1.128 * vp, 1, 1) + " m/s");
  const double dv = vmax / 320;
  double fmax = 0;
  for (int k = 0; k <= 320; ++k) fmax = std::max(fmax, maxwellDensity(k * dv, 300, r));
  if (!(fmax > 0)) return;
  canvas.pen = dotted(ui::kBlack);
  if (const double at = std::round(vp * 320 / vmax); at < 370) {
    u.line(canvas, at + 150, 450, at + 150, 135);
    u.text(canvas, at + 143, 432, "v");
  }
  canvas.pen = dotted(kGrey);
  for (int i = 1; i <= 3; ++i) {
    u.line(canvas, 150 + 80 * i, 448, 150 + 80 * i, 135);
    u.text(canvas, 143 + 80 * i, 452, base::zahlzutextp0(std::round(i * vmax / 4)));
  }
  const double step = dv * 400 / std::max(canvas.width(), 1);
  for (std::size_t k = 0; k < kSpeedColours.size(); ++k) {
    const double t = 300 + 200.0 * static_cast<double>(k);
    canvas.pen = {kSpeedColours[k], 1};
    canvas.font.color = kSpeedColours[k];
    u.text(canvas, 475, (t - 200) / 10 + 130, base::zahlzutextp0(t) + " K");
    std::vector<ui::Vec2> curve = {u.at(150, 450)};
    for (double v = dv; v <= vmax; v += step) {
      curve.push_back(u.at(150 + 320 * v / vmax, 450 - maxwellDensity(v, t, r) / fmax * 300));
    }
    canvas.polyline(curve);
  }
  canvas.font.color = ui::kBlack;
  canvas.pen = dotted(kGrey);
  const int lines = static_cast<int>(std::min(2000 * fmax, 50.0));
  for (int i = 1; i <= lines; ++i) {
    const double y = 450 - (i / 2000.0) / fmax * 300;
    u.line(canvas, 140, y, 470, y);
    u.text(canvas, 125, y, base::zahlzutext(i / 2.0, 1, 1));
  }
}

void PhysicsPage::realgaszeichnen(ui::Canvas& canvas) {
  const Units u = diagramUnits(canvas);
  axes(canvas, u, "p", {130, 125}, "V", {500, 455});
  canvas.font.bold = false;
  const VanDerWaals gas = vdw_;
  const double s = diagrammfaktor;
  if (!(gas.a > 0 && gas.b > 0 && s > 0)) return;
  u.line(canvas, 145, 420, 510, 420);
  u.text(canvas, 130, 416, "0");
  const CriticalPoint c = criticalPoint(gas);
  const double xc = std::round(3 * gas.b * s) - std::round(gas.b * s) + 155;
  const double yc = std::round(360 - 6 * c.pressure) + 60;

  // The region of two phases, under the curve that peaks at the critical point.
  std::vector<ui::Vec2> region = {u.at(150, 420)};
  for (int x = 155; x <= 509; ++x) {
    const double w = (x - 150) / (xc - 150);
    region.push_back(u.at(x, 420 - std::round(std::numbers::e * 6 * c.pressure * w * std::exp(-w))));
  }
  region.push_back(u.at(510, 420));
  canvas.brush = ui::Brush(kSilver);
  canvas.polygon(region);
  canvas.brush = ui::Brush::clear();

  Me2.setText(
      fmt::format("Kritische Temperatur {} K\nkritischer Druck {} MPa\nkritisches Volumen {} cm³/mol\n"
                  "van der Waals Konstanten\n a = {}\n b = {}",
                  base::zahlzutext2(c.temperature), base::zahlzutext2(c.pressure), base::zahlzutext2(c.volume),
                  base::zahlzutext(gas.a, 1, 5), base::zahlzutext(gas.b, 1, 5)));
  canvas.pen = dotted(kGrey);
  u.line(canvas, 151, yc, 510, yc);
  if (xc < 510) u.line(canvas, xc, 140, xc, 451);
  for (int k = 1; k <= 4; ++k) {
    u.line(canvas, 145, 420 - 60 * k, 510, 420 - 60 * k);
    u.text(canvas, 130, 416 - 60 * k, std::to_string(10 * k));
  }
  canvas.pen = {ui::kBlack, 1};
  if (xc < 510) u.text(canvas, xc - 5, 455, "Vkr");
  u.line(canvas, 145, yc, 150, yc);
  u.text(canvas, 130, yc - 6, "pkr");

  const double step = std::max(std::round(c.temperature / 6), 5.0);
  const double t0 = std::round(c.temperature - 5 * step);
  for (int k = 0; k <= 12; ++k) {
    const double t = t0 + k * step;
    if (t < 0) continue;
    const ui::Color colour = k == 5 ? ui::Color(255, 0, 0) : kFuchsia;
    canvas.pen = {colour, 1};
    canvas.font.color = colour;
    u.text(canvas, 475, 302 - 14 * k, base::zahlzutextp0(t) + " K");
    std::vector<ui::Vec2> curve = {u.at(s + 155, 120)};
    for (double v = gas.b + 1; std::round(s * (v - gas.b) + 55) <= 410; v += 1 / s) {
      const double height = 360 - 6 * vanDerWaalsPressure(gas, v, t);
      const double y = height < 60 ? 120 : height > 419 ? 479 : std::round(height) + 60;
      curve.push_back(u.at(s * (v - gas.b) + 155, y));
    }
    canvas.polyline(curve);
  }
  canvas.font.color = ui::kBlack;
  canvas.pen = {ui::kBlack, 1};
  if (xc < 510) canvas.ellipse(u.x(xc) - 3, u.y(yc) - 3, u.x(xc) + 4, u.y(yc) + 4);
}

void PhysicsPage::planckzeichnen(ui::Canvas& canvas) {
  const Units u = diagramUnits(canvas);
  if (const std::optional<std::string> refusal = temperatureRefusal()) {
    for (ui::Label* label : {&L45, &L47, &L48, &L49}) label->setCaption("");
    canvas.font = ui::Font{.name = "Verdana", .size = 10, .color = ui::kRed};
    canvas.textOut(10, 10, *refusal);
    return;
  }
  std::array<double, 4> t{};
  std::array<ui::Edit*, 4> edits = {&Edit1, &E2, &E3, &E4};
  for (std::size_t k = 0; k < edits.size(); ++k) {
    const double typed = base::readFieldText(edits[k]->text(), edits[k]->fieldRule(), {}).value;
    t[k] = radiationTemperature(typed);
    const std::string written = base::zahlzutextp0(t[k]);
    if (edits[k]->text() == written) continue;
    t[k] == typed ? edits[k]->setText(written) : base::showValueUsed(*edits[k], written);
  }
  const double tmin = *std::min_element(t.begin(), t.end()), tmax = *std::max_element(t.begin(), t.end());
  if (wienWavelength(tmin) > diagrammfaktor) diagrammfaktor = 3190000 / tmin;
  const double s = diagrammfaktor;
  const auto lambdaAt = [s](int i) { return (i - 50) * s / 330; };

  canvas.pen = ui::kNoPen;
  constexpr std::array<std::tuple<double, double, ui::Color>, 6> kBands = {{{250, 350, {0, 0, 128}},
                                                                            {350, 440, {0, 0, 255}},
                                                                            {440, 500, {0, 255, 0}},
                                                                            {500, 600, {255, 255, 0}},
                                                                            {600, 700, {255, 127, 0}},
                                                                            {700, 800, {255, 0, 0}}}};
  for (const auto& [from, to, colour] : kBands) {
    const double c1 = std::round(330 * from / s + 50), c2 = std::min(380.0, std::round(330 * to / s + 50));
    if (c1 >= 380) continue;
    canvas.brush = ui::Brush(colour);
    u.box(canvas, c1 + 99, 140, c2 + 100, 450);
  }
  canvas.brush = ui::Brush::clear();
  axes(canvas, u, "Emissionsvermögen", {126, 123}, "Wellenlänge in nm", {385, 455});

  double imax = 0;
  for (int i = 51; i <= 380; ++i) imax = std::max(imax, planckIntensity(lambdaAt(i), tmax));
  if (imax > 0) {
    for (std::size_t k = 0; k < t.size(); ++k) {
      canvas.pen = {kRadiationColours[k], 1};
      std::vector<ui::Vec2> curve = {u.at(150, 450)};
      for (int i = 51; i <= 380; ++i) {
        const double height = planckIntensity(lambdaAt(i), t[k]) / imax * 305;
        if (std::abs(height) < 370) curve.push_back(u.at(i + 100, 450 - std::round(height)));
      }
      canvas.polyline(curve);
    }
  }
  canvas.pen = dotted(kGrey);
  std::array<ui::Label*, 4> labels = {&L45, &L47, &L48, &L49};
  for (std::size_t k = 0; k < t.size(); ++k) {
    const double x = std::round(wienWavelength(t[k]) * 330 / s + 50) + 100;
    u.line(canvas, x, 140, x, 450);
    labels[k]->setCaption(base::zahlzutext(wienWavelength(t[k]), 1, 1) + " nm");
  }
}

void PhysicsPage::elektronzeichnen(ui::Canvas& canvas) {
  canvas.font.color = kElectronBlue;
  const int z = chosenElement();
  const std::string& line = mchem_.line("[Schalen", z);
  const bool known = z > 0 && !line.empty();
  const SubshellCounts counts = subshellCountsOf(line);
  const Units u = electronUnits(canvas);
  if (R3.checked()) {
    window().setTitle("Elektronenbelegung: Pauli-Regel");
    if (known) paulizeichnen(canvas, counts);
  } else if (R2.checked()) {
    window().setTitle("Elektronenbelegung: Orbitalbelegung");
    orbitalzeichnen(canvas, known ? &counts : nullptr);
  } else {
    window().setTitle("Elektronenbelegung: Schalenbelegung");
    if (known) schalenzeichnen(canvas, counts);
  }
  canvas.brush = ui::Brush::clear();
  canvas.font.color = kElectronBlue;
  u.text(canvas, 340, 70, "Ordnungszahl " + base::zahlzutextp0(z));
  if (z > 0 && !known) u.text(canvas, 200, 100, "Die Daten nennen keine Elektronenkonfiguration.");
}

void PhysicsPage::schalenzeichnen(ui::Canvas& canvas, const SubshellCounts& counts) {
  const Units u = electronUnits(canvas);
  canvas.pen = {ui::kBlack, 1};
  u.line(canvas, 40, 60, 40, 415);
  canvas.brush = ui::Brush::clear();
  for (int k = 0; k <= 6; ++k) {
    u.line(canvas, 40, 380 - 45 * k, 420, 380 - 45 * k);
    u.text(canvas, 26, 372 - 45 * k, std::to_string(k + 1));
  }
  const std::array<int, 7> shells = shellCounts(counts);
  for (int k = 1; k <= 7; ++k) {
    const int n = shells[static_cast<std::size_t>(k - 1)];
    canvas.brush = ui::Brush::clear();
    if (n != 0) u.text(canvas, 423, 428 - 45 * k, std::to_string(n));
    canvas.brush = ui::Brush(kElectronBlue);
    for (int j = 1; j <= n; ++j) u.ellipse(canvas, 11 * j + 39, 420 - 45 * k, 11 * j + 49, 430 - 45 * k);
  }
}

void PhysicsPage::orbitalzeichnen(ui::Canvas& canvas, const SubshellCounts* counts) {
  const Units u = electronUnits(canvas);
  canvas.pen = {ui::kBlack, 1};
  canvas.brush = ui::Brush::clear();
  u.line(canvas, 35, 412, 35, 64);
  for (const Level& level : kLevels) {
    u.line(canvas, level.x1, level.y, level.x2, level.y);
    u.text(canvas, level.nameX, level.nameY, level.name);
  }
  if (counts == nullptr) return;
  canvas.brush = ui::Brush(kElectronBlue);
  for (std::size_t k = 0; k < kLevels.size(); ++k) {
    const Level& level = kLevels[k];
    const int a = electronOffset(level.name[1]);
    for (int j = 1; j <= (*counts)[k]; ++j) u.ellipse(canvas, 12 * j + a, level.y - 5, 12 * j + a + 10, level.y + 5);
  }
}

void PhysicsPage::paulizeichnen(ui::Canvas& canvas, const SubshellCounts& counts) {
  const Units u = electronUnits(canvas);
  double y = 390;
  const double rowStep = 365.0 / 20;  // nineteen rows between y 390 and the top
  for (const SubshellBoxes& subshell : orbitalBoxes(counts)) {
    canvas.brush = ui::Brush::clear();
    canvas.pen = {ui::kBlack, 1};
    u.text(canvas, 25, y, fmt::format("  {}{}:", subshell.n, subshell.letter));
    double x = 60;
    for (const int electrons : subshell.orbitals) {
      canvas.brush = ui::Brush(ui::Color(240, 240, 240));
      u.box(canvas, x, y - 2, x + 22, y + 14);
      u.box(canvas, x + 23, y - 2, x + 44, y + 14);
      canvas.pen = {kElectronBlue, 1};
      if (electrons >= 1) u.arrow(canvas, x + 10, y + 12, x + 10, y);
      canvas.pen = {ui::Color(255, 0, 0), 1};
      if (electrons == 2) u.arrow(canvas, x + 33, y, x + 33, y + 12);
      canvas.pen = {ui::kBlack, 1};
      x += 55;
    }
    y -= rowStep;
  }
}

const base::PageRegistration<PhysicsPage> registration(
    {.program = Tphyf2::kProgram, .page = 8, .title = "Diagramme zur Physik", .helpContext = 484});

}  // namespace topics::explanations

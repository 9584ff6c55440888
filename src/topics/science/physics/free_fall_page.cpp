#include "topics/science/physics/free_fall_page.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/drawing.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/ui/canvas.h"
#include "topics/science/physics/free_fall.h"
#include "topics/science/physics/physics_window.h"

namespace topics::science {
namespace {

constexpr ui::Color kBlue{0, 0, 255}, kRed{255, 0, 0}, kSilver{192, 192, 192};

/// A line of "ffall", a body and its drag coefficient, with the coefficient in the window's decimal mark.
std::string shownBody(const std::string& line) {
  const std::size_t tab = line.find('\t');
  return tab == std::string::npos ? line : line.substr(0, tab + 1) + base::defaultNumberShown(line.substr(tab + 1));
}

}  // namespace

FreeFallPage::FreeFallPage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { calculate(); };
  protocolText = [this] { return textOutput(); };
  LB9.setVisibleFields(1);
  std::vector<std::string> bodies = base::textlisteladen("ffall");
  std::ranges::transform(bodies, bodies.begin(), shownBody);
  LB9.setItems(bodies);
  LB8.setTabWidth(100);
}

void FreeFallPage::LB9C() {
  if (LB9.index() < 0) return;
  const std::string& line = LB9.currentItem();
  const std::size_t tab = line.find('\t');
  if (tab != std::string::npos) E4.setText(line.substr(tab + 1));
}

std::pair<double, double> FreeFallPage::inputs() {
  // An empty field, or a span longer than the window computes, is replaced by the value used, and shown; a drag
  // outside 0 to 3 and a span of no time are named.
  const double k = base::readNumberOr(E4, 0.1);
  double T = base::readNumberOr(E7, 1);
  if (T > 1e5) {
    T = 1e5;
    base::showValueUsed(E7, base::zahlzutext2(T));
  }
  return {k, T};
}

void FreeFallPage::calculate() {
  PB10.invalidate();  // a refused entry leaves neither the table nor the curves of the last one
  inputs();
}

void FreeFallPage::D3C() {
  ui::Canvas& canvas = PB10.canvas();
  canvas.clear();
  double k = 0, T = 0;
  try {
    std::tie(k, T) = inputs();
  } catch (const platform::ConversionError&) {
    LB8.clear();  // "Berechnung" names the field
    L40.setCaption("... m/s");
    L42.setCaption("... km/h");
    return;
  }
  const int w = PB10.width(), h = PB10.height(), columns = std::max(1, w - 30);
  canvas.font.name = "Verdana";
  canvas.font.size = 10;
  canvas.font.bold = true;
  canvas.pen = ui::Pen{ui::kBlack};
  base::pfeilzeichnen(canvas, 20, h - 25, w - 10, h - 25);
  base::pfeilzeichnen(canvas, 20, h - 10, 20, 10);
  canvas.brush = ui::Brush::clear();
  canvas.textOut(w - 30, h - 20, "t");
  canvas.font.color = kBlue;
  canvas.textOut(30, 10, "s");
  canvas.font.color = kRed;
  canvas.textOut(30, 26, "v");
  canvas.font.color = ui::kBlack;

  const std::vector<FallState> states = freeFall(k, T, columns);
  double smax = 0, vmax = 0;
  for (const FallState& state : states) {
    smax = std::max(smax, std::abs(state.s));
    vmax = std::max(vmax, std::abs(state.v));
  }
  if (!(smax > 0)) smax = 1;
  if (!(vmax > 0)) vmax = 1;
  const auto row = [&](double value, double largest, int margin) {
    return h - std::round((h - margin) * value / largest) - 25;
  };
  platform::Lines lines;
  for (std::size_t i = 0; i < states.size(); ++i) {
    const FallState& state = states[i];
    if (i > 0) {
      const double c = 20 + static_cast<double>(i) - 1;
      canvas.pen = ui::Pen{kBlue};
      canvas.line(c, row(states[i - 1].s, smax, 50), c + 1, row(state.s, smax, 50));
      canvas.pen = ui::Pen{kRed};
      canvas.line(c, row(states[i - 1].v, vmax, 60), c + 1, row(state.v, vmax, 60));
    }
    lines.push_back("   " + base::zahlzutext(state.t, 1, 5) + "\t" + base::zahlzutext(state.s, 1, 5) + "\t" +
                    base::zahlzutext(state.v, 1, 5));
  }
  LB8.setItems(std::move(lines));
  canvas.font.bold = false;
  for (int quarter = 1; quarter <= 3; ++quarter) {
    const int x = quarter * columns / 4 + 20;
    canvas.pen = ui::Pen{.color = kSilver, .style = ui::PenStyle::Dot};
    canvas.line(x, h - 20, x, 30);
    const double u = states[std::min(states.size() - 1, static_cast<std::size_t>(quarter * columns / 4))].v;
    canvas.textOut(x + 3, row(u, vmax, 60), base::zahlzutextp(100 * u / vmax, 1, 0) + "%");
  }
  if (const auto terminal = terminalSpeed(k)) {
    L40.setCaption("... " + base::zahlzutext2(*terminal) + " m/s");
    L42.setCaption("... " + base::zahlzutext2(3.6 * *terminal) + " km/h");
  } else {
    L40.setCaption("... existiert nicht");
    L42.setCaption("");
  }
}

platform::Lines FreeFallPage::textOutput() const {
  platform::Lines lines{"Freier Fall mit Reibung",
                        "Luftwiderstand " + E4.text(),
                        "Berechnungszeit in s " + E7.text(),
                        "Grenzgeschwindigkeit " + L40.caption(),
                        " " + L42.caption(),
                        "Zeit in s\tWeg in m\tGeschwindigkeit in m/s"};
  for (const std::string& line : LB8.items()) lines.push_back(line);
  return lines;
}

const base::PageRegistration<FreeFallPage> registration(
    {.program = Tphy2::kProgram, .page = Tphy2::kFreeFall, .title = "Freier Fall mit Reibung", .helpContext = 337});

}  // namespace topics::science

#include "topics/analysis/workbench/horoscope_page.h"

#include <cmath>
#include <numbers>

#include "astro/windows/time_text.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font.h"

namespace topics::analysis {
namespace {

/// The place of the last chart, kept for the next window; the latitude is taken without its sign.
double geburtsbreite = 0, geburtslaenge = 0, geburtszone = 0;

constexpr ui::Color kLightCyan{192, 255, 255}, kLightYellow{255, 255, 192}, kSilver{192, 192, 192}, kGreen{0, 128, 0},
    kBlue{0, 0, 255}, kRed{255, 0, 0};

/// The symbols of the Sun, Mercury to Neptune and the Moon, and of the ascending node.
constexpr std::array<std::string_view, kChartBodies> kSymbols = {"☉", "☿", "♀", "♂", "♃", "♄", "♅", "♆", "☽"};
constexpr std::string_view kNodeSymbol = "☊";

const char* const kNote =
    "Ein Horoskop ist keine Wissenschaft. Die Sterne wissen nichts von uns, und wie sie am Tag der Geburt standen, "
    "sagt nichts über Charakter und Schicksal.\n\n"
    "Rechnen aber kann man es genau: Wo standen Sonne, Mond und Planeten, welches Tierkreiszeichen stieg im Osten über "
    "den Horizont?\n\n"
    "Die Deutung überlassen wir Ihnen. Johannes Kepler, der am 27. Dezember 1571 in Weil der Stadt geboren wurde, "
    "stellte Horoskope, um Geld zu verdienen, und hielt von den Regeln der Sterndeuter wenig.\n\n"
    "Viel Vergnügen beim Ausprobieren!";

}  // namespace

struct HoroscopePage::Geometry {
  double cx, cy, R, r1, r2;

  /// The point at angle A (degrees, clockwise from the top) and radius ρ.
  ui::Vec2 at(double A, double rho) const {
    const double a = A * std::numbers::pi / 180;
    return {cx + std::nearbyint(rho * std::sin(a)), cy - std::nearbyint(rho * std::cos(a))};
  }
  /// The same for an angle counted counter-clockwise from the left.
  ui::Vec2 fromLeft(double A, double rho) const { return at(-90 - A, rho); }
};

HoroscopePage::HoroscopePage(base::PageWindow& window) : WorkbenchPage(window) {
  CB4.setItems(places_.names());
  CB4.setIndex(places_.indexOf("Weil der Stadt, D"));
  CB4C();
  M1.setWordWrap(true);
  M1.setText(kNote);
  onEnter = [this] { PB3P(); };
  window.setOutput(base::vectorOutput(PB3, [this](ui::Canvas& canvas) { horoszeichnen(canvas); }));
  chart_ = horoscope(birthData());
  L33.setCaption(astro::timeOfDayText(chart_->siderealTime));
}

void HoroscopePage::CB4C() {
  const int i = CB4.index();
  if (i < 0 || i >= places_.count()) return;
  geburtsbreite = std::abs(places_[i].position.latitude);
  geburtslaenge = places_[i].position.longitude;
  geburtszone = places_[i].zone;
}

BirthData HoroscopePage::birthData() const {
  const int day = base::readInteger(E2, 1, 31), month = base::readInteger(E3, 1, 12);
  const int year = base::readInteger(E4, -4000, 9999);
  astro::checkedDate({year, month, day});  // 31 February is refused, as in every window of dates
  return {.day = day,
          .month = month,
          .year = year,
          .hour = base::readInteger(E5, 0, 23),
          .minute = base::readInteger(E6, 0, 59),
          .latitude = geburtsbreite,
          .longitude = geburtslaenge,
          .zone = geburtszone};
}

void HoroscopePage::PB3P() {
  // A refused date leaves no chart of the last one on screen.
  chart_.reset();
  L33.setCaption("");
  PB3.invalidate();
  chart_ = horoscope(birthData());
  L33.setCaption(astro::timeOfDayText(chart_->siderealTime));
  PB3.invalidate();
}

std::string HoroscopePage::dateLine() const {
  return E2.text() + "." + E3.text() + "." + E4.text() + "; " + E5.text() + " Uhr " + E6.text();
}

void HoroscopePage::horoszeichnen(ui::Canvas& canvas) const {
  canvas.clear();
  if (!chart_) return;
  const double cx = std::floor(PB3.width() / 2.0), cy = std::floor(PB3.height() / 2.0);
  // The ring keeps clear of the place and date in the lower left corner, which a narrow window brings close.
  canvas.font = ui::Font{.name = "Verdana", .size = 10};
  const double textRight = 20 + std::max(canvas.textWidth(CB4.text()), canvas.textWidth(dateLine()));
  const double clearance = std::hypot(cx - std::min(cx, textRight), cy - (2 * cy - 62)) - 12;
  const double R = std::max(10.0, std::min({cx, cy, clearance}) - 20);
  const Geometry g{cx, cy, R, std::nearbyint(0.75 * R), std::nearbyint(0.5 * R)};
  drawRings(canvas, g);
  drawBodies(canvas, g);
  canvas.font = ui::Font{.name = "Verdana", .size = 10};
  canvas.brush = ui::Brush::clear();
  canvas.textOut(20, 2 * cy - 40, CB4.text());
  canvas.textOut(20, 2 * cy - 60, dateLine());
}

void HoroscopePage::drawRings(ui::Canvas& canvas, const Geometry& g) const {
  const double st = chart_->vernalPoint;
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = ui::Brush::clear();
  for (int k = 0; k < 90; ++k) canvas.line(g.fromLeft(2 * k, g.R + 8), g.fromLeft(2 * k + 180, g.R + 8));
  canvas.brush = kLightCyan;
  canvas.ellipse({g.cx, g.cy}, g.R, g.R);
  // The zodiac turns with the sidereal time.
  canvas.font = ui::Font{.name = "Wingdings", .size = 32};
  canvas.brush = ui::Brush::clear();
  for (int k = 0; k < 6; ++k) {
    canvas.line(g.at(st + 30 * k, g.R), g.at(st + 30 * k + 180, g.R));
    const double A = st - 15 - 30 * k, rho = (g.r1 + g.R) / 2;
    canvas.textOut(g.at(A, rho), ui::wingdingsToUnicode(std::string(1, static_cast<char>(0x5E + k))),
                   ui::Anchor::Center);
    canvas.textOut(g.at(A + 180, rho), ui::wingdingsToUnicode(std::string(1, static_cast<char>(0x64 + k))),
                   ui::Anchor::Center);
  }
  // Twelve equal houses, the first below the ascendant on the left.
  canvas.brush = kLightYellow;
  canvas.ellipse({g.cx, g.cy}, g.r1, g.r1);
  canvas.brush = ui::Brush::clear();
  canvas.font = ui::Font{.name = "Verdana", .size = 28, .color = kRed};
  for (int k = 0; k < 6; ++k) {
    canvas.line(g.fromLeft(30 * k, g.r1), g.fromLeft(30 * k + 180, g.r1));
    canvas.textOut(g.fromLeft(30 * k + 15, (g.r1 + g.r2) / 2), std::to_string(k + 1), ui::Anchor::Center);
    canvas.textOut(g.fromLeft(30 * k + 195, (g.r1 + g.r2) / 2), std::to_string(k + 7), ui::Anchor::Center);
  }
  canvas.brush = ui::kWhite;
  canvas.ellipse({g.cx, g.cy}, g.r2, g.r2);
  canvas.pen = ui::Pen{.color = kSilver, .style = ui::PenStyle::Dot};
  for (int k = 0; k < 6; ++k) canvas.line(g.fromLeft(30 * k, g.r2), g.fromLeft(30 * k + 180, g.r2));
  canvas.pen = ui::Pen{kBlue};
  canvas.brush = ui::Brush::clear();
  // The vernal point, and the horizon with the ascendant.
  canvas.line({g.cx, g.cy}, g.at(st, g.R + 16));
  canvas.font = ui::Font{.name = "Wingdings", .size = 12, .color = kBlue};
  canvas.textOut(g.at(st, g.R + 26), ui::wingdingsToUnicode("^"), ui::Anchor::Center);
  canvas.font = ui::Font{.name = "Verdana", .size = 16, .color = kBlue};
  canvas.line(g.cx - g.R - 10, g.cy, g.cx + g.R + 10, g.cy);
  canvas.textOut(g.cx - g.R - 46, g.cy - 15, "AC");
}

void HoroscopePage::drawBodies(ui::Canvas& canvas, const Geometry& g) const {
  const auto radius = [&](int i) { return g.r2 - 8 * (i + 1) - 20; };
  canvas.pen = ui::Pen{kGreen};
  for (const auto& [i, j] : oppositions(chart_->angles)) {
    canvas.line(g.at(chart_->angles[i], radius(i)), g.at(chart_->angles[j], radius(j)));
  }
  canvas.font = ui::Font{.name = "DejaVu Sans", .size = 13, .color = ui::kBlack};
  canvas.brush = ui::Brush::clear();
  canvas.textOut(g.at(chart_->angles[0], g.r2 - 14), kSymbols[0], ui::Anchor::Center);
  for (int k = 0; k < 7; ++k) {
    canvas.textOut(g.at(chart_->angles[k + 1], g.r2 - 12 * k - 20), kSymbols[k + 1], ui::Anchor::Center);
  }
  canvas.textOut(g.at(chart_->angles[8], g.r2 - 85), kSymbols[8], ui::Anchor::Center);
  canvas.textOut(g.at(chart_->node, g.r2 - 90), kNodeSymbol, ui::Anchor::Center);
}

const base::PageRegistration<HoroscopePage> registration(
    {.program = Tfphase::kProgram, .page = 3, .title = "Berechnung eines Horoskops", .helpContext = 318});

}  // namespace topics::analysis

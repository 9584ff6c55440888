#include "topics/explanations/explanation/orbit_page.h"

#include <cmath>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/ui/canvas.h"
#include "topics/explanations/explanation/explanation_window.h"

namespace topics::explanations {
namespace {

constexpr double kAstronomicalUnit = 1.496e11, kDay = 86400, kYearDays = 365.242;
constexpr int kExponentOutOfRange = 4;
constexpr ui::Color kNavy{0, 0, 128}, kYellow{255, 255, 0};

/// Elements that fit no ellipse, as a perihelion distance beyond the semi-major axis, complete to a numerical
/// eccentricity outside [0, 1): nothing of them is shown.
void checkEllipse(const OrbitElements& orbit) {
  const std::optional<double> eps = orbit[kEccentricity];
  if (!eps || (*eps >= 0 && *eps < 1)) return;
  throw platform::Error(
      fmt::format("Diese Angaben ergeben keine Ellipse: Die numerische Exzentrizität wäre {}, bei "
                  "einer Ellipse liegt sie von 0 bis unter 1.",
                  base::zahlzutext(*eps, 1, 5)));
}

}  // namespace

OrbitPage::OrbitPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB6));
  onEnter = [this] { D3C(); };
  const platform::Lines lines = base::textlisteladen("planet");
  std::vector<std::string> names;
  for (std::size_t i = 0; i + 2 < lines.size() && !lines[i].starts_with("["); i += 3) {
    bodies_.push_back({lines[i], base::feldzahl(lines[i + 1]), base::feldzahl(lines[i + 2])});
    names.push_back(lines[i]);
  }
  LB4.setItems(names);
  LB4.setIndex(names.size() > 1 ? 1 : 0);
  LB4Click();
  D3C();  // the orbit of Halley's comet
}

void OrbitPage::LB4Click() {
  const int chosen = LB4.index();
  const bool own = chosen <= 0;
  for (ui::Control* control : {static_cast<ui::Control*>(&E9), static_cast<ui::Control*>(&power_),
                               static_cast<ui::Control*>(&E8), static_cast<ui::Control*>(&kg_)}) {
    control->setVisible(own);
  }
  if (own) {
    L48.setCaption("Masse");
    return;
  }
  massemantisse_ = bodies_[chosen].mantissa;
  masseexponent_ = bodies_[chosen].exponent;
  L48.setCaption("Masse " + base::zahlzutext(massemantisse_, 1, 3) + " *10^" +
                 std::to_string(static_cast<int>(std::lround(masseexponent_))) + " kg     ");
}

void OrbitPage::D4C() {
  for (ui::Edit* field : fields()) field->clear();
}

void OrbitPage::D3C() {
  const double length = RG2.index() == 0 ? 1000 : kAstronomicalUnit;
  const double time = RG3.index() == 0 ? kDay * kYearDays : kDay;
  const std::array<double, kOrbitElements> unit{length, length, length, length, time, 1000, 1000, 1};
  a_.reset();
  e_.reset();
  PB6.invalidate();
  OrbitElements known;
  for (int i = 0; i < kOrbitElements; ++i) {
    if (const std::optional<double> value = base::readOptionalNumber(*fields()[i])) known[i] = *value * unit[i];
  }
  if (known[kEccentricity] && !(*known[kEccentricity] >= 0 && *known[kEccentricity] < 1)) {
    throw platform::Error("Die numerische Exzentrizität einer Ellipse liegt von 0 bis unter 1.");
  }
  if (LB4.index() <= 0) {
    massemantisse_ = base::readNumber(E9);
    masseexponent_ = static_cast<double>(base::readWholeNumber(E8));
  }
  if (!(std::abs(masseexponent_) <= 38)) {
    base::fehlermeldung(kExponentOutOfRange);
    return;
  }
  const double GM = kGravitationalConstant * massemantisse_ * std::pow(10.0, std::lround(masseexponent_));
  if (!(GM > 0)) throw platform::Error("Die Masse des Zentralkörpers muss positiv sein.");
  const OrbitElements orbit = completeOrbit(known, GM);
  checkEllipse(orbit);
  for (int i = 0; i < kOrbitElements; ++i) {
    if (orbit[i] && !known[i]) fields()[i]->setText(orbitzahl(*orbit[i] / unit[i]));  // what was typed stays
  }
  a_ = orbit[kSemiMajorAxis];
  e_ = orbit[kLinearEccentricity];
  PB6.invalidate();
}

void OrbitPage::PB6Paint() {
  ui::Canvas& canvas = PB6.canvas();
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 10;
  canvas.font.bold = true;
  canvas.font.color = kNavy;
  canvas.brush = ui::Brush::clear();
  canvas.textOut(20, 20, "Bahnform");
  if (!a_ || !e_ || !(*e_ < *a_) || !(*a_ > 0) || !(std::abs(*e_) < *a_)) return;
  const double a = *a_, e = *e_, W = PB6.width(), H = PB6.height();
  const double b = std::sqrt(a * a - e * e);
  // The whole axis 2a fills the width less 40 pixels, or the minor axis the height.
  const double s = std::max(2 * a / (W - 40), 2 * b / (H - 40));
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.ellipse(std::round(W / 2 - a / s), std::round(H / 2 - b / s), std::round(W / 2 + a / s),
                 std::round(H / 2 + b / s));
  const double f = std::round(W / 2 - e / s);
  canvas.brush = kYellow;
  canvas.ellipse(f - 4, std::round(H / 2) - 4, f + 5, std::round(H / 2) + 5);
  canvas.brush = ui::Brush::clear();
}

const base::PageRegistration<OrbitPage> registration(
    {.program = TForm24::kProgram, .page = TForm24::kOrbit, .title = "Bahnparameter", .helpContext = 562});

}  // namespace topics::explanations

#include "topics/explanations/explanation/birthplaces_page.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/output.h"
#include "base/pictures.h"
#include "base/resources.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "topics/explanations/explanation/explanation_window.h"

namespace topics::explanations {
namespace {

constexpr ui::Color kYellow{255, 255, 0}, kBlue{0, 0, 255}, kMargin{231, 231, 239};

int whole(double x) { return static_cast<int>(std::lround(x)); }

/// A line of the list with its coordinates written with the window's decimal mark, as they read back.
std::string shownWithDecimalMark(const std::string& line) {
  platform::Lines fields = platform::split(line, '\t');
  for (std::string& field : fields) field = base::storedNumberShown(field);
  return platform::join(fields, "\t");
}

}  // namespace

/// The map stretched in proportion into the middle of the paint box.
struct BirthplacesPage::Placement {
  double k, mx, my, w, h;

  ui::Point at(const Birthplace& place) const {
    const ui::Vec2 p = europeMapPoint(place.longitude, place.latitude);
    return {whole(mx + p.x * k), whole(my + p.y * k)};
  }
};

BirthplacesPage::BirthplacesPage(base::PageWindow& window) : Page(window), I4(base::nivratgifladen("s8")) {
  window.setOutput(base::outputOf(PB3));
  LB1.setVisibleFields(1);
  for (const std::string& line : base::textlisteladen("math2")) {
    if (auto country = parseBirthplace(line)) countries_.push_back(std::move(*country));
  }
  std::vector<std::string> places, persons;
  for (const std::string& line : base::textlisteladen("ymath")) {
    const auto place = parseBirthplace(line);
    if (!place) continue;
    places.push_back(shownWithDecimalMark(line));
    persons.insert(persons.end(), place->names.begin(), place->names.end());
  }
  LB1.setItems(std::move(places));
  LB3.setItems(std::move(persons));
  // The page opens on the first of the places where most were born.
  int most = -1;
  for (int i = 0; i < LB1.count(); ++i) {
    if (most < 0 || parseBirthplace(LB1.item(i))->persons > parseBirthplace(LB1.item(most))->persons) most = i;
  }
  LB1.setIndex(most);
  PB3.onMouseMove = [this](const ui::MouseEvent& event) { PB3MM(event); };
}

BirthplacesPage::Placement BirthplacesPage::placement() const {
  const double w = I4.width(), h = I4.height(), W = PB3.width(), H = PB3.height();
  const double k = std::min(W / w, H / h);
  return {k, W / 2 - w * k / 2, H / 2 - h * k / 2, w, h};
}

std::optional<Birthplace> BirthplacesPage::selectedPlace() const {
  return LB1.index() < 0 ? std::nullopt : parseBirthplace(LB1.currentItem());
}

void BirthplacesPage::PB3Paint() {
  const Placement p = placement();
  ui::Canvas& canvas = PB3.canvas();
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 8;
  canvas.stretchDraw({p.mx, p.my, p.mx + p.w * p.k, p.my + p.h * p.k}, I4);
  if (R2.checked()) drawCountries(canvas, p);
  drawPlaces(canvas, p);
  drawMargins(canvas, p);
}

void BirthplacesPage::drawCountries(ui::Canvas& canvas, const Placement& p) const {
  for (const Birthplace& country : countries_) {
    const ui::Point c = p.at(country);
    const int rho = countryRadius(country.persons);
    canvas.pen = ui::Pen{ui::kBlack};
    canvas.brush = kYellow;
    canvas.ellipse(c.x - 2 - rho, c.y - 2 - rho, c.x + 3 + rho, c.y + 3 + rho);
    if (!CB3.checked()) continue;
    canvas.brush = ui::Brush::clear();
    const std::string n = std::to_string(country.persons);
    if (country.persons >= 10) {
      canvas.textOut(c.x - canvas.textWidth(n) / 2, c.y - 6, n);
    } else {
      canvas.textOut(c.x + rho + 1, c.y + rho + 1, n);
    }
  }
}

void BirthplacesPage::drawPlaces(ui::Canvas& canvas, const Placement& p) {
  const int chosen = LB1.index();
  const auto circle = [&](const ui::Point c, int rho, ui::Color fill) {
    canvas.pen = ui::Pen{ui::kBlack};
    canvas.brush = fill;
    canvas.ellipse(c.x - rho, c.y - rho, c.x + rho + 1, c.y + rho + 1);
  };
  for (int i = 0; i < LB1.count(); ++i) {
    const auto place = parseBirthplace(LB1.item(i));
    if (!place || (!R6.checked() && i != chosen)) continue;
    circle(p.at(*place), placeRadius(place->persons, CB2.checked()), i == chosen ? kBlue : kYellow);
  }
  const auto place = selectedPlace();
  Me2.setText(place ? platform::join(place->names, "\n") : "");
  if (!place) return;
  const int rho = placeRadius(place->persons, CB2.checked());
  const ui::Point c = p.at(*place);
  circle(c, rho, kBlue);
  if (CB3.checked()) {
    canvas.brush = ui::Brush::clear();
    canvas.textOut(c.x + rho + 3, c.y + rho + 3, place->name);
  }
}

/// Covers what lies beside the map, circles of places outside it too.
void BirthplacesPage::drawMargins(ui::Canvas& canvas, const Placement& p) const {
  const double W = PB3.width(), H = PB3.height(), right = p.mx + p.w * p.k, bottom = p.my + p.h * p.k;
  for (const ui::Box& box : {ui::Box{-1, -1, W + 1, p.my + 1}, ui::Box{-1, bottom - 1, W + 1, H + 1},
                             ui::Box{-1, -1, p.mx + 1, H + 1}, ui::Box{right - 1, -1, W + 1, H + 1}}) {
    canvas.fillRect(box, kMargin);
  }
}

void BirthplacesPage::PB3MM(const ui::MouseEvent& event) {
  const ui::Color under = PB3.canvas().pixel(event.x, event.y);
  if (under != kYellow && under != kBlue) return;
  const Placement p = placement();
  for (int i = 0; i < LB1.count(); ++i) {
    const auto place = parseBirthplace(LB1.item(i));
    if (!place) continue;
    const ui::Point c = p.at(*place);
    if (std::abs(c.x - event.x) <= 3 && std::abs(c.y - event.y) <= 3 && LB1.index() != i) {
      LB1.setIndex(i);
      PB3.invalidate();
    }
  }
}

void BirthplacesPage::LB3Click() {
  if (LB3.index() < 0) return;
  const std::string& person = LB3.currentItem();
  for (int i = 0; i < LB1.count(); ++i) {
    if (LB1.item(i).find(person) != std::string::npos) {
      LB1.setIndex(i);
      PB3.invalidate();
      return;
    }
  }
}

const base::PageRegistration<BirthplacesPage> registration({.program = TForm24::kProgram,
                                                            .page = TForm24::kBirthplaces,
                                                            .title = "Geburtsorte europäischer Mathematiker",
                                                            .helpContext = 295});

}  // namespace topics::explanations
